/*
 * Opens and closes the menu window on two bus messages. On a show it activates Window, then hands
 * the current _userData to the entries below it, which redraw their locks from it.
 */
#include "lobby/UIMegaMenu.h"

#include "analytics/GameAnalyticsManager.h"
#include "engine/GameObject.h"
#include "lobby/UIMegaMenu_Button.h"

void UIMegaMenu::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (Window)
        Window->SetActive(false);
}

void UIMegaMenu::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Call_MegaMenu_Show);
    AddListener(MessageID::Call_MegaMenu_Hide);
}

void UIMegaMenu::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_MegaMenu_Show)
    {
        // This event and the notice update go out even when no Window is assigned; the rest of the
        // show depends on it.
        GameAnalyticsManager::Instance().DesignEvent_UI(WindowName);
        SendMessage(MessageID::Call_ContentNotice_Update);
        if (Window)
        {
            Window->SetActive(true);
            // The entries sleep while the menu is closed: their locks follow the player's
            // progress as it is now.
            for (UIMegaMenu_Button* entry : Window->GetComponentsInChildren<UIMegaMenu_Button>())
                entry->SetUserData(_userData);
        }
    }
    else if (msgID == MessageID::Call_MegaMenu_Hide && Window)
    {
        Window->SetActive(false);
    }
}
