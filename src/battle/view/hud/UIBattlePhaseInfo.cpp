/*
 * Keeps the current phase number and the number of phases and writes them as one line of text. The
 * count comes from whichever ready message the battle type sends, the number from
 * Event_Battle_StagePhaseNumber. The ready message has to come first, or the text would read
 * "Phase 1/0".
 */
#include "battle/view/hud/UIBattlePhaseInfo.h"

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "resources/ResourceLoad.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Maze.h"
#include "model/Data_Stage.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

namespace
{

using kit::SetText;
using kit::Show;

} // namespace

// Phase counter -----------------------------------------------------------------------------

void UIBattlePhaseInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    Show(Window, false);
}

void UIBattlePhaseInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_Stage_Ready, ID::Call_Battle_Tutorial_Ready, ID::Call_Battle_Maze_Ready,
                  ID::Event_Battle_StagePhaseNumber, ID::Event_Battle_Encounter, ID::Event_Battle_EnterMainBossPhase})
        AddListener(id);
}

void UIBattlePhaseInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // The three ready messages carry different record types but fill the same count. A payload
    // without its stage or maze data leaves the count as it was.
    case ID::Call_Battle_Stage_Ready:
        if (const auto ready = data.As<Msg_BattleStageReady>(); ready && ready->StageData)
            _phaseCount = ready->StageData->PhaseCount();
        break;
    case ID::Call_Battle_Tutorial_Ready:
        if (const auto ready = data.As<Msg_BattleTutorialReady>(); ready && ready->StageData)
            _phaseCount = ready->StageData->PhaseCount();
        break;
    case ID::Call_Battle_Maze_Ready:
        if (const auto ready = data.As<Msg_BattleMazeReady>(); ready && ready->MazeData)
            _phaseCount = ready->MazeData->PhaseCount;
        break;
    case ID::Event_Battle_StagePhaseNumber:
        // A payload without a number gives 0, which hides the window like any number other than 1.
        _phaseNumber = data.ValueOr<int32_t>(0);
        if (_phaseNumber == 1)
            UpdatePhaseInfo();
        else
            Show(Window, false);
        break;
    // Shows the number stored earlier: after 2 of 5 this turns the hidden window into "Phase 2/5".
    case ID::Event_Battle_Encounter: UpdatePhaseInfo(); break;
    // Switches off the whole piece and not just Window, so a later UpdatePhaseInfo cannot make the
    // counter visible again.
    case ID::Event_Battle_EnterMainBossPhase: GameObject().SetActive(false); break;
    default: break;
    }
}

void UIBattlePhaseInfo::UpdatePhaseInfo()
{
    SetText(Phase, fmt::format("Phase {}/{}", _phaseNumber, _phaseCount));
    Show(Window, true);
}

// Turn indicators ---------------------------------------------------------------------------

// Damage counter ----------------------------------------------------------------------------

// Loot counter ------------------------------------------------------------------------------
