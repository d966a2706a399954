// Press and hold: half a real second on one unit during the player's team turn opens its
// detail; the unit, its companions and its bar are lifted and put back when the screen hides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/testing/BattleTestSupport.h"
#include "battle/view/detail/BattleDetailInfoController.h"
#include "battle/view/detail/BattleDetailTemplates.h"
#include "battle/view/detail/FunnyRotation.h"
#include "battle/view/unit/BattleCharacterInfoBarController.h"
#include "battle/view/unit/BattleUnitHudInstaller.h"
#include "battle/view/unit/UIBattleCharacterInfoBar.h"
#include "core/Msg_DeliveryData.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "model/GameUtil_Rules.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;
using G = CharacterGroupID;
using engine::GameObject;
using engine::Vector3;

// One frame at 60 frames a second. Hold counts in these, so 0.4 s becomes 24 frames and 0.6 s
// becomes 36, on either side of the half second.
constexpr double Frame = 1.0 / 60.0;

// Starts each test with an ally at x = -2, a monster at x = 2 and the player's team turn running.
// The tests then press on screen points and read the result from the recorded messages and from
// the units' state.
class HoldTest : public BattleTest
{
protected:
    // The order matters: templates are registered before the HUD is installed, the detail
    // installer needs the bar controller that this returns, and each unit is placed before its
    // creation message goes out.
    HoldTest()
    {
        camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->SetMain(true);
        BattleUnitHudInstaller::RegisterTemplates();
        GameObject* view = GameObject::Create("BattleView");
        bars = BattleUnitHudInstaller::Install(view, GameObject::Create("InGameUI"));
        BattleDetailTemplates::Install(view, bars);
        detail = view->FindInChildren("BattleDetailInfoController")->GetComponent<BattleDetailInfoController>();

        heroine = Heroine(31, 1000); // with two companion figures
        Place(heroine, 1, 2, -2.0f);
        Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(heroine));
        monster = Monster();
        Place(monster, 0, 5, 2.0f);
        Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(monster));
        Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(G::Ally));
        // Recording starts after the set-up, so none of its messages count. Tests compare the
        // whole list of recorded IDs, so another ID added here changes what they expect.
        Record({ID::Call_UI_Push, ID::Call_UI_MessageAfterPush, ID::Event_BattleDetail_Hide});
        RunFrames(1);
    }

    /// The unit at its formation slot, then moved to `x` so that the two units lie apart.
    static void Place(BattleCharacter* unit, int32_t slotX, int32_t slotY, float x)
    {
        unit->SlotX = slotX;
        unit->SlotY = slotY;
        // This position differs on purpose from the one the slot gives. Tests of the put-back
        // expect the slot's position, so going back to the x set here would fail them.
        unit->Transform().SetLocalPosition({x, 0.0f, 0.0f});
    }
    // Aims 0.3 above the unit's origin, which lies inside a heroine's touch area (height 0 to 2).
    // It reads the current position, so it still hits a unit that has moved to its slot after an
    // earlier detail closed.
    engine::Vector2 ScreenPoint(BattleCharacter* unit) const
    {
        const Vector3 at = camera->WorldToScreenPoint(unit->Transform().Position() + Vector3{0, 0.3f, 0});
        return {at.x, at.y};
    }
    /// Presses on the unit for `seconds` of real time, then releases.
    void Hold(BattleCharacter* unit, double seconds)
    {
        engine::Input::PushPointerDown(ScreenPoint(unit));
        // Adding 0.5 rounds to the nearest frame count, so a quotient such as 35.999 still gives
        // 36 and not 35.
        RunFrames(static_cast<int>(seconds / Frame + 0.5), Frame);
        // The point is worked out again, so when the detail has opened, the release lands on the
        // unit's lifted position and not where the press began.
        engine::Input::PushPointerUp(ScreenPoint(unit));
        RunFrames(2, Frame);
    }
    /// The units shown by the detail pushes since the recorder began.
    std::vector<BattleCharacter*> Opened() const
    {
        std::vector<BattleCharacter*> units;
        // The unit travels inside a delivery wrapper. The push itself carries a string and the
        // show message another ID, so both fall through this filter.
        for (const auto& m : recorder->Messages())
            if (const auto delivery = m.data.As<Msg_DeliveryData>();
                delivery && delivery->SendMessageID == ID::Event_BattleDetail_SelectionCharacter)
                units.push_back(BattleCharacter::FromPayload(delivery->SendMessageData));
        return units;
    }
    // Searches only the controller's current list, so null also means that the unit's bar is not
    // among the others.
    UIBattleCharacterInfoBar* BarOf(BattleCharacter* unit) const
    {
        for (UIBattleCharacterInfoBar* bar : bars->InfoBars())
            if (bar->Character() == unit)
                return bar;
        return nullptr;
    }
    // Stands in for the UI system's hide event. No frame runs here, so callers that check
    // something updated each frame must run one themselves.
    static void Close() { Send(ID::Event_UI_Hide, engine::Payload(std::string("UIBattleDetailInfo_01"))); }

    engine::Camera* camera = nullptr;
    BattleCharacterInfoBarController* bars = nullptr;
    BattleDetailInfoController* detail = nullptr;
    BattleCharacterValkyrie* heroine = nullptr;
    BattleCharacterMonster* monster = nullptr;
};

