/*
 * Handles the repeat run around the enhancement popup, from the target percent and the automatic
 * choice of materials to the progress line and the result. The percent travels by message from the
 * keypad button to the automatic-choice button, which sends it on together with the current rate
 * in one request record. Buttons built on EnhancePopupControl take their lock from its OnBusy and
 * OnIdle. The progress line keeps its own counters, fed by result messages, while the result
 * widgets share one record and each reads its own part of it.
 */
#include "heroine/EnhanceRepeatWidgets.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_UICharacter_Equipment_AutoEnchant.h"
#include "core/Msg_UICharacter_Equipment_MultEnhanResult.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_Equipment.h"
#include "heroine/UICharacterInfo_Equipment_StatList.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Equipment.h"

namespace
{

// A text that is not set is skipped, so callers can pass their fields unchecked.
void Write(const engine::Ref<engine::ui::Text>& text, int32_t value)
{
    if (engine::ui::Text* t = text.Get())
        t->SetText(std::to_string(value));
}

// Folds two tests into one null result: another message, and a payload of another type. The result
// widgets can therefore call it for whatever message they get and leave on null.
std::shared_ptr<Msg_UICharacter_Equipment_MultEnhanResult> ResultOf(MessageID msgID, const engine::Payload& data)
{
    if (msgID != MessageID::Event_CharacterInfo_Equipment_MultResultInfo)
        return nullptr;
    return data.As<Msg_UICharacter_Equipment_MultEnhanResult>();
}

} // namespace

// Target percent ------------------------------------------------------------------------------

int32_t UICharacterInfo_Equipment_Button_Kepad::Clamp(int32_t percent)
{
    // Both limits are allowed values. std::clamp needs _defaultPercent to be no greater than
    // _maxPercent, or its behaviour is undefined.
    return std::clamp(percent, _defaultPercent, _maxPercent);
}

void UICharacterInfo_Equipment_Button_Kepad::AwakeImpl()
{
    EnhancePopupControl::AwakeImpl();
    if (engine::ui::Text* range = PercentRangeText.Get())
        range->SetText(TextManager::Instance().GetText("ui_equipment_upgrade_value_range"));
    // Also announces the starting percent, so that the automatic choice has a target before the
    // player has typed one.
    Show();
}

void UICharacterInfo_Equipment_Button_Kepad::AddMessageListener()
{
    EnhancePopupControl::AddMessageListener();
    AddListener(MessageID::Event_NumberPad_InputNumber);
}

// Writes and sends the same number, so the display matches what the automatic choice aims at: 75
// is shown as "75%" and sent as the integer 75. Code that changes _currentPercent has to call this
// afterwards.
void UICharacterInfo_Equipment_Button_Kepad::Show()
{
    if (engine::ui::Text* quantity = QuantityText.Get())
        quantity->SetText(std::to_string(_currentPercent) + "%");
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_AutoPercentLoad, _currentPercent);
}

void UICharacterInfo_Equipment_Button_Kepad::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    EnhancePopupControl::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_NumberPad_InputNumber)
        return;
    if (const int32_t* value = data.As<int32_t>())
    {
        // The number is limited before it is stored, so neither the display nor the message
        // carries a value outside the range; anything above _maxPercent becomes _maxPercent.
        _currentPercent = Clamp(*value);
        Show();
    }
}

void UICharacterInfo_Equipment_Button_Kepad::OnClickImpl()
{
    // The pad has to be pushed before its starting number and title can be delivered to it. The
    // player's answer comes back separately, as Event_NumberPad_InputNumber in OnMessage.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(NumberPadName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetNumber,
                                                            engine::Payload(_currentPercent)));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(
                             MessageID::Call_NumberPad_SetName,
                             engine::Payload(TextManager::Instance().GetText("ui_equipment_upgrade_value_set"))));
}

// Automatic choice ------------------------------------------------------------------------------

void UICharacterInfo_Equipment_Button_AutoEnchant::AddMessageListener()
{
    EnhancePopupControl::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_AutoPercentLoad);
    AddListener(MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue);
    AddListener(MessageID::Event_CharacterInfo_Equipment_CallAutoEnhance);
}

