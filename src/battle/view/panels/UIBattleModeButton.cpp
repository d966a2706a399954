/*
 * Blocks a battle mode button while the player may not act. Messages about automatic play, turns
 * and actions update two stored states, UpdateButton turns them into the Dim cover, and a click
 * reaches OnAvailableClick only while that cover is not active.
 */
#include "battle/view/panels/UIBattleModeButton.h"

#include "battle/CharacterGroupID.h"
#include "engine/GameObject.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

using kit::Show;

bool UIBattleModeButton::IsDimmed() const
{
    return _autoPlay || _currentTurnGroupID != CharacterGroupID::Ally;
}

void UIBattleModeButton::UpdateButton()
{
    Show(Dim, IsDimmed());
}

void UIBattleModeButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Event_Battle_AutoPlay);
    AddListener(ID::Event_Battle_BeginTeamTurn);
    AddListener(ID::Event_Battle_BeginTeamAction);
}

void UIBattleModeButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_AutoPlay:
        // A payload without a bool counts as automatic play off.
        _autoPlay = data.ValueOr<bool>(false);
        UpdateButton();
        break;
    case ID::Event_Battle_BeginTeamTurn:
        _currentTurnGroupID = data.ValueOr<int32_t>(0);
        UpdateButton();
        break;
    case ID::Event_Battle_BeginTeamAction:
        // No group is in turn during the action, so the button stays dimmed until the next ally
        // turn begins.
        _currentTurnGroupID = 0;
        UpdateButton();
        break;
    default:
        break;
    }
}

void UIBattleModeButton::OnClickImpl()
{
    // The cover decides: before the first turn has been announced it is not shown yet.
    if (!Dim || !Dim->ActiveSelf())
        OnAvailableClick();
}
