// links: gc_engine_ui gc_engine
// The UI's per-frame cost on a 200-widget screen (a panel with a header, a scroll list of
// 40 rows laid out by a vertical group, each row a horizontal group of an icon, a rich-text
// label, a button with its own label and a gauge), beside a plain traversal of the same
// tree that visits every object and casts every component, measured in the same run:
//   - layout pass alone (fitters, groups, scroll view, screen rectangles);
//   - layout plus drawing to the headless backend, what the render pass does each frame;
//   - the plain traversal, the least any per-frame pass over the tree can cost;
//   - text sizing of the unchanged screen: the layout and draw passes after the first frame,
//     with the text measurements per frame in "measured" (the aim is none), beside the same
//     passes when every label's text changes each time, which measures every label again.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace
{

using namespace engine;
using namespace engine::ui;

struct Screen
{
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    GameObject* root = nullptr;
    int widgets = 0;
    std::vector<Text*> labels;

    Screen()
    {
        InstallUi(*engine);
        root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        GameObject* panel = Child(root, "Panel");
        RectTransform::Of(*panel).StretchToParent();
        Widget<Image>(panel)->SetColor({0.1f, 0.1f, 0.2f, 1});
        GameObject* title = Child(panel, "Title");
        Widget<Text>(title)->SetText("<b>상점</b> <color=#ffcc00>Shop</color>");
        GameObject* view = Child(panel, "View");
        RectTransform::Of(*view).SetSizeDelta({900, 500});
        Widget<Image>(view);
        view->AddComponent<Mask>();
        auto* scroll = view->AddComponent<ScrollRect>();
        GameObject* content = Child(view, "Content");
        RectTransform& crt = RectTransform::Of(*content);
        crt.SetAnchors({0, 1}, {1, 1});
        crt.SetPivot({0, 1});
        auto* column = content->AddComponent<VerticalLayoutGroup>();
        column->SetSpacing(4);
        column->SetChildControlWidth(true);
        column->SetChildForceExpandWidth(true);
        content->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
        scroll->SetContent(&crt);
        for (int i = 0; i < 40; ++i)
        {
            GameObject* row = Child(content, "Row");
            RectTransform::Of(*row).SetSizeDelta({900, 80});
            row->AddComponent<HorizontalLayoutGroup>()->SetSpacing(8);
            Widget<Image>(Child(row, "Icon"))->SetSprite("Sprites/icon_gold");
            Text* label = Widget<Text>(Child(row, "Label"));
            label->SetText("<color=#ffffff>보상</color> x" + std::to_string(i));
            RectTransform::Of(label->GameObject()).SetSizeDelta({400, 80});
            GameObject* button = Child(row, "Button");
            Widget<Image>(button);
            button->AddComponent<Button>();
            Widget<Text>(Child(button, "Text"))->SetText("받기");
            Image* gauge = Widget<Image>(Child(row, "Gauge"));
            gauge->SetType(ImageType::Filled);
            gauge->SetFillAmount(0.5f);
        }
        engine->RunFrames(1);
    }

    GameObject* Child(GameObject* parent, const std::string& name)
    {
        GameObject* o = GameObject::Create(name, parent);
        RectTransform::Of(*o);
        return o;
    }
    template <typename T>
    T* Widget(GameObject* o)
    {
        ++widgets;
        T* widget = o->AddComponent<T>();
        if constexpr (std::is_same_v<T, Text>)
            labels.push_back(widget);
        return widget;
    }
    // What the render pass does with the engine's own (counting) headless backend.
    void LayOutAndDraw()
    {
        RenderBackend& backend = engine->Renderer();
        backend.BeginFrame(Color::Black());
        UiSystem::UpdateLayout();
        UiSystem::DrawCanvases(backend);
        backend.EndFrame();
    }
    uint64_t Measurements() const { return static_cast<HeadlessBackend&>(engine->Renderer()).TextMeasurements(); }
};

void BM_LayoutPass(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state)
        UiSystem::UpdateLayout();
    state.counters["widgets"] = screen.widgets;
}
BENCHMARK(BM_LayoutPass);

void BM_LayoutAndHeadlessDraw(benchmark::State& state)
{
    Screen screen;
    HeadlessBackend backend;
    for (auto _ : state)
    {
        backend.BeginFrame(Color::Black());
        UiSystem::UpdateLayout();
        UiSystem::DrawCanvases(backend);
        backend.EndFrame();
    }
    state.counters["widgets"] = screen.widgets;
    state.counters["draws"] = backend.LastFrameDraws();
}
BENCHMARK(BM_LayoutAndHeadlessDraw);

int Visit(const GameObject& o)
{
    int n = 0;
    for (const auto& c : o.Components())
        if (dynamic_cast<const Graphic*>(c.get()) != nullptr)
            ++n;
    for (size_t i = 0; i < o.ChildCount(); ++i)
        n += Visit(*o.GetChild(i));
    return n;
}

void BM_PlainTraversal(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(Visit(*screen.root));
    state.counters["widgets"] = screen.widgets;
}
BENCHMARK(BM_PlainTraversal);

void BM_TextSizingUnchangedScreen(benchmark::State& state)
{
    Screen screen;
    screen.LayOutAndDraw();
    const uint64_t before = screen.Measurements();
    for (auto _ : state)
        screen.LayOutAndDraw();
    state.counters["labels"] = static_cast<double>(screen.labels.size());
    state.counters["measured"] =
        static_cast<double>(screen.Measurements() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TextSizingUnchangedScreen);

void BM_TextSizingEveryTextChanged(benchmark::State& state)
{
    Screen screen;
    screen.LayOutAndDraw();
    const uint64_t before = screen.Measurements();
    int round = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        ++round;
        for (Text* label : screen.labels)
            label->SetText((round % 2 != 0 ? "<b>보상</b> x" : "보상 x") + std::to_string(round % 7));
        state.ResumeTiming();
        screen.LayOutAndDraw();
    }
    state.counters["labels"] = static_cast<double>(screen.labels.size());
    state.counters["measured"] =
        static_cast<double>(screen.Measurements() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TextSizingEveryTextChanged);

} // namespace

BENCHMARK_MAIN();
