// links: gc_lobby gc_ui gc_engine_ui gc_engine gc_core
// A full frame of the lobby screen while its balloon fades (the bus, the screen's components,
// the tweens, layout and drawing to the headless backend), beside a frame of the same tree
// with every component of the lobby's own behaviour disabled, measured in the same run; the
// ratio of the two is the cost of the lobby's components per frame (about 2.8 on the
// development machine: 5.5 against 2.0 microseconds).

#include <benchmark/benchmark.h>

#include <memory>

#include "core/MessageListener.h"
#include "ScreenCanvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "lobby/LobbyTemplates.h"
#include "lobby/UILobby_SpeechBalloon.h"

namespace
{

struct Lobby
{
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    engine::GameObject* screen = nullptr;
    UILobby_SpeechBalloon* balloon = nullptr;

    explicit Lobby(bool components)
    {
        // No tables are loaded: the arena button's lookup of its season table complains.
        engine::GameObject* canvas = screen_bench::OpenCanvas(*engine);
        RegisterLobbyTemplates();
        screen = engine::Templates::Instantiate("UI/UILobby_01", canvas);
        balloon = screen->Find("SpeechRoot/SpeechBalloon")->GetComponent<UILobby_SpeechBalloon>();
        screen->Find("SpeechRoot/SpeechBalloon")->SetActive(true);
        engine->RunFrames(2, 1.0 / 60.0);
        if (!components)
            for (MessageListener* listener : screen->GetComponentsInChildren<MessageListener>(true))
                listener->SetEnabled(false);
    }

    /// One frame; the balloon starts its fade-in again every 30 frames, so that a fade runs.
    void Frame(int64_t frame)
    {
        if (frame % 30 == 0 && balloon->Enabled())
            balloon->FadeProduction(0.3f);
        engine->Frame(1.0 / 60.0);
    }
};

void BM_LobbyFrame(benchmark::State& state, bool components)
{
    Lobby lobby(components);
    int64_t frame = 0;
    for (auto _ : state)
        lobby.Frame(frame++);
}
BENCHMARK_CAPTURE(BM_LobbyFrame, components, true);
BENCHMARK_CAPTURE(BM_LobbyFrame, components_disabled, false);

} // namespace

BENCHMARK_MAIN();
