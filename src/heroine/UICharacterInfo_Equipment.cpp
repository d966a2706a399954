/*
 * Drives equipment enhancement as a loop of messages. Choosing a heroine or slot ends in the
 * Click_Equipment handler, which sets the piece, resets the counters and picks a panel. Enhance()
 * sends the packet, its reply starts the effect, and the effect's end reaches OnResultEnd(), which
 * redraws or, in automatic mode, starts the next attempt or stops. A stopped run stays in
 * automatic mode until MultResetInfo calls EndAutoMode(). Materials, cost and rate come in by
 * message before an attempt, and the material map is emptied after each one.
 */
#include "heroine/CountSet.h"
#include "heroine/UICharacterInfo_Equipment.h"

#include <string>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_EnhanceDirection.h"
#include "core/Msg_UICharacter_Equipment_MultEnhanResult.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "heroine/InputEnhanceData.h"
#include "heroine/UICharacterInfo_Equipment_EnhanceCalcu.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"
#include "model/Data_User.h"
#include "net/Packet_HeroEquipment.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

namespace
{

// Replies and errors of all packet kinds share their messages, so the payload is read as the base
// packet and told apart by its id.
bool IsEquipmentPacket(const engine::Payload& data)
{
    auto packet = data.As<Network::Packet_Base>();
    return packet && packet->PacketID == Network::PacketID::HeroEquipment;
}

} // namespace

void UICharacterInfo_Equipment::AddMessageListener()
{
    UIBase::AddMessageListener();
    // Several of these ids are also sent by this class itself: slot changes, counter resets, stops
    // and attempts all run through its own handlers. Dropping one from the list breaks that path
    // as well as the outside one.
    for (MessageID id :
         {MessageID::Event_CharacterInfo_ValkyrieData, MessageID::Event_CharacterInfo_SetValkyrieData,
          MessageID::Event_CharacterInfo_UserData, MessageID::Event_CharacterInfo_Equipment_Click_Equipment,
          MessageID::Event_CharacterInfo_Equipment_Click_EnhanceCancel, MessageID::Event_CharacterInfo_Equipment_Click_Enhance,
          MessageID::Event_CharacterInfo_Equipment_PreviousButton, MessageID::Event_CharacterInfo_Equipment_NextButton,
          MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue, MessageID::Response_Net_Packet,
          MessageID::Response_Net_Error, MessageID::Event_EnhanceDirection_End,
          MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance,
          MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance,
          MessageID::Event_CharacterInfo_Equipment_Click_MultEnhance, MessageID::Event_CharacterInfo_Equipment_MultEnhanResult,
          MessageID::Event_CharacterInfo_Equipment_lackItem, MessageID::Event_CharacterInfo_Equipment_MultResetInfo,
          MessageID::Event_CharacterInfo_Equipment_Button_Stophance, MessageID::Event_CharacterInfo_Equipment_AutoPercentLoad,
          MessageID::Event_CharacterInfo_Equipment_LoadEnhanLoad})
        AddListener(id);
}

// Only swaps the model; nothing is redrawn until the next message that does so.
void UICharacterInfo_Equipment::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
}

