#include "battle/view/hud/UIBattleMazeDirection.h"

#include "records/Msg_BattleStageReady.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"

using ID = MessageID;

