#pragma once
// The battle test scene: the client's --test-scene battle.

namespace engine
{
class GameObject;
}

/// Builds the battle test harness into the persistent root of a test run, in place of the
/// game's start: the start-up component, the sign-in, and the test screen with its skill test
/// and AI test windows on a canvas above the battle; or, for the background test, the
/// start-up component and the loader of the stage battle scene whose background it shows; or,
/// for the UI test, the start-up component, the built-in player model and the developer page
/// opened on it.
class BattleTestScene
{
public:
    /// The templates of the test screen and of a skill test slot.
    static void RegisterTemplates();
    enum class Kind
    {
        Battle,     // sign in, then the test battle of the test data's play type
        Background, // the test data's battle background, the camera panning over it
        Ui,         // a screen fed by the built-in player model, no server (Test_UITest)
    };

    /// Adds the harness of `kind` to `root`, which carries the persistent controllers.
    static void Build(engine::GameObject& root, Kind kind);
};
