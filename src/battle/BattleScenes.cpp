#include "battle/BattleScenes.h"

#include <utility>
#include <vector>

#include "battle/BattleCharacterController_Stage.h"
#include "battle/BattleCharacterTargetController.h"
#include "battle/BattleCharacterTeam.h"
#include "battle/BattleStageController.h"
#include "battle/BattleStageDirectionController.h"
#include "battle/BattleStageScene.h"
#include "battle/BattleStatisticsController.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace
{

std::vector<std::pair<std::string, BattleScenes::Installer>>& Installers()
{
    static std::vector<std::pair<std::string, BattleScenes::Installer>> installers;
    return installers;
}

template <typename Team> Team* MakeTeam(const std::string& name)
{
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* team = object->AddComponent<Team>();
    team->TeamRoot = engine::GameObject::Create(name + "Root", object);
    return team;
}

} // namespace

void BattleScenes::Register(engine::Engine& engine)
{
    engine.RegisterScene(std::string(EnumToString(SceneName::BattleStageScene)), &BattleScenes::BuildStageScene);
}

void BattleScenes::SetInstaller(std::string_view subsystem, Installer installer)
{
    for (auto& [name, existing] : Installers())
        if (name == subsystem)
        {
            existing = std::move(installer);
            return;
        }
    Installers().emplace_back(std::string(subsystem), std::move(installer));
}

void BattleScenes::ClearInstallers()
{
    Installers().clear();
}

void BattleScenes::BuildStageScene(engine::Scene& /*scene*/)
{
    BattleSceneParts parts;
    parts.Scene = SceneName::BattleStageScene;
    parts.Root = engine::GameObject::Create(std::string(EnumToString(SceneName::BattleStageScene)));

    // The units and teams first: the scene's own components hear the ready call after them.
    auto* registry = engine::GameObject::Create("BattleCharacterController", parts.Root)
                         ->AddComponent<BattleCharacterController_Stage>();
    auto* ally = MakeTeam<BattleCharacterTeam_Valkyrie>("ValkyrieTeam");
    auto* monsters = MakeTeam<BattleCharacterTeam_Monster>("MonsterTeam");
    ally->GameObject().SetParent(parts.Root);
    monsters->GameObject().SetParent(parts.Root);
    registry->Ally = ally;
    registry->Monster = monsters;
    parts.Registry = registry;
    parts.AllyTeam = ally;
    parts.MonsterTeam = monsters;

    parts.CameraTarget = engine::GameObject::Create("CameraTarget", parts.Root);
    auto* camera = engine::GameObject::Create("Main Camera", parts.CameraTarget)->AddComponent<engine::Camera>();
    camera->SetMain(true);
    engine::GameObject* startText = engine::GameObject::Create("StartText", parts.Root);
    startText->SetActive(false);

    parts.StageScene = parts.Root->AddComponent<BattleStageScene>();
    parts.PhaseDriver = parts.Root->AddComponent<BattleStageController>();
    auto* direction = parts.Root->AddComponent<BattleStageDirectionController>();
    direction->ValkyrieTeam = ally->TeamRoot;
    direction->MonsterTeam = monsters->TeamRoot;
    direction->CameraTarget = parts.CameraTarget;
    direction->StartText = startText;
    parts.Direction = direction;
    parts.Root->AddComponent<BattleStatisticsController>();
    parts.Root->AddComponent<BattleStageSkillCheckController>();
    auto* marks = parts.Root->AddComponent<BattleCharacterTargetController>();
    engine::GameObject* mark = engine::GameObject::Create("TargetMark", parts.Root);
    mark->SetActive(false);
    marks->Target = mark;
    parts.TargetMarks = marks;

    for (const auto& [name, installer] : Installers())
        if (installer)
            installer(parts);
}
