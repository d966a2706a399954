/*
 * Drives EventTrigger with simulated pointer input and checks which events its listeners hear and
 * in what order. A test registers listeners that append a word to a shared log, queues presses,
 * moves and releases through Input, then runs frames that deliver them and advance the hold time.
 * One comparison of the log thus checks both the events and their sequence. Some tests add a
 * scroll view that competes for drags, or lock the input before or during a press.
 */
#include "engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::ui
{
namespace
{

class TriggerTest : public testing::UiTest
{
protected:
    TriggerTest()
    {
        object = Box("Unit", nullptr, {0, 0, 100, 100});
        // The Image is the graphic that raycasts stop on; without it the pointer would find
        // nothing to hit on this object.
        object->AddComponent<Image>();
        trigger = object->AddComponent<EventTrigger>();
    }
    void Listen(EventTriggerType type, const char* name)
    {
        trigger->AddListener(type, [this, name](const PointerEvent&) { log += name; log += " "; });
    }

    // A 200 by 200 scroll view over a content twice as high; the trigger's object is taken
    // out of the canvas, for the test to put where it wants.
    ScrollRect* ScrollView(GameObject*& content)
    {
        object->SetParent(nullptr);
        GameObject* view = Box("View", nullptr, {0, 0, 200, 200});
        view->AddComponent<Image>();
        auto* scroll = view->AddComponent<ScrollRect>();
        content = Box("Content", view, {0, 0, 200, 400});
        scroll->SetContent(&RectTransform::Of(*content));
        return scroll;
    }

    GameObject* object = nullptr;
    EventTrigger* trigger = nullptr;
    std::string log;
};

TEST_F(TriggerTest, RaisesPressReleaseAndClickInOrder)
{
    Listen(EventTriggerType::PointerDown, "down");
    Listen(EventTriggerType::PointerUp, "up");
    Listen(EventTriggerType::PointerClick, "click");
    Input::PushClick({50, 50});
    RunFrames(1);
    EXPECT_EQ(log, "down up click ");
}

TEST_F(TriggerTest, HoldFiresOnceAfterTheHoldTimeInRealTime)
{
    Listen(EventTriggerType::PointerHold, "hold");
    trigger->SetHoldTime(0.5f);
    Time::SetTimeScale(0.0f); // paused game: a hold still counts
    Input::PushPointerDown({50, 50});
    // Five frames of 0.09 s make 0.45 s, short of the hold time; the sixth reaches 0.54 s.
    RunFrames(5, 0.09);
    EXPECT_EQ(log, "");
    RunFrames(1, 0.09);
    EXPECT_EQ(log, "hold ");
    RunFrames(10, 0.09);
    EXPECT_EQ(log, "hold ");
    Input::PushPointerUp({50, 50});
    RunFrames(1);

    // Released before the time: no hold.
    Input::PushPointerDown({50, 50});
    // The pointer is down for 0.27 s, then 0.9 s pass after the release: a count that went on
    // would log a second hold.
    RunFrames(3, 0.09);
    Input::PushPointerUp({50, 50});
    RunFrames(10, 0.09);
    EXPECT_EQ(log, "hold ");
}

TEST_F(TriggerTest, DragsGoToTheTriggerOnlyWhenItListens)
{
    // Under a scroll view: without drag listeners the view takes the drag.
    GameObject* content = nullptr;
    ScrollRect* scroll = ScrollView(content);
    scroll->SetMovementType(MovementType::Clamped);
    scroll->SetInertia(false);
    object->SetParent(content);
    auto drag = [&] {
        Input::PushPointerDown({50, 60});
        Input::PushPointerMove({50, 30});
        Input::PushPointerMove({50, 20});
        Input::PushPointerUp({50, 20});
        RunFrames(1);
    };
    const float start = content->Transform().LocalPosition().y;
    drag();
    EXPECT_EQ(log, "");
    // The pointer travels 40 pixels but the content follows just the last 10: the 30 pixel move
    // that starts the drag does not scroll it.
    EXPECT_FLOAT_EQ(content->Transform().LocalPosition().y, start - 10.0f);
    Listen(EventTriggerType::BeginDrag, "begin");
    Listen(EventTriggerType::Drag, "drag");
    Listen(EventTriggerType::EndDrag, "end");
    const float before = content->Transform().LocalPosition().y;
    drag();
    // The first move raises both begin and drag, the second one more drag.
    EXPECT_EQ(log, "begin drag drag end ");
    EXPECT_FLOAT_EQ(content->Transform().LocalPosition().y, before);
}


TEST_F(TriggerTest, ALockGatesNewPressesOnlyAndEveryPressHearsItsEnd)
{
    Listen(EventTriggerType::PointerDown, "down");
    Listen(EventTriggerType::PointerUp, "up");
    Listen(EventTriggerType::PointerClick, "click");
    Listen(EventTriggerType::BeginDrag, "begin");
    Listen(EventTriggerType::Drag, "drag");
    Listen(EventTriggerType::EndDrag, "end");
    struct Case
    {
        const char* name;
        int lockAfter;      // events pushed before the lock: 0 locks before the press
        bool drags;         // the pointer moves past the drag threshold
        const char* heard;
    };
    // A lockAfter of 9 lies beyond the longest list of four steps, so it never locks. With 2 the
    // lock falls between the two moves, and the second drag, the up and the end still arrive. With
    // 1 and no drags the release is heard but makes no click.
    const Case cases[] = {
        {"locked before the press", 0, false, ""},
        {"locked before a drag", 0, true, ""},
        {"locked during the press", 1, false, "down up "},
        {"locked during the drag", 2, true, "down begin drag drag up end "},
        {"not locked", 9, true, "down begin drag drag up end "},
        {"click not locked", 9, false, "down up click "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        log.clear();
        std::vector<std::function<void()>> steps = {[] { Input::PushPointerDown({50, 50}); }};
        if (c.drags)
        {
            steps.push_back([] { Input::PushPointerMove({50, 70}); });
            steps.push_back([] { Input::PushPointerMove({50, 80}); });
        }
        steps.push_back([] { Input::PushPointerUp({50, 80}); });
        for (size_t i = 0; i < steps.size(); ++i)
        {
            if (static_cast<int>(i) == c.lockAfter)
                Input::SetLocked(true);
            steps[i]();
            // Running a frame per step has the event handled under the lock state of that moment;
            // pushed together, the whole press would meet a single state.
            RunFrames(1);
        }
        Input::SetLocked(false);
        EXPECT_EQ(log, c.heard);
        EXPECT_FALSE(Input::PointerHeld());
    }
}

TEST_F(TriggerTest, AHoldDoesNotCountWhileInputIsLocked)
{
    Listen(EventTriggerType::PointerHold, "hold");
    trigger->SetHoldTime(0.5f);
    Input::PushPointerDown({50, 50});
    RunFrames(3, 0.1);
    // 0.3 s have counted so far. The locked second adds nothing and resets nothing: two more
    // frames complete 0.5 s, where a fresh count would stand at 0.2 s.
    Input::SetLocked(true);
    RunFrames(10, 0.1);
    EXPECT_EQ(log, "");
    Input::SetLocked(false);
    RunFrames(2, 0.1);
    EXPECT_EQ(log, "hold ");
    Input::PushPointerUp({50, 50});
    RunFrames(1);
}

TEST_F(TriggerTest, AScrollViewDraggedWhenALockComesStopsDraggingOnRelease)
{
    GameObject* content = nullptr;
    ScrollRect* scroll = ScrollView(content);
    Input::PushPointerDown({50, 60});
    Input::PushPointerMove({50, 30});
    RunFrames(1);
    ASSERT_TRUE(scroll->IsDragging());
    // The drag is under way when the lock comes; the view must still hear the release, or it would
    // keep dragging with no pointer down.
    Input::SetLocked(true);
    Input::PushPointerMove({50, 20});
    Input::PushPointerUp({50, 20});
    RunFrames(1);
    EXPECT_FALSE(scroll->IsDragging());
    Input::SetLocked(false);
}

} // namespace
} // namespace engine::ui
