#include "guild/GuildInstaller.h"

#include <string>
#include <utility>

#include "battle/BattleScenes.h"
#include "battle/BattleStageScene.h"
#include "battle/records/Msg_BattleStageReady.h"
#include "core/SceneName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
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
    _added = true;
    GameObject().AddComponent<GuildRaidSeasonChecker>()->SetAutoMaintenanceCheck(true);
}

namespace GuildInstaller
{

void Install(engine::Engine& engine, std::function<void(engine::Scene&)> lobbyScene)
{
    BattleScenes::SetInstaller(
        "guild",
        [](BattleSceneParts& parts)
        {
            if (parts.StageScene != nullptr)
                parts.StageScene->GameObject().AddComponent<GuildRaidBattleSeasonHook>();
        });
    if (!lobbyScene)
        return;
    const std::string name(EnumToString(SceneName::LobbyScene));
    engine.RegisterScene(name,
                         [build = std::move(lobbyScene), name](engine::Scene& scene)
                         {
                             build(scene);
                             for (engine::GameObject* root : scene.Roots())
                                 if (root->Name() == name)
                                 {
                                     root->AddComponent<GuildRaidSeasonChecker>();
                                     break;
                                 }
                         });
}

} // namespace GuildInstaller
