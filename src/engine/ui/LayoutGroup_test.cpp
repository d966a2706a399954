/*
 * Checks where layout groups put their children and how much is laid out again after a change.
 * Layouts builds one group with three boxes for each case, runs a frame and compares cached screen
 * rectangles; the fitter test does the same for a box that grows with its grid. Relayout lets a
 * two-column screen settle, clears its pass counters, applies one change and compares the outcome
 * with a full layout of the same screen. Screen y runs upwards, so children stacked from the top
 * have falling y values.
 */
#include "engine/ui/LayoutGroup.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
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
    // One entry per child in creation order, hidden ones included. A child 20 high at the top of
    // the 100 high group has y = 80.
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
    // Runs after the children exist, since a case may reach for one of them, as
    // inactiveChildSkipped does with GetChild(1).
    GetParam().setUp(*group);
    RunFrames(1);
    // Must stop the test on a mismatch, because the loop below indexes `expected` by child.
    ASSERT_EQ(children.size(), GetParam().expected.size());
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->CachedScreenRect(), GetParam().expected[i]) << "child " << i;
}

template <typename T>
T* Add(GameObject& o)
{
    return o.AddComponent<T>();
}

// In the first case the x values add up widths and spacing: 0, then 40 + 5 = 45, then 45 + 60 + 5
// = 110. The tops line up at 100, so the 30 high child has y = 70 and the others 80.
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
                       // The widths sum to 140, which leaves 60 of the 200 free: each child gets
                       // 20 more and becomes 60, 80 and 60 wide. Height is controlled and expanded
                       // too, so all three fill the 100.
                       auto* h = Add<HorizontalLayoutGroup>(g);
                       h->SetChildControlWidth(true);
                       h->SetChildControlHeight(true);
                       h->SetChildForceExpandWidth(true);
                       h->SetChildForceExpandHeight(true);
                   },
                   {{0, 0, 60, 100}, {60, 0, 80, 100}, {140, 0, 60, 100}}},
        LayoutCase{"vertical",
                   [](GameObject& g) {
                       // Going down from 100: the first child spans 100 to 80, a gap of 2 puts the
                       // second at 78 to 48, and another puts the third at 46 to 26. Right
                       // alignment works per child: x is 200 - 40 = 160 or 200 - 60 = 140.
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
                       // Two cells and a gap take 90 + 10 + 90 = 190 of the 200, so the third cell
                       // wraps. Its top is 40 + 10 = 50 below the group's, which gives y = 100 -
                       // 50 - 40 = 10.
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
                       // The order is left, right, top, bottom: columns start at x = 5, and y is
                       // 100 - 5 - 30 = 65.
                       grid->SetPadding({5, 0, 5, 0});
                   },
                   {{5, 65, 50, 30}, {55, 65, 50, 30}, {105, 65, 50, 30}}},
        LayoutCase{"gridFixedRowsCentred",
                   [](GameObject& g) {
                       auto* grid = Add<GridLayoutGroup>(g);
                       grid->SetCellSize({50, 30});
                       grid->SetConstraint(GridConstraint::FixedRowCount);
                       // Three children in two rows need two columns; cells still fill row by row,
                       // so the third child starts the second row.
                       grid->SetConstraintCount(2);
                       grid->SetChildAlignment(TextAnchor::MiddleCenter);
                   },
                   // 2 columns by 2 rows: 100 by 60 centred in 200 by 100.
                   {{50, 50, 50, 30}, {100, 50, 50, 30}, {50, 20, 50, 30}}},
        LayoutCase{"inactiveChildSkipped",
                   [](GameObject& g) {
                       // The hidden child takes no room, so the third moves up to x = 40. Its own
                       // cached rectangle is expected to be all zero.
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
    // Anchors and pivot at the upper-left corner hold the top edge still, so extra height goes
    // downwards.
    rt.SetAnchors({0, 1}, {0, 1});
    rt.SetPivot({0, 1});
    rt.SetAnchoredPosition({});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 5; ++i)
        Box("Item", content, {0, 0, 10, 10});
    RunFrames(1);
    // Cells 100 wide fit twice in 200, so five items take three rows: 3 * 50 = 150 replaces the
    // initial height of 10. The width has no fit set and stays 200.
    EXPECT_EQ(rt.Size(), (Vector2{200, 150}));
    // The top edge stays at 570 + 150 = 720.
    EXPECT_EQ(rt.CachedScreenRect(), (Rect{0, 570, 200, 150}));
}


