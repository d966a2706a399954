/*
 * Shows or hides Newmark by asking HasNewSkin about the current lobby heroine and the user's
 * skins. The heroine's ID starts from the save and follows selection messages; a change of either
 * the heroine or the user data leads to a redraw.
 */
#include "lobby/UILobbyChange_NewSkinNotice.h"

#include <vector>

#include "core/Msg_LobbyCharacterSelection.h"
#include "core/SaveManager.h"
#include "heroine/UI_CharacterInfo_Skin_NewNotice.h"
#include "lobby/UILobbyChangeValkyrieListParts.h"
#include "model/Data_User.h"

using namespace lobby_change_valkyrie;

void UILobbyChange_NewSkinNotice::AwakeImpl()
{
    UIBase::AwakeImpl();
    _currentValkyrieID = SaveManager::GetInt(SaveManager::Key::Lobby_Character, 0);
}

void UILobbyChange_NewSkinNotice::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_LobbyChange_Click_SelectionValkyrie);
}

void UILobbyChange_NewSkinNotice::SetUserData(std::shared_ptr<Data_User> userData)
{
    // Must precede Draw, which reads the skins from _userData.
    UIBase::SetUserData(std::move(userData));
    Draw();
}

void UILobbyChange_NewSkinNotice::OnMessage(MessageID msgID, MessageListener* sender,
                                            const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_LobbyChange_Click_SelectionValkyrie)
        if (const auto choice = data.As<Msg_LobbyCharacterSelection>())
        {
            _currentValkyrieID = choice->ID;
            Draw();
        }
}

void UILobbyChange_NewSkinNotice::Draw()
{
    // Stands in for the owned skins until user data arrives; being static, it is built once and
    // not at each redraw.
    static const std::vector<int32_t> none;
    SetShown(Newmark, UI_CharacterInfo_Skin_NewNotice::HasNewSkin(
                          _currentValkyrieID, _userData ? _userData->ValkyrieSkinIDs() : none));
}
