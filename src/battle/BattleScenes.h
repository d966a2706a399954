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

class BattleCharacterController;
class BattleCharacterTargetController;
class BattleCharacterTeam;
class BattleMazeController;
class BattleMazeScene;
class BattlePvPController;
class BattlePvPDirectionController;
class BattlePvPScene;
class BattleStageController;
class BattleStageDirectionController;
class BattleStageScene;
class BattleTutorialController;
class BattleTutorialDirectionController;
class BattleTutorialScene;

/// What a built battle scene holds, for the installers to attach to. Every pointer lives as
/// long as the scene; the pieces of another kind of battle are null (a stage battle has no
/// enemy team, an arena battle no monster team and no stage components).
struct BattleSceneParts
{
    SceneName Scene = SceneName::None;
    engine::GameObject* Root = nullptr; // named after the scene
    BattleStageScene* StageScene = nullptr;
    BattleStageController* PhaseDriver = nullptr;
    BattleStageDirectionController* Direction = nullptr; // the stage's or the maze's staging
    BattleMazeScene* MazeScene = nullptr;
    BattleMazeController* MazeDriver = nullptr;
    BattlePvPScene* PvPScene = nullptr;
    BattlePvPController* PvPDriver = nullptr;
    BattlePvPDirectionController* PvPDirection = nullptr;
    BattleTutorialScene* TutorialScene = nullptr;
    BattleTutorialController* TutorialDriver = nullptr;
    BattleTutorialDirectionController* TutorialDirection = nullptr;
    BattleCharacterTargetController* TargetMarks = nullptr;
    BattleCharacterController* Registry = nullptr; // the scene's spawner
    BattleCharacterTeam* AllyTeam = nullptr;
    BattleCharacterTeam* MonsterTeam = nullptr;
    BattleCharacterTeam* EnemyTeam = nullptr;
    engine::GameObject* CameraTarget = nullptr;

    /// The team the heroines fight: the monsters, or the opponent's heroines.
    BattleCharacterTeam* OpposingTeam() const { return MonsterTeam != nullptr ? MonsterTeam : EnemyTeam; }
};

/// Registers the battle scenes' factories with the engine. The battle builds its own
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

    /// The node a team's units stand under, created as the child `name` of the team's object.
    /// The opposing side's root (monsters, the arena opponent) is mirrored along x: its units
    /// stand at the mirror image of their formation slots and face the player's team, which is
    /// what the slot moves and the skills' slot positions expect of that side.
    static engine::GameObject* CreateTeamRoot(const std::string& name, engine::GameObject* team, bool opposing);

    /// The stage battle scene's factory.
    static void BuildStageScene(engine::Scene& scene);
    /// The arena battle scene's factory (1v1 and each 3v3 round).
    static void BuildPvPScene(engine::Scene& scene);
    /// The maze battle scene's factory.
    static void BuildMazeScene(engine::Scene& scene);
    /// The tutorial battle scene's factory: the scripted battles' scene, driver and staging,
    /// with the front cameras and canvases that draw chosen objects over the tutorial's overlay
    /// (hidden until a step shows them).
    static void BuildTutorialScene(engine::Scene& scene);
};
