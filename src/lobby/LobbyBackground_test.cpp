// The lobby wallpapers and their parts on the controlled local clock: which wallpaper the
// controller makes and when it shows it, the periods of the two kinds, the animated change
// when the hour comes, and the sprite, cat, cloud, sun-and-moon and flicker parts.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "lobby/LobbyBackgroundController.h"
#include "lobby/LobbyBackgroundObjectCat.h"
#include "lobby/LobbyBackgroundObjectCloud.h"
#include "lobby/LobbyBackgroundObjectSprite.h"
#include "lobby/LobbyBackgroundObjectSunMoon.h"
#include "lobby/LobbyBackground_01.h"
#include "lobby/LobbyBackground_02.h"
#include "lobby/LobbyBackground_Base.h"
#include "lobby/RandomFadeInOut.h"
#include "model/testing/ModelTables.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Background_img_info.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;
using Day = Type_LobbyDay;

// Gives each test a clock it can set, a small wallpaper table and templates built in code, so the
// wallpapers run through their real start and update without any assets.
class LobbyBackgroundTest : public ui_testing::UIFrameworkTest
{
protected:
    LobbyBackgroundTest()
    {
        // Saved values live in memory, so a test starts without a stored wallpaper choice.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        // With no offset the local hour equals the hour given to SetClock. The clock function
        // reads the member at each call, so a test can move time while a wallpaper is running.
        engine::Time::SetLocalOffset(0s);
        engine::Time::SetUtcClock([this] { return now; });
        SetClock(12, 0);
        // The rows are out of order on purpose of the lookup: index 1 is the second row, so
        // picking by position would give Town instead of Meadow. Row 3 names a template that is
        // not registered below.
        tables.Set<Table_Background_img_info>("index,name,resource\n2,n2,Town\n1,n1,Meadow\n3,n3,Missing\n");
        tables.Load();
        const std::string folder = "LobbyBackgrounds/";
        engine::Templates::Register(folder + "LobbyBackground_01", [](engine::GameObject& root) { Five(root); });
        engine::Templates::Register(folder + "Meadow", [](engine::GameObject& root) { Five(root); });
        engine::Templates::Register(folder + "Town", [](engine::GameObject& root) { Two(root); });
    }

    // The date is fixed, since the periods depend on the hour alone.
    void SetClock(int hour, int minute)
    {
        now = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(hour) +
              std::chrono::minutes(minute);
    }

    /// A five-period wallpaper with one marker object in its night list and its change list.
    static void Five(engine::GameObject& root)
    {
        // Created first so that it is child 0 of the root, the one the wallpaper takes as its
        // drawn tree. The markers go under it.
        engine::GameObject* background = engine::GameObject::Create("Background", &root);
        auto* wallpaper = root.AddComponent<LobbyBackground_01>();
        // The other lists stay empty, and switching an empty list does nothing.
        wallpaper->Night = {engine::GameObject::Create("NightStars", background)};
        wallpaper->EveningToNight = {engine::GameObject::Create("StarsRising", background)};
    }

    /// A two-period wallpaper (6 and 18) with a sprite part and its four marker lists.
    static void Two(engine::GameObject& root)
    {
        engine::GameObject* background = engine::GameObject::Create("Background", &root);
        engine::GameObject* sky = engine::GameObject::Create("Sky", background);
        engine::GameObject::Create("R1", sky)->AddComponent<engine::SpriteRenderer>();
        engine::GameObject::Create("R2", sky)->AddComponent<engine::SpriteRenderer>();
        // Names are indexed by period in the order Dawn, Morning, Afternoon, Evening, Night, so
        // the two used here sit at 2 and 4.
        sky->AddComponent<LobbyBackgroundObjectSprite>()->ImageNameList = {"", "", "day", "", "night"};
        auto* wallpaper = root.AddComponent<LobbyBackground_02>();
        // Written out although they match the defaults, because the expected hours in the tests
        // depend on them.
        wallpaper->AfternoonTime = 6;
        wallpaper->NightTime = 18;
        // Each pair holds a pointer to a member list, so the assignment in the loop fills the
        // wallpaper itself. The names are the paths that Active looks up later.
        for (auto [list, name] : {std::pair{&wallpaper->Afternoon, "AfternoonList"}, {&wallpaper->Night, "NightList"},
                                  {&wallpaper->EveningToNight, "IntoNight"},
                                  {&wallpaper->MorningToAfternoon, "IntoAfternoon"},
                                  {&wallpaper->FromAfternoon, "OutOfAfternoon"}, {&wallpaper->FromNight, "OutOfNight"}})
            *list = {engine::GameObject::Create(name, background)};
    }

