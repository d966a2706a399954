// Recycled lists: pool sizes, recycling on row changes, refills, scrolling to an item, the
// grid list, the item fade and the scrollbar base.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/UIListBase.h"
#include "ui/UIListGridLayout.h"
#include "ui/UIListHorizontal.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "ui/UIScrollBarBase.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using engine::GameObject;
using engine::ui::RectTransform;

// Counts every draw of a data item, so tests see when recycling ran.
class CountingItem : public UIListItemBase
{
public:
    // Shared by the items of every list in a test, so tests compare against a count taken earlier.
    static inline int draws = 0;
    void UpdateInfo() override { ++draws; }
};

constexpr const char* SlotTemplate = "TestListSlot";

void RegisterSlot()
{
    // One image and one text give the fade test a graphic of each kind that ReadyShow collects.
    engine::Templates::Register(SlotTemplate,
                                [](GameObject& root)
                                {
                                    RectTransform::Of(root).SetSizeDelta({90, 90});
                                    GameObject* icon = GameObject::Create("Icon", &root);
                                    icon->AddComponent<engine::ui::Image>();
                                    GameObject* label = GameObject::Create("Label", &root);
                                    label->AddComponent<engine::ui::Text>()->SetText("x");
                                    // The item sits on the root because Instantiate looks for it
                                    // on the created object itself.
                                    root.AddComponent<CountingItem>();
                                });
}

// Payload i holds the number i, so value and index agree.
UIListBase::DataList Numbers(int count)
{
    UIListBase::DataList data;
    for (int i = 0; i < count; ++i)
        data.emplace_back(i);
    return data;
}

class UIListTest : public ui_testing::UIFrameworkTest
{
protected:
    UIListTest()
    {
        RegisterSlot();
        // The counter is static and would otherwise carry draws over from the previous test.
        CountingItem::draws = 0;
    }

    // A list of `size` with a scroll view over a content anchored at its upper left.
    template <class List>
    List* MakeList(engine::Vector2 size, int scrollableMax = 4)
    {
        GameObject* object = Box("List", nullptr, {100, 50, size.x, size.y});
        auto* scroll = object->AddComponent<engine::ui::ScrollRect>();
        GameObject* content = GameObject::Create("Content", object);
        RectTransform& rt = RectTransform::Of(*content);
        // With anchor and pivot at the upper left, local position (0, 0) is the unscrolled state.
        // Scrolling down then makes y positive, and scrolling right makes x negative, the signs
        // the Update methods test for.
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetPivot({0, 1});
        rt.SetSizeDelta(size);
        scroll->SetContent(&rt);
        auto* list = object->template AddComponent<List>();
        list->ContentWindow = &rt;
        list->SlotObject = SlotTemplate;
        list->ScrollableMaxItemCount = scrollableMax;
        // Set after the list is added, because UIListVertical's OnEnable makes the view elastic.
        // An unrestricted view doesn't pull the content back, so positions past the start hold
        // while frames run.
        scroll->SetMovementType(engine::ui::MovementType::Unrestricted);
        return list;
    }

    // Moves the content directly, without the scroll view. Recycling happens in the list's Update,
    // so a test must run a frame before it checks the result.
    static void ScrollTo(UIListBase* list, float x, float y)
    {
        list->ContentWindow->Transform().SetLocalPosition({x, y, 0});
    }

    // The data indices on display. Free items carry −1 and are skipped; the result is sorted
    // because recycling hands items over in pool order, which no longer matches data order.
    static std::vector<int> Shown(const UIListBase* list)
    {
        std::vector<int> shown;
        for (const auto& item : list->Pool())
            if (item && item->Index() >= 0)
                shown.push_back(item->Index());
        std::sort(shown.begin(), shown.end());
        return shown;
    }
};

