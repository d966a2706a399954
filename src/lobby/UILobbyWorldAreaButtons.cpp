/*
 * Answers the lobby's two world buttons with window requests; the chosen world travels through
 * UIStateInfoManager, not in the message, so it is stored before the push.
 */
#include "lobby/UILobbyWorldAreaButtons.h"

#include <string>

#include "core/LogManager.h"
#include "model/UIStateInfoManager.h"

void UILobbyWorldAreaButtons::OnClickArea(int32_t worldID)
{
    if (worldID == 0)
    {
        LogManager::LogError("WorldID : 0");
        return;
    }
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::SelectedWorldID, worldID);
    SendMessage(MessageID::Call_UI_Push, WorldWindow);
}

void UILobbyWorldAreaButtons::OnClickSearchCheck()
{
    SendMessage(MessageID::Call_UI_Push_Popup, SearchCheckPopup);
}
