// links: gc_core gc_engine_skeleton gc_engine_ui gc_engine_tween gc_engine
// A battle-sized frame beside the same number of plain calls, in the same run:
//   - BM_BattleFrame: 12 figures playing looped animations with events, 100 running
//     tweens, 50 routines asleep on long waits, a 150-widget HUD whose damage and gauge
//     texts change every frame (laid out and drawn headless, text measured by the headless
//     backend, which counts), and bus traffic (two deferred messages a frame, one delayed);
//   - BM_BaselinePlainCalls: one virtual call on a heap object for each of the frame's items
//     (figures, tweens, routines, widgets, messages), the least such a frame can cost.
// The "per_item" counters compare the two; "measured" is the text measurements per frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MessageController.h"
#include "core/MessageID.h"
#include "core/MessageManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/Routine.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace
{

using namespace engine;

constexpr int Figures = 12;
constexpr int Tweens = 100;
constexpr int Sleepers = 50;
constexpr int Rows = 30;                 // each row: a panel, an icon, a name, a value, a gauge
constexpr int Widgets = Rows * 5;
constexpr int MessagesPerFrame = 3;
constexpr int Items = Figures + Tweens + Sleepers + Widgets + MessagesPerFrame;

constexpr const char* FigureJson = R"({
  "bones": [{"name": "root"}, {"name": "Fix_Body", "parent": "root", "y": 1.0}],
  "animations": [{"name": "Idle", "duration": 0.5, "loop": true,
                  "events": [{"name": "step", "time": 0.25}]}]
})";

class Sleeper final : public Component
{
protected:
    void Start() override { StartRoutine(Sleep()); }

private:
    static Routine Sleep()
    {
        for (;;)
            co_await WaitSeconds(1000.0f);
    }
};

// Changes the HUD's value texts every frame and posts the frame's bus messages.
class Director final : public Component
{
public:
    std::vector<ui::Text*> values;

protected:
    void Update() override
    {
        ++_frame;
        for (size_t i = 0; i < values.size(); i += 3)
            values[i]->SetText(std::to_string((_frame * 7 + static_cast<int>(i)) % 1000));
        MessageManager::SendMessage(MessageID::Event_SceneChange_Start, int32_t{_frame});
        MessageManager::SendMessage(MessageID::Event_SceneChange_End);
        MessageManager::SendMessageDelay(MessageID::Event_SceneChange_Start, int32_t{-_frame}, 0.05f);
    }

private:
    int _frame = 0;
};

struct BattleScene
{
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    HeadlessBackend* backend = nullptr;

    BattleScene()
    {
        auto owned = std::make_unique<HeadlessBackend>();
        backend = owned.get();
        engine->SetRenderBackend(std::move(owned));
        ui::InstallUi(*engine);
        GameObject::Create("MessageController")->AddComponent<MessageController>();
        GameObject::Create("Recorder")->AddComponent<BusRecorder>(
            std::vector<MessageID>{MessageID::Event_SceneChange_Start, MessageID::Event_SceneChange_End});

        const auto data = skeleton::SkeletonData::Parse("sd_bench", FigureJson);
        for (int i = 0; i < Figures; ++i)
        {
            GameObject* unit = GameObject::Create("Unit");
            auto* figure = unit->AddComponent<skeleton::SkeletonAnimation>();
            figure->SetStartingAnimation("Idle", true);
            figure->Initialize(data);
            figure->GetAnimationState()->AddEventListener(
                [](const std::shared_ptr<skeleton::TrackEntry>&, const skeleton::EventData&) {
                    MessageManager::SendMessage(MessageID::Event_SceneChange_End);
                });
            for (int t = 0; t < Tweens / Figures + 1 && i * (Tweens / Figures + 1) + t < Tweens; ++t)
                tween::LocalMoveX(unit->Transform(), 1.0f + static_cast<float>(t), 0.75f)
                    .SetLoops(-1, tween::LoopType::Yoyo);
        }
        for (int i = 0; i < Sleepers; ++i)
            GameObject::Create("Sleeper")->AddComponent<Sleeper>();

        GameObject* canvas = GameObject::Create("HUD");
        canvas->AddComponent<ui::Canvas>();
        GameObject* column = Child(canvas, "Column");
        ui::RectTransform::Of(*column).StretchToParent();
        column->AddComponent<ui::VerticalLayoutGroup>();
        auto* director = canvas->AddComponent<Director>();
        for (int r = 0; r < Rows; ++r)
        {
            GameObject* row = Child(column, "Row");
            ui::RectTransform::Of(*row).SetSizeDelta({400, 22});
            row->AddComponent<ui::Image>();
            Child(row, "Icon")->AddComponent<ui::Image>()->SetSprite("Sprites/icon_unit");
            Child(row, "Name")->AddComponent<ui::Text>()->SetText("<b>Unit</b> " + std::to_string(r));
            auto* value = Child(row, "Value")->AddComponent<ui::Text>();
            value->SetText("0");
            director->values.push_back(value);
            auto* gauge = Child(row, "Gauge")->AddComponent<ui::Image>();
            gauge->SetType(ui::ImageType::Filled);
            gauge->SetFillAmount(0.5f);
        }
        engine->RunFrames(2);
    }

    static GameObject* Child(GameObject* parent, const std::string& name)
    {
        GameObject* o = GameObject::Create(name, parent);
        ui::RectTransform::Of(*o);
        return o;
    }
};

benchmark::Counter PerItem(const benchmark::State& state)
{
    return benchmark::Counter(static_cast<double>(state.iterations()) * Items,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BattleFrame(benchmark::State& state)
{
    BattleScene scene;
    const uint64_t before = scene.backend->TextMeasurements();
    for (auto _ : state)
        scene.engine->Frame(1.0 / 60.0);
    state.counters["per_item"] = PerItem(state);
    state.counters["measured"] = benchmark::Counter(
        static_cast<double>(scene.backend->TextMeasurements() - before) / static_cast<double>(state.iterations()));
    state.counters["routines"] = static_cast<double>(scene.engine->RunningRoutineCount());
}
BENCHMARK(BM_BattleFrame);

int64_t g_work = 0;

class Plain
{
public:
    virtual ~Plain() = default;
    virtual void Tick() = 0;
};

class PlainItem final : public Plain
{
public:
    void Tick() override { ++g_work; }
};

void BM_BaselinePlainCalls(benchmark::State& state)
{
    std::vector<std::unique_ptr<Plain>> items;
    for (int i = 0; i < Items; ++i)
        items.push_back(std::make_unique<PlainItem>());
    for (auto _ : state)
    {
        for (const auto& item : items)
            item->Tick();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(g_work);
    state.counters["per_item"] = PerItem(state);
}
BENCHMARK(BM_BaselinePlainCalls);

} // namespace

BENCHMARK_MAIN();