TEST_F(UIListTest, PoolSizeFollowsTheVisibleAreaAndItsMargin)
{
    // Three items per line, four lines visible, 100 data items.
    auto* vertical = MakeList<UIListVertical>({300, 400});
    vertical->Reset();
    vertical->Set(0, -50, 100, 100, 3, Numbers(100));
    EXPECT_EQ(vertical->BaseShowSlotCount(), 30); // 3 × trunc(4 + 6 + 0)
    EXPECT_EQ(vertical->PoolSize(), 30);
    EXPECT_EQ(vertical->Pool()[4]->GameObject().Name(), "Slot_4");
    // Item 4 at three per row is column 1, row 1: x = 0 + 100 and y = −50 − 100.
    EXPECT_FLOAT_EQ(vertical->Pool()[4]->Transform().LocalPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(vertical->Pool()[4]->Transform().LocalPosition().y, -150.0f);
    // Content height: |start| + space × rows − half a space.
    EXPECT_FLOAT_EQ(vertical->ContentWindow->Size().y, 50.0f + 100.0f * 34 - 50.0f);

    auto* horizontal = MakeList<UIListHorizontal>({400, 300});
    horizontal->Reset();
    horizontal->Set(50, 0, 100, 100, 3, Numbers(100));
    EXPECT_EQ(horizontal->BaseShowSlotCount(), 18); // 3 × 4 + 0 + 6
    EXPECT_EQ(horizontal->PoolSize(), 18);
    // The same item in columns of three is column 1, second from the top: x = 50 + 100 and y = 0 −
    // 100.
    EXPECT_FLOAT_EQ(horizontal->Pool()[4]->Transform().LocalPosition().x, 150.0f);
    EXPECT_FLOAT_EQ(horizontal->Pool()[4]->Transform().LocalPosition().y, -100.0f);
}

TEST_F(UIListTest, NoDataCreatesNothingAndKeepsTheContentSize)
{
    auto* list = MakeList<UIListVertical>({300, 400});
    list->Reset();
    list->Set(0, -50, 100, 100, 1, {});
    RunFrames(2);
    EXPECT_EQ(list->PoolSize(), 0);
    // UpdateSize leaves the size alone when there is no data, so the height MakeList gave the
    // content remains.
    EXPECT_FLOAT_EQ(list->ContentWindow->Size().y, 400.0f);
}

TEST_F(UIListTest, VerticalListRecyclesOnlyWhenTheFirstRowChanges)
{
    auto* list = MakeList<UIListVertical>({300, 400});
    list->Reset();
    list->Set(0, -50, 100, 100, 3, Numbers(100));
    RunFrames(1);
    // One draw per pooled item. The frame before adds none, because at y = 0 the first row is
    // still row 0.
    const int filled = CountingItem::draws;
    EXPECT_EQ(filled, 30);

    // 40 − 50 is negative and clamped to 0, so the row stays 0.
    ScrollTo(list, 0, 40); // still row 0
    RunFrames(3);
    EXPECT_EQ(CountingItem::draws, filled);

    // (160 − 50) / 100 truncates to 1, so the range becomes items 3 to 32. Only the three items of
    // row 0 fall outside it and are redrawn.
    ScrollTo(list, 0, 160); // row 1: items 0..2 go to 30..32
    RunFrames(1);
    EXPECT_EQ(CountingItem::draws, filled + 3);
    EXPECT_EQ(list->CurrentSlotIndex(), 1);
    std::vector<int> expected;
    for (int i = 3; i < 33; ++i)
        expected.push_back(i);
    EXPECT_EQ(Shown(list), expected);
    EXPECT_EQ(list->PoolSize(), 30);

    // (180 − 50) / 100 is still row 1.
    ScrollTo(list, 0, 180); // same row
    RunFrames(2);
    EXPECT_EQ(CountingItem::draws, filled + 3);
}

// Both Update methods skip recycling beyond the start but still call RecordPosition, so the index
// and draw count must hold while the recorded position follows.
TEST_F(UIListTest, ScrollingPastTheStartRecordsWithoutRecycling)
{
    struct Case
    {
        bool vertical;
        engine::Vector2 past; // content position beyond the list's start
    };
    for (const Case& c : {Case{true, {0, -30}}, Case{false, {30, 0}}})
    {
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        UIListBase* list = c.vertical ? static_cast<UIListBase*>(MakeList<UIListVertical>({300, 400}))
                                      : static_cast<UIListBase*>(MakeList<UIListHorizontal>({400, 300}));
        list->Reset();
        list->Set(50, -50, 100, 100, 1, Numbers(50));
        // The baseline is taken after a frame because the horizontal list recycles in its first
        // one: at x = 0 its column is trunc(50 / 100) − 1 = −1, which differs from the starting
        // index 0.
        RunFrames(1);
        const int index = list->CurrentSlotIndex();
        const int draws = CountingItem::draws;
        ScrollTo(list, c.past.x, c.past.y);
        RunFrames(2);
        EXPECT_EQ(CountingItem::draws, draws);
        EXPECT_EQ(list->CurrentSlotIndex(), index);
        EXPECT_FLOAT_EQ(list->LastContentPosition().x, c.past.x);
        EXPECT_FLOAT_EQ(list->LastContentPosition().y, c.past.y);
    }
}

TEST_F(UIListTest, HorizontalListKeepsOneColumnLeftOfTheView)
{
    auto* list = MakeList<UIListHorizontal>({400, 300});
    list->Reset();
    list->Set(50, 0, 100, 100, 1, Numbers(40));
    RunFrames(1);
    // |−350 + 50| / 100 is column 3, less one for the column kept on the left.
    ScrollTo(list, -350, 0); // first visible column 3; the pool starts at column 2
    RunFrames(1);
    EXPECT_EQ(list->CurrentSlotIndex(), 2);
    std::vector<int> expected;
    // The pool limit is 4 visible columns plus 6, so items 2 to 11 are expected.
    for (int i = 2; i < 2 + list->BaseShowSlotCount(); ++i)
        expected.push_back(i);
    EXPECT_EQ(Shown(list), expected);
}

TEST_F(UIListTest, ResetAndSetComeBackWhereTheListWasButSetSlotsDoesNot)
{
    auto* list = MakeList<UIListVertical>({300, 400});
    list->Reset();
    list->Set(0, -50, 100, 100, 1, Numbers(100));
    // (730 − 50) / 100 truncates to row 6.
    ScrollTo(list, 0, 730);
    // This frame is needed twice over: Update recycles to row 6 and records 730, the position that
    // Set restores below.
    RunFrames(1);
    EXPECT_EQ(list->CurrentSlotIndex(), 6);

    list->Reset();
    EXPECT_EQ(list->PoolSize(), 0);
    EXPECT_FLOAT_EQ(list->ContentWindow->Transform().LocalPosition().y, 0.0f);
    list->Set(0, -50, 100, 100, 1, Numbers(100));
    // Checked before any frame, which shows that Set itself moves the content back.
    EXPECT_FLOAT_EQ(list->ContentWindow->Transform().LocalPosition().y, 730.0f);
    // Set restores the position; the recycling to row 6 comes with the next Update.
    RunFrames(1);
    EXPECT_EQ(list->CurrentSlotIndex(), 6);

    ScrollTo(list, 0, 420);
    RunFrames(1);
    list->SetSlots(Numbers(8));
    // No frame may run between SetSlots and these checks. At y = 420 the next Update would compute
    // row 3 and recycle away from item 0.
    EXPECT_EQ(list->CurrentSlotIndex(), 0);
    EXPECT_FLOAT_EQ(list->ContentWindow->Transform().LocalPosition().y, 420.0f);
    // The pool shrinks from its limit of 10 to the 8 data items.
    EXPECT_EQ(list->PoolSize(), 8);
    EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// The pointer to the first item stays the same through growing and shrinking, which shows that
// SetSlots reuses the pool and drops surplus items from its end.
TEST_F(UIListTest, SetSlotsGrowsAndShrinksThePoolInPlace)
{
    auto* list = MakeList<UIListVertical>({300, 400});
    list->Reset();
    list->Set(0, -50, 100, 100, 1, Numbers(3));
    const UIListItemBase* first = list->Pool()[0].Get();
    list->SetSlots(Numbers(5));
    EXPECT_EQ(list->PoolSize(), 5);
    EXPECT_EQ(list->Pool()[0].Get(), first);
    list->SetSlots(Numbers(2));
    EXPECT_EQ(list->PoolSize(), 2);
    EXPECT_EQ(list->Pool()[0].Get(), first);
}

TEST_F(UIListTest, ScrollLockFollowsThePoolAgainstWhatFits)
{
    struct Case
    {
        int count;
        int line;
        bool scrolls;
    };
    // Four lines fit: the pool of 3 × 4 = 12 items or fewer cannot scroll.
    for (const Case& c : {Case{12, 3, false}, Case{13, 3, true}, Case{4, 1, false}, Case{5, 1, true}})
    {
        SCOPED_TRACE(c.count);
        auto* list = MakeList<UIListVertical>({300, 400}, 4);
        list->Reset();
        // The pool limits here are 30 for three per row and 10 for one, above every count in the
        // table, so the pool size equals the count and the lock depends on the count alone.
        list->Set(0, -50, 100, 100, c.line, Numbers(c.count));
        EXPECT_EQ(list->GetComponent<engine::ui::ScrollRect>()->Vertical(), c.scrolls);
    }
}

TEST_F(UIListTest, MoveToItemGoesToTheItemsRowOrColumn)
{
    struct Case
    {
        bool vertical;
        int count;
        int line;
        int index;
        float position; // normalised position on the list's axis
    };
    const Case cases[] = {
        {true, 20, 1, 0, 1.0f},   // top
        {true, 20, 1, 19, 0.0f},  // bottom
        {true, 21, 1, 5, 0.75f},  // (20 − 5) / 20
        {true, 1, 1, 0, 1.0f},    // one item: the top, not 0 / 0
        {true, 30, 3, 13, 5.0f / 9.0f}, // row 4 of rows 0..9: (9 − 4) / 9
        {false, 20, 1, 0, 0.0f},  // start
        {false, 20, 1, 19, 1.0f}, // end
        {false, 10, 2, 6, 0.75f}, // column 3 of columns 0..4, not (6 / 2) / 9
        {false, 2, 2, 0, 0.0f},   // one column
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.vertical ? "vertical " : "horizontal ") << c.count << " / "
                                        << c.line << " index " << c.index);
        UIListBase* list = c.vertical ? static_cast<UIListBase*>(MakeList<UIListVertical>({300, 200}))
                                      : static_cast<UIListBase*>(MakeList<UIListHorizontal>({200, 300}));
        list->Reset();
        // Both start offsets are non-zero so that one call suits either direction: the vertical
        // size uses the y offset, the horizontal one the x offset.
        list->Set(50, -50, 100, 100, c.line, Numbers(c.count));
        auto* scroll = list->GetComponent<engine::ui::ScrollRect>();
        list->MoveToItem(c.index);
        const engine::Vector2 p = scroll->NormalizedPosition();
        // A vertical position counts from the bottom, so the first item is 1 there and 0 on the
        // horizontal axis.
        const float axis = c.vertical ? p.y : p.x;
        // Checked on its own so that a division of 0 by 0 in a list of one row is told apart from
        // a merely wrong position.
        EXPECT_FALSE(std::isnan(axis));
        EXPECT_NEAR(axis, c.position, 1e-4f);
    }
}