// Collects two inputs that arrive at different times, the target percent and the total rate of the
// latest calculation. Choose sends whichever values were stored last.
void UICharacterInfo_Equipment_Button_AutoEnchant::OnMessage(MessageID msgID, MessageListener* sender,
                                                            const engine::Payload& data)
{
    EnhancePopupControl::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_Equipment_AutoPercentLoad:
        if (const int32_t* percent = data.As<int32_t>())
            _settingPercent = *percent;
        break;
    case MessageID::Event_CharacterInfo_Equipment_LoadEnhanceValue:
        if (auto record = data.As<InputEnhanceData>())
            _selectPer = record->RatebendObj.TotalRate;
        break;
    case MessageID::Event_CharacterInfo_Equipment_CallAutoEnhance:
        // Goes straight to Choose without looking at the button's enabled state, so a message can
        // trigger the choice even while the button is locked during a repeat run.
        Choose();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_AutoEnchant::OnClickImpl()
{
    Choose();
}

void UICharacterInfo_Equipment_Button_AutoEnchant::Choose()
{
    // Goes out ahead of the request, so that listeners already know the choice is automatic when
    // the request reaches them.
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_AutoClickSet, true);
    auto choice = std::make_shared<Msg_UICharacter_Equipment_AutoEnchant>();
    // The setting is an integer and the record holds a float: a setting of 80 with a rate of 35
    // goes out as a targetPer of 80.0 and a currentPer of 35.
    choice->targetPer = static_cast<float>(_settingPercent);
    choice->currentPer = _selectPer;
    choice->ItemID = _defaultId;
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_Click_AutoEnchant, choice);
}

void UICharacterInfo_Equipment_Button_AutoEnchant::OnBusy()
{
    // This replaces the base version, so it must disable the button itself as well as show the
    // marker; OnIdle undoes both.
    if (Disable)
        Disable->SetActive(true);
    SetButtonEnable(false);
}

void UICharacterInfo_Equipment_Button_AutoEnchant::OnIdle()
{
    if (Disable)
        Disable->SetActive(false);
    SetButtonEnable(true);
}

// Count button, stop and cancel ------------------------------------------------------------------

void UICharacterInfo_Equipment_Button_MultiEnhance::OnClickImpl()
{
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(CountPopupName));
}

void UICharacterInfo_Equipment_Button_MultiEnhance::OnBusy()
{
    // The stop button shows only in a repeat run. The on message sets _autoMode, so it has to
    // arrive before the begin message for the button to appear with the first attempt; a single
    // attempt keeps it hidden.
    if (StopButton)
        StopButton->SetActive(_autoMode);
    if (Disable)
        Disable->SetActive(true);
    SetButtonEnable(false);
}

void UICharacterInfo_Equipment_Button_MultiEnhance::OnIdle()
{
    if (StopButton)
        StopButton->SetActive(false);
    if (Disable)
        Disable->SetActive(false);
    SetButtonEnable(true);
}

void UICharacterInfo_Equipment_Button_StopEnhance::OnClickImpl()
{
    // Only asks for the stop. The stop button disappears later, when the off message brings the
    // count button to OnIdle.
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_Button_Stophance);
}

void UICharacterInfo_Equipment_Button_MultiEnhanceCancel::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}

// Progress line ---------------------------------------------------------------------------------

void UICharacterInfo_Equipment_LowerLeftSet::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The pairs hold the addresses of the fields, so no reference is copied. Deduction turns the
    // literals into const char*, which gives the three pairs one type, as a braced list in a
    // range-for requires.
    for (const auto& [text, key] : {std::pair{&CountDesText, "ui_equipment_upgrade_succession_total"},
                                    std::pair{&SuccDesText, "ui_equipment_upgrade_succession_success"},
                                    std::pair{&FailDesText, "ui_equipment_upgrade_succession_fail"}})
        if (engine::ui::Text* t = text->Get())
            t->SetText(TextManager::Instance().GetText(key));
    if (engine::ui::Text* line = Progresstext.Get())
        line->SetText("");
}

