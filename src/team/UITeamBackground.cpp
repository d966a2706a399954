/*
 * Switches the blur from editor messages alone and keeps no state, so the last message handled
 * decides what is shown. Selecting, placing or opening the edit menu turns it on; a finished or
 * cancelled pick turns it off.
 */
#include "team/UITeamBackground.h"

#include <string>

#include "ui/kit/Helpers.h"
#include "team/UITeamTap.h"

void UITeamBackground::AddMessageListener()
{
    // Each id here has its case in OnMessage; the two lists must stay in step.
    for (MessageID id :
         {MessageID::Event_Team_SelectCharacter, MessageID::Event_Team_CharacterPlacement,
          MessageID::Event_Team_Click_ReadyCharacterEdit, MessageID::Event_UI_Hidden,
          MessageID::Event_Team_SelectionPlaceCharacter, MessageID::Event_Team_UnselectionCharacter,
          MessageID::Event_Team_Click_EndCharacterEdit, MessageID::Event_Team_SelectionTap})
        AddListener(id);
}

void UITeamBackground::OnMessage(MessageID msgID, MessageListener* /*sender*/, const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Event_Team_SelectCharacter:
    case MessageID::Event_Team_CharacterPlacement:
    case MessageID::Event_Team_Click_ReadyCharacterEdit:
        kit::Show(BlurBackGround, true);
        break;
    case MessageID::Event_UI_Hidden:
        // Other screens being hidden, or a payload that is no string, leave the blur alone.
        if (const auto* name = data.As<std::string>(); name && *name == "UITeam_Formation")
            kit::Show(BlurBackGround, true);
        break;
    case MessageID::Event_Team_SelectionPlaceCharacter:
    case MessageID::Event_Team_UnselectionCharacter:
    case MessageID::Event_Team_Click_EndCharacterEdit:
        kit::Show(BlurBackGround, false);
        break;
    case MessageID::Event_Team_SelectionTap:
        // A tab switch works both ways: any tab but the formation one hides the blur.
        if (const auto* tap = data.As<UITeamTap::Tap>())
            kit::Show(BlurBackGround, *tap == UITeamTap::Tap::FormationSetting);
        break;
    default:
        break;
    }
}
