/*
 * Draws one entry of the token list and turns a tap on it into an offer to the grinder. UpdateInfo
 * keeps the shared entry in _info, and OnClickImpl reads that same pointer, so a tap sends the
 * count the entry holds at that moment. An unusable entry hides the cell and makes taps do
 * nothing.
 */
#include "workshop/UIWorkshopGrinderCharListSlot.h"

#include "workshop/UIWorkshopGrinderCharList.h"
#include "core/ID_Currency.h"
#include "core/Type_Affiliation.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "ui/NavigationTabs.h"
#include "ui/UICommonRewardSlot.h"
#include "workshop/GrinderRecords.h"
#include "workshop/Msg_LabGrinderValkyrieNumber.h"
#include "workshop/Msg_LabGrinderSelectedCharacter.h"

using Info = UIWorkshopGrinderCharListSlot::Info;

void UIWorkshopGrinderCharListSlot::UpdateInfo()
{
    _info = _data.As<Info>();
    if (!_info || !_info->ValkyrieData)
    {
        // Not an entry of this list: its owner's mistake, not shown.
        GameObject().SetActive(false);
        return;
    }
    if (auto* frame = SelectWindow.Get())
        frame->SetActive(_info->Selection);
    if (auto* cell = CharacterSlot.Get())
        cell->Set(static_cast<int>(ID_Currency::ValkyrieAvatar), _info->ValkyrieData->ID(), 0, false, true);
    // Tokens still free to choose: a heroine with 12 tokens and 5 selected shows 7.
    if (auto* text = ValueText.Get())
        text->SetText(GameUtil::NumberToText(_info->ValkyrieData->Avatar - _info->SelectedCount));
}

void UIWorkshopGrinderCharListSlot::OnClickImpl()
{
    if (_info && _info->ValkyrieData)
        SendMessage(MessageID::Event_Workshop_Grinder_Click_Token,
                    engine::Payload(std::make_shared<Msg_LabGrinderSelectedCharacter>(
                        Msg_LabGrinderSelectedCharacter{_info->ValkyrieData, _info->SelectedCount})));
}
