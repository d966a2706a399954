/*
 * Fills in the two steps in which the maze loader differs from the stage loader it derives from:
 * the ready message and the music.
 */
#include "battle/view/hud/UIBattleMazeLoading.h"

#include <array>
#include <memory>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "records/Msg_BattleStageReady.h"
#include "resources/ResourceLoad.h"
#include "core/LogManager.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Skill.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "tables/Table_Character.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_story.h"
#include "tables/Table_Story_low.h"
#include "ui/UISprite.h"

using ID = MessageID;

void UIBattleMazeLoading::SendReady(const engine::Payload& data)
{
    // UIBattlePhaseInfo reads this payload as Msg_BattleMazeReady to learn the phase count, so
    // data must carry that record.
    SendMessageImmediate(ID::Call_Battle_Maze_Ready, data);
}

std::optional<Audio> UIBattleMazeLoading::Music(const engine::Payload&) const
{
    // The payload is not read, and the optional returned is never empty.
    return Audio::bgm_battle_illusion_tower_base;
}