// The time scales tell real time from battle time: 0.4 s at 1.8 would be 0.72 s of battle time yet
// must not open, while 0.6 s at 0 is no battle time at all and must open.
TEST_F(HoldTest, HalfARealSecondOnOneUnitOpensItsDetailWhateverTheBattleSpeed)
{
    const struct
    {
        double seconds;
        float timeScale;
        bool opens;
    } cases[] = {{0.4, 1.0f, false}, {0.6, 1.0f, true}, {0.4, 1.8f, false}, {0.6, 0.0f, true}};
    // Both pointers are cast to the base class because a braced list needs a single element type.
    for (BattleCharacter* unit : {static_cast<BattleCharacter*>(heroine), static_cast<BattleCharacter*>(monster)})
        for (const auto& c : cases)
        {
            recorder->Clear();
            engine::Time::SetTimeScale(c.timeScale);
            Hold(unit, c.seconds);
            engine::Time::SetTimeScale(1.0f);
            // Comparing the whole vector checks three things at once: that the detail opened, that
            // it opened once, and that it shows the pressed unit.
            EXPECT_EQ(Opened(), c.opens ? std::vector<BattleCharacter*>{unit} : std::vector<BattleCharacter*>{})
                << unit->GroupID << " " << c.seconds << " s at x" << c.timeScale;
            if (c.opens)
            {
                // Pushed, then the unit and the show message for the screen's components.
                ASSERT_EQ(recorder->Ids(), (std::vector<MessageID>{ID::Call_UI_Push, ID::Call_UI_MessageAfterPush,
                                                                   ID::Call_UI_MessageAfterPush}));
                EXPECT_EQ(recorder->Messages()[0].data.ValueOr<std::string>({}), "UIBattleDetailInfo_01");
                EXPECT_EQ(recorder->Messages()[2].data.As<Msg_DeliveryData>()->SendMessageID, ID::Event_BattleDetail_Show);
                // The next case must start with the detail hidden and the unit back in its slot.
                Close();
                RunFrames(1);
            }
        }
}

