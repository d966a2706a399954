// links: gc_lobby gc_ui gc_engine_ui gc_engine gc_core
// A full frame of the lobby screen over a wallpaper of 30 parts (sprites, clouds drifting,
// a cat, a sun and moon, flickering lights), beside the same frame without its wallpaper,
// measured in the same run; the ratio of the two is the cost of the wallpaper per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Camera.h"
#include "ScreenCanvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "lobby/LobbyBackgroundController.h"
#include "lobby/LobbyBackgroundObjectCat.h"
#include "lobby/LobbyBackgroundObjectCloud.h"
#include "lobby/LobbyBackgroundObjectSprite.h"
#include "lobby/LobbyBackgroundObjectSunMoon.h"
#include "lobby/LobbyBackground_01.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/RandomFadeInOut.h"

namespace
{

engine::GameObject* Pair(const std::string& name, engine::GameObject* parent)
{
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    engine::GameObject::Create("A", o)->AddComponent<engine::SpriteRenderer>();
    engine::GameObject::Create("B", o)->AddComponent<engine::SpriteRenderer>();
    return o;
}

/// 12 sprite parts, 8 clouds, 8 flickers, a cat and a sun and moon: 30 parts.
void BuildThirtyParts(engine::GameObject& root)
{
    engine::GameObject* background = engine::GameObject::Create("Background", &root);
    for (int i = 0; i < 12; ++i)
        Pair("Sprite" + std::to_string(i), background)->AddComponent<LobbyBackgroundObjectSprite>()->ImageNameList = {
            "a", "b", "c", "d", "e"};
    for (int i = 0; i < 8; ++i)
        Pair("Cloud" + std::to_string(i), background)->AddComponent<LobbyBackgroundObjectCloud>()->Index = i % 2;
    for (int i = 0; i < 8; ++i)
    {
        engine::GameObject* light = engine::GameObject::Create("Light" + std::to_string(i), background);
        light->AddComponent<engine::SpriteRenderer>();
        light->AddComponent<RandomFadeInOut>();
    }
    auto* cat = Pair("Cat", background)->AddComponent<LobbyBackgroundObjectCat>();
    cat->AfternoonImageNameList = {"a", "b"};
    cat->NightImageNameList = {"c", "d"};
    engine::GameObject* wheel = engine::GameObject::Create("SunMoon", background);
    auto* sunMoon = wheel->AddComponent<LobbyBackgroundObjectSunMoon>();
    sunMoon->Sun = engine::GameObject::Create("Sun", wheel);
    sunMoon->Moon = engine::GameObject::Create("Moon", wheel);
    root.AddComponent<LobbyBackground_01>()->CloudDurationList = {0.3f, 0.5f};
}

struct Lobby
{
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();

    explicit Lobby(bool wallpaper)
    {
        engine::GameObject* canvas = screen_bench::OpenCanvas(*engine);
        RegisterLobbyTemplates();
        engine::Templates::Register("LobbyBackgrounds/LobbyBackground_01", BuildThirtyParts);
        engine::Templates::Instantiate("UI/UILobby_01", canvas);
        // The wallpaper camera, in both runs.
        engine::GameObject* camera = engine::GameObject::Create("Camera");
        camera->Transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(3.6f);
        if (wallpaper)
            engine::GameObject::Create("LobbyBackground")
                ->AddComponent<LobbyBackgroundController>()
                ->CreateBackground(true);
        engine->RunFrames(3, 1.0 / 60.0);
    }
};

void BM_LobbyWallpaperFrame(benchmark::State& state, bool wallpaper)
{
    Lobby lobby(wallpaper);
    for (auto _ : state)
        lobby.engine->Frame(1.0 / 60.0);
}
BENCHMARK_CAPTURE(BM_LobbyWallpaperFrame, with_wallpaper, true);
BENCHMARK_CAPTURE(BM_LobbyWallpaperFrame, without_wallpaper, false);

} // namespace

BENCHMARK_MAIN();
