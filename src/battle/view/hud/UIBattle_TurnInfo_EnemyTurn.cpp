#include "battle/view/hud/UIBattle_TurnInfo_EnemyTurn.h"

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

