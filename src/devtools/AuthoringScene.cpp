/*
 * Registers the authoring scene and runs its start-up. The builder given to the engine makes a
 * root with the message runner, the UI root and an `AuthoringStart` that receives the settings and
 * the canvas. Its `Start` fills the `Production_Manager` singleton in order, folders, scenarios,
 * lines, then positions, and builds the screen last, so the panels come up over loaded data.
 */
#include "devtools/AuthoringScene.h"

#include <string>
#include <utility>
#include <vector>

#include "core/MessageController.h"
#include "devtools/AuthoringLayout.h"
#include "devtools/Production_Manager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "ui/UITemplates.h"

void AuthoringScene::Register(engine::Engine& engine, Settings settings)
{
    engine.RegisterScene(std::string(Name), [settings = std::move(settings)](engine::Scene&) {
        engine::GameObject* root = engine::GameObject::Create(std::string(Name));
        root->AddComponent<MessageController>();
        engine::GameObject* ui = nullptr;
        if (engine::Templates::Exists(UIRootTemplate))
            ui = engine::Templates::Instantiate(UIRootTemplate, root);
        auto* start = root->AddComponent<AuthoringStart>();
        // Copied rather than moved, so the captured settings stay whole if the builder runs for
        // another load of the scene.
        start->Settings = settings;
        start->Canvas = ui;
    });
}

void AuthoringStart::Start()
{
    Production_Manager& manager = Production_Manager::Instance();
    if (!Settings.storyExport.empty())
        manager.SetStoryExportFolder(Settings.storyExport);
    if (!Settings.docs.empty())
        manager.SetClientPath(Settings.docs);
    else
        manager.LoadDocFolderPath();
    if (manager.GetClientPath().empty())
        engine::Log::Warning("authoring: no documents folder is set (--docs DIR sets one)");
    engine::Log::Info("authoring: documents " + manager.GetClientPath().string() + ", exports " +
                      manager.StoryExportFolder().string());
    manager.LoadScenarioByFolder();
    const std::vector<std::string> scripts = manager.ScriptFileNames();
    if (scripts.empty())
        engine::Log::Warning("authoring: no script workbook in " + manager.ScriptFolder().string());
    else
        manager.LoadScript(scripts.front());
    // The positions are read once the lines are there: without a position file the tool
    // writes one from the lines' characters.
    manager.LoadPosition();
    // `Canvas` is empty when the UI root template does not exist; the documents are then loaded,
    // but no screen is built.
    if (engine::GameObject* canvas = Canvas.Get())
        BuildAuthoringTool(*canvas);
}
