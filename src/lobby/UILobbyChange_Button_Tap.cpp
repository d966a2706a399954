/*
 * Keeps a tab button in step with the open tab. A click only posts the button's own Tap value, and
 * OnMessage switches the selected look when that message is delivered, so the buttons of a screen
 * agree on one tab. The new mark is worked out separately, from the user's wallpapers and the
 * saved New_LobbyBack list.
 */
#include "lobby/UILobbyChange_Button_Tap.h"

#include <string>

#include "core/SaveManager.h"
#include "game/Audio.h"
#include "model/Data_User.h"

void UILobbyChange_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_ChagedTap);
    AddListener(MessageID::Call_ContentNotice_Update);
}

void UILobbyChange_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChange_ChagedTap)
    {
        if (const UILobbyChangeTap::Tap* tap = data.As<UILobbyChangeTap::Tap>())
        {
            if (Selection)
                Selection->SetActive(*tap == Tap);
            if (Unselection)
                Unselection->SetActive(*tap != Tap);
        }
    }
    else if (msgID == MessageID::Call_ContentNotice_Update)
        DrawNewMark();
}

void UILobbyChange_Button_Tap::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(userData);
    // The base call comes first, since DrawNewMark reads _userData.
    DrawNewMark();
}

void UILobbyChange_Button_Tap::DrawNewMark()
{
    if (Tap != UILobbyChangeTap::Tap::BackGround || !NewMark)
        return;
    // One owned ID absent from the saved list is enough: owning 1, 2 and 3 with 1 and 3 saved
    // shows the mark for 2. Without user data or wallpapers it is hidden.
    bool unseen = false;
    if (_userData)
        for (const int32_t id : _userData->WallpaperIDs())
            unseen = unseen || !SaveManager::ContainsStringListItem(SaveManager::Key::New_LobbyBack, std::to_string(id));
    NewMark->SetActive(unseen);
}

void UILobbyChange_Button_Tap::OnClickAudio()
{
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button_tab));
}

void UILobbyChange_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_LobbyChange_ChagedTap, Tap);
}