TEST_F(UIListTest, MoveToItemWithoutScrollViewOrStepsLeavesThePosition)
{
    // A vertical list without a scroll view.
    GameObject* object = Box("Bare", nullptr, {0, 0, 300, 200});
    GameObject* content = GameObject::Create("Content", object);
    auto* bare = object->AddComponent<UIListVertical>();
    bare->ContentWindow = &RectTransform::Of(*content);
    bare->SlotObject = SlotTemplate;
    bare->Set(0, -50, 100, 100, 1, Numbers(20));
    ScrollTo(bare, 0, 130);
    // FindScrollRect finds nothing on the object, so MoveToItem returns before touching the
    // content.
    bare->MoveToItem(10);
    EXPECT_FLOAT_EQ(content->Transform().LocalPosition().y, 130.0f);

    // The base form steps over the pool's columns; an empty pool has none.
    class BaseList : public UIListBase
    {
    };
    auto* base = MakeList<BaseList>({300, 200});
    // BaseList inherits the empty InitSlot, so no items are built even though there are ten data
    // items.
    base->Set(0, 0, 100, 100, 1, Numbers(10));
    ScrollTo(base, -40, 0);
    base->MoveToItem(3);
    EXPECT_FLOAT_EQ(base->ContentWindow->Transform().LocalPosition().x, -40.0f);
}

