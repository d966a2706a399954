/*
 * Turns stage, team, event and player-data messages into one shared ready record, and hands that
 * record to the count popup on a click. Selection messages store a stage id, and UpdateButtonInfo
 * then looks up the stage and the ticket count and sets the dimming. A click runs its checks in
 * OnClickImpl, then StartQuickBattle tests stamina and sends the popup its data. AwakeImpl has to
 * run first, because the later methods use the ready record without a null check.
 */
#include "stage/UICommonSweepButton.h"

#include <algorithm>
#include <string>
#include <vector>

#include "records/Msg_BattleStageReady.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Type_GameEvent.h"
#include "core/Type_Stage.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "model/ReminingTimeChecker.h"
#include "net/Packet_StageQuick.h"
#include "resources/ResourceLoad.h"
#include "stage/ClearTicketData.h"
#include "stage/StageWidgets.h"
#include "stage/UICommonSweepButtonParts.h"
#include "stage/UIStage_Background.h"
#include "stage/UIStage_List_Item.h"
#include "tables/Table_Stage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

using namespace sweep_button;

namespace
{

constexpr const char* TicketIconName = "icon_item_sweep_ticket";

} // namespace

// Sweep button -----------------------------------------------------------------------------------

void UICommonSweepButton::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    _battleStageReady = std::make_shared<Msg_BattleStageReady>();
    if (TicketIcon)
        stage_widgets::ApplyOrKeep(*TicketIcon, ResourceLoad::GetIcon(TicketIconName));
    kit::Show(Dim, true);
    kit::SetText(Cost, "0");
}

void UICommonSweepButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    // Each id listed here has its own case in OnMessage, so a new message needs an entry in both
    // places.
    for (const MessageID id :
         {MessageID::Event_Stage_Info, MessageID::Event_AstroneDungeon_SelectStage, MessageID::Event_AstroneDungeon_ChangedTap,
          MessageID::Event_AstroneDungeon_ChangedTap_Immedi, MessageID::Event_Change_Team_Index,
          MessageID::Response_GameEvent_List, MessageID::Call_SweepBack_Active, MessageID::Event_Battle_Click_Exit,
          MessageID::Response_Net_Packet, MessageID::Response_Net_Error})
        AddListener(id);
}

void UICommonSweepButton::Start()
{
    SendMessage(MessageID::Call_Info_EventUserData);
}

void UICommonSweepButton::SetUserData(std::shared_ptr<Data_User> userData)
{
    if (!userData)
        return;
    // The null check above matters because the copy is made through the pointer.
    _savedData = userData->Copy();
    _battleStageReady->UserData = userData;
    UpdateButtonInfo();
}

void UICommonSweepButton::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    if (!userData)
        return;
    _savedData = userData->Copy();
    UpdateButtonInfo();
}

void UICommonSweepButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // Payloads are tested by type before use, so a message carrying another type leaves the
    // button's state as it was.
    switch (msgID)
    {
    case MessageID::Event_Stage_Info:
        if (const auto info = data.As<UIStage_List_Item::StageInfo>(); info && info->DataStage)
        {
            _stageID = info->DataStage->StageID;
            UpdateButtonInfo();
        }
        break;
    case MessageID::Event_AstroneDungeon_SelectStage:
        if (const auto row = data.As<Table_Stage>())
        {
            _stageID = row->id;
            UpdateButtonInfo();
        }
        break;
    case MessageID::Event_AstroneDungeon_ChangedTap:
    case MessageID::Event_AstroneDungeon_ChangedTap_Immedi: UpdateButtonInfo(); break;
    case MessageID::Event_Change_Team_Index:
        // No refresh is needed here, since neither the dimming nor the ticket count depends on the
        // team.
        if (const auto* index = data.As<int32_t>(); index && _userData)
            _battleStageReady->AllyTeamData = _userData->GetTeamByIndex(*index);
        break;
    case MessageID::Response_GameEvent_List:
        if (const auto events = data.As<std::vector<EventController::GameEventInfo>>())
        {
            // Clearing before the search means that a list without an active HeartReduce event
            // brings back the full stamina cost. The first active match wins.
            _eventInfo.reset();
            for (const auto& event : *events)
                if (event.EventInfo.type == static_cast<int32_t>(Type_GameEvent::HeartReduce) && event.IsActive())
                {
                    _eventInfo = event.EventInfo;
                    break;
                }
        }
        break;
    case MessageID::Call_SweepBack_Active:
        if (const auto* first = data.As<bool>())
            SetAttackOrder(*first);
        break;
    case MessageID::Event_Battle_Click_Exit: SendMessage(MessageID::Call_UI_Pop); break;
    case MessageID::Response_Net_Packet:
        // Replies to other packets also arrive under this id; only a Packet_StageQuick may release
        // the input lock and the click flag.
        if (data.As<Network::Packet_StageQuick>())
            OnPacketDone();
        break;
    case MessageID::Response_Net_Error:
        if (data.As<Network::Packet_StageQuick>())
        {
            SendMessage(MessageID::Event_Battle_GameResult_SweepError);
            OnPacketDone();
        }
        break;
    default: break;
    }
}

