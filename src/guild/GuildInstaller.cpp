/*
 * Install registers a callback that attaches the hook to the stage scene's object, and the hook
 * adds the season checker there when a ready message describes a guild raid stage.
 */
#include "guild/GuildInstaller.h"

#include "battle/BattleScenes.h"
#include "battle/BattleStageScene.h"
#include "records/Msg_BattleStageReady.h"
#include "engine/GameObject.h"
#include "guild/GuildRaidSeasonChecker.h"
#include "model/Data_Stage.h"

void GuildRaidBattleSeasonHook::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Battle_Stage_Ready);
}

void GuildRaidBattleSeasonHook::OnMessage(MessageID msgID, MessageListener* sender,
                                          const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_Battle_Stage_Ready || _added)
        return;
    auto ready = data.As<Msg_BattleStageReady>();
    if (!ready || !ready->StageData || ready->StageData->StageType != Type_Stage::GuildRaid)
        return;
    // Set only once a raid stage is found, so a message for another stage type leaves the hook
    // waiting, while a second raid message can't add another checker.
    _added = true;
    GameObject().AddComponent<GuildRaidSeasonChecker>()->SetAutoMaintenanceCheck(true);
}

namespace GuildInstaller
{

void Install()
{
    BattleScenes::SetInstaller("guild", [](BattleSceneParts& parts) {
        if (parts.StageScene != nullptr)
            parts.StageScene->GameObject().AddComponent<GuildRaidBattleSeasonHook>();
    });
}

} // namespace GuildInstaller
