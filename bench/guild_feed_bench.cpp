// links: gc_guild gc_ui gc_engine_ui gc_engine
// The guild feed with 200 entries, in the same run:
//   - the baseline: one layout pass of the whole screen holding the feed (its content marked
//     dirty, then one frame);
//   - appending one entry: one row made and laid out, the content laid out once and scrolled
//     to the bottom; the aim is within 2 layout passes;
//   - rebuilding the feed from a full history of 200 entries.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "guild/GuildTemplates.h"
#include "guild/UIGuild_ListHistory.h"
#include "guild/UIGuild_Window.h"
#include "ScreenBench.h"

namespace
{

using namespace engine;

constexpr int Entries = 200;

Network::GuildHistoryInfo Entry(int i)
{
    Network::GuildHistoryInfo entry;
    entry._id = "65f00000a1b2c3d4e5f6" + std::to_string(i);
    entry.action = i % 3 == 0 ? "chat" : (i % 3 == 1 ? "join" : "kick");
    entry.source_user->user_id = "member-" + std::to_string(i % 7);
    entry.source_user->name = "Member " + std::to_string(i % 7);
    entry.target_user->name = "Target " + std::to_string(i % 5);
    entry.message = "A line of the guild's chat, long enough to wrap once in its bubble " + std::to_string(i);
    return entry;
}

struct FeedScreen
{
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    UIGuild_ListHistory* feed = nullptr;
    std::vector<Network::GuildHistoryInfo> history;

    FeedScreen()
    {
        ui::InstallUi(*engine);
        RegisterGuildTemplates();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
        ui::RectTransform::Of(*canvas).SetSizeDelta({1280, 720});
        GameObject* window = Templates::Instantiate("UI/" + std::string(UIGuild_Window::WindowName), canvas);
        feed = window->GetComponentInChildren<UIGuild_ListHistory>(true);
        window->GetComponentInChildren<UIGuild_Window>(true)->JoinedTab->SetActive(true);
        for (int i = 0; i < Entries; ++i)
            history.push_back(Entry(i));
        feed->SetHistories(history);
        engine->RunFrames(2);
    }
};

FeedScreen& Shared()
{
    static FeedScreen screen;
    return screen;
}

double g_layoutPass = 0.0;

void BM_FeedLayoutPass(benchmark::State& state)
{
    FeedScreen& screen = Shared();
    screen_bench::Baseline(state, g_layoutPass, [&] {
        ui::RectTransform::SetLayoutDirtyAt(screen.feed->TargetContent->GameObject());
        screen.engine->RunFrames(1);
    });
}
BENCHMARK(BM_FeedLayoutPass);

void BM_FeedAppendOne(benchmark::State& state)
{
    FeedScreen& screen = Shared();
    int i = 0;
    screen_bench::AgainstBaseline(state, *screen.engine, g_layoutPass, "passes", [&] {
        screen.feed->AddHistory(Entry(i++));
    });
    // Back to 200 rows for the next benchmark.
    screen.feed->SetHistories(screen.history);
    screen.engine->RunFrames(1);
}
BENCHMARK(BM_FeedAppendOne);

void BM_FeedRebuild200(benchmark::State& state)
{
    FeedScreen& screen = Shared();
    screen_bench::AgainstBaseline(state, *screen.engine, g_layoutPass, "passes",
                                  [&] { screen.feed->SetHistories(screen.history); });
}
BENCHMARK(BM_FeedRebuild200);

} // namespace

BENCHMARK_MAIN();
