/*
 * Opens the team editor on a click or on the tutorial message, passing the arena model through the
 * UI state store instead of a message.
 */
#include "pvp/UIPvP_Button_TeamSetting.h"

#include <string>

#include "model/Data_PvP.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "pvp/UIPvPLobby.h"

namespace
{

using Key = UIStateInfoManager::Key;

} // namespace

void UIPvP_Button_TeamSetting::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_PvP_TeamSettingUI);
}

void UIPvP_Button_TeamSetting::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Tutorial_PvP_TeamSettingUI)
        OnClickImpl();
}

void UIPvP_Button_TeamSetting::OnClickImpl()
{
    // Without the model the editor is not opened at all.
    if (!_userData || !_userData->PvPData())
        return;
    // Stored before the push, so the model is already in place when the editor opens.
    UIStateInfoManager::Instance().SetInfo(Key::TeamUI_PvP_Data, engine::Payload(_userData->PvPData()));
    SendMessage(MessageID::Call_UI_Push, std::string(pvp_window::TeamEditor));
}
