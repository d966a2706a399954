#include "boot/SceneFactories.h"

#include <utility>

#include "boot/SceneController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScreenManager.h"
#include "ui/UIString.h"

void SceneFactories::Register(engine::Engine& engine, Factory firstScene)
{
    const std::string first(EnumToString(SceneName::MainScene));
    engine.RegisterScene(first, std::move(firstScene));
    SceneController::SetFirstSceneName(first);
    // The list is kept by hand: a scene added to SceneName gets no placeholder until it is named
    // here. MainScene is absent because it was registered above.
    for (SceneName scene : {SceneName::LogoScene, SceneName::LoginScene, SceneName::LobbyScene,
                            SceneName::BattleStageScene, SceneName::BattlePvPScene, SceneName::BattleTutorialScene,
                            SceneName::BattleMazeScene})
        if (std::string name(EnumToString(scene)); !engine.HasScene(name))
            engine.RegisterScene(std::move(name), [scene](engine::Scene& into) { BuildPlaceholder(scene, into); });
}

engine::GameObject* SceneFactories::BuildPlaceholder(SceneName scene, engine::Scene&)
{
    engine::GameObject* root = engine::GameObject::Create(std::string(EnumToString(scene)));
    root->AddComponent<engine::ui::Canvas>();
    root->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution(
        {ScreenManager::UIBaseWidth, ScreenManager::UIBaseHeight});
    engine::GameObject* label = engine::GameObject::Create(LabelKey(scene), root);
    // Filling the canvas and centring the text puts the label mid-screen at any size.
    engine::ui::RectTransform::Of(*label).StretchToParent();
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetFontSize(48);
    text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    // The label's object name is its text key.
    label->AddComponent<UIString>();
    return root;
}

std::string SceneFactories::LabelKey(SceneName scene)
{
    return "scene_placeholder_" + std::string(EnumToString(scene));
}