void UICommonSweepButton::OnPacketDone()
{
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    _click = false;
}

void UICommonSweepButton::SetAttackOrder(bool isFirstAttack)
{
    kit::Show(FirstAttack, isFirstAttack);
    kit::Show(SecondAttack, !isFirstAttack);
}

// Starts from the dimmed, zero-count state, so the early return and every failed condition leave
// the button dimmed. With 3 tickets and an uncleared stage, Cost shows the text for 3 but Dim
// stays on.
void UICommonSweepButton::UpdateButtonInfo()
{
    kit::Show(Dim, true);
    kit::SetText(Cost, "0");
    _count = 0;
    if (!_userData)
        return;
    _battleStageReady->StageData = _userData->GetStageData(_stageID);
    // Fills in the last played team only when none is set, so a team chosen through
    // Event_Change_Team_Index survives later refreshes.
    if (!_battleStageReady->AllyTeamData)
        _battleStageReady->AllyTeamData = _userData->GetTeamByIndex(_userData->LastPlayedTeamIndex());
    _count = _userData->GetItemCount(ID_Item::Sweep_Ticket);
    if (_count > 0)
        kit::SetText(Cost, GameUtil::ToSweepTicket(_count));
    const auto& stage = _battleStageReady->StageData;
    if (stage && _count > 0 && stage->IsCleared())
        kit::Show(Dim, false);
}

void UICommonSweepButton::OnClickImpl()
{
    const auto& stage = _battleStageReady->StageData;
    if (!stage || !_userData)
        return;
    // The clear state is read again from the player data, because the ready record holds what the
    // last refresh found. A missing or uncleared stage ends the click without a message.
    const auto known = _userData->GetStageData(stage->StageID);
    if (!known || !known->IsCleared())
        return;
    if (_count < 1)
    {
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText("ui_popup_no_sweep_ticket"));
        return;
    }
    // Astron stages need their own ticket besides the sweep ticket. With 0 astron tickets, holding
    // 1 charge item opens the astron popup, while holding none gives only a toast.
    if (stage->StageType == Type_Stage::Astron && _userData->AstronTicket() <= 0)
    {
        if (_userData->GetItemCount(ID_Item::Astron_TicketCharge) < 1)
            SendMessageImmediate(MessageID::Call_Popup_ShowToast,
                                 TextManager::Instance().GetText("ui_astron_cantenter"));
        else
            SendMessage(MessageID::Call_UI_Push_Popup, std::string(AstronPopupName));
        return;
    }
    StartQuickBattle();
}

void UICommonSweepButton::StartQuickBattle()
{
    const auto& stage = _battleStageReady->StageData;
    if (!stage || !_userData)
        return;
    // Covers a single run, with the event applied if there is one. Without an event, a NeedEnergy
    // of 6 is refused at 5 stamina and accepted at exactly 6.
    if (StaminaOf(_userData.get()) < RunCost(*stage, _eventInfo))
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackHeart);
        return;
    }
    // Stays set until OnPacketDone handles the reply, whether that is a success or an error.
    _click = true;
    _savedData = _userData->Copy();
    auto record = std::make_shared<ClearTicketData>();
    record->ticketCount = 1;
    if (stage->StageType != Type_Stage::Astron)
        record->backGround = UIStage_Background::BackgroundName(stage->WorldID);
    // The pointer is shared, not copied, so a later stage or team change in this button also shows
    // in the record the popup received.
    record->msg_BattleStageReady = _battleStageReady;
    record->valkyrie = _battleStageReady->AllyTeamData ? _battleStageReady->AllyTeamData->Leader() : nullptr;
    record->_eventInfo = _eventInfo;
    // The push goes out before the data message, which is meant for the popup just opened. The
    // record travels inside a Msg_DeliveryData that names the event to deliver it under.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(TradePopupName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Event_ClearTicket_OnClickClear,
                                                            engine::Payload(record)));
}
