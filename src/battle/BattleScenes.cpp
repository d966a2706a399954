#include "battle/BattleScenes.h"

#include <type_traits>
#include <utility>
#include <vector>

#include "battle/BattleCharacterController_Maze.h"
#include "battle/BattleCharacterController_PvP.h"
#include "battle/BattleCharacterController_Stage.h"
#include "battle/BattleCharacterTargetController.h"
#include "battle/BattleCharacterTeam.h"
#include "battle/BattleCharacterTeam_Valkyrie.h"
#include "battle/BattleCharacterTeam_Enemy.h"
#include "battle/BattleCharacterTeam_Monster.h"
#include "battle/BattleMazeBuffController.h"
#include "battle/BattleMazeController.h"
#include "battle/BattleMazeScene.h"
#include "battle/BattlePvPController.h"
#include "battle/BattlePvPDirectionController.h"
#include "battle/BattlePvPScene.h"
#include "battle/BattleStageController.h"
#include "battle/BattleStageDirectionController.h"
#include "battle/BattleMazeDirectionController.h"
#include "battle/BattleStageScene.h"
#include "battle/BattleStatisticsController.h"
#include "battle/BattleStageSkillCheckController.h"
#include "battle/BattleTutorialController.h"
#include "battle/BattleTutorialDirectionController.h"
#include "battle/BattleTutorialScene.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace
{

// Where each arena team stands, left and right of the middle, before the opening move.
constexpr float PvPTeamStartX = 8.0f;
// Where the heroines and the monsters of a wave battle stand, left and right of the middle:
// a formation's front cells reach the team root, so without a gap the two front rows meet.
constexpr float WaveTeamX = 1.6f;

std::vector<std::pair<std::string, BattleScenes::Installer>>& Installers()
{
    static std::vector<std::pair<std::string, BattleScenes::Installer>> installers;
    return installers;
}

template <typename Team> Team* MakeTeam(const std::string& name, engine::GameObject* root, bool opposing)
{
    engine::GameObject* object = engine::GameObject::Create(name, root);
    auto* team = object->AddComponent<Team>();
    team->TeamRoot = BattleScenes::CreateTeamRoot(name + "Root", object, opposing);
    return team;
}

/// The scene root, named after the scene, with the camera target and its main camera.
BattleSceneParts BeginScene(SceneName scene)
{
    BattleSceneParts parts;
    parts.Scene = scene;
    parts.Root = engine::GameObject::Create(std::string(EnumToString(scene)));
    parts.CameraTarget = engine::GameObject::Create("CameraTarget", parts.Root);
    auto* camera = engine::GameObject::Create("Main Camera", parts.CameraTarget)->AddComponent<engine::Camera>();
    camera->SetMain(true);
    return parts;
}

/// The pieces every battle scene shares after its own components: statistics, skill-use
/// counts and target marks; then the installers.
void EndScene(BattleSceneParts& parts,
              const std::vector<std::pair<std::string, BattleScenes::Installer>>& installers)
{
    parts.Root->AddComponent<BattleStatisticsController>();
    parts.Root->AddComponent<BattleStageSkillCheckController>();
    auto* marks = parts.Root->AddComponent<BattleCharacterTargetController>();
    engine::GameObject* mark = engine::GameObject::Create("TargetMark", parts.Root);
    mark->SetActive(false);
    marks->Target = mark;
    parts.TargetMarks = marks;
    for (const auto& [name, installer] : installers)
        if (installer)
            installer(parts);
}

} // namespace