TEST_F(HoldTest, TheUnitItsCompanionsAndItsBarAreLiftedAndPutBackWhenTheScreenHides)
{
    BattleCharacter* subs[] = {heroine->SubCharacter1(), heroine->SubCharacter2()};
    ASSERT_NE(subs[0], nullptr);
    ASSERT_NE(subs[1], nullptr);
    UIBattleCharacterInfoBar* bar = BarOf(heroine);
    ASSERT_NE(bar, nullptr);
    // Remembered before the hold, since lifting moves the bar under another parent.
    GameObject* barParent = bar->GameObject().Parent();

    Hold(heroine, 0.6);
    ASSERT_EQ(Opened().size(), 1u);
    // The lifted unit stands where slot (4, 4) would be, whatever its own slot is; the heroine's
    // is (1, 2).
    const Vector3 lifted = GameUtil_Rules::GetCharacterLocalPosition(4, 4);
    EXPECT_EQ(heroine->Transform().LocalPosition(), lifted);
    EXPECT_EQ(heroine->GameObject().Layer(), 26);
    EXPECT_EQ(heroine->CharacterRoot->Layer(), 26) << "descendants too";
    // Companions keep their own depth offsets, which they set each frame.
    for (BattleCharacter* sub : subs)
    {
        EXPECT_FLOAT_EQ(sub->Transform().LocalPosition().x, lifted.x);
        EXPECT_FLOAT_EQ(sub->Transform().LocalPosition().y, lifted.y);
        EXPECT_EQ(sub->GameObject().Layer(), 26);
    }
    // The bar is lifted as well: it moves under the detail's own canvas and takes a different
    // layer from the figures, 27 instead of 26.
    EXPECT_EQ(bar->GameObject().Parent(), detail->DetailUICanvas.Get());
    EXPECT_EQ(bar->GameObject().Layer(), 27);
    // The two cameras and the canvas are active only while the detail shows; the same loop after
    // closing expects them off.
    for (const auto* part : {&detail->DetailCamera, &detail->DetailUICamera, &detail->DetailUICanvas})
        EXPECT_TRUE((*part)->ActiveSelf());

    recorder->Clear();
    Send(ID::Event_UI_Hide, engine::Payload(std::string("UIBattle_popup"))); // another screen: nothing
    EXPECT_EQ(heroine->GameObject().Layer(), 26);
    Close();
    // Companions set their own offsets each frame, so they follow the heroine back to her slot
    // only once a frame has run.
    RunFrames(1);
    const Vector3 slot = GameUtil_Rules::GetCharacterLocalPosition(1, 2);
    EXPECT_EQ(heroine->Transform().LocalPosition(), slot);
    EXPECT_EQ(heroine->CharacterRoot->Layer(), 16);
    for (BattleCharacter* sub : subs)
    {
        EXPECT_FLOAT_EQ(sub->Transform().LocalPosition().x, slot.x);
        EXPECT_FLOAT_EQ(sub->Transform().LocalPosition().y, slot.y);
        EXPECT_EQ(sub->GameObject().Layer(), 16);
    }
    EXPECT_EQ(bar->GameObject().Parent(), barParent);
    EXPECT_EQ(bar->GameObject().Layer(), 18);
    EXPECT_EQ(BarOf(heroine), bar) << "the bar is among the others again";
    for (const auto* part : {&detail->DetailCamera, &detail->DetailUICamera, &detail->DetailUICanvas})
        EXPECT_FALSE((*part)->ActiveSelf());
    // The recorder was cleared before both hide events, so this single entry shows that the other
    // screen's hide announced nothing and that the detail's own was announced once.
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{ID::Event_BattleDetail_Hide}));

    // The hold works again in the same team turn.
    recorder->Clear();
    Hold(monster, 0.6);
    EXPECT_EQ(Opened(), (std::vector<BattleCharacter*>{monster}));
}

// Each case blocks the hold in one way, then lifts the block and holds again. The second hold
// shows that the block ends with its cause and that the first one failed for no other reason.
TEST_F(HoldTest, NothingOpensOutsideThePlayersOwnTurnInAutomaticPlayWhileACardIsDraggedOrInTheWrongTutorialStep)
{
    const struct
    {
        const char* what;
        std::vector<std::pair<MessageID, engine::Payload>> before;
        int32_t tutorialStep; // 0: no tutorial
    } cases[] = {
        {"enemy turn", {{ID::Event_Battle_BeginTeamTurn, engine::Payload(G::Monster)}}, 0},
        {"team action", {{ID::Event_Battle_BeginTeamAction, engine::Payload(G::Ally)}}, 0},
        {"automatic play", {{ID::Event_Battle_AutoPlay, engine::Payload(true)}}, 0},
        {"card dragged", {{ID::Event_Battle_BeginCardMove, engine::Payload()}}, 0},
        {"tutorial step", {}, 4},
    };
    for (const auto& c : cases)
    {
        for (const auto& [id, data] : c.before)
            Send(id, data);
        if (c.tutorialStep != 0)
            SetTutorialStep(c.tutorialStep);
        recorder->Clear();
        // Twice the needed time, so a missing detail cannot be put down to a short press.
        Hold(heroine, 1.0);
        EXPECT_TRUE(Opened().empty()) << c.what;
        // Back to a plain player turn.
        ResetTutorial();
        // The whole reset is sent whatever the case was, so no block carries over into the next
        // one.
        Send(ID::Event_Battle_AutoPlay, engine::Payload(false));
        Send(ID::Event_Battle_EndCardMove);
        Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(G::Ally));
        recorder->Clear();
        Hold(heroine, 0.6);
        EXPECT_EQ(Opened().size(), 1u) << "after " << c.what;
        Close();
        RunFrames(1);
    }
}

