/*
 * Shows one of two hint panels, depending on whether a heroine is chosen. It starts on the
 * unselected hint, a SelectedCharacter message swaps to the other, and a reset, the start of the
 * grind effect or the removal of the last chosen heroine swaps back. _currentValkyrie remembers
 * that last choice and is used just for the removal test.
 */
#include "workshop/UIWorkshopGrinderSelectionInfo.h"

#include "engine/GameObject.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "workshop/GrinderRecords.h"
#include "workshop/Msg_LabGrinderSelectedCharacter.h"
#include "ui/kit/Helpers.h"

void UIWorkshopGrinderSelectionInfo::AddMessageListener()
{
    for (MessageID id : {MessageID::Event_Workshop_Grinder_Click_Reset, MessageID::Call_Workshop_Grinder_PlayGrindFx,
                         MessageID::Event_Workshop_Grinder_SelectedCharacter, MessageID::Event_Workshop_Grinder_RemoveCharacter})
        AddListener(id);
}

void UIWorkshopGrinderSelectionInfo::Start()
{
    Show(false);
}

void UIWorkshopGrinderSelectionInfo::Show(bool selected)
{
    kit::Show(SelectionInfo, selected);
    kit::Show(UnselectionInfo, !selected);
}

void UIWorkshopGrinderSelectionInfo::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Event_Workshop_Grinder_Click_Reset:
    case MessageID::Call_Workshop_Grinder_PlayGrindFx:
        Show(false);
        break;
    case MessageID::Event_Workshop_Grinder_SelectedCharacter:
        if (const auto selected = data.As<Msg_LabGrinderSelectedCharacter>())
        {
            _currentValkyrie = selected->ValkyrieData;
            Show(true);
        }
        break;
    case MessageID::Event_Workshop_Grinder_RemoveCharacter:
        // A removed heroine other than the last chosen one leaves the panel as it is; the null
        // check keeps an empty payload from matching an empty _currentValkyrie.
        if (const auto valkyrie = data.As<Data_Character_Valkyrie>(); valkyrie && valkyrie == _currentValkyrie)
        {
            _currentValkyrie.reset();
            Show(false);
        }
        break;
    default:
        break;
    }
}