void BattleScenes::Register(engine::Engine& engine)
{
    engine.RegisterScene(std::string(EnumToString(SceneName::BattleStageScene)), &BattleScenes::BuildStageScene);
    engine.RegisterScene(std::string(EnumToString(SceneName::BattlePvPScene)), &BattleScenes::BuildPvPScene);
    engine.RegisterScene(std::string(EnumToString(SceneName::BattleMazeScene)), &BattleScenes::BuildMazeScene);
    engine.RegisterScene(std::string(EnumToString(SceneName::BattleTutorialScene)), &BattleScenes::BuildTutorialScene);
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

engine::GameObject* BattleScenes::CreateTeamRoot(const std::string& name, engine::GameObject* team, bool opposing)
{
    engine::GameObject* root = engine::GameObject::Create(name, team);
    if (opposing)
        root->Transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    return root;
}

namespace
{

/// A battle against monster waves: the spawner, the heroine and monster teams, the start text,
/// the scene's root component, its phase driver and its staging wired to the teams.
template <typename Registry, typename Root, typename Driver, typename Direction>
BattleSceneParts BuildWaveScene(SceneName scene)
{
    BattleSceneParts parts = BeginScene(scene);

    // The units and teams first: the scene's own components hear the ready call after them.
    auto* registry = engine::GameObject::Create("BattleCharacterController", parts.Root)->AddComponent<Registry>();
    auto* ally = MakeTeam<BattleCharacterTeam_Valkyrie>("ValkyrieTeam", parts.Root, false);
    auto* monsters = MakeTeam<BattleCharacterTeam_Monster>("MonsterTeam", parts.Root, true);
    ally->TeamRoot->Transform().SetLocalPosition({-WaveTeamX, 0.0f, 0.0f});
    monsters->TeamRoot->Transform().SetLocalPosition({WaveTeamX, 0.0f, 0.0f});
    registry->Ally = ally;
    registry->Monster = monsters;
    parts.Registry = registry;
    parts.AllyTeam = ally;
    parts.MonsterTeam = monsters;

    engine::GameObject* startText = engine::GameObject::Create("StartText", parts.Root);
    startText->SetActive(false);

    parts.Root->AddComponent<Root>();
    parts.Root->AddComponent<Driver>();
    auto* direction = parts.Root->AddComponent<Direction>();
    // The staging scrolls the teams' own objects, roots and all: a move to the centre aims at
    // the team object's spot, which must stay where the two sides meet.
    direction->ValkyrieTeam = &ally->GameObject();
    direction->MonsterTeam = &monsters->GameObject();
    direction->CameraTarget = parts.CameraTarget;
    direction->StartText = startText;
    if constexpr (std::is_base_of_v<BattleStageDirectionController, Direction>)
        parts.Direction = direction;
    return parts;
}

} // namespace

void BattleScenes::BuildStageScene(engine::Scene& /*scene*/)
{
    BattleSceneParts parts =
        BuildWaveScene<BattleCharacterController_Stage, BattleStageScene, BattleStageController,
                       BattleStageDirectionController>(SceneName::BattleStageScene);
    parts.StageScene = parts.Root->GetComponent<BattleStageScene>();
    parts.PhaseDriver = parts.Root->GetComponent<BattleStageController>();
    EndScene(parts, Installers());
}

void BattleScenes::BuildMazeScene(engine::Scene& /*scene*/)
{
    BattleSceneParts parts =
        BuildWaveScene<BattleCharacterController_Maze, BattleMazeScene, BattleMazeController,
                       BattleMazeDirectionController>(SceneName::BattleMazeScene);
    parts.MazeScene = parts.Root->GetComponent<BattleMazeScene>();
    parts.MazeDriver = parts.Root->GetComponent<BattleMazeController>();
    parts.Root->AddComponent<BattleMazeBuffController>();
    EndScene(parts, Installers());
}

void BattleScenes::BuildPvPScene(engine::Scene& /*scene*/)
{
    BattleSceneParts parts = BeginScene(SceneName::BattlePvPScene);

    auto* registry = engine::GameObject::Create("BattleCharacterController", parts.Root)
                         ->AddComponent<BattleCharacterController_PvP>();
    auto* ally = MakeTeam<BattleCharacterTeam_Valkyrie>("ValkyrieTeam", parts.Root, false);
    auto* enemy = MakeTeam<BattleCharacterTeam_Enemy>("EnemyTeam", parts.Root, true);
    // Both teams start off the field and meet in the middle in the opening move.
    ally->TeamRoot->Transform().SetLocalPosition({-PvPTeamStartX, 0.0f, 0.0f});
    enemy->TeamRoot->Transform().SetLocalPosition({PvPTeamStartX, 0.0f, 0.0f});
    registry->Ally = ally;
    registry->Enemy = enemy;
    parts.Registry = registry;
    parts.AllyTeam = ally;
    parts.EnemyTeam = enemy;

    parts.PvPScene = parts.Root->AddComponent<BattlePvPScene>();
    parts.PvPDriver = parts.Root->AddComponent<BattlePvPController>();
    parts.PvPDriver->CharacterController = registry;
    parts.PvPDirection = parts.Root->AddComponent<BattlePvPDirectionController>();
    parts.PvPDirection->AllyTeam = ally->TeamRoot;
    parts.PvPDirection->EnemyTeam = enemy->TeamRoot;
    EndScene(parts, Installers());
}

namespace
{

/// A camera of the tutorial's front layers and the object it draws, both hidden until a step
/// shows them.
engine::GameObject* FrontCamera(const char* name, engine::GameObject* parent, int layer, float depth)
{
    auto* camera = engine::GameObject::Create(name, parent)->AddComponent<engine::Camera>();
    camera->SetCullingMask(engine::Camera::LayerBit(layer));
    camera->SetDepth(depth);
    camera->GameObject().SetActive(false);
    return &camera->GameObject();
}

engine::GameObject* FrontCanvas(const char* name, engine::GameObject* parent, int layer)
{
    engine::GameObject* canvas = engine::GameObject::Create(name, parent);
    canvas->SetLayer(layer);
    canvas->SetActive(false);
    return canvas;
}

// Above the battle's own cameras (the HUD's draws at 2) and the window stack's.
constexpr float FrontWorldCameraDepth = 10.0f;
constexpr float FrontUICameraDepth = 11.0f;

} // namespace

void BattleScenes::BuildTutorialScene(engine::Scene& /*scene*/)
{
    BattleSceneParts parts =
        BuildWaveScene<BattleCharacterController_Stage, BattleTutorialScene, BattleTutorialController,
                       BattleTutorialDirectionController>(SceneName::BattleTutorialScene);
    parts.TutorialScene = parts.Root->GetComponent<BattleTutorialScene>();
    parts.TutorialDriver = parts.Root->GetComponent<BattleTutorialController>();
    parts.TutorialDirection = parts.Root->GetComponent<BattleTutorialDirectionController>();
    parts.TutorialDirection->CameraRoot = parts.CameraTarget;
    parts.TutorialDirection->CameraTarget = parts.CameraTarget;
    if (engine::GameObject* main = parts.CameraTarget->FindInChildren("Main Camera"))
        parts.TutorialDirection->MainCamera = main;
    BattleTutorialController* driver = parts.TutorialDriver;
    driver->CharacterController = parts.Registry;
    driver->AllyTeam = parts.AllyTeam;
    driver->FrontWorldUICamera = FrontCamera("FrontWorldUICamera", parts.CameraTarget,
                                             BattleTutorialController::FrontWorldLayer, FrontWorldCameraDepth);
    driver->FrontUICamera =
        FrontCamera("FrontUICamera", parts.Root, BattleTutorialController::FrontUILayer, FrontUICameraDepth);
    driver->FrontWorldCanvas = FrontCanvas("FrontWorldCanvas", parts.Root, BattleTutorialController::FrontWorldLayer);
    driver->FrontUICanvas = FrontCanvas("FrontUICanvas", parts.Root, BattleTutorialController::FrontUILayer);
    EndScene(parts, Installers());
}
