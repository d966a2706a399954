#pragma once
// Test support: a fresh engine with the bus, the UI toolkit and the neighbours' stand-ins.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "resources/ResourceLoad.h"
#include "core/MessageController.h"
#include "game/TextManager.h"
#include "game/testing/GameTestSupport.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"
#include "ui/UIWindowBase.h"
#include "ui/testing/StandInAnalytics.h"
#include "ui/testing/StandInOptionController.h"
#include "ui/testing/StandInSceneController.h"
#include "ui/testing/StandInUserController.h"
#include "ui/testing/TutorialStandIn.h"

namespace ui_testing
{

/// The engine of engine::ui::testing::UiTest (a recording backend, a 1280 by 720 canvas)
/// with an object "Controllers" that carries the bus runner and the stand-ins of the user
/// state, the options and the scene switcher; analytics and the tutorial state are
/// stand-ins too. The template registry is emptied before and after each test.
class UIFrameworkTest : public engine::ui::testing::UiTest
{
protected:
    UIFrameworkTest()
    {
        engine::Templates::Clear();
        controllers = engine::GameObject::Create("Controllers");
        controllers->AddComponent<MessageController>();
        user = controllers->AddComponent<StandInUserController>();
        options = controllers->AddComponent<StandInOptionController>();
        scenes = controllers->AddComponent<StandInSceneController>();
    }
    ~UIFrameworkTest() override
    {
        engine.reset();
        engine::Templates::Clear();
        ResourceLoad::SetDataBundle(nullptr);
        // UseTexts leaves the shared text service reading a bundle that is gone now: the
        // next test gets a fresh service, as a process starts with.
        TextManager::Instance() = TextManager();
    }

    /// Registers the window template "UI/" + name: a stretched rectangle with a UIWindowBase
    /// root, filled further by `fill`.
    static void RegisterWindow(const std::string& name, std::function<void(engine::GameObject&)> fill = {})
    {
        engine::Templates::Register("UI/" + name,
                                    [fill = std::move(fill)](engine::GameObject& root)
                                    {
                                        engine::ui::RectTransform::Of(root).StretchToParent();
                                        root.AddComponent<UIWindowBase>();
                                        if (fill)
                                            fill(root);
                                    });
    }

    /// A recorder of `ids`, on an object of its own.
    static BusRecorder* Record(std::vector<MessageID> ids)
    {
        return engine::GameObject::Create("Recorder")->AddComponent<BusRecorder>(std::move(ids));
    }

    /// Text tables by language name ("KO", "EN", ...), each "key\ttext" lines, served from a
    /// downloaded bundle held in memory; the current language becomes `language`.
    static void UseTexts(const std::map<std::string, std::string>& tables,
                         TextManager::Language language = TextManager::Language::KO)
    {
        std::map<std::string, std::string, std::less<>> files;
        for (const auto& [name, text] : tables)
            files.emplace(std::string(TextManager::TableName) + name, text);
        ResourceLoad::SetDataBundle(std::make_shared<game_testing::MemoryBundle>(std::move(files)));
        TextManager& texts = TextManager::Instance();
        texts.ChangeLanguage(language, false);
        texts.Init_AssetBundle();
    }

    engine::GameObject* controllers = nullptr;
    StandInUserController* user = nullptr;
    StandInOptionController* options = nullptr;
    StandInSceneController* scenes = nullptr;
    StandInAnalytics analytics;
    TutorialStandIn tutorial;
};

} // namespace ui_testing
