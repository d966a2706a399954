/*
 * Sends the grinder's reset message when the window is disabled, so a selection does not outlive
 * the panel that shows it.
 */
#include "workshop/UIWorkshopGrinderWindow.h"

#include "engine/GameObject.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "ui/UIMaterialImage.h"
#include "ui/UIMaterialString.h"
#include "workshop/GrinderRecords.h"
#include "workshop/Msg_LabGrinderSelectedCharacter.h"
#include "ui/kit/Helpers.h"

void UIWorkshopGrinderWindow::OnDisable()
{
    SendMessage(MessageID::Event_Workshop_Grinder_Click_Reset);
}
