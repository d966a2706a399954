#include "heroine/EnhanceRepeatWidgets.h"

#include <algorithm>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_UICharacter_Equipment_MultEnhanResult.h"
#include "core/game/TextManager.h"
#include "engine/ui/Text.h"
#include "heroine/UICharacterInfo_Equipment.h"
#include "model/Data_Equipment.h"

namespace
{

void Write(const engine::Ref<engine::ui::Text>& text, int32_t value)
{
    if (engine::ui::Text* t = text.Get())
        t->SetText(std::to_string(value));
}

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
    return std::clamp(percent, _defaultPercent, _maxPercent);
}

void UICharacterInfo_Equipment_Button_Kepad::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    if (engine::ui::Text* range = PercentRangeText.Get())
        range->SetText(TextManager::Instance().GetText("ui_equipment_upgrade_value_range"));
    Show();
}

void UICharacterInfo_Equipment_Button_Kepad::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_NumberPad_InputNumber);
    AddListener(MessageID::Event_EnhanceDirection_Begin);
    AddListener(MessageID::Event_EnhanceDirection_End);
    AddListener(MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance);
    AddListener(MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance);
}

void UICharacterInfo_Equipment_Button_Kepad::Show()
{
    if (engine::ui::Text* quantity = QuantityText.Get())
        quantity->SetText(std::to_string(_currentPercent) + "%");
    SendMessageImmediate(MessageID::Event_CharacterInfo_Equipment_AutoPercentLoad, _currentPercent);
}

void UICharacterInfo_Equipment_Button_Kepad::OnMessage(MessageID msgID, MessageListener* sender,
                                                      const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_NumberPad_InputNumber:
        if (const int32_t* value = data.As<int32_t>())
        {
            _currentPercent = Clamp(*value);
            Show();
        }
        break;
    case MessageID::Event_EnhanceDirection_Begin:
        SetButtonEnable(false);
        break;
    case MessageID::Event_EnhanceDirection_End:
        if (!_autoMode)
            SetButtonEnable(true);
        break;
    case MessageID::Event_CharacterInfo_Equipment_OnAutoModeEnhance:
        _autoMode = true;
        break;
    case MessageID::Event_CharacterInfo_Equipment_OffAutoModeEnhance:
        _autoMode = false;
        SetButtonEnable(true);
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_Button_Kepad::OnClickImpl()
{
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(NumberPadName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetNumber,
                                                            engine::Payload(_currentPercent)));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(
                             MessageID::Call_NumberPad_SetName,
                             engine::Payload(TextManager::Instance().GetText("ui_equipment_upgrade_value_set"))));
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
    if (!result || !result->CountSetting)
        return;
    Write(CountText, result->CountSetting->CountNum);
    Write(SuccessText, result->CountSetting->SuccessNum);
    Write(FailText, result->CountSetting->FailNum);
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
    for (const auto* text : {&GoldText, &LowText, &MiddleText, &HighText})
        Write(*text, 0);
    if (!result->Useitem)
        return;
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
    Write(PreLevel, result->PreEquipLevel);
    Write(CurLevel, result->CurrentEquipment->Level);
    SendMessage(MessageID::Event_CharacterInfo_Equipment_MultResetInfo, result->CurrentEquipment);
}