TEST_F(UIListTest, GridListRedrawsSameLengthDataInPlace)
{
    GameObject* object = Box("Grid", nullptr, {0, 0, 400, 300});
    auto* scroll = object->AddComponent<engine::ui::ScrollRect>();
    // Switched off before the grid list is added, because AwakeImpl reads the axes. With both on,
    // the type would be Both and ScrollLock would change nothing.
    scroll->SetHorizontal(false);
    GameObject* content = GameObject::Create("Content", object);
    content->AddComponent<engine::ui::GridLayoutGroup>();
    auto* grid = object->AddComponent<UIListGridLayout>();
    grid->ContentWindow = &RectTransform::Of(*content);
    grid->SlotObject = SlotTemplate;
    grid->NotScrollMaxCount = 4;
    EXPECT_EQ(grid->GetScrollType(), UIListGridLayout::ScrollType::Vertical);

    grid->CreateList(Numbers(5));
    ASSERT_EQ(grid->Pool().size(), 5u);
    // Five items against a maximum of four switch scrolling on.
    EXPECT_TRUE(scroll->Vertical());
    const UIListItemBase* first = grid->Pool()[0].Get();
    // Again five payloads, with other values, so CreateList takes the in-place branch and the
    // first item must be the same object.
    grid->CreateList({engine::Payload(7), 8, 9, 10, 11});
    EXPECT_EQ(grid->Pool()[0].Get(), first);
    // The index is the position in the list, not the payload's value, which is 11 here.
    EXPECT_EQ(grid->Pool()[4]->Index(), 4);

    // A different count forces a rebuild, and three items fit, so scrolling is locked again.
    grid->CreateList(Numbers(3));
    RunFrames(1);
    EXPECT_EQ(grid->Pool().size(), 3u);
    EXPECT_FALSE(scroll->Vertical());

    // The count argument is ignored; only the constraint kind reaches the grid.
    grid->ScrollSetting(0, UIListGridLayout::ConstraintType::FixedColumnCount);
    EXPECT_EQ(content->GetComponent<engine::ui::GridLayoutGroup>()->Constraint(),
              engine::ui::GridConstraint::FixedColumnCount);
}

