/*
 * Remembers the heroine last taken from a message and opens the awakening information popup for
 * her on a press.
 */
#include "heroine/UICharacterInfo_Upgrade_Awaken_Button_Info.h"

#include <charconv>

#include "heroine/UICharacterInfo_UpgradeParts.h"
#include "heroine/UICharacterInfo_Upgrade_AwakenInfo.h"
#include "model/Data_Character_Valkyrie.h"

namespace
{

using upgrade_tab::ListenHeroine;
using upgrade_tab::TakeHeroine;

} // namespace

void UICharacterInfo_Upgrade_Awaken_Button_Info::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    ListenHeroine(*this);
}

void UICharacterInfo_Upgrade_Awaken_Button_Info::OnMessage(MessageID msgID, MessageListener* sender,
                                                           const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    TakeHeroine(msgID, data, _valkyrie);
}

void UICharacterInfo_Upgrade_Awaken_Button_Info::OnClickImpl()
{
    // A press before a heroine has arrived does nothing. Otherwise she goes out with the very
    // message the popup listens for, which is what fills it.
    if (_valkyrie)
        upgrade_tab::OpenWith(*this, UICharacterInfo_Upgrade_AwakenInfo::PopupName,
                              MessageID::Event_CharacterInfo_AwakenInfo, _valkyrie);
}
