/*
 * Turns the new-skin mark on or off when heroine data arrives, judging by the user data kept from
 * earlier messages, so the user has to be sent before the heroine for her skins to count.
 */
#include "heroine/UI_CharacterInfo_Skin_NewNotice.h"

#include <string>

#include "core/SaveManager.h"
#include "heroine/HeroineView.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "tables/Table_Character_skin.h"

// An id counts when it is owned, belongs to one of the heroine's rows and is absent from the saved
// list; the first such id ends the search.
bool UI_CharacterInfo_Skin_NewNotice::HasNewSkin(int32_t valkyrieID, const std::vector<int32_t>& owned)
{
    const auto rows = heroine_view::SkinRowsOf(valkyrieID);
    for (int32_t id : owned)
        for (const auto& row : rows)
            if (row->id == id && !SaveManager::ContainsStringListItem(SaveManager::Key::Event_NewSkin, std::to_string(id)))
                return true;
    return false;
}

void UI_CharacterInfo_Skin_NewNotice::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_UserData);
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
}

void UI_CharacterInfo_Skin_NewNotice::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_UserData:
        if (auto user = data.As<Data_User>())
            _userData = std::move(user);
        break;
    case MessageID::Event_CharacterInfo_ValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            _currentValkyrieID = valkyrie->ID();
            static const std::vector<int32_t> none;
            // Without a user the empty list is searched, which hides the mark.
            kit::Show(Newmark, HasNewSkin(_currentValkyrieID, _userData ? _userData->ValkyrieSkinIDs() : none));
        }
        break;
    default:
        break;
    }
}
