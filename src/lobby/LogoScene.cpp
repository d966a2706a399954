#include "lobby/LogoScene.h"

#include <string>

#include "core/SceneName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UILogo.h"
#include "ui/ScreenManager.h"

void LogoScene::Register(engine::Engine& engine)
{
    engine.RegisterScene(std::string(EnumToString(SceneName::LogoScene)), &LogoScene::Build);
}

void LogoScene::Build(engine::Scene&)
{
    // The scene switcher finds the scene by its root's name.
    engine::GameObject* root = engine::GameObject::Create(std::string(EnumToString(SceneName::LogoScene)));
    // Below the first scene's UI root, so the scene curtain and the dialogs stay on top.
    root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(-1);
    root->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution(
        {ScreenManager::UIBaseWidth, ScreenManager::UIBaseHeight});

    // The logo stands on a plain backdrop of its own, over whatever the first scene draws.
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop", root);
    engine::ui::RectTransform::Of(*backdrop).StretchToParent();
    auto* fill = backdrop->AddComponent<engine::ui::Image>();
    fill->SetColor(BackdropColor);
    fill->SetRaycastTarget(false);

    engine::GameObject* selection = engine::GameObject::Create("ServerSelection", root);
    engine::ui::RectTransform::Of(*selection).StretchToParent();
    selection->SetActive(false);

    engine::GameObject* logo = engine::GameObject::Create("UILogo", root);
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(*logo);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({512.0f, 256.0f});
    auto* image = logo->AddComponent<engine::ui::Image>();
    image->SetSprite(std::string(LogoSprite));
    image->SetRaycastTarget(false);
    // The screen takes the image on its own object as it wakes.
    logo->AddComponent<UILogo>()->ServerSelection = selection;
}