TEST_F(HoldTest, TheTutorialStepsThatShowADetailAllowTheHoldAndItsCallOpensAtOnce)
{
    // Three rows with the IDs 1 to 3, each with its own start event key. They are loaded before
    // the first step is set, and the hold must work in all three steps.
    tables.Set<Table_Tutorial>("id,tutorial_id,start_event_key\n1,1,stage2_attack1\n2,1,stage2_attack2\n"
                               "3,1,stage3_attack2\n");
    tables.Load();
    for (int32_t step : {1, 2, 3})
    {
        SetTutorialStep(step);
        recorder->Clear();
        Hold(monster, 0.6);
        EXPECT_EQ(Opened().size(), 1u) << step;
        Close();
        RunFrames(1);
    }
    recorder->Clear();
    // No press is made here: the call alone opens the detail, and one frame is enough.
    Send(ID::Call_Tutorial_ShowDetailView, BattleCharacter::ToPayload(heroine));
    RunFrames(1);
    EXPECT_EQ(Opened(), (std::vector<BattleCharacter*>{heroine}));

    // Asked again while the detail shows: nothing changes, and closing puts the heroine back.
    Send(ID::Call_Tutorial_ShowDetailView, BattleCharacter::ToPayload(monster));
    RunFrames(1);
    // The recorder was not cleared between the two calls, so a second opening would show up as a
    // second entry.
    EXPECT_EQ(Opened(), (std::vector<BattleCharacter*>{heroine}));
    // No frame runs between this and the checks, so the heroine's position and layer must be
    // restored while the hide message is being handled.
    Close();
    EXPECT_EQ(heroine->Transform().LocalPosition(), GameUtil_Rules::GetCharacterLocalPosition(1, 2));
    EXPECT_EQ(heroine->GameObject().Layer(), 16);
}

TEST_F(HoldTest, SlidingToAnotherUnitStopsTheWatchUnlessTheHalfSecondEndsInThatFrame)
{
    // Moving after 0.3 s: the watch stops, however long the press lasts.
    engine::Input::PushPointerDown(ScreenPoint(heroine));
    // 18 frames are 0.3 s. The 40 frames after the move are about 0.67 s, long enough for a hold
    // of their own, so the test also shows that sliding onto a unit starts no new watch.
    RunFrames(18, Frame);
    engine::Input::PushPointerMove(ScreenPoint(monster));
    RunFrames(40, Frame);
    engine::Input::PushPointerUp(ScreenPoint(monster));
    RunFrames(2, Frame);
    EXPECT_TRUE(Opened().empty());

    // Moving in the frame the half second ends: the unit now under the finger opens.
    recorder->Clear();
    engine::Input::PushPointerDown(ScreenPoint(heroine));
    RunFrames(4, 0.1); // 0.4 s
    engine::Input::PushPointerMove(ScreenPoint(monster));
    // One long frame takes the press from 0.4 s to 0.55 s, so the move and the end of the half
    // second fall together.
    RunFrames(1, 0.15);
    engine::Input::PushPointerUp(ScreenPoint(monster));
    RunFrames(2, Frame);
    EXPECT_EQ(Opened(), (std::vector<BattleCharacter*>{monster}));
}

TEST_F(HoldTest, APressOnAScreenElementOverAUnitIsNoHoldOnTheUnit)
{
    // Installed only for this test, which needs screen elements that take presses.
    engine::ui::InstallUi(*engine);
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<engine::ui::Canvas>();
    hud->AddComponent<engine::ui::Image>(); // covers the whole screen
    Hold(heroine, 0.6);
    EXPECT_TRUE(Opened().empty());

    // The UI system stays installed and only the element goes, so the second hold shows that the
    // element was what blocked the first. The frame lets the destruction take effect.
    GameObject::Destroy(hud);
    RunFrames(1);
    Hold(heroine, 0.6);
    EXPECT_EQ(Opened(), (std::vector<BattleCharacter*>{heroine}));
}

TEST_F(HoldTest, AHoldOverAnEmptySpotOpensNothing)
{
    // Clear of both units: they stand at x = -2 and 2, and a heroine's touch area ends at height
    // 2.
    const Vector3 empty = camera->WorldToScreenPoint({0.0f, 3.0f, 0.0f});
    engine::Input::PushPointerDown({empty.x, empty.y});
    RunFrames(60, Frame);
    engine::Input::PushPointerUp({empty.x, empty.y});
    RunFrames(2, Frame);
    EXPECT_TRUE(Opened().empty());
    // The controller must not keep a selection either, not just refrain from opening the screen.
    EXPECT_EQ(detail->SelectedCharacter(), nullptr);
}