void UICharacterInfo_Equipment::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            _currentValkyrie = std::move(valkyrie);
            // Materials put in for the former heroine must not go into a request for this one.
            _addCount->clear();
            SelectSlot(0);
        }
        break;
    case MessageID::Event_CharacterInfo_UserData:
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
        if (auto equipment = data.As<Data_Equipment>())
        {
            _addCount->clear();
            _currentEquipment = std::move(equipment);
            // Taken from the piece, so the previous and next buttons go on from the right slot
            // when the player clicked a piece directly.
            _currentEquipmentSlot = _currentEquipment->Slot;
            if (engine::ui::Text* name = EquipmentName.Get())
                name->SetText(_currentEquipment->Name());
            // Init empties the whole counter set, the planned count included, so results of the
            // former piece are not carried over.
            SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_MultEnhanResult, State::Init);
            ChoosePanel();
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_EnhanceCancel:
        _addCount->clear();
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_Enhance:
        Enhance();
        break;
    case MessageID::Event_CharacterInfo_Equipment_PreviousButton:
        // Wraps around: with two slots, previous from slot 0 gives 1, and next from slot 1 gives
        // 0.
        SelectSlot(_currentEquipmentSlot - 1 < 0 ? TotalEquipmentNum - 1 : _currentEquipmentSlot - 1);
        break;
    case MessageID::Event_CharacterInfo_Equipment_NextButton:
        SelectSlot(_currentEquipmentSlot + 1 > TotalEquipmentNum - 1 ? 0 : _currentEquipmentSlot + 1);
        break;
    case MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue:
        if (auto record = data.As<InputEnhanceData>())
        {
            // This shares the record's map and does not copy it, so each later clear() here
            // empties the record's map too.
            _addCount = record->_AddEnhance;
            _usegold = record->UseGold;
            _currentRate = record->RatebendObj.TotalRate;
        }
        break;
    case MessageID::Response_Net_Packet:
        // Matched by pointer with the request under way, so a reply to another equipment packet
        // starts no effect. Once _request is reset, the same reply would not be taken twice.
        if (IsEquipmentPacket(data) && _request && data.As<Network::Packet_Base>() == _request)
        {
            auto reply = _request->ResponseData();
            _request.reset();
            auto play = std::make_shared<Msg_EnhanceDirection>();
            play->EnhanceType = Msg_EnhanceDirection::Type::Equipment;
            play->Equipment = _currentEquipment;
            // A reply without response data plays as a failed attempt.
            play->Succeed = reply && reply->is_success;
            SendMessage(MessageID::Call_EnhanceDirection_Play, play);
        }
        break;
    case MessageID::Response_Net_Error:
        if (IsEquipmentPacket(data) && _request && data.As<Network::Packet_Base>() == _request)
        {
            _request.reset();
            // A refused attempt ends without an effect; a run stops at it instead of going on.
            _requestFailed = _autoMode;
            // No effect will play to send this, so it is sent here; it must follow the flag, which
            // OnResultEnd() reads to stop the run.
            SendMessageImmediate(MessageID::Event_EnhanceDirection_End);
        }
        break;
    case MessageID::Event_EnhanceDirection_End:
        OnResultEnd();
        break;
    case MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance:
        _autoMode = true;
        // A new run starts its tally from nothing; amounts from single attempts made before it are
        // dropped.
        _useCount->clear();
        _usegold = 0;
        break;
    case MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance:
        _autoMode = false;
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_MultEnhance:
        if (const int32_t* count = data.As<int32_t>())
        {
            _countset->CountNum = *count;
            _preEquipmentLevel = _currentEquipment ? _currentEquipment->Level : 0;
            // A copy, because the live model changes with the attempts and would show no
            // difference against itself. Without user data there is no snapshot, and the report
            // falls back on the tally.
            _seriesStart = _userData ? _userData->Copy() : nullptr;
            // Goes out before the attempt, the same order OnResultEnd() uses for each repeat.
            SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_CallAutoEnhance);
            SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_Click_Enhance);
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_MultEnhanResult:
        if (const State* state = data.As<State>())
        {
            if (*state == State::Success)
                ++_countset->SuccessNum;
            else if (*state == State::Fail)
                ++_countset->FailNum;
            else
                *_countset = CountSet{};
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_lackItem:
        if (const int32_t* reason = data.As<int32_t>())
        {
            // The popup is asked for first, and the result is handed over as a message to be
            // delivered after the push.
            SendMessage(MessageID::Call_UI_Push_Popup, std::string(ResultPopupName));
            auto result = std::make_shared<Msg_UICharacter_Equipment_MultEnhanResult>();
            result->Useitem = TakenBySeries();
            result->PreEquipLevel = _preEquipmentLevel;
            result->CurrentEquipment = _currentEquipment;
            // The counter object itself is handed on, so the reset in EndAutoMode() reaches it as
            // well.
            result->CountSetting = _countset;
            result->stringNum = *reason;
            SendMessage(MessageID::Call_UI_MessageAfterPush,
                        std::make_shared<Msg_DeliveryData>(MessageID::Event_CharacterInfo_Equipment_MultResultInfo,
                                                           engine::Payload(result)));
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_MultResetInfo:
        EndAutoMode();
        break;
    case MessageID::Event_CharacterInfo_Equipment_Button_Stophance:
        // Only a mark: the attempt under way is finished, and OnResultEnd() stops the run after
        // it.
        _isStop = true;
        break;
    case MessageID::Event_CharacterInfo_Equipment_AutoPercentLoad:
        // The least rate at which a run goes on. With 70, a rate of 65 stops it and exactly 70
        // does not.
        if (const int32_t* percent = data.As<int32_t>())
            _selectAutoPercent = static_cast<float>(*percent);
        break;
    case MessageID::Event_CharacterInfo_Equipment_LoadEnhanLoad:
        if (const int32_t* gold = data.As<int32_t>())
            _usegold = *gold;
        break;
    default:
        break;
    }
}

