/*
 * Switches one page on when the message names its own tab and off for another; a payload that is
 * no tab leaves the page as it is.
 */
#include "missions/UIAchievementTapWindow.h"

#include "engine/GameObject.h"

void UIAchievementTapWindow::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Achievement_Click_Tap);
}

void UIAchievementTapWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Achievement_Click_Tap)
        return;
    const auto* tap = data.As<UIAchievementTap>();
    if (tap != nullptr && Window)
        Window->SetActive(*tap == Tap);
}
