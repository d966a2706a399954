// The tower floors screen over fixture towers: the ladder on the current floor with its
// marks and scroll, the ready panel's cost and start, the heart discount event, the team sent
// with the start, too few hearts, the release of input when the start fails, the ranking row
// and the floating decoration.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage_Tower.h"
#include "model/UIStateInfoManager.h"
#include "modes/TowerFixture.h"
#include "modes/UIPhantomTower_DecorationMove.h"
#include "modes/UIPhantomTower_List.h"
#include "modes/UIPhantomTower_Ranking_Item.h"
#include "modes/UIPhantomTower_Stage.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_TowerStage.h"
#include "stage/UICommonSDReadyBattle.h"
#include "stage/UICommonSDReadyBattle_Start_Button.h"

namespace
{

using M = MessageID;

// Tests set up the towers, events and hearts first and call OpenFloors after, since the screen
// works out its current floor and cost from them while it opens. The helpers below read `window`
// without a check, so they need an opened screen.
class TowerFloorsTest : public tower_testing::TowerTest
{
protected:
    /// The floors screen on tower `towerID`, entered as the window stack delivers it.
    UIPhantomTower_List* OpenFloors(int32_t towerID = 1)
    {
        // The new window gets frames to start before it is sent anything. The user data goes out
        // ahead of the enter message, and the frames after it let the chosen floor reach the
        // widgets and the ready panel.
        window = engine::Templates::Instantiate("UI/UIPhantomTower", canvasObject);
        RunFrames(2);
        recorder->SendMessage(M::Event_Info_UserData, player);
        RunFrames(1);
        recorder->SendMessage(
            M::Event_PhantomTower_Enter,
            std::make_shared<UIPhantomTowerInfo>(UIPhantomTowerInfo{player->GetTower(towerID), player}));
        RunFrames(3);
        return window->GetComponent<UIPhantomTower_List>();
    }
    std::vector<UIPhantomTower_Stage*> Widgets() const
    {
        // Hidden widgets are included, so the size is the number built and not the number of
        // floors in the tower. Index i is floor i + 1: Widgets()[3] is floor 4.
        std::vector<UIPhantomTower_Stage*> out;
        for (const auto& stage : window->GetComponent<UIPhantomTower_List>()->Sector->Body->Stages)
            out.push_back(stage.Get());
        return out;
    }
    /// The floor widgets' marks as one text per shown floor: number ("" once cleared) and
    /// S(elected), D(im), C(leared).
    std::vector<std::string> Marks() const
    {
        // The letters come in the fixed order S, D, C, so a selected and dimmed floor 4 reads
        // "4:SD" and a selected, cleared one ":SC". Floors are listed from the bottom up.
        std::vector<std::string> out;
        for (UIPhantomTower_Stage* stage : Widgets())
        {
            // Widgets past the tower's last floor are skipped, so a five-floor tower gives five
            // texts however many widgets were built.
            if (!stage->GameObject().ActiveSelf())
                continue;
            std::string mark = stage->TMP_Floor->GetText() + ":";
            mark += stage->Selected->ActiveSelf() ? "S" : "";
            mark += stage->Dim->ActiveSelf() ? "D" : "";
            mark += stage->Cleared->ActiveSelf() ? "C" : "";
            out.push_back(mark);
        }
        return out;
    }
    UICommonSDReadyBattle& Panel() const { return *window->GetComponent<UIPhantomTower_List>()->ReadyBattle; }
    bool StartEnabled() const { return Panel().ButtonStartBattle->Interactable(); }
    std::vector<std::shared_ptr<Network::Packet_TowerStage>> Starts() const
    {
        std::vector<std::shared_ptr<Network::Packet_TowerStage>> out;
        // Other requests go out under the same message ID. As<>() gives null for a payload of
        // another type, which leaves the tower starts in sending order.
        for (const auto& data : Sent(M::Request_Net_Packet))
            if (auto packet = data.As<Network::Packet_TowerStage>())
                out.push_back(packet);
        return out;
    }

