/*
 * Holds the heroine taken from messages, keeps Disable in step with her avatars and asks for the
 * rebirth on a press. The tutorial's message runs the same OnClickImpl as a real press, so both
 * meet the same checks. The rebirth tab receives the resulting message and makes the network
 * request.
 */
#include "heroine/UICharacterInfo_Upgrade_Button_Rebirth.h"

#include <charconv>
#include <utility>

#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"

namespace
{

using upgrade_tab::TakeHeroine;

} // namespace

void UICharacterInfo_Upgrade_Button_Rebirth::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_Updage_Tutorial_Click_Rebirth);
}

void UICharacterInfo_Upgrade_Button_Rebirth::OnMessage(MessageID msgID, MessageListener* sender,
                                                       const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (upgrade_tab::TakeHeroine(msgID, data, _valkyrie))
        Draw();
    else if (msgID == MessageID::Event_CharacterInfo_Updage_Tutorial_Click_Rebirth)
        OnClickImpl();
}

void UICharacterInfo_Upgrade_Button_Rebirth::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(std::move(userData));
    Draw();
}

void UICharacterInfo_Upgrade_Button_Rebirth::Draw()
{
    // One avatar is enough, as with NeedCount on the rebirth tab: 0 shows Disable, 1 hides it.
    if (_valkyrie)
        kit::Show(Disable, _valkyrie->Avatar < 1);
}

void UICharacterInfo_Upgrade_Button_Rebirth::OnClickImpl()
{
    // Reads back the state Draw has set instead of comparing the avatar count again.
    if (!_valkyrie || (Disable.Get() != nullptr && Disable->ActiveSelf()))
        return;
    // Wherever the template puts the button, a heroine at the last rebirth asks for none.
    if (_valkyrie->IsMaxRebirth())
        return;
    SendMessage(MessageID::Event_CharacterInfo_Updage_Click_Rebirth, engine::Payload(_valkyrie));
}