// The slots fill up and the team's action can begin while the detail shows; the lifted unit
// must still go back to its slot, and the hold stays off for the rest of that action.
TEST_F(HoldTest, ATeamActionBeginningWhileTheDetailShowsStillPutsTheUnitBack)
{
    // Both messages would stop a new hold from starting. Here they arrive with the detail already
    // open, where they must not stop the put-back.
    for (const MessageID id : {ID::Event_Battle_BeginTeamAction, ID::Event_Battle_AutoPlay})
    {
        // Undoes the previous round, which left a team action running.
        Send(ID::Event_Battle_AutoPlay, engine::Payload(false));
        Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(G::Ally));
        recorder->Clear();
        Hold(heroine, 0.6);
        ASSERT_EQ(Opened().size(), 1u);
        Send(id, id == ID::Event_Battle_AutoPlay ? engine::Payload(true) : engine::Payload(G::Ally));
        Close();
        RunFrames(1);
        EXPECT_EQ(heroine->Transform().LocalPosition(), GameUtil_Rules::GetCharacterLocalPosition(1, 2));
        EXPECT_EQ(heroine->GameObject().Layer(), 16);
        EXPECT_EQ(BarOf(heroine)->GameObject().Parent(), &bars->GameObject());
        // Checked only for the team action. The monster is pressed, which was not lifted in this
        // round.
        if (id == ID::Event_Battle_BeginTeamAction)
        {
            recorder->Clear();
            Hold(monster, 0.6);
            EXPECT_TRUE(Opened().empty()) << "the team is acting";
        }
    }
}

TEST_F(HoldTest, HeroinesGetATouchAreaTheSizeOfTheirFigure)
{
    const auto* area = heroine->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(area, nullptr);
    // With a size of 1 by 2 and an offset of 1 upwards, the area reaches from the unit's origin to
    // height 2, so it stands on the origin.
    EXPECT_FLOAT_EQ(area->size.x, 1.0f);
    EXPECT_FLOAT_EQ(area->size.y, 2.0f);
    EXPECT_FLOAT_EQ(area->offset.y, 1.0f);
    // The fixture has already announced this heroine once; a repeated creation message must not
    // add a second area.
    Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(heroine));
    EXPECT_EQ(heroine->GameObject().GetComponents<engine::BoxCollider2D>().size(), 1u) << "one area only";
}

// Needs only the engine, so it leaves out the battle set-up of the fixture above.
class FunnyRotationTest : public engine::testing::EngineTest
{
};

// The spacing is 360 divided by the count, cut to whole degrees: 4 targets give 90, 3 give 120,
// and 7 give 51 instead of 51.43.
TEST_F(FunnyRotationTest, SpreadsItsTargetsByWholeDegreesAndSwingsThemBetweenTheDistances)
{
    const struct
    {
        size_t count;
        float secondAngle;
    } cases[] = {{4, 90.0f}, {3, 120.0f}, {7, 51.0f}};
    for (const auto& c : cases)
    {
        GameObject* centre = GameObject::Create("Centre");
        // Kept inactive while the targets are added, so that the component first runs with its
        // full list.
        centre->SetActive(false);
        auto* rotation = centre->AddComponent<FunnyRotation>();
        for (size_t i = 0; i < c.count; ++i)
            rotation->targets.emplace_back(GameObject::Create("Target"));
        centre->SetActive(true);
        // A frame of zero length starts the component without moving time on, so the starting
        // radius of 3 can still be read.
        RunFrames(1, 0.0);
        ASSERT_EQ(rotation->Orbits().size(), c.count);
        EXPECT_FLOAT_EQ(rotation->Orbits()[1].angle, c.secondAngle);
        EXPECT_FLOAT_EQ(rotation->Orbits()[1].radius, 3.0f);
        // Target 0 starts at angle 0, so its whole radius lies along x.
        EXPECT_NEAR(rotation->targets[0]->Transform().Position().x, 3.0f, 1e-5f);
        // A step of 0.1 turns the orbit by 1 degree and widens it from 3 to 4. The next one
        // reaches 5, and the third comes back to 4, now with some rounding error, hence the looser
        // comparison.
        rotation->Step(0.1f);
        EXPECT_FLOAT_EQ(rotation->Orbits()[0].angle, 1.0f);
        EXPECT_FLOAT_EQ(rotation->Orbits()[0].radius, 4.0f);
        rotation->Step(0.1f); // reaches 5 and turns inwards
        rotation->Step(0.1f);
        EXPECT_NEAR(rotation->Orbits()[0].radius, 4.0f, 1e-4f);
        GameObject::Destroy(centre);
    }
}

} // namespace
