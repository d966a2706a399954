/*
 * Holds a target percent, shows it as text and announces it to listeners. A click opens the number
 * pad with the current value; the pad's answer comes back as Event_NumberPad_InputNumber, is
 * clamped, and goes through Show, which writes the text and sends the percent at once. Show also
 * runs on awake, so listeners awake by then get the default without a click.
 */
#include "heroine/UICharacterInfo_Equipment_Button_Kepad.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "engine/ui/Text.h"
#include "game/TextManager.h"

int32_t UICharacterInfo_Equipment_Button_Kepad::Clamp(int32_t percent)
{
    // Raises 30 to 50, lowers 120 to 100 and keeps 75. std::clamp needs the lower bound to be no
    // greater than the upper.
    return std::clamp(percent, _defaultPercent, _maxPercent);
}

void UICharacterInfo_Equipment_Button_Kepad::AwakeImpl()
{
    EnhancePopupControl::AwakeImpl();
    if (engine::ui::Text* range = PercentRangeText.Get())
        range->SetText(TextManager::Instance().GetText("ui_equipment_upgrade_value_range"));
    Show();
}

void UICharacterInfo_Equipment_Button_Kepad::AddMessageListener()
{
    EnhancePopupControl::AddMessageListener();
    AddListener(MessageID::Event_NumberPad_InputNumber);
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
    EnhancePopupControl::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_NumberPad_InputNumber)
        return;
    if (const int32_t* value = data.As<int32_t>())
    {
        _currentPercent = Clamp(*value);
        Show();
    }
}

void UICharacterInfo_Equipment_Button_Kepad::OnClickImpl()
{
    // The pad is pushed before its number and title are sent, because both are wrapped for
    // delivery after a push and are meant for the pad.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(NumberPadName));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(MessageID::Call_NumberPad_SetNumber,
                                                            engine::Payload(_currentPercent)));
    SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                         std::make_shared<Msg_DeliveryData>(
                             MessageID::Call_NumberPad_SetName,
                             engine::Payload(TextManager::Instance().GetText("ui_equipment_upgrade_value_set"))));
}
