#pragma once
// Benchmark support for whole screens: the client's canvas over a headless engine.

#include <string>

#include "core/MessageController.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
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

/// The screen of template "UI/`name`" built on `canvas`, two frames on: its component `T`
/// (null when the template has none).
template <class T> T* OpenScreen(engine::Engine& engine, engine::GameObject* canvas, const std::string& name)
{
    engine::GameObject* screen = engine::Templates::Instantiate("UI/" + name, canvas);
    T* component = screen ? screen->GetComponentInChildren<T>(true) : nullptr;
    engine.RunFrames(2, 1.0 / 60.0);
    return component;
}

} // namespace screen_bench
