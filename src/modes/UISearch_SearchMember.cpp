/*
 * Keeps the party of a world search in step with bus messages. An enrollment request is offered to
 * the slots in order, the power of whoever is taken joins a running total, and that total feeds
 * the income display. The percent comes back as a message and is kept here, so StartSearch can
 * judge it without computing it. From sending the start until its reply or error, one flag blocks
 * a second start and tells which answers concern this popup.
 */
#include "modes/UISearch_SearchMember.h"

#include <algorithm>
#include <cmath>

#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/TutorialDataManager.h"
#include "ui/kit/Helpers.h"
#include "modes/SearchUi.h"
#include "net/Packet_WorldSearchStart.h"
#include "resources/ResourceLoad.h"
#include "stage/UIBattleStistics.h"
#include "tables/Table_World.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "modes/UISearch.h"
#include "modes/UISearch_Button_SearchMember.h"
#include "modes/UISearch_Portrait_ListItem.h"

using namespace search_ui;
using Info = UISearch_Portrait_ListItem::Info;
using MemberState = UISearch_Button_SearchMember::MemberState;

void UISearch_SearchMember::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_Search_Enter, MessageID::Request_Search_Enrollment,
                         MessageID::Event_Search_ClearMember, MessageID::Event_Search_Percent,
                         MessageID::Call_Tutorial_Search_Start, MessageID::Response_Net_Packet,
                         MessageID::Response_Net_Error})
        AddListener(id);
}

void UISearch_SearchMember::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Search_Enter:
        if (auto world = data.As<const Table_World>())
        {
            _tableWorld = std::move(world);
            // Read through _tableWorld, because the local pointer is empty after the move. Without
            // user data there is no record to hold.
            _dataWorld = _userData ? _userData->GetWorldData(_tableWorld->id) : nullptr;
        }
        break;
    case MessageID::Request_Search_Enrollment:
        if (const auto info = data.As<Info>())
            Offer(info);
        break;
    case MessageID::Event_Search_ClearMember:
        // The total isn't reset here: it comes down through OnDropped as the slots let their
        // heroines go.
        for (const auto& slot : Member)
            if (slot)
                slot->Drop();
        break;
    case MessageID::Event_Search_Percent:
        if (const int32_t* percent = data.As<int32_t>())
            _searchPercent = *percent;
        break;
    case MessageID::Call_Tutorial_Search_Start:
        StartSearch();
        break;
    case MessageID::Response_Net_Packet:
        // Needs both a pending start and the matching packet kind, so answers to other requests
        // neither close the popup nor show the toast.
        if (_isSearchStart && IsPacket(data, Network::PacketID::WorldSearchStart))
        {
            _isSearchStart = false;
            SendMessage(MessageID::Call_UI_Pop);
            SendMessageImmediate(MessageID::Call_Popup_ShowToast, Text("ui_alarm_startsearch"));
        }
        break;
    case MessageID::Response_Net_Error:
        if (_isSearchStart && IsPacket(data, Network::PacketID::WorldSearchStart))
        {
            // The party and its total stay as they are, so the same party can be sent again.
            _isSearchStart = false;
            SetStartInteractable(true);
        }
        break;
    default:
        break;
    }
}

void UISearch_SearchMember::Offer(const std::shared_ptr<Info>& info)
{
    // The first slot to accept wins, which makes slot order the order of enrollment as long as
    // nobody is dropped in between.
    for (const auto& slot : Member)
        if (slot && slot->Take(info))
        {
            // Added only after a slot has accepted: a heroine of 900 joining one of 100 makes
            // 1,000.
            _totalPower += info->ValkyrieData->Power;
            if (SearchInfo)
                SearchInfo->SetIcomePercent(_totalPower);
            return;
        }
    // Every slot is taken: the portrait stays available and takes taps again.
    auto state = std::make_shared<MemberState>();
    state->Index = info->Index;
    SendMessage(MessageID::Response_Search_Enrollment, state);
}

void UISearch_SearchMember::OnDropped(int32_t power)
{
    // Must be the same power Offer added, or the total drifts away from the party.
    _totalPower -= power;
    if (SearchInfo)
        SearchInfo->SetIcomePercent(_totalPower);
}

std::vector<int32_t> UISearch_SearchMember::PartyIDs() const
{
    std::vector<int32_t> ids;
    for (const auto& slot : Member)
        if (slot && slot->Held() && slot->Held()->ValkyrieData)
            ids.push_back(slot->Held()->ValkyrieData->ID());
    return ids;
}

void UISearch_SearchMember::SetStartInteractable(bool interactable)
{
    if (StartSearchButton)
        StartSearchButton->SetInteractable(interactable);
}

void UISearch_SearchMember::StartSearch()
{
    // The world check protects the read of its id below.
    if (_isSearchStart || !_tableWorld)
        return;
    if (DailyLimitReached(_userData.get()))
    {
        SendMessage(MessageID::Call_Popup_ShowToast, Text("ui_search_count_notice"));
        return;
    }
    // The percent starts at 0, so a start before any percent message is refused; 99 is refused and
    // 100 passes.
    if (_searchPercent < SearchEnablePercent)
    {
        SendMessage(MessageID::Call_Popup_ShowToast, Text("popup_msg_research_under"));
        return;
    }
    auto packet = std::make_shared<Network::Packet_WorldSearchStart>(_tableWorld->id);
    packet->RequestData()->hero_ids = PartyIDs();
    _isSearchStart = true;
    // Goes out as a pointer to the packet base class, the type under which a receiver reads it
    // from the payload.
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
    SetStartInteractable(false);
}
