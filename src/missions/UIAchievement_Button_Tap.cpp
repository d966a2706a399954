/*
 * Keeps the tab buttons in step through one message: a click announces the button's tab, and the
 * look changes on receipt of that message, not in the click handler.
 */
#include "missions/UIAchievement_Button_Tap.h"

#include "engine/GameObject.h"

void UIAchievement_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Achievement_Click_Tap);
}

void UIAchievement_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Achievement_Click_Tap)
        return;
    // Without a tab in the payload the look stays as it was.
    const auto* tap = data.As<UIAchievementTap>();
    if (tap == nullptr)
        return;
    const bool selected = *tap == Tap;
    if (Enable)
        Enable->SetActive(selected);
    if (Normal)
        Normal->SetActive(!selected);
    if (selected)
        GameObject().SetAsLastSibling();
}

void UIAchievement_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_Achievement_Click_Tap, Tap);
}
