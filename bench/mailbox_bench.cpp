// links: gc_missions gc_ui gc_engine_ui gc_engine gc_core
// The mailbox popup holding 10, 100 and 1,000 mails of three rewards each, in the same run:
//   - at rest: one whole frame of the popup with its list scrolled to the top;
//   - building the list: a list reply of that many mails drawn into the open popup.
// Each case of 100 and 1,000 mails reports `ratio`, its time over the 10-mail case of the
// same kind measured just before it; a frame outside the measured time follows each step.
// The aim: flat in the number of mails at rest.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenBench.h"
#include "ScreenCanvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "missions/MissionTemplates.h"
#include "missions/UIMailMessageList.h"
#include "missions/UIMailWindow.h"
#include "net/GiftInfo.h"
#include "ui/UICommonTemplates.h"

namespace
{

constexpr int64_t Baseline = 10;

std::vector<Network::GiftInfo> Gifts(int64_t count)
{
    std::vector<Network::GiftInfo> gifts(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i)
    {
        auto& gift = gifts[static_cast<size_t>(i)];
        gift._id = "mail" + std::to_string(i);
        gift.subject = "Daily supplies " + std::to_string(i);
        gift.content = "Thank you for playing";
        gift.expires = 86400 * 3 + static_cast<int32_t>(i);
        for (int32_t type : {1, 2, 1})
        {
            Network::RewardInfo reward;
            reward.type = type;
            reward.amount = 100 + static_cast<int32_t>(i);
            gift.rewards.push_back(reward);
        }
    }
    return gifts;
}

struct Mailbox
{
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    UIMailMessageList* list = nullptr;

    explicit Mailbox(int64_t mails)
    {
        // No tables are loaded: the reward cells' lookups complain.
        engine::GameObject* canvas = screen_bench::OpenCanvas(*engine);
        RegisterCommonWidgetTemplates();
        RegisterMissionTemplates();
        list = screen_bench::OpenScreen<UIMailMessageList>(*engine, canvas, UIMailWindow::PopupName);
        list->SetList(Gifts(mails));
        engine->RunFrames(2, 1.0 / 60.0);
    }
};

/// Times `body` against the baseline count's mean, which runs first and stores it.
template <class Body> void Measure(benchmark::State& state, engine::Engine& engine, double& baseline, Body body)
{
    screen_bench::AgainstSizeBaseline(state, engine, Baseline, baseline, "ratio", body);
}

void BM_MailboxAtRest(benchmark::State& state)
{
    static double baseline = 0.0;
    Mailbox mailbox(state.range(0));
    Measure(state, *mailbox.engine, baseline, [&] { mailbox.engine->Frame(1.0 / 60.0); });
    state.counters["rows"] = static_cast<double>(mailbox.list->PoolSize());
}
BENCHMARK(BM_MailboxAtRest)->Arg(Baseline)->Arg(100)->Arg(1000);

void BM_MailboxBuild(benchmark::State& state)
{
    static double baseline = 0.0;
    Mailbox mailbox(state.range(0));
    const auto gifts = Gifts(state.range(0));
    Measure(state, *mailbox.engine, baseline, [&] { mailbox.list->SetList(gifts); });
    state.counters["rows"] = static_cast<double>(mailbox.list->PoolSize());
}
BENCHMARK(BM_MailboxBuild)->Arg(Baseline)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
