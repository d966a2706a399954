#pragma once
// Benchmark support for whole screens: the client's canvas over a headless engine.

#include "core/MessageController.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiSystem.h"
#include "platform/SecureStorage.h"

namespace screen_bench
{

/// Installs the UI on `engine` with saves in memory, the message bus and a 1280x720 canvas,
/// and returns the canvas. No tables are loaded: lookups that complain stay off the console.
inline engine::GameObject* OpenCanvas(engine::Engine& engine)
{
    SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
    engine::Log::SetEchoWithoutSinks(false);
    engine::ui::InstallUi(engine);
    engine::GameObject::Create("Bus")->AddComponent<MessageController>();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
    return canvas;
}

} // namespace screen_bench