void UICharacterInfo_Equipment_LowerLeftSet::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_EnhanceDirection_Begin, MessageID::Event_EnhanceDirection_End,
                         MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance,
                         MessageID::Event_CharacterInfo_Equipment_Click_MultEnhance,
                         MessageID::Event_CharacterInfo_Equipment_MultEnhanResult})
        AddListener(id);
}

void UICharacterInfo_Equipment_LowerLeftSet::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_EnhanceDirection_Begin:
        // Several begin messages can arrive during a repeat run. Starting a second routine would
        // overwrite the _progress handle, and the first would go on writing dots with nothing left
        // to stop it.
        if (!_progressRunning)
        {
            _progressRunning = true;
            _progress = StartRoutine(Progress());
        }
        break;
    case MessageID::Event_EnhanceDirection_End:
        // Between the attempts of a repeat run the line keeps moving; the off message is what
        // stops it then.
        if (!_autoMode)
            StopProgress();
        break;
    case MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance:
        _autoMode = true;
        if (BendObj)
            BendObj->SetActive(true);
        break;
    case MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance:
        _autoMode = false;
        StopProgress();
        if (BendObj)
            BendObj->SetActive(false);
        break;
    case MessageID::Event_CharacterInfo_Equipment_Click_MultEnhance:
        if (const int32_t* count = data.As<int32_t>())
        {
            // _count is the number asked for and stays fixed while the other two grow: a request
            // for 10 starts at 10, 0, 0 and shows 10, 2, 1 after two successes and one failure.
            _count = *count;
            _success = 0;
            _fail = 0;
            ShowCounts();
        }
        break;
    case MessageID::Event_CharacterInfo_Equipment_MultEnhanResult:
        if (const auto* state = data.As<UICharacterInfo_Equipment::State>())
        {
            // A state other than Success or Fail is not counted as an attempt; it clears all three
            // numbers.
            if (*state == UICharacterInfo_Equipment::State::Success)
                ++_success;
            else if (*state == UICharacterInfo_Equipment::State::Fail)
                ++_fail;
            else
                _count = _success = _fail = 0;
            ShowCounts();
        }
        break;
    default:
        break;
    }
}

// The loop has no exit, so the routine runs until StopProgress ends it. The dots go from 0 to
// _comtextnum - 1 and wrap: with a _comtextnum of 4 the line shows none, one, two, three and then
// none again. The remainder requires a _comtextnum other than 0.
engine::Routine UICharacterInfo_Equipment_LowerLeftSet::Progress()
{
    const std::string text = TextManager::Instance().GetText("ui_equipment_upgrade_succession_play");
    for (int dots = 0;; dots = (dots + 1) % _comtextnum)
    {
        // Looked up again after each wait, since the text may have gone in the meantime.
        if (engine::ui::Text* line = Progresstext.Get())
            line->SetText(text + std::string(static_cast<size_t>(dots), '.'));
        co_await engine::WaitSeconds(_delayTextTime);
    }
}

void UICharacterInfo_Equipment_LowerLeftSet::StopProgress()
{
    // The handle has a meaning only while the flag is set, so this can be called with nothing
    // running. Clearing the flag lets the next begin message start a new routine.
    if (_progressRunning)
        StopRoutine(_progress);
    _progressRunning = false;
    if (engine::ui::Text* line = Progresstext.Get())
        line->SetText("");
}

void UICharacterInfo_Equipment_LowerLeftSet::ShowCounts()
{
    Write(CountText, _count);
    Write(SuccText, _success);
    Write(FailText, _fail);
}

// Result popup ---------------------------------------------------------------------------------

void UICharacterInfo_Equipment_MultResultCount::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_MultResultInfo);
}

