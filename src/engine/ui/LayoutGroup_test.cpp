#include "engine/ui/LayoutGroup.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

// A group of 200 by 100 at (0, 0) with three children of 40 by 20 (the second one 60 by
// 30); each case configures the group and lists the children's screen rectangles.
struct LayoutCase
{
    const char* name;
    std::function<void(GameObject&)> setUp;
    std::vector<Rect> expected;
};

class Layouts : public testing::UiTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(Layouts, PlaceChildren)
{
    GameObject* group = Box("Group", nullptr, {0, 0, 200, 100});
    const Vector2 sizes[] = {{40, 20}, {60, 30}, {40, 20}};
    std::vector<RectTransform*> children;
    for (int i = 0; i < 3; ++i)
        children.push_back(&RectTransform::Of(*Box("C" + std::to_string(i), group, {0, 0, sizes[i].x, sizes[i].y})));
    GetParam().setUp(*group);
    RunFrames(1);
    ASSERT_EQ(children.size(), GetParam().expected.size());
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->CachedScreenRect(), GetParam().expected[i]) << "child " << i;
}

template <typename T>
T* Add(GameObject& o)
{
    return o.AddComponent<T>();
}

INSTANTIATE_TEST_SUITE_P(
    Groups, Layouts,
    ::testing::Values(
        LayoutCase{"horizontal",
                   [](GameObject& g) { Add<HorizontalLayoutGroup>(g)->SetSpacing(5); },
                   {{0, 80, 40, 20}, {45, 70, 60, 30}, {110, 80, 40, 20}}},
        LayoutCase{"horizontalPaddedCentred",
                   [](GameObject& g) {
                       auto* h = Add<HorizontalLayoutGroup>(g);
                       h->SetPadding({10, 10, 10, 10});
                       h->SetChildAlignment(TextAnchor::MiddleCenter);
                   },
                   // 140 wide block in 180 of inner width: starts at 10 + 20.
                   {{30, 40, 40, 20}, {70, 35, 60, 30}, {130, 40, 40, 20}}},
        LayoutCase{"horizontalExpand",
                   [](GameObject& g) {
                       auto* h = Add<HorizontalLayoutGroup>(g);
                       h->SetChildControlWidth(true);
                       h->SetChildControlHeight(true);
                       h->SetChildForceExpandWidth(true);
                       h->SetChildForceExpandHeight(true);
                   },
                   {{0, 0, 60, 100}, {60, 0, 80, 100}, {140, 0, 60, 100}}},
        LayoutCase{"vertical",
                   [](GameObject& g) {
                       auto* v = Add<VerticalLayoutGroup>(g);
                       v->SetSpacing(2);
                       v->SetChildAlignment(TextAnchor::UpperRight);
                   },
                   {{160, 80, 40, 20}, {140, 48, 60, 30}, {160, 26, 40, 20}}},
        LayoutCase{"verticalLowerLeft",
                   [](GameObject& g) { Add<VerticalLayoutGroup>(g)->SetChildAlignment(TextAnchor::LowerLeft); },
                   {{0, 50, 40, 20}, {0, 20, 60, 30}, {0, 0, 40, 20}}},
        LayoutCase{"gridFlexible",
                   [](GameObject& g) {
                       auto* grid = Add<GridLayoutGroup>(g);
                       grid->SetCellSize({90, 40});
                       grid->SetSpacing({10, 10});
                   },
                   {{0, 60, 90, 40}, {100, 60, 90, 40}, {0, 10, 90, 40}}},
        LayoutCase{"gridFixedColumns",
                   [](GameObject& g) {
                       auto* grid = Add<GridLayoutGroup>(g);
                       grid->SetCellSize({50, 30});
                       grid->SetConstraint(GridConstraint::FixedColumnCount);
                       grid->SetConstraintCount(3);
                       grid->SetPadding({5, 0, 5, 0});
                   },
                   {{5, 65, 50, 30}, {55, 65, 50, 30}, {105, 65, 50, 30}}},
        LayoutCase{"gridFixedRowsCentred",
                   [](GameObject& g) {
                       auto* grid = Add<GridLayoutGroup>(g);
                       grid->SetCellSize({50, 30});
                       grid->SetConstraint(GridConstraint::FixedRowCount);
                       grid->SetConstraintCount(2);
                       grid->SetChildAlignment(TextAnchor::MiddleCenter);
                   },
                   // 2 columns by 2 rows: 100 by 60 centred in 200 by 100.
                   {{50, 50, 50, 30}, {100, 50, 50, 30}, {50, 20, 50, 30}}},
        LayoutCase{"inactiveChildSkipped",
                   [](GameObject& g) {
                       g.GetChild(1)->SetActive(false);
                       Add<HorizontalLayoutGroup>(g);
                   },
                   {{0, 80, 40, 20}, {0, 0, 0, 0}, {40, 80, 40, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

using FitterTest = testing::UiTest;

TEST_F(FitterTest, GrowsContentWithItsGrid)
{
    GameObject* content = Box("Content", nullptr, {0, 0, 200, 10});
    RectTransform& rt = RectTransform::Of(*content);
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetAnchoredPosition({});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 5; ++i)
        Box("Item", content, {0, 0, 10, 10});
    RunFrames(1);
    EXPECT_EQ(rt.Size(), (Vector2{200, 150}));
    EXPECT_EQ(rt.CachedScreenRect(), (Rect{0, 570, 200, 150}));
}

} // namespace
} // namespace engine::ui
