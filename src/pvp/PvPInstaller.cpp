#include "pvp/PvPInstaller.h"

#include "battle/BattlePvPScene.h"
#include "battle/BattleScenes.h"
#include "engine/GameObject.h"
#include "pvp/BattlePvPSeasonChecker.h"

namespace PvPInstaller
{

void Install()
{
    BattleScenes::SetInstaller("pvp", [](BattleSceneParts& parts) {
        if (parts.PvPScene != nullptr)
            parts.PvPScene->GameObject().AddComponent<BattlePvPSeasonChecker>()->SetAutoMaintenanceCheck(true);
    });
}

} // namespace PvPInstaller
