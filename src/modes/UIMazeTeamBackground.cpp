/*
 * Shows and hides a single cover object as the maze and team screens report what the player is
 * doing. The cover starts hidden, AddMessageListener registers for the relevant messages, and
 * OnMessage turns them into a show or a hide. No step is remembered here, so the last message that
 * matched decides what is seen.
 */
#include "modes/UIMazeTeamBackground.h"

#include <string>
#include <vector>

#include "core/Type_GameEvent.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "modes/UIMazeMode.h"
#include "team/UITeamTap.h"
#include "modes/UIMazeMode_Buttons.h"

using ID = MessageID;
using kit::SetText;
using kit::Show;

void UIMazeTeamBackground::AwakeImpl()
{
    MessageListener::AwakeImpl();
    Show(false);
}

void UIMazeTeamBackground::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // A message handled in OnMessage has to be listed here too, or its case is not reached through
    // this registration.
    for (ID id : {ID::Event_Maze_SelectCharacter, ID::Event_Maze_OnClick_TeamEdit, ID::Event_Team_CharacterPlacement,
                  ID::Event_Team_Click_ReadyCharacterEdit, ID::Event_UI_Hidden, ID::Event_Maze_UnselectionCharacter,
                  ID::Event_Team_SelectionPlaceCharacter, ID::Event_Team_Click_EndCharacterEdit,
                  ID::Event_Team_SelectionTap})
        AddListener(id);
}

void UIMazeTeamBackground::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Maze_SelectCharacter:
    case ID::Event_Maze_OnClick_TeamEdit:
    case ID::Event_Team_CharacterPlacement:
    case ID::Event_Team_Click_ReadyCharacterEdit:
        Show(true);
        break;
    // The payload names the window that was hidden; for a window other than the formation one the
    // cover stays as it was.
    case ID::Event_UI_Hidden:
        if (const auto* name = data.As<std::string>(); name && *name == "UITeam_Formation")
            Show(true);
        break;
    case ID::Event_Maze_UnselectionCharacter:
    case ID::Event_Team_SelectionPlaceCharacter:
    case ID::Event_Team_Click_EndCharacterEdit:
        Show(false);
        break;
    // Selecting the formation tap shows the cover and selecting another one hides it; a payload of
    // another type changes nothing.
    case ID::Event_Team_SelectionTap:
        if (const auto* tap = data.As<UITeamTap::Tap>())
            Show(*tap == UITeamTap::Tap::FormationSetting);
        break;
    default:
        break;
    }
}

// Inside the class the member Show hides the imported function of the same name, so the call needs
// its kit:: qualifier to compile.
void UIMazeTeamBackground::Show(bool show) { kit::Show(Cover, show); }