// Only what a change touches is laid out again, and what is laid out comes out as a full
// pass would have it. Two columns side by side: A (a vertical group sized by its fitter)
// with three rows, B (a vertical group) with two; every row is a horizontal group of an icon
// and a label, sized to what they ask for. Each case changes something deep in one column
// (or the canvas), runs two frames, and says which columns must have been laid out again.
struct CountingGroup : HorizontalOrVerticalLayoutGroup
{
    explicit CountingGroup(bool vertical) : HorizontalOrVerticalLayoutGroup(vertical) {}
    int passes = 0;
    void SetLayout() override
    {
        // Counts the call and then does the real layout, so the rectangles compared later are
        // those of the ordinary group.
        ++passes;
        HorizontalOrVerticalLayoutGroup::SetLayout();
    }
};

struct ChangeCase
{
    const char* name;
    std::function<void(GameObject& a, GameObject& b)> change;
    // Whether any group of the column, its own or a row's, must run again; how many times is left
    // open.
    bool laysOutA;
    bool laysOutB;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages rather than the bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class Relayout : public testing::UiTest, public ::testing::WithParamInterface<ChangeCase>
{
protected:
    // Builds one column and registers its group and those of its rows in `groups`. Rows start at
    // 10 by 10, a size that the column's control of width and height replaces.
    GameObject* Column(const char* name, Rect rect, int rows)
    {
        GameObject* column = Box(name, nullptr, rect);
        RectTransform::Of(*column).SetPivot({0, 1});
        auto* group = column->AddComponent<CountingGroup>(true);
        group->SetSpacing(4);
        group->SetChildControlWidth(true);
        group->SetChildControlHeight(true);
        groups.push_back(group);
        for (int i = 0; i < rows; ++i)
        {
            GameObject* row = Box("Row" + std::to_string(i), column, {0, 0, 10, 10});
            auto* h = row->AddComponent<CountingGroup>(false);
            h->SetSpacing(2);
            h->SetChildControlWidth(true);
            h->SetChildControlHeight(true);
            groups.push_back(h);
            // Icons are 20, 24 and 28 high from row to row, so the rows do not all hold the same
            // content.
            Box("Icon", row, {0, 0, 20, 20 + 4.0f * i});
            Box("Label", row, {0, 0, 10, 10})->AddComponent<Text>()->SetText("item " + std::to_string(i));
        }
        return column;
    }

    // Every rectangle on the canvas: its size and its cached screen rectangle.
    void Snapshot(const GameObject& o, std::vector<std::string>& out) const
    {
        // An object without a RectTransform adds no line, but its children are still visited.
        if (const RectTransform* rt = RectTransform::Find(o))
        {
            const Rect r = rt->CachedScreenRect();
            const Vector2 s = rt->Size();
            out.push_back(o.Name() + " " + std::to_string(s.x) + "x" + std::to_string(s.y) + " @" +
                          std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
                          std::to_string(r.height));
        }
        // Hidden children are left out together with everything below them, so a rectangle they
        // kept from before cannot upset the comparison.
        for (size_t i = 0; i < o.ChildCount(); ++i)
            if (o.GetChild(i)->ActiveSelf())
                Snapshot(*o.GetChild(i), out);
    }

    int Passes(const GameObject& column) const
    {
        int n = 0;
        // Adds up the column's own group and those of its direct children, the rows. The parent is
        // looked up at the time of the call, so a row moved to another column would count there.
        for (const CountingGroup* g : groups)
            if (&g->GameObject() == &column || g->GameObject().Parent() == &column)
                n += g->passes;
        return n;
    }

    // Plain pointers, read again after the change: a case may destroy an icon, but not a column or
    // a row.
    std::vector<CountingGroup*> groups;
};

TEST_P(Relayout, LaysOutWhatTheChangeTouches)
{
    canvasObject->AddComponent<CanvasScaler>();
    GameObject* a = Column("A", {0, 700, 300, 10}, 3);
    a->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    GameObject* b = Column("B", {400, 700, 300, 400}, 2);
    // Lets the first layouts finish, so that their passes do not count against the change.
    RunFrames(3);
    for (CountingGroup* g : groups)
        g->passes = 0;
    RunFrames(1);
    // Without this check, a group that ran every frame would pass as a reaction to the change in
    // the cases that expect true.
    EXPECT_EQ(Passes(*a) + Passes(*b), 0) << "an unchanged screen lays nothing out";

    GetParam().change(*a, *b);
    RunFrames(2);
    EXPECT_EQ(Passes(*a) > 0, GetParam().laysOutA);
    EXPECT_EQ(Passes(*b) > 0, GetParam().laysOutB);

    std::vector<std::string> incremental;
    Snapshot(*canvasObject, incremental);
    // Marks the canvas itself dirty to get the full layout as a reference. The partial result must
    // match it line by line, which shows up a group that should have run but did not.
    RectTransform::Of(*canvasObject).SetLayoutDirty();
    RunFrames(2);
    std::vector<std::string> full;
    Snapshot(*canvasObject, full);
    EXPECT_EQ(incremental, full);
}

// Takes the current sibling order, so an index means another row once the order has changed. The
// row must exist, as the result is dereferenced unchecked.
GameObject& RowOf(GameObject& column, int i) { return *column.GetChild(static_cast<size_t>(i)); }
GameObject& Part(GameObject& column, int row, const char* name) { return *RowOf(column, row).Find(name); }

INSTANTIATE_TEST_SUITE_P(
    Changes, Relayout,
    ::testing::Values(
        ChangeCase{"labelText",
                   [](GameObject& a, GameObject&) {
                       // Only the text is touched, no group: the change has to reach the row and
                       // column from the label.
                       Part(a, 1, "Label").GetComponent<Text>()->SetText("a much longer label than before");
                   },
                   true, false},
        ChangeCase{"labelFontSize",
                   [](GameObject&, GameObject& b) { Part(b, 0, "Label").GetComponent<Text>()->SetFontSize(30); },
                   false, true},
        ChangeCase{"iconSize",
                   [](GameObject& a, GameObject&) { RectTransform::Of(Part(a, 2, "Icon")).SetSizeDelta({20, 60}); },
                   true, false},
        ChangeCase{"iconHidden", [](GameObject& a, GameObject&) { Part(a, 0, "Icon").SetActive(false); }, true,
                   false},
        ChangeCase{"rowHidden", [](GameObject&, GameObject& b) { RowOf(b, 0).SetActive(false); }, false, true},
        ChangeCase{"childAdded",
                   [](GameObject&, GameObject& b) {
                       // The new object needs a RectTransform to count in the row, because
                       // LayoutChildren leaves out a child for which Find gives none.
                       GameObject* o = GameObject::Create("Extra", &RowOf(b, 1));
                       RectTransform::Of(*o).SetSizeDelta({50, 50});
                   },
                   false, true},
        ChangeCase{"childDestroyed", [](GameObject& a, GameObject&) { GameObject::Destroy(&Part(a, 1, "Icon")); },
                   true, false},
        ChangeCase{"siblingOrder", [](GameObject& a, GameObject&) { RowOf(a, 2).SetAsFirstSibling(); }, true,
                   false},
        ChangeCase{"movedAcross",
                   [](GameObject& a, GameObject& b) { Part(a, 0, "Icon").SetParent(&RowOf(b, 1)); }, true, true},
        ChangeCase{"rowSpacing",
                   [](GameObject& a, GameObject&) {
                       // Asks for the base type, which also matches the CountingGroup that the row
                       // really has.
                       RowOf(a, 1).GetComponent<HorizontalOrVerticalLayoutGroup>()->SetSpacing(30);
                   },
                   true, false},
        ChangeCase{"groupDisabled",
                   [](GameObject&, GameObject& b) {
                       // ChildPreferredSize passes over a disabled group, so the size this row
                       // asks for falls back to its own rectangle, and the column above has to
                       // react.
                       RowOf(b, 1).GetComponent<HorizontalOrVerticalLayoutGroup>()->SetEnabled(false);
                   },
                   false, true},
        ChangeCase{"columnWidth",
                   [](GameObject&, GameObject& b) { RectTransform::Of(b).SetSizeDelta({200, 400}); }, false, true},
        ChangeCase{"scaleFactor",
                   [](GameObject& a, GameObject&) {
                       // The scaler sits on the canvas, the parent of both columns, so this one
                       // change has to reach A and B alike.
                       a.Parent()->GetComponent<CanvasScaler>()->SetReferenceResolution({640, 360});
                   },
                   true, true},
        ChangeCase{"moveOnly", [](GameObject& a, GameObject&) { a.Transform().SetLocalPosition({5, 5, 0}); },
                   false, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::ui