void UICharacterInfo_Equipment_MultResultCount::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    auto result = ResultOf(msgID, data);
    // A record without CountSetting leaves the texts as they were.
    if (!result || !result->CountSetting)
        return;
    Write(CountText, result->CountSetting->CountNum);
    Write(SuccessText, result->CountSetting->SuccessNum);
    Write(FailText, result->CountSetting->FailNum);
    // stringNum counts from 0 and the text keys from 1, so 0 selects
    // "ui_equipment_upgrade_expl_result_1".
    if (engine::ui::Text* history = HistoryText.Get())
        history->SetText(TextManager::Instance().GetText("ui_equipment_upgrade_expl_result_" +
                                                         std::to_string(result->stringNum + 1)));
}

void UICharacterInfo_Equipment_MultResultList::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_MultResultInfo);
}

void UICharacterInfo_Equipment_MultResultList::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    auto result = ResultOf(msgID, data);
    if (!result)
        return;
    // Useitem need not contain every key, so the texts start at 0; otherwise a number from an
    // earlier result could remain.
    for (const auto* text : {&GoldText, &LowText, &MiddleText, &HighText})
        Write(*text, 0);
    if (!result->Useitem)
        return;
    // Each known key has its own text and other keys are passed over: entries of 3 under key 100
    // and 1500 under GoldKey write 3 to LowText and 1500 to GoldText, and the other two stay at 0.
    for (const auto& [key, value] : *result->Useitem)
    {
        if (key == 100)
            Write(LowText, value);
        else if (key == 101)
            Write(MiddleText, value);
        else if (key == 102)
            Write(HighText, value);
        else if (key == UICharacterInfo_Equipment::GoldKey)
            Write(GoldText, value);
    }
}

void UICharacterInfo_Equipment_MultResultEquip::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_MultResultInfo);
}

void UICharacterInfo_Equipment_MultResultEquip::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    auto result = ResultOf(msgID, data);
    if (!result || !result->CurrentEquipment)
        return;
    // The earlier level has to come from the record, because the piece already carries its present
    // level.
    Write(PreLevel, result->PreEquipLevel);
    Write(CurLevel, result->CurrentEquipment->Level);
    SendMessage(MessageID::Event_CharacterInfo_Equipment_MultResetInfo, result->CurrentEquipment);
}

void UICharacterInfo_Equipment_MultResultStat::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_MultResultInfo);
}

void UICharacterInfo_Equipment_MultResultStat::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    auto result = ResultOf(msgID, data);
    if (!result || !result->CurrentEquipment)
        return;
    // The loop below switches levels back and forth, so it works on a copy and the piece in the
    // record keeps its own level.
    const Data_Equipment& piece = *result->CurrentEquipment;
    // A copy of the piece without enchantments, read at the level before the run and now.
    Data_Equipment copy(piece.Slot, piece.ValkyrieData(), piece.TableData());
    DataList list;
    // Starts at 1 and stops before StatEnd, so neither 0 nor the end marker gets a row.
    for (int stat = 1; stat < static_cast<int>(Type_Attribution::StatEnd); ++stat)
    {
        const auto attribution = static_cast<Type_Attribution>(stat);
        // Needed on each pass, because the one before may have left the copy at the present level.
        // With level 3 before the run and 5 now, Value is read at 3 and NextValue at 5.
        copy.SetLevel(result->PreEquipLevel);
        UICharacterInfo_Equipment_StatListItem::Info row;
        row.Value = copy.GetValue_OnlyEquipment(attribution);
        row.IsMax = copy.IsMaxLevel();
        if (row.Value == 0)
            continue;
        row.Attribution = attribution;
        // At the top level before the run there is no higher level to read, so NextValue keeps its
        // default.
        if (!row.IsMax)
        {
            copy.SetLevel(piece.Level);
            row.NextValue = copy.GetValue_OnlyEquipment(attribution);
        }
        row.EnchantValue = copy.GetValue_OnlyEnchant(attribution);
        list.emplace_back(std::make_shared<UICharacterInfo_Equipment_StatListItem::Info>(row));
    }
    // The list is reset before the new rows go in, and the view then moves to the first row so
    // that it does not keep a position from an earlier result.
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(list));
    MoveToItem(0);
}