    LobbyBackgroundController* MakeController()
    {
        auto* controller = engine::GameObject::Create("LobbyBackground")->AddComponent<LobbyBackgroundController>();
        // One frame lets the controller start before a test sends it messages.
        RunFrames(1);
        return controller;
    }

    /// The controller's wallpaper after the lobby has shown (created, and shown a frame later).
    LobbyBackground_Base* ShowLobby(LobbyBackgroundController& controller)
    {
        MessageManager::SendMessage(M::Event_UI_Show, std::string("UILobby_01"));
        RunFrames(3);
        return controller.CurrentWallpaper();
    }

    // A path that does not exist also gives false, so an expectation of false cannot tell a hidden
    // object from a misspelt name. ActiveSelf is the object's own flag and ignores whether a
    // parent is off.
    static bool Active(const engine::GameObject& root, const char* path)
    {
        const engine::GameObject* o = root.Find(path);
        return o != nullptr && o->ActiveSelf();
    }

    // Read by the clock function through the fixture, so assigning it changes the time at once.
    std::chrono::system_clock::time_point now;
    model_testing::FixtureTables tables;
};

TEST_F(LobbyBackgroundTest, MakesTheStoredWallpaperOrFallsBackToTheFirst)
{
    struct Case
    {
        int stored;           // key 18; 0 leaves it unset
        const char* template_; // the wallpaper made
    } cases[] = {
        {0, "Meadow"},             // a fresh install: the row whose index is 1
        {2, "Town"},
        {9, "LobbyBackground_01"}, // no such row
        {3, "LobbyBackground_01"}, // a row whose template is missing
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // The stored value outlives a case, so the unset case has to stay first in the table.
        if (c.stored != 0)
            SaveManager::SetInt(SaveManager::Key::Lobby_Image, c.stored);
        auto* controller = MakeController();
        // Stops the test before the pointers below are followed if no wallpaper was made.
        ASSERT_NE(ShowLobby(*controller), nullptr);
        EXPECT_EQ(controller->CurrentBackground()->Name(), c.template_);
        EXPECT_TRUE(controller->CurrentWallpaper()->Background()->ActiveSelf());
        // The old controller has to be gone before the next case, or it would still be there when
        // the lobby message is sent again. The frame lets the removal take effect.
        engine::GameObject::Destroy(&controller->GameObject());
        RunFrames(1);
    }
}

TEST_F(LobbyBackgroundTest, HidesBehindContentScreensAndRebuildsOnEveryChoice)
{
    auto* controller = MakeController();
    ShowLobby(*controller);
    // Kept to tell later whether the same object came back or a new one was built.
    engine::GameObject* first = controller->CurrentBackground();
    ASSERT_NE(first, nullptr);

    // "UIStage" is not on the list: hidden one frame after it has shown.
    MessageManager::SendMessage(M::Event_UI_Show, std::string("UIStage"));
    RunFrames(1);
    MessageManager::SendMessage(M::Event_UI_Showed, std::string("UIStage"));
    RunFrames(1);
    EXPECT_FALSE(first->ActiveSelf());
    // Back to the lobby: shown at once, the same wallpaper.
    MessageManager::SendMessage(M::Event_UI_Show, std::string("UILobby_01"));
    RunFrames(1);
    EXPECT_TRUE(first->ActiveSelf());
    // The same pointer shows that the wallpaper was merely switched off and on, so its state
    // survived the visit to the other screen.
    EXPECT_EQ(controller->CurrentBackground(), first);
    // The item popup keeps it.
    MessageManager::SendMessage(M::Event_UI_Showed, std::string("UIItemInfo"));
    RunFrames(1);
    EXPECT_TRUE(first->ActiveSelf());

    // Choosing the same wallpaper again makes a new one.
    engine::Ref<engine::GameObject> old = first;
    MessageManager::SendMessage(M::Event_LobbyChange_ChangeBackground);
    RunFrames(3);
    // The reference turns false once its object is destroyed. The raw pointer from above could not
    // show this and must not be used from here on.
    EXPECT_FALSE(old);
    ASSERT_NE(controller->CurrentWallpaper(), nullptr);
    // The name is the same as before, so it is the dead reference that proves the rebuild.
    EXPECT_EQ(controller->CurrentBackground()->Name(), "Meadow");
    EXPECT_TRUE(controller->CurrentWallpaper()->Background()->ActiveSelf());
}

