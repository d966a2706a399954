// links: gc_ui gc_engine_ui gc_engine
// A recycled vertical list of 1,000 items (three per row, a pool for a view of five rows)
// stepped frame by frame, in the same run:
//   - at rest, the baseline: the frame with the list doing nothing but record its position;
//   - scrolled by a tenth of a row per frame: the first row changes every tenth frame, so
//     nine frames in ten cost what the rest does (the aim is within 1.5x of it);
//   - scrolled by a whole row per frame: every frame hands three items over.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

namespace
{

using namespace engine;
using namespace engine::ui;

constexpr float RowStep = 120.0f;
constexpr int Items = 1000;
constexpr int Line = 3;

class BenchItem : public UIListItemBase
{
public:
    void UpdateInfo() override
    {
        if (auto* label = GameObject().GetComponentInChildren<Text>(true))
            label->SetText(std::to_string(Index()));
    }
};

struct ListScreen
{
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    UIListVertical* list = nullptr;

    ListScreen()
    {
        InstallUi(*engine);
        Templates::Register("BenchSlot",
                            [](GameObject& root)
                            {
                                RectTransform::Of(root).SetSizeDelta({110, 110});
                                root.AddComponent<Image>();
                                GameObject::Create("Label", &root)->AddComponent<Text>();
                                root.AddComponent<BenchItem>();
                            });
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* view = GameObject::Create("List", canvas);
        RectTransform::Of(*view).SetSizeDelta({360, 5 * RowStep});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetMovementType(MovementType::Unrestricted);
        GameObject* content = GameObject::Create("Content", view);
        RectTransform& rt = RectTransform::Of(*content);
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetPivot({0, 1});
        scroll->SetContent(&rt);
        list = view->AddComponent<UIListVertical>();
        list->ContentWindow = &rt;
        list->SlotObject = "BenchSlot";
        list->ScrollableMaxItemCount = 5;
        UIListBase::DataList data;
        for (int i = 0; i < Items; ++i)
            data.emplace_back(i);
        list->Reset();
        list->Set(60, -60, RowStep, RowStep, Line, std::move(data));
        engine->RunFrames(1);
    }

    // One frame with the content `step` further down; back to the top before the end.
    void Frame(float& y, float step)
    {
        y += step;
        if (y > RowStep * (Items / Line - 6))
            y = 0.0f;
        list->ContentWindow->Transform().SetLocalPosition({0, y, 0});
        engine->RunFrames(1);
    }
};

void BM_ListAtRest(benchmark::State& state)
{
    ListScreen screen;
    float y = 0.0f;
    for (auto _ : state)
        screen.Frame(y, 0.0f);
    state.counters["pool"] = screen.list->PoolSize();
}
BENCHMARK(BM_ListAtRest);

void BM_ListScrolledTenthOfARow(benchmark::State& state)
{
    ListScreen screen;
    float y = 0.0f;
    for (auto _ : state)
        screen.Frame(y, RowStep * 0.1f);
    state.counters["pool"] = screen.list->PoolSize();
}
BENCHMARK(BM_ListScrolledTenthOfARow);

void BM_ListScrolledWholeRow(benchmark::State& state)
{
    ListScreen screen;
    float y = 0.0f;
    for (auto _ : state)
        screen.Frame(y, RowStep);
    state.counters["pool"] = screen.list->PoolSize();
}
BENCHMARK(BM_ListScrolledWholeRow);

} // namespace

BENCHMARK_MAIN();
