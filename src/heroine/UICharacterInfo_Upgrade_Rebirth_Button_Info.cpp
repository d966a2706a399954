/*
 * Passes incoming messages to `upgrade_tab::TakeHeroine` together with `_valkyrie`, the field that
 * holds the heroine, and on a click opens the rebirth info popup with her.
 */
#include "heroine/UICharacterInfo_Upgrade_Rebirth_Button_Info.h"

#include <charconv>

#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "heroine/UICharacterInfo_Upgrade_RebirthInfo.h"
#include "model/Data_Character_Valkyrie.h"

namespace
{

using upgrade_tab::TakeHeroine;

} // namespace

void UICharacterInfo_Upgrade_Rebirth_Button_Info::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_ValkyrieData);
    AddListener(MessageID::Event_CharacterInfo_SetValkyrieData);
}

void UICharacterInfo_Upgrade_Rebirth_Button_Info::OnMessage(MessageID msgID, MessageListener* sender,
                                                            const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // There is no filter on the id here: the helper is given `msgID` along with the payload.
    upgrade_tab::TakeHeroine(msgID, data, _valkyrie);
}

void UICharacterInfo_Upgrade_Rebirth_Button_Info::OnClickImpl()
{
    // While no heroine is held, a click does nothing.
    if (_valkyrie)
        upgrade_tab::OpenWith(*this, UICharacterInfo_Upgrade_RebirthInfo::PopupName,
                              MessageID::Event_CharacterInfo_RebirthInfo, _valkyrie);
}
