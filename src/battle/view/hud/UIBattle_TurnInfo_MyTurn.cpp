/*
 * Shows whose team turn it is by the opacity of everything under this object. Creation messages
 * teach the indicator its group id, and each team turn message is then compared with that id. The
 * same code serves both sides: a virtual question decides which creation messages are listened to.
 * The object is inactive from its start until a team turn begins, and again once a stage phase
 * ends.
 */
#include "battle/view/hud/UIBattle_TurnInfo_MyTurn.h"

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
using kit::SetText;
using kit::Show;

void UIBattle_TurnInfo_MyTurn::AddMessageListener()
{
    MessageListener::AddMessageListener();
    if (IsEnemyIndicator())
    {
        AddListener(ID::Event_Battle_CreatedMonster);
        AddListener(ID::Event_Battle_CreatedEnemy);
    }
    else
    {
        AddListener(ID::Event_Battle_CreatedAlly);
    }
    AddListener(ID::Event_Battle_BeginTeamTurn);
    AddListener(ID::Event_Battle_StagePhaseEnd);
}

void UIBattle_TurnInfo_MyTurn::Start()
{
    GameObject().SetActive(false);
}

void UIBattle_TurnInfo_MyTurn::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_CreatedAlly:
    case ID::Event_Battle_CreatedMonster:
    case ID::Event_Battle_CreatedEnemy:
        // Each created unit overwrites the id, so the last one counts; a payload without a unit
        // changes nothing.
        if (const BattleCharacter* unit = BattleCharacter::FromPayload(data))
            _checkGroupID = unit->GroupID;
        break;
    case ID::Event_Battle_BeginTeamTurn:
    {
        GameObject().SetActive(true);
        // With group 2 stored, a turn of group 2 gives 1.0 and a turn of another group 0.5. A
        // payload without a number is read as group 0.
        const float alpha = data.ValueOr<int32_t>(0) == _checkGroupID ? OriginAlpha : DisableAlpha;
        for (engine::ui::Graphic* graphic : GameObject().GetComponentsInChildren<engine::ui::Graphic>(true))
            graphic->SetAlpha(alpha);
        break;
    }
    case ID::Event_Battle_StagePhaseEnd: GameObject().SetActive(false); break;
    default: break;
    }
}