// The slot is noted even when there is no heroine or no piece in it; the piece on show then stays
// as it was.
void UICharacterInfo_Equipment::SelectSlot(int32_t slot)
{
    _currentEquipmentSlot = slot;
    if (!_currentValkyrie)
        return;
    // Uses the message of a click on a piece, so both ways of choosing pass through one handler.
    if (auto equipment = _currentValkyrie->GetEquipment(slot))
        SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_Click_Equipment, equipment);
}

void UICharacterInfo_Equipment::ChoosePanel()
{
    if (!_currentValkyrie || !_currentEquipment)
        return;
    // All four are hidden first, so the switch leaves no panel of the former state showing.
    for (const auto* panel : {&NormalPanel, &GrowthInfo, &MaterialInfo, &LevelUpInfo})
        kit::Show(*panel, false);
    // The piece's own heroine decides; the shown one stands in when the piece names no owner.
    const Data_Character_Valkyrie* owner = _currentEquipment->ValkyrieData();
    const Data_Character_Valkyrie& heroine = owner != nullptr ? *owner : *_currentValkyrie;
    const auto rows = Table_Manager::Instance().GetDataList<Table_Advancement>().ToVector();
    switch (UICharacterInfo_Equipment_EnhanceCalcu::ChoosePanel(_currentEquipment->IsMaxLevel(), heroine.Level,
                                                              heroine.Awaken, rows))
    {
    case EquipmentEnhancePanel::Normal:
        kit::Show(NormalPanel, true);
        break;
    case EquipmentEnhancePanel::LevelUp:
        kit::Show(LevelUpInfo, true);
        break;
    case EquipmentEnhancePanel::Material:
        kit::Show(MaterialInfo, true);
        break;
    case EquipmentEnhancePanel::Growth:
        kit::Show(GrowthInfo, true);
        // The growth panel is the only one that is told which piece it is for, and only after it
        // is shown.
        SendMessage(MessageID::Event_CharacterInfo_Equipment_SelectedEnchantItem, _currentEquipment);
        break;
    }
}

void UICharacterInfo_Equipment::Enhance()
{
    if (!_currentValkyrie || !_currentEquipment)
        return;
    if (_autoMode)
    {
        const int32_t gold = _userData ? _userData->Gold() : 0;
        // Checked only in a run; a single attempt is sent without this test. Having exactly the
        // cost is enough: at 500, gold of 500 passes and 499 stops. Missing user data counts as no
        // gold.
        if (gold < _usegold || _currentRate < _selectAutoPercent)
        {
            Stop(StopShort, false);
            return;
        }
    }
    GameAnalyticsManager::Instance().EquipmentCharacterID = _currentValkyrie->ID();
    // Each attempt gets a packet of its own, and the member keeps it so that the reply can be
    // matched.
    _request = std::make_shared<Network::Packet_HeroEquipment>(_currentValkyrie->ID());
    _request->RequestData()->index = _currentEquipment->Slot;
    SendMessageImmediate(MessageID::Event_EnhanceDirection_Begin);
    (*_useCount)[GoldKey] += _usegold;
    // The tally adds up over attempts: two attempts with 3 of an item give 6.
    for (const auto& [id, count] : *_addCount)
    {
        (*_useCount)[id] += count;
        // An unused material stays out of the request, though its id is already in the tally with
        // 0 added.
        if (count == 0)
            continue;
        Network::ItemInfo item;
        item.item_id = id;
        item.quantity = count;
        _request->RequestData()->items.push_back(item);
    }
    SendMessageImmediate(MessageID::Request_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(_request)));
    // The request holds its own item entries, so the map can be emptied for the next attempt.
    _addCount->clear();
}