TEST_F(UIListTest, LayoutsThatWouldDivideByZeroStayUsable)
{
    // No items per line: every placement divides by it. It counts as one, with a warning.
    auto* list = MakeList<UIListVertical>({300, 400});
    list->Reset();
    list->Set(0, -50, 100, 100, 0, Numbers(30));
    EXPECT_EQ(log.Count("items per line", engine::LogType::Warning), 1u);
    // Counted as one per row: 1 × (4 + 6) = 10.
    EXPECT_EQ(list->PoolSize(), 10);
    // Item 2 is in row 2: −50 − 2 × 100.
    EXPECT_FLOAT_EQ(list->Pool()[2]->Transform().LocalPosition().y, -250.0f);

    // No row step: the pool is bounded by the data, and scrolling recycles nothing.
    auto* flat = MakeList<UIListVertical>({300, 400});
    flat->Reset();
    flat->Set(0, 0, 100, 0, 1, Numbers(30));
    // 400 / 0 is infinite, Trunc caps it at the largest int, and the pool becomes the smaller of
    // that limit and the 30 data items.
    EXPECT_EQ(flat->PoolSize(), 30);
    // Update requires a positive step before it divides by it, so even a large scroll draws
    // nothing.
    ScrollTo(flat, 0, 500);
    const int draws = CountingItem::draws;
    RunFrames(2);
    EXPECT_EQ(CountingItem::draws, draws);
}