    // Set by OpenFloors and overwritten by the next call, so a test that opens the screen several
    // times destroys the old window itself.
    engine::GameObject* window = nullptr;
};

TEST_F(TowerFloorsTest, TheCurrentFloorIsChosenSelectedAndInThePanelWithTheFloorsMarked)
{
    // Three cleared floors make floor 4 the current one. Floors 1 to 3 show the cleared mark in
    // place of their number, and floor 5 is dimmed because floor 4 is still ahead of it.
    Towers({1}, 3);
    UIPhantomTower_List* list = OpenFloors();
    ASSERT_TRUE(list->ChosenFloor());
    EXPECT_EQ(list->ChosenFloor()->TowerLevel, 4);
    EXPECT_EQ(Panel().CurStageData(), list->ChosenFloor());
    EXPECT_EQ(Marks(), (std::vector<std::string>{":C", ":C", ":C", "4:S", "5:D"}));
    EXPECT_TRUE(StartEnabled());
    // 9 hearts is the full price of these fixture floors; the event and heart tests below count
    // from it.
    EXPECT_EQ(list->NeedHearts(*list->ChosenFloor()), 9);
    EXPECT_EQ(Widgets().size(), static_cast<size_t>(UIPhantomTower_List::MaxFloors));
    // Index 5 would be a sixth floor, the first widget the five-floor tower has no use for.
    EXPECT_FALSE(Widgets()[5]->GameObject().ActiveSelf()) << "widgets past the last floor hide";
    EXPECT_GE(recorder->Count(M::Call_TowerSeason_EnableAutoMaintenanceCheck), 1u);
}

TEST_F(TowerFloorsTest, TheLadderScrollsToTheCurrentFloorBottomForTheFirstAndTopWhenAllAreCleared)
{
    struct Case
    {
        const char* name;
        int32_t cleared;
        // Normalized scroll position: 0 shows the bottom of the ladder, where floor 1 stands, and
        // 1 shows the top.
        float position;
    };
    // Five floors of 130 in a view of 540: a range of 2 * 20 + 5 * 130 - 540 = 150.
    for (const Case& c : {Case{"first floor current", 0, 0.0f}, Case{"floor 2 current: 150 / 150", 1, 1.0f},
                          Case{"last floor current", 4, 1.0f}, Case{"all cleared", 5, 1.0f}})
    {
        SCOPED_TRACE(c.name);
        // Floor 2 starts 20 + 130 = 150 above the bottom, which is already the whole range, so the
        // ladder stands at 1 for it and for the higher floors too. Only floor 1 leaves the ladder
        // at 0.
        Towers({1}, c.cleared);
        UIPhantomTower_List* list = OpenFloors();
        EXPECT_FLOAT_EQ(list->ScrollPosition(), c.position);
        EXPECT_FLOAT_EQ(list->Scroll->VerticalNormalizedPosition(), c.position);
        // The cases share one canvas and recorder, so the old window goes before the next case
        // opens its own.
        engine::GameObject::Destroy(window);
        RunFrames(1);
    }
}

TEST_F(TowerFloorsTest, AFullyClearedTowerCostsNothingAndCannotStart)
{
    // With all five floors cleared there is no next floor. The choice falls back to the last one,
    // which is then selected and cleared at once, costs 0 and cannot be started.
    Towers({1}, 5);
    UIPhantomTower_List* list = OpenFloors();
    ASSERT_TRUE(list->ChosenFloor());
    EXPECT_EQ(list->ChosenFloor()->TowerLevel, 5);
    EXPECT_EQ(list->NeedHearts(*list->ChosenFloor()), 0);
    EXPECT_TRUE(Panel().Free->ActiveSelf());
    EXPECT_FALSE(StartEnabled());
    EXPECT_EQ(Marks(), (std::vector<std::string>{":C", ":C", ":C", ":C", ":SC"}));
}

TEST_F(TowerFloorsTest, ADimmedFloorShowsInThePanelFreeAndWithoutStart)
{
    Towers({1}, 1);
    OpenFloors();
    // Calls the same method the floor's button listener calls. One cleared floor makes floor 2
    // current, so floor 4 is dimmed: it may be looked at, but its cost is 0 and the start stays
    // off.
    Widgets()[3]->OnClickEnter();
    RunFrames(2);
    UIPhantomTower_List& list = *window->GetComponent<UIPhantomTower_List>();
    ASSERT_TRUE(list.ChosenFloor());
    EXPECT_EQ(list.ChosenFloor()->TowerLevel, 4);
    EXPECT_EQ(Panel().CurStageData(), list.ChosenFloor());
    EXPECT_EQ(list.NeedHearts(*list.ChosenFloor()), 0);
    EXPECT_TRUE(Panel().Free->ActiveSelf());
    EXPECT_FALSE(StartEnabled());
    // Floor 2 loses its S but stays undimmed, because dimming follows the progress in the tower
    // and not the choice.
    EXPECT_EQ(Marks(), (std::vector<std::string>{":C", "2:", "3:D", "4:SD", "5:D"}))
        << "the selected mark follows the choice";
}

TEST_F(TowerFloorsTest, OnlyARunningTowerHeartEventLowersTheCostTheLastOneWinningAndStaying)
{
    // A discount is a percentage of the 9 hearts, rounded up: 50 gives 9 - 4.5 = 4.5, so 5, and 20
    // gives 9 - 1.8 = 7.2, so 8. In the last case 8 proves that the two events neither add up nor
    // let the larger one win.
    struct Case
    {
        const char* name;
        std::vector<EventController::GameEventInfo> events;
        int32_t hearts;
    };
    const std::vector<Case> cases = {
        {"none", {}, 9},
        {"tower 50: ceil(9 - 4.5)", {Event(5, 50)}, 5},
        {"stamina 50 leaves the tower alone", {Event(1, 50)}, 9},
        {"the last tower event wins", {Event(5, 50), Event(5, 20)}, 8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The events must be in place before the screen opens, since that is when it takes them.
        events = c.events;
        Towers({1}, 0);
        UIPhantomTower_List* list = OpenFloors();
        EXPECT_EQ(list->NeedHearts(*list->ChosenFloor()), c.hearts);
        const auto& start = *Panel().StartButton;
        // The event price on the start button is compared just for the cases that lower the cost.
        if (c.hearts != 9)
            EXPECT_EQ(start.Event_EventCost->GetText(), std::to_string(c.hearts));
        engine::GameObject::Destroy(window);
        RunFrames(1);
    }
    // Once taken the event stays, though a later list no longer has it.
    events = {Event(5, 50)};
    UIPhantomTower_List* list = OpenFloors();
    // The list is emptied after opening, then floor 1 is chosen again to have the cost worked out
    // anew. No floor is cleared here, so floor 1 is current and its cost is not 0 for another
    // reason; a forgotten event would bring back 9.
    events.clear();
    Widgets()[0]->OnClickEnter();
    RunFrames(2);
    EXPECT_EQ(list->NeedHearts(*list->ChosenFloor()), 5);
}

TEST_F(TowerFloorsTest, TheStartSendsTheFloorWithThePanelsTeamAndLocksInput)
{
    Towers({1}, 1);
    UIPhantomTower_List* list = OpenFloors();
    // Two steps forward and one back lead from team 0 to team 1. A screen that ignored the step
    // back would end on 2, so both directions are covered.
    recorder->SendMessage(M::Event_ReadyBattle_NextTeam_Click);
    RunFrames(2);
    recorder->SendMessage(M::Event_ReadyBattle_NextTeam_Click);
    RunFrames(2);
    recorder->SendMessage(M::Event_ReadyBattle_PreTeam_Click);
    RunFrames(2);
    EXPECT_EQ(list->CurTeamIndex(), 1);
    // Drops what opening and team changes sent, so the counts below belong to the start alone.
    recorder->Clear();
    recorder->SendMessage(M::Event_ReadyBattle_StartBattle);
    RunFrames(2);
    const auto starts = Starts();
    ASSERT_EQ(starts.size(), 1u);
    // One floor is cleared, so the request names floor 2, the current one, and carries the team
    // index the panel ended on.
    EXPECT_EQ(starts[0]->WebPath, "/tower/stages/7102");
    EXPECT_EQ(starts[0]->RequestData()->team_index, 1);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 1u);
    // The stored payload is read by value: a typed view of an enum lives only as long as its payload.
    EXPECT_EQ(UIStateInfoManager::Instance()
                  .GetInfo(UIStateInfoManager::Key::Battle_Type)
                  .ValueOr<Type_Battle>(Type_Battle::Stage),
              Type_Battle::Tower);
}

TEST_F(TowerFloorsTest, TooFewHeartsShowTheDialogAndSendNothing)
{
    Towers({1}, 0);
    // 8 hearts are one short of the 9 the floor costs, the closest case that must be refused.
    player->SetHeartInfo(8, 0);
    OpenFloors();
    recorder->Clear();
    recorder->SendMessage(M::Event_ReadyBattle_StartBattle);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_LackHeart), 1u);
    EXPECT_TRUE(Starts().empty());
    // Input must not be locked when nothing is sent: no reply would come to release it.
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 0u);
}

