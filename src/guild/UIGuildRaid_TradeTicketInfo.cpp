/*
 * Lets the player pick a ticket row and a quantity and donate them for raid points. Messages drive
 * it: the donation event fills the parallel lists checkIds and checkPoint, the selection and
 * quantity events change _focusIndex and _currenCount, and Draw repaints from these. Trade only
 * asks for confirmation; the request leaves from the dialog's callback, and the count returns to 0
 * when the donation's reply arrives.
 */
#include "guild/UIGuildRaid_TradeTicketInfo.h"

#include <algorithm>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "game/GameUtil.h"
#include "ui/kit/Helpers.h"
#include "net/Packet_GuildRaidDonation.h"
#include "guild/UIGuildRaid_TradeTicketList.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"
#include "tables/Table_Guild_raid_season_info.h"

namespace
{
constexpr const char* NumberPadName = "UINumberPad";
} // namespace

void UIGuildRaid_TradeTicketInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Call_Guild_RaidDonation, MessageID::Event_Call_TicketTrade_Selection,
                         MessageID::Event_Call_RaidTicketTrade_Min, MessageID::Event_Call_RaidTicketTrade_Minus,
                         MessageID::Event_Call_RaidTicketTrade_Plus, MessageID::Event_Call_RaidTicketTrade_Max,
                         MessageID::Event_Call_RaidTicketTrade_NumberPad, MessageID::Event_Call_RaidTicketTrade_Trade,
                         MessageID::Event_NumberPad_InputNumber, MessageID::Response_Net_Packet})
        AddListener(id);
}

// Covers a missing user and an index outside the list. Before the donation event has filled
// checkIds the answer is 0, so Plus and Max cannot raise the count.
int32_t UIGuildRaid_TradeTicketInfo::Owned() const
{
    if (!_userData || _focusIndex < 0 || static_cast<size_t>(_focusIndex) >= checkIds.size())
        return 0;
    return _userData->GetItemCount(checkIds[static_cast<size_t>(_focusIndex)]);
}

int32_t UIGuildRaid_TradeTicketInfo::ChosenPoint() const
{
    if (_focusIndex < 0 || static_cast<size_t>(_focusIndex) >= checkPoint.size())
        return 0;
    return checkPoint[static_cast<size_t>(_focusIndex)];
}

void UIGuildRaid_TradeTicketInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Call_Guild_RaidDonation:
    {
        auto info = data.As<Msg_Send_GuildRaidInfo>();
        if (!info || !info->Guild_Raid_Data)
            return;
        _donationData = info;
        // A message without user data keeps the user already known.
        if (info->UserData)
            _userData = info->UserData;
        // Both lists are refilled together because Draw checks an index against checkIds alone
        // before it reads checkPoint. Without season info both stay empty: Draw skips the rows and
        // the chosen points are 0.
        checkIds.clear();
        checkPoint.clear();
        if (const auto& season = info->Guild_Raid_Data->SeasonInfo)
        {
            checkIds = {season->enter_ticket1_id, season->enter_ticket2_id};
            checkPoint = {season->ticket1_reward_pt, season->ticket2_reward_pt};
        }
        _currenCount = 0;
        Draw();
        return;
    }
    case MessageID::Event_Call_TicketTrade_Selection:
        if (const int32_t* index = data.As<int32_t>())
        {
            _focusIndex = *index;
            // A count chosen for one ticket may exceed what is held of the other, so a new choice
            // starts at 0.
            _currenCount = 0;
        }
        break;
    case MessageID::Event_Call_RaidTicketTrade_Min:
        // Lowers the count to 1 but never raises it: 5 becomes 1, while 0 stays 0.
        _currenCount = std::min(MinCount, _currenCount);
        break;
    case MessageID::Event_Call_RaidTicketTrade_Minus:
        _currenCount = std::max(0, _currenCount - 1);
        break;
    case MessageID::Event_Call_RaidTicketTrade_Plus:
        // Stops at the held count: with 3 held, 2 becomes 3 and 3 stays 3.
        _currenCount = _currenCount < Owned() ? _currenCount + 1 : Owned();
        break;
    case MessageID::Event_Call_RaidTicketTrade_Max:
        _currenCount = Owned();
        break;
    case MessageID::Event_Call_RaidTicketTrade_NumberPad:
        OpenNumberPad();
        // Returns without drawing, since the count changes only when the pad sends its number.
        return;
    case MessageID::Event_NumberPad_InputNumber:
        if (const int32_t* input = data.As<int32_t>())
            // A value below 0 counts as 0, one above the tickets held as all of them.
            _currenCount = std::clamp(*input, 0, std::max(0, Owned()));
        else
            return;
        break;
    case MessageID::Event_Call_RaidTicketTrade_Trade:
        Trade();
        return;
    case MessageID::Response_Net_Packet:
    {
        auto packet = data.As<Network::Packet_Base>();
        if (!packet || packet->PacketID != Network::PacketID::GuildRaidDonation)
            return;
        // The toast must come before the reset, as it multiplies by the current count: 3 tickets
        // of 20 points show 60.
        SendMessage(MessageID::Call_Popup_ShowToast,
                    kit::Format("ui_guildraid_ticket_donate_point", ChosenPoint() * _currenCount));
        _currenCount = 0;
        break;
    }
    default:
        return;
    }
    Draw();
}