// Reached when an effect ends, after a refused attempt, and once more from EndAutoMode() with
// automatic mode already off, which brings the final redraw.
void UICharacterInfo_Equipment::OnResultEnd()
{
    if (!_autoMode)
    {
        if (_currentEquipment)
            if (engine::ui::Text* name = EquipmentName.Get())
                name->SetText(_currentEquipment->Name());
        // The attempt may have brought the piece to its cap, which calls for another panel.
        ChoosePanel();
        return;
    }
    // Tested before the count goes up, so a refused attempt is not counted as made.
    if (_requestFailed)
    {
        _requestFailed = false;
        Stop(StopError, true);
        return;
    }
    ++_curenhanCount;
    // With a count of 3, the third result makes 3 >= 3 and ends the run. This test precedes the
    // cap test, so a last attempt that also reaches the cap reports StopDone.
    if (_curenhanCount >= _countset->CountNum)
        Stop(StopDone, true);
    else if (_currentEquipment && _currentEquipment->IsMaxLevel())
        Stop(StopMaxLevel, true);
    else if (_isStop)
        Stop(StopDone, true);
    else
    {
        SendMessage(MessageID::Event_CharacterInfo_Equipment_CallAutoEnhance);
        SendMessage(MessageID::Event_CharacterInfo_Equipment_Click_Enhance);
        ChoosePanel();
    }
}

std::shared_ptr<std::map<int32_t, int32_t>> UICharacterInfo_Equipment::TakenBySeries() const
{
    // What the server took over the series, read off the player model: the attempts' own
    // tally leaves out the first attempt's gold and keeps a refused attempt's price.
    if (!_seriesStart || !_userData)
        return _useCount;
    auto taken = std::make_shared<std::map<int32_t, int32_t>>();
    // Widened before subtracting, so the difference cannot overflow. Going from 5000 to 3800
    // reports 1200; gold that stayed equal or grew gets no entry.
    if (const int64_t gold = static_cast<int64_t>(_seriesStart->Gold()) - _userData->Gold(); gold > 0)
        (*taken)[GoldKey] = static_cast<int32_t>(gold);
    // The tally serves here only as the list of item ids to compare; its amounts are not used.
    for (const auto& [id, count] : *_useCount)
    {
        if (id == GoldKey)
            continue;
        // Same rule as for gold: 10 before and 7 now gives 3, and an item that did not shrink is
        // left out.
        const int64_t used = static_cast<int64_t>(_seriesStart->GetItemCount(id)) - _userData->GetItemCount(id);
        if (used > 0)
            (*taken)[id] = static_cast<int32_t>(used);
    }
    return taken;
}

// Opens the result popup by way of the lackItem handler and does not end automatic mode. The panel
// is left alone when gold or rate fell short, since no attempt was made that could have changed
// the piece.
void UICharacterInfo_Equipment::Stop(int32_t reason, bool choosePanel)
{
    SendMessage(MessageID::Event_CharacterInfo_Equipment_lackItem, reason);
    if (choosePanel)
        ChoosePanel();
}

void UICharacterInfo_Equipment::EndAutoMode()
{
    _useCount->clear();
    _seriesStart.reset();
    _curenhanCount = 0;
    _preEquipmentLevel = _currentEquipment ? _currentEquipment->Level : 0;
    _usegold = 0;
    _isStop = false;
    _requestFailed = false;
    // Must come before the end message below: with automatic mode still on, OnResultEnd() would
    // count that message as a finished attempt and could start another.
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance);
    // Also sets the planned count back, so the next run has to bring its own.
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_MultEnhanResult, State::Init);
    SendMessage(MessageID::Event_EnhanceDirection_End);
}