TEST_F(TowerFloorsTest, AFailedStartOfItsOwnReleasesInput)
{
    Towers({1}, 0);
    OpenFloors();
    // Before any start, and for another request, a failure is not the screen's.
    recorder->SendMessageImmediate(M::Response_Net_Error, std::make_shared<Network::Packet_TowerStage>(7101));
    recorder->SendMessage(M::Event_ReadyBattle_StartBattle);
    RunFrames(2);
    // A start is now under way, yet this failure carries another kind of packet, so input has to
    // stay locked.
    recorder->SendMessageImmediate(M::Response_Net_Error, std::make_shared<Network::Packet_StageStart>(1011));
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 0u);
    // The failure brings back the very packet the screen sent, which is what ends the lock.
    recorder->SendMessageImmediate(M::Response_Net_Error, Starts().back());
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
    // The same failure again finds no start waiting, so the count stays at 1.
    recorder->SendMessageImmediate(M::Response_Net_Error, Starts().back());
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u) << "released once";
}

TEST_F(TowerFloorsTest, ARankingRowShowsItsBackgroundRankFloorAndPower)
{
    // The row is put together by hand from bare objects and labels, so every reference SetInfo and
    // SetMyRankInfo write to has to be filled in here first.
    engine::GameObject* o = engine::GameObject::Create("Row", canvasObject);
    auto* row = o->AddComponent<UIPhantomTower_Ranking_Item>();
    for (size_t i = 0; i < row->Backgrounds.size(); ++i)
        row->Backgrounds[i] = engine::GameObject::Create("Back" + std::to_string(i), o);
    const auto label = [o](const char* name)
    {
        return engine::GameObject::Create(name, o)->AddComponent<engine::ui::Text>();
    };
    row->TMP_Rank = label("Rank");
    row->TMP_Name = label("Name");
    row->TMP_GuildName = label("Guild");
    row->TMP_Floor = label("Floor");
    row->TMP_Power = label("Power");
    // Gives the index of the first active background, or -1 when none is on.
    const auto shown = [row]
    {
        for (size_t i = 0; i < row->Backgrounds.size(); ++i)
            if (row->Backgrounds[i]->ActiveSelf())
                return static_cast<int>(i);
        return -1;
    };
    struct Case
    {
        int32_t rank;
        int background;
        // Ranks 1 and 3 have a background of their own, 0 and 2, and show no number. Rank 1234
        // shares background 3 and is written with a thousands separator.
        const char* rankText;
    };
    for (const Case& c : {Case{1, 0, ""}, Case{3, 2, ""}, Case{1234, 3, "1,234"}})
    {
        UIPhantomTower_Ranking_Item::Info info;
        info.Rank = c.rank;
        // The tags are part of the name. With rich text off they appear as characters instead of
        // making the name bold.
        info.RankerInfo.name = "<b>Hilda</b>";
        info.RankerInfo.guild_name = "Dawn";
        info.RankerInfo.tower_level = 12;
        info.RankerInfo.attack_power = 45678;
        row->SetInfo(info);
        EXPECT_EQ(shown(), c.background) << c.rank;
        EXPECT_EQ(row->TMP_Rank->GetText(), c.rankText);
        EXPECT_FALSE(row->TMP_Name->SupportRichText()) << "another player's name is shown as typed";
        EXPECT_EQ(row->TMP_Floor->GetText(), "Floor 12");
        EXPECT_EQ(row->TMP_Power->GetText(), "Power : 45,678");
    }
    // A player without a rank passes nullopt: the row takes background 4, kept apart from the
    // ranked rows' 0 to 3, and a dash stands for the power.
    row->SetMyRankInfo(std::nullopt);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(row->TMP_Power->GetText(), "-");
}

TEST_F(TowerFloorsTest, TheDecorationBobsTwentyUnitsOneWayAndBack)
{
    engine::GameObject* o = engine::GameObject::Create("Decoration", canvasObject);
    auto* move = o->AddComponent<UIPhantomTower_DecorationMove>();
    // The direction is read after the component has run a frame. Either one is accepted, and the
    // target takes its sign from it.
    RunFrames(1);
    const float target = move->MovesUp() ? 20.0f : -20.0f;
    // 120 frames cover one way and the next 120 the way back. The tolerance of 0.5 absorbs the
    // frame already run above.
    RunFrames(120);
    EXPECT_NEAR(o->Transform().LocalPosition().y, target, 0.5f);
    RunFrames(120);
    EXPECT_NEAR(o->Transform().LocalPosition().y, 0.0f, 0.5f);
}

} // namespace
