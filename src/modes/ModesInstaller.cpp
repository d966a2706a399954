/*
 * Puts season clocks on battle scenes. A maze scene gets its clock as soon as the installer runs,
 * while a stage scene gets a listener, because only the ready record tells whether the stage is a
 * tower floor.
 */
#include "modes/ModesInstaller.h"

#include "battle/BattleMazeScene.h"
#include "battle/BattleScenes.h"
#include "battle/BattleStageScene.h"
#include "records/Msg_BattleStageReady.h"
#include "engine/GameObject.h"
#include "model/Data_Stage.h"
#include "modes/ModeSeasonChecker.h"
#include "modes/MazeSeasonChecker.h"
#include "modes/TowerSeasonChecker.h"

void TowerBattleSeasonHook::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Battle_Stage_Ready);
}

void TowerBattleSeasonHook::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_Battle_Stage_Ready || _added)
        return;
    auto ready = data.As<Msg_BattleStageReady>();
    if (!ready || !ready->StageData || ready->StageData->StageType != Type_Stage::Tower)
        return;
    // Set as soon as a tower floor is seen, so a later ready record returns above and adds no
    // second clock.
    _added = true;
    GameObject().AddComponent<TowerSeasonChecker>()->SetAutoMaintenanceCheck(true);
}

namespace ModesInstaller
{

void Install()
{
    BattleScenes::SetInstaller("modes", [](BattleSceneParts& parts) {
        // The maze scene is looked at first; the stage hook is added only where there is none.
        if (parts.MazeScene != nullptr)
            parts.MazeScene->GameObject().AddComponent<MazeSeasonChecker>();
        else if (parts.StageScene != nullptr)
            parts.StageScene->GameObject().AddComponent<TowerBattleSeasonHook>();
    });
}

} // namespace ModesInstaller
