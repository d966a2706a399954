/*
 * Trades diamonds for maze tickets at the price in the server settings, which is read when the
 * slots are drawn and again on OK. OK either sends the ticket request or opens the lack dialog,
 * and the request's reply closes the popup.
 */
#include "missions/UICurrencyTrade_MazeTicket.h"

#include "core/ID_Currency.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "missions/UICurrencyTradeParts.h"
#include "net/Packet_DungeonTicket.h"
#include "ui/kit/Helpers.h"

namespace
{

using currency_trade_detail::TradePacketOf;

using Network::PacketID;

} // namespace

void UICurrencyTrade_MazeTicket::AddMessageListener()
{
    UICurrencyTrade_Base::AddMessageListener();
}

void UICurrencyTrade_MazeTicket::SetUIImpl()
{
    const int32_t price = GameDefine::Instance().ServerSetting.dungeon_ticket_cash;
    SetFromInfo(ID_Currency::Diamond, 0, price);
    SetToInfo(Type_ContentResources::MazeTicket, 1, TicketCount);
    SetNotice(kit::Format("maze_ui_ticket_change_expl", GameUtil::NumberToText(price), TicketCount));
}

void UICurrencyTrade_MazeTicket::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UICurrencyTrade_Base::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CurrencyTrade_Ok)
    {
        // A missing player model counts as a shortage. At a price of 150, a balance of 149 opens
        // the dialog and 150 sends the request.
        if (!_userData || _userData->Diamond() < GameDefine::Instance().ServerSetting.dungeon_ticket_cash)
            SendMessage(MessageID::Call_Popup_ShowDialog_LackDiamond);
        else
            Send(std::make_shared<Network::Packet_DungeonTicket>());
        return;
    }
    if (msgID == MessageID::Response_Net_Packet)
        if (const auto packet = TradePacketOf(data); packet && packet->PacketID == PacketID::DungeonTicket)
            Close();
}
