#pragma once
// The first scene the client loads.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine
{
class Engine;
class Scene;
} // namespace engine

/// The scene "MainScene", the first the client loads and the one a game reset reloads. It
/// builds the root object "MainScene", which survives every later scene load and carries the
/// bus runner, the component that starts the game (`GameInit`), the object pool, the audio
/// controller, the user-state controller, the request queue, the scene switcher and the UI
/// root with the scene curtain.
class FirstScene
{
public:
    static constexpr std::string_view Name = "MainScene";
    static constexpr std::string_view RootName = "MainScene";

    /// Registers every scene of the client with `engine`, each once: the logo, lobby, login
    /// and battle scenes by their subsystems, then this scene; the client then loads it by
    /// Name.
    static void Register(engine::Engine& engine);

    /// Development builds: a non-empty folder turns the request queue's NetworkMode off and
    /// answers from the canned replies read from it (see LocalCannedReplies).
    static void SetCannedReplyFolder(std::filesystem::path folder);
    /// Development builds: whether the root carries the developer overlay (GameDebugMode),
    /// open on its main menu (the client's --debug-overlay).
    static void SetDebugOverlay(bool open);
    /// Development builds: the test scene whose harness the root carries in place of the
    /// game's start (the client's --test-scene battle|background|ui; see BattleTestScene), or
    /// none when empty.
    static void SetTestScene(std::string kind);

private:
    static void Build(engine::Scene& scene);
};
