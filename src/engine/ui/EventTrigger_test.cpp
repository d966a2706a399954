#include "engine/ui/EventTrigger.h"

#include <gtest/gtest.h>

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
        object->AddComponent<Image>();
        trigger = object->AddComponent<EventTrigger>();
    }
    void Listen(EventTriggerType type, const char* name)
    {
        trigger->AddListener(type, [this, name](const PointerEvent&) { log += name; log += " "; });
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
    RunFrames(3, 0.09);
    Input::PushPointerUp({50, 50});
    RunFrames(10, 0.09);
    EXPECT_EQ(log, "hold ");
}

TEST_F(TriggerTest, DragsGoToTheTriggerOnlyWhenItListens)
{
    // Under a scroll view: without drag listeners the view takes the drag.
    object->SetParent(nullptr);
    GameObject* view = Box("View", nullptr, {0, 0, 200, 200});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = Box("Content", view, {0, 0, 200, 400});
    scroll->SetContent(&RectTransform::Of(*content));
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
    const float start = content->transform().LocalPosition().y;
    drag();
    EXPECT_EQ(log, "");
    EXPECT_FLOAT_EQ(content->transform().LocalPosition().y, start - 10.0f);
    Listen(EventTriggerType::BeginDrag, "begin");
    Listen(EventTriggerType::Drag, "drag");
    Listen(EventTriggerType::EndDrag, "end");
    const float before = content->transform().LocalPosition().y;
    drag();
    EXPECT_EQ(log, "begin drag drag end ");
    EXPECT_FLOAT_EQ(content->transform().LocalPosition().y, before);
}

} // namespace
} // namespace engine::ui
