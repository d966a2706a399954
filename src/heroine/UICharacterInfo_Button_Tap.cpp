/*
 * Keeps a tab button in step with the selected tab and with the shown heroine. A click only
 * announces the tab; the button changes its look when it hears the announcement, as the other tab
 * buttons do, so they agree on one selection. The badge is worked out again when the heroine or
 * the user data changes.
 */
#include "heroine/UICharacterInfo_Button_Tap.h"

#include <string>

#include "core/SaveManager.h"
#include "ui/kit/Helpers.h"
#include "heroine/UICharacterInfoTapHost.h"
#include "model/Data_Character_Valkyrie.h"
#include "ui/UICommonContentNotice.h"

void UICharacterInfo_Button_Tap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ChangedTap);
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfo_Button_Tap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_ChangedTap:
        if (const auto* tap = data.As<UICharacterInfoTap>())
        {
            // Exactly one of the two looks is shown, also when another button sent the change.
            kit::Show(Selection, *tap == Tap);
            kit::Show(Unselection, *tap != Tap);
        }
        break;
    case MessageID::Event_CharacterInfo_ValkyrieData:
    case MessageID::Event_CharacterInfo_SetValkyrieData:
        if (auto valkyrie = data.As<Data_Character_Valkyrie>())
        {
            _currentValkyrie = std::move(valkyrie);
            UpdateMark();
        }
        break;
    default:
        break;
    }
}

// The data itself is not used; its arrival is the cue to read the saved lists again.
void UICharacterInfo_Button_Tap::UpdateUserData(std::shared_ptr<Data_User> /*userData*/)
{
    UpdateMark();
}

void UICharacterInfo_Button_Tap::UpdateMark()
{
    UICommonContentNotice* mark = NoticeMark.Get();
    if (!_currentValkyrie || mark == nullptr)
        return;
    SaveManager::Key list;
    // Other tabs have no ready list and leave their badge untouched.
    if (Tap == UICharacterInfoTap::Awaken)
        list = SaveManager::Key::ReadyAwakeValkyries;
    else if (Tap == UICharacterInfoTap::Rebirth)
        list = SaveManager::Key::ReadyRebirthValkyries;
    else
        return;
    mark->SetForceVisible(true);
    // The lists hold text, so the id is looked up in decimal form.
    mark->SetVisibleWarning(SaveManager::ContainsStringListItem(list, std::to_string(_currentValkyrie->ID())));
}

void UICharacterInfo_Button_Tap::OnClickImpl()
{
    SendMessage(MessageID::Event_CharacterInfo_ChangedTap, Tap);
    SendMessage(MessageID::Call_Help_Index_Change, UICharacterInfoTapHost::HelpIndex(Tap));
}
