// The picture viewer: browsing with wrap-around, the pinch zoom between the fitted scale and
// its cap, the drag after a hold with its clamps, and the tap on the side controls — touches
// and the pointer fed through the engine's input.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "model/testing/ModelTables.h"
#include "story/StoryScreenTemplates.h"
#include "story/UIECGViewer.h"
#include "tables/Table_Album.h"
#include "tables/Table_Manager.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

class ECGViewerTest : public ui_testing::UIFrameworkTest
{
protected:
    ECGViewerTest()
    {
        tables.Set<Table_Album>("id,resource_name,open_condition,string_name,string_lock\n"
                                "1,pic_1,0,n1,l1\n2,pic_2,0,n2,l2\n3,pic_3,0,n3,l3\n");
        tables.Load();
        RegisterStoryScreenTemplates();
        screen = engine::Templates::Instantiate("UI/UIECGViewer", canvasObject);
        viewer = screen->GetComponent<UIECGViewer>();
    }

    void Enter(std::vector<int> ids, int index)
    {
        auto info = std::make_shared<UIECGViewer::ECGInfo>();
        for (int id : ids)
            info->ListECG.push_back({Table_Manager::Instance().GetData<Table_Album>(id), false});
        info->Index = index;
        Record({})->SendMessage(MessageID::Event_ECGViewer_Enter, engine::Payload(info));
        RunFrames(2);
    }
    int ShownId() const
    {
        return viewer->Info().ListECG[static_cast<size_t>(viewer->Info().Index)].TableAlbum->id;
    }
    bool SideShown() const { return viewer->SideUI->ActiveSelf(); }
    /// Two fingers `from` pixels apart, then spread (or pinched) to `to` in steps of ten
    /// pixels, the first finger mirrored as the pointer as the backend does.
    void Pinch(float from, float to)
    {
        const engine::Vector2 a{400, 360};
        engine::Input::PushTouchDown(1, a);
        engine::Input::PushPointerDown(a);
        engine::Input::PushTouchDown(2, {a.x + from - 10, 360});
        RunFrames(1);
        // The first move starts the zoom at `from`.
        engine::Input::PushTouchMove(2, {a.x + from, 360});
        RunFrames(1);
        const float step = to > from ? 10.0f : -10.0f;
        for (float d = from + step; step > 0 ? d <= to : d >= to; d += step)
        {
            engine::Input::PushTouchMove(2, {a.x + d, 360});
            RunFrames(1);
        }
    }
    void Lift()
    {
        engine::Input::PushTouchUp(2, {0, 0});
        engine::Input::PushTouchUp(1, {400, 360});
        engine::Input::PushPointerUp({400, 360});
        RunFrames(1);
    }

    model_testing::FixtureTables tables;
    engine::GameObject* screen = nullptr;
    UIECGViewer* viewer = nullptr;
};

TEST_F(ECGViewerTest, NextAndPreviousWrapAroundTheList)
{
    struct Case
    {
        const char* name;
        std::vector<int> ids;
        int start;
        std::vector<bool> next; // true next, false previous
        std::vector<int> shown; // after each press
    };
    const std::vector<Case> cases = {
        {"next past the last", {1, 2, 3}, 2, {true, true}, {1, 2}},
        {"previous before the first", {1, 2, 3}, 0, {false, false}, {3, 2}},
        {"one picture shows itself", {2}, 0, {true, false}, {2, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Enter(c.ids, c.start);
        for (size_t i = 0; i < c.next.size(); ++i)
        {
            c.next[i] ? viewer->OnClickNext() : viewer->OnClickPre();
            EXPECT_EQ(ShownId(), c.shown[i]);
            EXPECT_EQ(viewer->Image_ECG->Transform().LocalPosition(), (engine::Vector3{1, 1, 1}));
        }
    }
    EXPECT_TRUE(engine::Input::MultiTouchEnabled()) << "the viewer turns multi-touch on";
    engine::GameObject::Destroy(screen);
    RunFrames(1);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled()) << "and off again when it goes";
}

TEST_F(ECGViewerTest, ThePinchAimsBetweenTheFittedScaleAndItsCap)
{
    struct Case
    {
        const char* name;
        float from, to;
        float aim; // over a fitted scale of 1
    };
    const std::vector<Case> cases = {
        {"a spread of 300 to 340 raises the aim by the squared distance", 300, 340,
         1.0f + (115600 - 90000) * 0.00001f},
        {"300 to 400 would add 0.7, capped at 1.4", 300, 400, 1.4f},
        {"a pinch stays at the fitted scale", 300, 200, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Enter({1, 2}, 0);
        ASSERT_FLOAT_EQ(viewer->OriScale().x, 1.0f);
        Pinch(c.from, c.to);
        EXPECT_TRUE(viewer->IsZoomInMode());
        EXPECT_NEAR(viewer->CurScale(), c.aim, 1e-4f);
        const float scale = viewer->Image_ECG->Transform().LocalScale().x;
        EXPECT_GE(scale, 1.0f - 1e-6f);
        EXPECT_LE(scale, c.aim + 1e-6f) << "the picture eases towards the aim";
        Lift();
        RunFrames(1);
        EXPECT_FALSE(viewer->IsZoomInMode());
    }
}

TEST_F(ECGViewerTest, AShortTapTogglesTheSideControlsButAHoldDragsWithinTheClamps)
{
    Enter({1}, 0);
    const engine::Vector2 centre{640, 360};
    // Held for 0.06 s: no drag, and the tap hides the controls, the next one shows them.
    for (bool shownAfter : {false, true})
    {
        engine::Input::PushPointerDown(centre);
        RunFrames(3, 0.02);
        EXPECT_FALSE(viewer->IsMoveMode());
        engine::Input::PushPointerUp(centre);
        RunFrames(1, 0.02);
        EXPECT_EQ(SideShown(), shownAfter);
        RunFrames(20, 0.05); // past the button's repeat guard
    }
    // Held for 0.1 s: the drag starts; a long way right and up stops at the clamps.
    engine::Input::PushPointerDown(centre);
    RunFrames(8, 0.02);
    ASSERT_TRUE(viewer->IsMoveMode());
    for (int i = 1; i <= 20; ++i)
    {
        engine::Input::PushPointerMove(
            {centre.x + 60.0f * static_cast<float>(i), centre.y + 40.0f * static_cast<float>(i)});
        RunFrames(1, 0.02);
    }
    EXPECT_FLOAT_EQ(viewer->PictureWorldPosition().x, UIECGViewer::ClampX);
    EXPECT_FLOAT_EQ(viewer->PictureWorldPosition().y, UIECGViewer::ClampY);
    // Back the other way: the picture follows at once, not from beyond the clamp.
    engine::Input::PushPointerMove({centre.x + 1200.0f - 100.0f, centre.y + 800.0f});
    RunFrames(1, 0.02);
    EXPECT_NEAR(viewer->PictureWorldPosition().x, UIECGViewer::ClampX - 1.0f, 1e-4f);
    // A tap while dragging leaves the controls alone.
    viewer->OnClickECG();
    EXPECT_TRUE(SideShown());
    engine::Input::PushPointerUp({centre.x + 1100.0f, centre.y + 800.0f});
    RunFrames(2, 0.02);
    EXPECT_FALSE(viewer->IsMoveMode());
}

TEST_F(ECGViewerTest, ATapWhileZoomingLeavesTheSideControlsAlone)
{
    Enter({1}, 0);
    Pinch(300, 320);
    ASSERT_TRUE(viewer->IsZoomInMode());
    viewer->OnClickECG();
    EXPECT_TRUE(SideShown());
}

} // namespace
