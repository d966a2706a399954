/*
 * Writes the player's floor on the button once the player model arrives, and turns a click into a
 * tab message that the screen and its background both answer.
 */
#include "modes/UIAstroneDungeon_Button_Tab.h"

#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"

void UIAstroneDungeon_Button_Tab::SetUserData(std::shared_ptr<Data_User> userData)
{
    if (!userData || !CurrentFloor)
        return;
    CurrentFloor->SetText(
        kit::Format("ui_dailydungeon_location", astrone_dungeon::CurrentFloor(TapIndex, *userData)));
}

void UIAstroneDungeon_Button_Tab::OnClickImpl()
{
    SendMessage(MessageID::Event_AstroneDungeon_ChangedTap, TapIndex);
}
