/*
 * Shows a workshop tab button as selected or unselected whenever the tab change message arrives,
 * and posts that same message with its own tab on a click. The click handler touches neither look:
 * both follow the message, which keeps the buttons of one window in step.
 */
#include "workshop/UIWorkshop_Button_Tap.h"

#include "core/game/Audio.h"
#include "engine/GameObject.h"

void UIWorkshop_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Workshop_ChangedTap);
}

void UIWorkshop_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Workshop_ChangedTap)
        return;
    const auto* tap = data.As<UIWorkshopTap>();
    // A payload of another type leaves both looks as they were.
    if (tap == nullptr)
        return;
    if (Selection)
        Selection->SetActive(*tap == Tap);
    if (Unselection)
        Unselection->SetActive(*tap != Tap);
}

void UIWorkshop_Button_Tap::OnClickAudio()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button_tab);
}

void UIWorkshop_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_Workshop_ChangedTap, Tap);
}
