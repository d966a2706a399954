/*
 * Offers one number in the automatic study popup. The popup sets the number, then broadcasts which
 * numbers are disabled and which is chosen, and each button compares the value with its own. A
 * click only sends the number; the look changes when the broadcast is handled.
 */
#include "workshop/UIWorkshopAffiliation_AutoStudy_Button_Number.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void UIWorkshopAffiliation_AutoStudy_Button_Number::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    if (auto* o = Disable.Get())
        o->SetActive(false);
}

void UIWorkshopAffiliation_AutoStudy_Button_Number::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Workshop_Affiliation_AutoStudy_DisableNumber);
    AddListener(MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Number);
}

void UIWorkshopAffiliation_AutoStudy_Button_Number::OnMessage(MessageID msgID, MessageListener* sender,
                                                              const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    const auto* value = data.As<int32_t>();
    if (value == nullptr)
        return;
    if (msgID == MessageID::Event_Workshop_Affiliation_AutoStudy_DisableNumber)
    {
        // The value is a lower bound that is itself excluded: at 3, buttons 1 and 3 are disabled
        // while 5 and 7 stay open. A value of 0 opens every button with a positive number.
        if (auto* o = Disable.Get())
            o->SetActive(*value >= number);
    }
    else if (msgID == MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Number)
    {
        if (auto* o = On.Get())
            o->SetActive(*value == number);
        if (auto* o = Off.Get())
            o->SetActive(*value != number);
    }
}

void UIWorkshopAffiliation_AutoStudy_Button_Number::SetNumber(int32_t value)
{
    number = value;
    for (const auto& text : Numbers)
        if (auto* t = text.Get())
            t->SetText(std::to_string(value));
}

// The state lives in the Disable object alone, so a button without that object always counts as
// enabled.
bool UIWorkshopAffiliation_AutoStudy_Button_Number::IsDisabled() const
{
    const auto* o = Disable.Get();
    return o != nullptr && o->ActiveSelf();
}

void UIWorkshopAffiliation_AutoStudy_Button_Number::OnClickImpl()
{
    if (!IsDisabled())
        SendMessage(MessageID::Event_Workshop_Affiliation_AutoStudy_Click_Number, number);
}