TEST_F(LobbyBackgroundTest, TwoPeriodWallpaperShowsNightUntilItsAfternoonHour)
{
    SaveManager::SetInt(SaveManager::Key::Lobby_Image, 2);
    // Covers the last minute before and the first minute of both begin hours, plus midnight, where
    // the night belongs to the evening before.
    struct Case
    {
        int hour, minute;
        Day day;
        int nextHour; // the first hour of the period after it
    } cases[] = {
        {5, 59, Day::Night, 6},
        {6, 0, Day::Afternoon, 18},
        {17, 59, Day::Afternoon, 18},
        {18, 0, Day::Night, 6},
        {0, 0, Day::Night, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        // Set before the controller exists, because the wallpaper picks its first period from the
        // clock when it starts.
        SetClock(c.hour, c.minute);
        auto* controller = MakeController();
        LobbyBackground_Base* wallpaper = ShowLobby(*controller);
        ASSERT_NE(wallpaper, nullptr);
        EXPECT_EQ(wallpaper->LastDayType(), c.day);
        // From 18:00 the next change is at 6, so the expected hour wraps past midnight.
        EXPECT_EQ(wallpaper->CheckNextHour(), c.nextHour);
        const engine::GameObject& root = wallpaper->GameObject();
        // Exactly one of the two lists is on in each case; checking both catches a list left on
        // from start-up.
        EXPECT_EQ(Active(root, "Background/NightList"), c.day == Day::Night);
        EXPECT_EQ(Active(root, "Background/AfternoonList"), c.day == Day::Afternoon);
        engine::GameObject::Destroy(&controller->GameObject());
        RunFrames(1);
    }
}

TEST_F(LobbyBackgroundTest, AnimatesIntoTheNextPeriodWhenItsHourComesWhileShown)
{
    SaveManager::SetInt(SaveManager::Key::Lobby_Image, 2);
    // One minute before the change, so the wallpaper starts in the afternoon with 18 as its next
    // hour.
    SetClock(17, 59);
    auto* controller = MakeController();
    LobbyBackground_Base* wallpaper = ShowLobby(*controller);
    ASSERT_NE(wallpaper, nullptr);
    const engine::GameObject& root = wallpaper->GameObject();
    ASSERT_EQ(wallpaper->LastDayType(), Day::Afternoon);
    auto* sky = root.Find("Background/Sky")->GetComponent<LobbyBackgroundObjectSprite>();

    // Before the hour nothing changes, however long the lobby stays open.
    RunFrames(200, 1.0 / 3.0);
    // 200 frames of a third of a second make about 67 seconds, so the clock has been looked at and
    // gave 17, which is not the awaited 18.
    EXPECT_EQ(wallpaper->LastDayType(), Day::Afternoon);

    SetClock(18, 0);
    // 185 frames make about 62 seconds, more than one interval, so at least one look falls after
    // the clock was moved.
    RunFrames(185, 1.0 / 3.0); // a little over a real minute
    EXPECT_EQ(wallpaper->LastDayType(), Day::Night);
    // An immediate SetDay would also reach Night, so the last period alone does not prove that the
    // change was animated.
    EXPECT_EQ(sky->_changeDay, Day::Night) << "the parts were told of an animated change";
    EXPECT_EQ(wallpaper->CheckNextHour(), 6);
    // Within the change's second the transition lists show, the night list only after it.
    const bool duringChange = Active(root, "Background/IntoNight") && Active(root, "Background/OutOfAfternoon");
    // Four frames make about 1.3 seconds, longer than the ChangeDuration of 1, so the delayed
    // ShowDayObjects has run by the end.
    RunFrames(4, 1.0 / 3.0);
    // Time left over from the first minute carries into the second run, so the look may come well
    // before its last frame and the change may already be over. Either state is accepted.
    EXPECT_TRUE(duringChange || Active(root, "Background/NightList"));
    EXPECT_TRUE(Active(root, "Background/NightList"));
    // The transition list went on with the change and is cleared by the delayed step, whereas the
    // afternoon list went off as the change began.
    EXPECT_FALSE(Active(root, "Background/IntoNight"));
    EXPECT_FALSE(Active(root, "Background/AfternoonList"));
}

TEST_F(LobbyBackgroundTest, FivePeriodWallpaperShowsAfternoonBeforeDawn)
{
    // Nothing is stored, so the wallpaper is Meadow, a five-period one. Its earliest entry begins
    // at 4, so at 2 the lookup finds no period and the base class falls back to Afternoon.
    SetClock(2, 0); // DawnTime is 4
    auto* controller = MakeController();
    LobbyBackground_Base* wallpaper = ShowLobby(*controller);
    ASSERT_NE(wallpaper, nullptr);
    EXPECT_EQ(wallpaper->LastDayType(), Day::Afternoon);
}

// ---- parts ----

class LobbyBackgroundPartsTest : public LobbyBackgroundTest
{
protected:
    // Builds a part with its two renderer children in place before the component is added, outside
    // any wallpaper, so a test calls Set, SetDay and ChangeDay itself.
    template <class T>
    T* Picture(const char* name)
    {
        engine::GameObject* o = engine::GameObject::Create(name);
        engine::GameObject::Create("R1", o)->AddComponent<engine::SpriteRenderer>();
        engine::GameObject::Create("R2", o)->AddComponent<engine::SpriteRenderer>();
        return o->AddComponent<T>();
    }
};

TEST_F(LobbyBackgroundPartsTest, AnEmptySpriteNameShowsNothingWithoutAnAtlas)
{
    auto* sprite = Picture<LobbyBackgroundObjectSprite>("Sky");
    // Just the third name, the one for Afternoon, is empty; the others are filled so that reading
    // a wrong index would show.
    sprite->ImageNameList = {"a", "b", "", "d", "e"};
    sprite->Set(nullptr, ""); // no atlas
    sprite->SetDay(Day::Afternoon);
    // Full transparency hides the first renderer, while the second is switched off as an object.
    EXPECT_EQ(sprite->Renderer1()->GetColor().a, 0.0f);
    EXPECT_TRUE(sprite->Renderer1()->Sprite().empty());
    EXPECT_FALSE(sprite->Renderer2()->GameObject().ActiveSelf());
    // Nothing logged under this name means that an empty entry counts as a choice to draw nothing
    // and not as a missing picture.
    EXPECT_EQ(log.Count("GetLobbyBackgroundImage"), 0u);
}

TEST_F(LobbyBackgroundPartsTest, CatDrawsAPoseAtEachApplicationAndKeepsItThroughAChange)
{
    auto* cat = Picture<LobbyBackgroundObjectCat>("Cat");
    cat->AfternoonImageNameList = {"a0", "a1", "a2"};
    cat->NightImageNameList = {"n0", "n1"}; // shorter: the last pose repeats
    bool seen[3] = {};
    // Poses are random, so the draw is repeated: with even odds, one of three poses stays unseen
    // in 200 draws with a chance of (2/3)^200, practically zero.
    for (int i = 0; i < 200; ++i)
    {
        cat->SetDay(Day::Afternoon);
        ASSERT_GE(cat->CurrentIndex(), 0);
        ASSERT_LT(cat->CurrentIndex(), 3);
        seen[cat->CurrentIndex()] = true;
        const int32_t pose = cat->CurrentIndex();
        // The change keeps the pose drawn by SetDay, so the cat does not switch to another pose
        // while it fades.
        cat->ChangeDay(Day::Night, 1.0f);
        EXPECT_EQ(cat->CurrentIndex(), pose);
        // Pose 2 has no night picture in the list of two, so it falls back to the last one, "n1";
        // poses 0 and 1 map directly.
        EXPECT_EQ(cat->ImageNameOf(Day::Night), pose < 2 ? "n" + std::to_string(pose) : std::string("n1"));
        // A period without a list of its own gives an empty name.
        EXPECT_EQ(cat->ImageNameOf(Day::Morning), "");
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST_F(LobbyBackgroundPartsTest, CloudsDriftLeftAndJumpBackToTheRightEdge)
{
    engine::GameObject* wallpaperObject = engine::GameObject::Create("Wallpaper");
    auto* wallpaper = wallpaperObject->AddComponent<LobbyBackground_02>();
    // One entry, read by the cloud through its Index when a period is applied.
    wallpaper->CloudDurationList = {2.0f};
    engine::GameObject* o = engine::GameObject::Create("Cloud", wallpaperObject);
    engine::GameObject* first = engine::GameObject::Create("C1", o);
    engine::GameObject* second = engine::GameObject::Create("C2", o);
    // One step from the left edge, while the second cloud is far from both edges, so a single
    // update shows the jump and the plain drift.
    first->Transform().SetLocalPosition({-13.9f, 1.0f, 0.0f});
    second->Transform().SetLocalPosition({5.0f, 2.0f, 0.0f});
    auto* cloud = o->AddComponent<LobbyBackgroundObjectCloud>();
    // Has to come before SetDay, which looks up the speed in the wallpaper given here.
    cloud->Set(wallpaper, "");
    cloud->SetDay(Day::Night);
    EXPECT_EQ(cloud->Duration(), 2.0f);
    // The value 2 acts as units per second, so 0.1 seconds moves a cloud by 0.2. The second goes
    // from 5.0 to 4.8; the first would reach -14.1, past the edge, and is put at exactly 14 with
    // its height kept.
    cloud->ManualUpdate(0.1f);
    EXPECT_EQ(first->Transform().LocalPosition(), (engine::Vector3{14.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(second->Transform().LocalPosition().x, 4.8f);
    // An index outside the wallpaper's list keeps the speed.
    cloud->Index = 3;
    cloud->SetDay(Day::Afternoon);
    EXPECT_EQ(cloud->Duration(), 2.0f);
}

TEST_F(LobbyBackgroundPartsTest, SunAndMoonTurnWithTheLocalClockAndStopInTheEvening)
{
    engine::GameObject* wheel = engine::GameObject::Create("SunMoon");
    auto* sunMoon = wheel->AddComponent<LobbyBackgroundObjectSunMoon>();
    sunMoon->Sun = engine::GameObject::Create("Sun", wheel);
    sunMoon->Moon = engine::GameObject::Create("Moon", wheel);
    // Each body shows while the wheel's angle lies between its Hide and Show values: the sun from
    // -270 to -90, the moon from -360 to -250.
    sunMoon->HideSun = -270.0f;
    sunMoon->ShowSun = -90.0f;
    sunMoon->HideMoon = -360.0f;
    sunMoon->ShowMoon = -250.0f;
    struct Case
    {
        int hour;
        Day day;
        float angle;
        bool sun, moon;
    } cases[] = {
        {6, Day::Morning, -90.0f, false, false},   // on the sun's threshold: not yet above
        {12, Day::Afternoon, -180.0f, true, false},
        {21, Day::Night, -315.0f, false, true},
        {21, Day::Evening, 466.0f, true, false},   // fixed, the sun shown whatever the angle
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.hour);
        // Comes before SetDay, which derives the angle from the current local time.
        SetClock(c.hour, 0);
        // The third case turns the moon on, so without this reset it could still be on when the
        // evening case expects it off.
        sunMoon->Moon->SetActive(false);
        sunMoon->SetDay(c.day);
        EXPECT_FLOAT_EQ(wheel->Transform().LocalRotation(), c.angle);
        EXPECT_EQ(sunMoon->Sun->ActiveSelf(), c.sun);
        EXPECT_EQ(sunMoon->Moon->ActiveSelf(), c.moon);
    }
}

TEST_F(LobbyBackgroundPartsTest, FlickerWithTheDefaultsFadesOverOneSecondWithoutPauses)
{
    engine::GameObject* o = engine::GameObject::Create("Stars");
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    auto* flicker = o->AddComponent<RandomFadeInOut>();
    // The first frame starts the flicker, which makes its first draw.
    RunFrames(1);
    // A copy, so the values stay available after the next draw replaces them.
    const RandomFadeInOut::Draw first = flicker->LastDraw();
    EXPECT_EQ(first.duration, 1.0f);
    EXPECT_EQ(first.delay, 0.0f);
    EXPECT_GE(first.value, 0.0f);
    EXPECT_LE(first.value, 1.0f);
    RunFrames(61); // one second and a frame: the first fade ended, the next began at once
    // The second fade has already begun and moved the alpha a little. Over one second at sixty
    // frames, even a full fade changes it by about 0.017 a frame, which the tolerance covers.
    EXPECT_NEAR(renderer->GetColor().a, first.value, 0.05f);
    const RandomFadeInOut::Draw second = flicker->LastDraw();
    EXPECT_EQ(second.duration, 1.0f);
    // Two random values practically never match, so a different one shows that a second draw took
    // place.
    EXPECT_NE(second.value, first.value);
}

} // namespace
