#pragma once
// The battle scenes of the battle engine, and the hook through which other subsystems add
// their objects to them.

#include <functional>
#include <string>
#include <string_view>

#include "core/SceneName.h"

namespace engine
{
class Engine;
class GameObject;
class Scene;
} // namespace engine

class BattleCharacterController_Stage;
class BattleCharacterTargetController;
class BattleCharacterTeam;
class BattleStageController;
class BattleStageDirectionController;
class BattleStageScene;

/// What a built battle scene holds, for the installers to attach to. Every pointer lives as
/// long as the scene.
struct BattleSceneParts
{
    SceneName Scene = SceneName::None;
    engine::GameObject* Root = nullptr; // named after the scene
    BattleStageScene* StageScene = nullptr;
    BattleStageController* PhaseDriver = nullptr;
    BattleStageDirectionController* Direction = nullptr;
    BattleCharacterTargetController* TargetMarks = nullptr;
    BattleCharacterController_Stage* Registry = nullptr;
    BattleCharacterTeam* AllyTeam = nullptr;
    BattleCharacterTeam* MonsterTeam = nullptr;
    engine::GameObject* CameraTarget = nullptr;
};

/// Registers the stage battle scene's factory with the engine. The battle builds its own
/// pieces (scene root, phase driver, staging, statistics, skill-use counts, target marks, unit
/// registry and teams); the card hand, the presentation and any stand-ins add theirs through
/// installers, one per subsystem, set once at start-up and run in the order they were first
/// set, after the battle's own pieces exist. Setting a subsystem's installer again replaces it.
class BattleScenes
{
public:
    using Installer = std::function<void(BattleSceneParts&)>;

    static void Register(engine::Engine& engine);
    static void SetInstaller(std::string_view subsystem, Installer installer);
    static void ClearInstallers();

    /// The stage battle scene's factory.
    static void BuildStageScene(engine::Scene& scene);
};
