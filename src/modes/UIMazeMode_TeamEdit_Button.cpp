/*
 * Turns a click on an edit menu button into the message that its Type selects, then closes the
 * menu through the placement list.
 */
#include "modes/UIMazeMode_TeamEdit_Button.h"

#include <array>

#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Maze.h"
#include "ui/UICommonSDImage.h"
#include "modes/UIMazeMode_PlacementList.h"

using ID = MessageID;

void UIMazeMode_TeamEdit_Button::OnClickImpl()
{
    auto* list = List.Get();
    switch (Type)
    {
    case Kind::End:
        SendMessage(ID::Event_Maze_UnselectionCharacter);
        break;
    case Kind::Release:
        // Without a list or an edited slot nothing is sent.
        if (list && list->EditedSlot())
            SendMessage(ID::Event_Maze_OnClick_TeamRelease, list->EditedSlot()->ListIndex);
        break;
    case Kind::Detail:
        SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
        SendMessage(ID::Call_ChangeAction_Show);
        break;
    case Kind::Change:
        SendMessage(ID::Event_Maze_OnClick_TeamEdit_Change);
        break;
    }
    // Comes after the switch, so a release reads the edited slot while the menu is still open.
    if (list)
        list->HideMenu();
}
