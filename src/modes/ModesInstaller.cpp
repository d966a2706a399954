#include "modes/ModesInstaller.h"

#include "battle/BattleMazeScene.h"
#include "battle/BattleScenes.h"
#include "battle/BattleStageScene.h"
#include "battle/records/Msg_BattleStageReady.h"
#include "core/MessageListener.h"
#include "engine/GameObject.h"
#include "model/Data_Stage.h"
#include "modes/ModeSeasonChecker.h"

namespace
{

/// Waits on a stage battle scene for its ready record; for a tower floor it adds the tower's
/// clock beside itself and switches its automatic check on, once.
class TowerBattleSeasonHook : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        if (msgID != MessageID::Call_Battle_Stage_Ready || _added)
            return;
        auto ready = data.As<Msg_BattleStageReady>();
        if (!ready || !ready->StageData || ready->StageData->StageType != Type_Stage::Tower)
            return;
        _added = true;
        GameObject().AddComponent<TowerSeasonChecker>()->SetAutoMaintenanceCheck(true);
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        AddListener(MessageID::Call_Battle_Stage_Ready);
    }

private:
    bool _added = false;
};

} // namespace

namespace ModesInstaller
{

void Install()
{
    BattleScenes::SetInstaller("modes", [](BattleSceneParts& parts) {
        if (parts.MazeScene != nullptr)
            parts.MazeScene->GameObject().AddComponent<MazeSeasonChecker>();
        else if (parts.StageScene != nullptr)
            parts.StageScene->GameObject().AddComponent<TowerBattleSeasonHook>();
    });
}

} // namespace ModesInstaller
