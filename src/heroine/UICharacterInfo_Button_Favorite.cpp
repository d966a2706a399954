/*
 * Switches the stored favourite flag of the heroine last received by message. Redraw reads the
 * flag back from SaveManager, so the stored value alone decides which of On and Off is visible.
 */
#include "heroine/UICharacterInfo_Button_Favorite.h"

#include "core/SaveManager.h"
#include "heroine/HeroineView.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"

void UICharacterInfo_Button_Favorite::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfo_Button_Favorite::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_CharacterInfo_ValkyrieData && msgID != MessageID::Event_CharacterInfo_SetValkyrieData)
        return;
    if (auto valkyrie = data.As<Data_Character_Valkyrie>())
    {
        _currentValkyrie = std::move(valkyrie);
        _savekey = heroine_view::FavoriteKey(_currentValkyrie->ID());
        Redraw();
    }
}

void UICharacterInfo_Button_Favorite::Redraw()
{
    const bool favorite = SaveManager::GetInt(_savekey, 0) == 1;
    kit::Show(On, favorite);
    kit::Show(Off, !favorite);
}

void UICharacterInfo_Button_Favorite::OnClickImpl()
{
    // The key is empty until the first heroine arrives; a click before that has nothing to store.
    if (_savekey.empty())
        return;
    // A heroine without a stored value reads as 0, so her first click stores 1 and the second 0.
    SaveManager::SetInt(_savekey, SaveManager::GetInt(_savekey, 0) == 1 ? 0 : 1);
    Redraw();
}
