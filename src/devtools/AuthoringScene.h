#pragma once
// The scene of the scenario authoring tool, which a development run opens in place of the
// game's first scene.

#include <filesystem>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine
{
class Engine;
class GameObject;
class Scene;
} // namespace engine

/// The scene "AuthoringScene": the bus runner, the UI root (toasts and dialogs) and the
/// tool's start-up. No player flow reaches it.
class AuthoringScene
{
public:
    static constexpr std::string_view Name = "AuthoringScene";

    /// What the command line gave: the documents folder (empty: the one remembered in the
    /// data folder) and the export folder of the runtime story files (empty: the default).
    struct Settings
    {
        std::filesystem::path docs;
        std::filesystem::path storyExport;
    };

    static void Register(engine::Engine& engine, Settings settings);
};

/// The tool's start-up, once the scene has started: the documents folder (from the command
/// line, which the tool then remembers, or the remembered one), every scenario workbook, the
/// first script workbook of the script folder by name, the character positions; then the
/// tool's screen under the scene's UI root.
class AuthoringStart : public engine::Component
{
public:
    AuthoringScene::Settings Settings;
    engine::Ref<engine::GameObject> Canvas;

protected:
    void Start() override;
};