void UIGuildRaid_TradeTicketInfo::Draw()
{
    for (size_t i = 0; i < TradeTicketLists.size(); ++i)
    {
        UIGuildRaid_TradeTicketList* row = TradeTicketLists[i].Get();
        if (!row || i >= checkIds.size())
            continue;
        const bool chosen = static_cast<int32_t>(i) == _focusIndex;
        const int32_t held = _userData ? _userData->GetItemCount(checkIds[i]) : 0;
        // The chosen row shows what would remain after the trade: 5 held with 2 picked shows 3.
        // The other rows show the full holding.
        row->Set(static_cast<int32_t>(i), checkIds[i], held - (chosen ? _currenCount : 0), checkPoint[i], chosen);
    }
    kit::SetText(CountText, GameUtil::ToNumberText(_currenCount));
    kit::SetText(GetPointText, GameUtil::ToNumberText(ChosenPoint() * _currenCount));
    kit::Show(Disable, _currenCount == 0);
}

void UIGuildRaid_TradeTicketInfo::OpenNumberPad()
{
    // The pad has to be pushed before the two messages that follow, which hand it its title and
    // the current count.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(NumberPadName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetName,
                                                            engine::Payload(kit::Text("ui_clearticket_popup_subtitle"))));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetNumber, engine::Payload(_currenCount)));
}

void UIGuildRaid_TradeTicketInfo::Trade()
{
    // The cover over the trade button is not the only guard: no trade of nothing goes out.
    if (_currenCount < MinCount || static_cast<size_t>(_focusIndex) >= checkIds.size())
        return;
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = kit::Text("ui_guildraid_popup_confirm_msg");
    // The player may answer after this controller is gone, so the callback holds a Ref and looks
    // it up again instead of keeping a bare pointer.
    engine::Ref<UIGuildRaid_TradeTicketInfo> self(this);
    popup->CallBack = [self](bool yes, int32_t) {
        UIGuildRaid_TradeTicketInfo* popupSelf = self.Get();
        // The count is checked anew because messages may have changed it while the dialog was
        // open.
        if (!yes || popupSelf == nullptr || popupSelf->_currenCount < MinCount)
            return;
        auto packet = std::make_shared<Network::Packet_GuildRaidDonation>();
        Network::ItemInfo item;
        item.item_id = popupSelf->checkIds[static_cast<size_t>(popupSelf->_focusIndex)];
        item.quantity = popupSelf->_currenCount;
        packet->RequestData()->items.push_back(item);
        popupSelf->SendMessage(MessageID::Request_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_YesNo, engine::Payload(std::move(popup)));
}
