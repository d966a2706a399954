/*
 * Sells one shop row and chains two requests: OK checks the price and sends the purchase, the
 * purchase's reply sends the dungeon reset, and the reset's reply closes the popup. InBattle,
 * which a subclass overrides, selects the notice and how a shortage is reported.
 */
#include "missions/UICurrencyTrade_MazeRevivalPotion.h"

#include "core/ID_Currency.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "missions/UICurrencyTradeParts.h"
#include "net/Packet_DungeonReset.h"
#include "net/Packet_ShopGeneral.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "ui/kit/Helpers.h"

namespace
{

using currency_trade_detail::TradePacketOf;

using Network::PacketID;

// Logs an error and returns null when the table lacks the row; both callers then return without
// drawing or sending. The row is looked up again on OK, not kept from the drawing.
std::shared_ptr<const Table_Shop> PotionRow()
{
    auto row = Table_Manager::Instance().GetData<Table_Shop>(UICurrencyTrade_MazeRevivalPotion::ShopID);
    if (!row)
        engine::Log::Error("SHOP!! " + std::to_string(UICurrencyTrade_MazeRevivalPotion::ShopID));
    return row;
}

} // namespace

void UICurrencyTrade_MazeRevivalPotion::AddMessageListener()
{
    UICurrencyTrade_Base::AddMessageListener();
}

void UICurrencyTrade_MazeRevivalPotion::SetUIImpl()
{
    const auto row = PotionRow();
    if (!row)
        return;
    SetFromInfo(row->money_type, 0, row->price);
    SetToInfo(row->goods1_type, row->goods1_id, row->goods1_count);
    SetNotice(kit::Text(InBattle() ? "maze_ingame_potion_change" : "maze_ui_potion_check"));
}

void UICurrencyTrade_MazeRevivalPotion::OnMessage(MessageID msgID, MessageListener* sender,
                                                  const engine::Payload& data)
{
    UICurrencyTrade_Base::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_CurrencyTrade_Ok)
    {
        const auto row = PotionRow();
        if (!row)
            return;
        // Stays true for money types the switch doesn't list, so their purchase is sent with no
        // check here.
        bool enough = true;
        MessageID lack = MessageID::Call_Popup_ShowDialog_LackDiamond;
        // In battle this popup serves gold and paid diamonds alike; only the Diamond case replaces
        // it.
        const char* lackPopup = "UIShop_Lack_Comet_Popup";
        switch (row->money_type)
        {
        case ID_Currency::Diamond:
            // A missing player model counts as a shortage. At a price of 100, 99 diamonds fall
            // short and 100 are enough.
            enough = _userData && _userData->Diamond() >= row->price;
            lackPopup = "UIShop_Lack_Dia_Popup";
            break;
        case ID_Currency::CashDiamond:
            enough = _userData && _userData->PDiamond() >= row->price;
            lack = MessageID::Call_Popup_ShowDialog_LackPDiamond;
            break;
        case ID_Currency::Gold:
            enough = _userData && _userData->Gold() >= row->price;
            lack = MessageID::Call_Popup_ShowDialog_LackGold;
            break;
        default: break;
        }
        if (enough)
            Send(std::make_shared<Network::Packet_ShopGeneral>(ShopID));
        else if (InBattle())
            SendMessage(MessageID::Call_UI_Push_Popup, engine::Payload(lackPopup));
        else
            SendMessage(lack);
        return;
    }
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto packet = TradePacketOf(data);
    if (!packet)
        return;
    // The packet ID tells the two steps apart, so the reset goes out only once the purchase has
    // been answered.
    if (packet->PacketID == PacketID::ShopGeneral)
        Send(std::make_shared<Network::Packet_DungeonReset>());
    else if (packet->PacketID == PacketID::DungeonReset)
        Close();
}
