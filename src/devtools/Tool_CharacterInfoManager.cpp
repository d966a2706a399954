#include "devtools/Tool_CharacterInfoManager.h"

#include <string>

#include "battle/view/background/BattleStageBackgroundLayerController.h"
#include "core/LogManager.h"
#include "core/SceneName.h"
#include "core/Test_Manager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"

Tool_CharacterInfoManager& Tool_CharacterInfoManager::Instance()
{
    static Tool_CharacterInfoManager instance;
    return instance;
}