TEST_F(UIListTest, ItemFadeMakesVisibleGraphicsTransparentThenOpaque)
{
    auto* list = MakeList<UIListVertical>({300, 400});
    list->Reset();
    list->Set(0, -50, 100, 100, 1, Numbers(2));
    UIListItemBase* item = list->Pool()[0].Get();
    auto* icon = item->GameObject().Find("Icon")->GetComponent<engine::ui::Image>();
    auto* label = item->GameObject().Find("Label")->GetComponent<engine::ui::Text>();
    // A start at half alpha shows that Show fades to full opacity and doesn't bring back the
    // earlier value.
    icon->SetAlpha(0.5f);
    GameObject* hidden = GameObject::Create("Hidden", &item->GameObject());
    auto* hiddenImage = hidden->AddComponent<engine::ui::Image>();
    // Inactive before ReadyShow, so its image is not collected and keeps alpha 1.
    hidden->SetActive(false);

    list->ReadyShow();
    EXPECT_FLOAT_EQ(icon->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(label->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(hiddenImage->Alpha(), 1.0f);
    list->Show();
    // Enough frames for the 0.2 second fade to finish, so the final alpha can be compared exactly.
    RunFrames(20);
    EXPECT_FLOAT_EQ(icon->Alpha(), 1.0f); // half transparent before, opaque after
    EXPECT_FLOAT_EQ(label->Alpha(), 1.0f);
    // Uses the graphics collected by the earlier ReadyShow; no second call is needed.
    list->Hide();
    RunFrames(20);
    EXPECT_FLOAT_EQ(icon->Alpha(), 0.0f);
}

// Writes both callbacks into one list, so a test can check their order as well as their arguments.
class ProbeScrollBar : public UIScrollBarBase
{
public:
    std::vector<std::string> steps;

protected:
    void OnClickAudio() override { steps.push_back("sound"); }
    void OnValueChangeImpl(float value) override { steps.push_back(std::to_string(value)); }
};

TEST_F(UIListTest, ScrollBarBaseHearsItsScrollbarOrLogsOnce)
{
    ui_testing::GameLogRecorder gameLog;
    GameObject* bare = GameObject::Create("NoBar");
    // Adding the component without a scrollbar on the object is enough to log the error.
    bare->AddComponent<ProbeScrollBar>();
    EXPECT_EQ(gameLog.Count("UIScrollBarBase:NoBar"), 1u);

    GameObject* withBar = GameObject::Create("Bar");
    // Added before the probe, so the scrollbar is already there when the probe is created.
    auto* bar = withBar->AddComponent<engine::ui::Scrollbar>();
    auto* probe = withBar->AddComponent<ProbeScrollBar>();
    bar->SetValue(0.5f);
    // The sound comes before the value, and a single change gives exactly one call of each. The
    // expected text is formatted with the same to_string call as the recorded one.
    EXPECT_EQ(probe->steps, (std::vector<std::string>{"sound", std::to_string(0.5f)}));
}

} // namespace
