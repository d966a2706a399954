// The battle ready panel, hosted by the stage window on its template.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Monster.h"
#include "game/GameDefine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_Tower.h"
#include "stage/StageFixture.h"
#include "core/SaveManager.h"
#include "net/HeroInfo.h"
#include "net/Packet_Team.h"
#include "stage/UICommonSDReadyBattle.h"
#include "stage/UICommonSDReadyBattle_RecommendMode.h"
#include "stage/UICommonSDReadyBattle_Start_Button.h"
#include "stage/UIReadyBattle_EnermySlot.h"
#include "stage/UIReadyBattle_List_ItemReward.h"
#include "stage/UIReadyBattleTower_List_ItemReward.h"
#include "stage/UIReadyBattle_ToggleButton_Loop.h"
#include "stage/UIStage_StageWindow.h"
#include "tables/Table_Character.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Tutorial.h"

namespace
{

using M = MessageID;
using Entry = UICommonSDReadyBattle::RewardEntry;

// Hosts the panel inside the stage window's own template, so most tests drive it with the messages
// a real screen would receive. The recorder both counts the panel's messages and plays the event
// source, answering each event request from `events`. A test that wants an event therefore fills
// `events` before the panel asks. `panel` belongs to `window`, so whoever builds the window again
// has to fetch `panel` again too.
class ReadyBattleTest : public stage_testing::StageTest
{
protected:
    ReadyBattleTest()
    {
        recorder = Record({M::Event_Change_Team_Index, M::Request_GameEvent_List, M::Call_Tutorial_Next});
        // The game event keeper answers inside the same call.
        recorder->SetReaction([this](BusRecorder& self, const BusRecorder::Received& message) {
            // Copies `events` as they stand at the request, so a later change is seen only by a
            // later request.
            if (message.id == M::Request_GameEvent_List)
                self.SendMessageImmediate(M::Response_GameEvent_List,
                                          std::make_shared<std::vector<EventController::GameEventInfo>>(events));
        });
        window = engine::Templates::Instantiate("UI/UIStage_Ready", canvasObject)->GetComponent<UIStage_StageWindow>();
        RunFrames(2);
        panel = window->ReadyBattle.Get();
    }

    void Open(int32_t stageID)
    {
        // Stages are chosen over the message bus, as the window expects; the frame after it lets
        // the panel take the stage before a test reads it.
        recorder->SendMessage(M::Event_Stage_Info, Info(stageID));
        RunFrames(1);
    }
    // A null reference counts as hidden, so only an expectation of true also proves that the
    // reference is wired.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }

    std::vector<EventController::GameEventInfo> events;
    BusRecorder* recorder = nullptr;
    UIStage_StageWindow* window = nullptr;
    // Points into `window` and goes stale once that window is replaced.
    UICommonSDReadyBattle* panel = nullptr;
};

// Each case goes on from the index the one before it left. With three teams and a start at 2, next
// wraps to 0, previous wraps back to 2, previous again gives 1 and next returns to 2.
TEST_F(ReadyBattleTest, TeamCyclingWrapsBothWaysAndAlwaysAnnouncesTheIndex)
{
    // The window takes the last played team when it first gets the player model, which its
    // sweep button asks for as soon as it is built: the window is built again after the change.
    player->SetLastPlayedTeamIndex(2);
    engine::GameObject::Destroy(&window->GameObject());
    window = engine::Templates::Instantiate("UI/UIStage_Ready", canvasObject)->GetComponent<UIStage_StageWindow>();
    RunFrames(2);
    panel = window->ReadyBattle.Get();
    Open(1012);
    ASSERT_EQ(panel->CurTeamIndex(), 2);
    struct Case
    {
        M click;
        int32_t index;
    };
    for (const Case c : {Case{M::Event_ReadyBattle_NextTeam_Click, 0}, Case{M::Event_ReadyBattle_PreTeam_Click, 2},
                         Case{M::Event_ReadyBattle_PreTeam_Click, 1}, Case{M::Event_ReadyBattle_NextTeam_Click, 2}})
    {
        // Cleared before each click, so the count below covers that click alone.
        recorder->Clear();
        recorder->SendMessage(c.click);
        RunFrames(2);
        EXPECT_EQ(panel->CurTeamIndex(), c.index);
        ASSERT_EQ(recorder->Count(M::Event_Change_Team_Index), 1u);
        // The announcement has to be the last message recorded, because its payload is read as an
        // int32_t.
        EXPECT_EQ(*recorder->Messages().back().data.As<int32_t>(), c.index);
        EXPECT_EQ(window->CurTeamIndex(), c.index) << "the window starts with the announced team";
    }

    // One team: both buttons stay at 0 and still announce it.
    user->User = player = LoggedIn(1);
    // The new model reaches the panel through the broadcast. It holds a single team, so the index
    // 2 left by the last case has to fall back to 0.
    user->BroadcastUpdate();
    RunFrames(1);
    for (M click : {M::Event_ReadyBattle_NextTeam_Click, M::Event_ReadyBattle_PreTeam_Click})
    {
        recorder->Clear();
        recorder->SendMessage(click);
        RunFrames(2);
        EXPECT_EQ(panel->CurTeamIndex(), 0);
        EXPECT_EQ(recorder->Count(M::Event_Change_Team_Index), 1u);
    }
}

// The boundary of the power comparison: a team of 0 reaches a stage of 0, so it attacks first, but
// falls short of a stage of 1.
TEST_F(ReadyBattleTest, EqualPowerMeansFirstAttack)
{
    // The teams are empty (power 0): stage 1011 has power 0, stage 1012 power 1.
    Open(1011);
    EXPECT_TRUE(Shown(panel->FirstAttack));
    EXPECT_FALSE(Shown(panel->SecondAttack));
    Open(1012);
    EXPECT_FALSE(Shown(panel->FirstAttack));
    EXPECT_TRUE(Shown(panel->SecondAttack));
}

// Takes the start button through its displays in turn: event price, plain price and free play,
// then a summed mission cost that replaces free play and gives it back at 0.
TEST_F(ReadyBattleTest, CostShowsTheEventPriceBesideTheOwnOneOrFreePlay)
{
    // Bound to this panel's button. After the window is built again below, the checks go through
    // `panel->StartButton` instead, because `start` still means the old one.
    const UICommonSDReadyBattle_Start_Button& start = *panel->StartButton;
    // 12 under a 20 event: 12 in event colour beside ceiling(12 - 2.4) = 10. The first running
    // event counts; the later one of 50 is ignored.
    events = {StaminaEvent(20), StaminaEvent(50)};
    Open(1011);
    EXPECT_EQ(panel->EventInfo()->value, 20);
    EXPECT_TRUE(Shown(start.EventButton));
    EXPECT_FALSE(Shown(start.NormalButton));
    EXPECT_EQ(start.Event_DefaultCost->GetText(), "12");
    EXPECT_EQ(start.Event_EventCost->GetText(), "10");
    EXPECT_FALSE(Shown(panel->Free));
    // The numbers say what they are: the stamina icon before them, the usual price struck.
    for (const engine::Ref<engine::GameObject>& cost : {start.EventButton, start.NormalButton})
        ASSERT_NE(cost->FindInChildren("StaminaIcon"), nullptr) << cost->Name();
    EXPECT_NE(start.Event_DefaultCost->GameObject().FindInChildren("Strike"), nullptr);

    // Without an event a plain 12.
    events.clear();
    // Clearing `events` does not reach an event the old panel already holds, so a new window is
    // built and asks for the list again.
    window->GameObject().SetActive(false);
    window = engine::Templates::Instantiate("UI/UIStage_Ready", canvasObject)->GetComponent<UIStage_StageWindow>();
    RunFrames(2);
    panel = window->ReadyBattle.Get();
    Open(1011);
    EXPECT_FALSE(Shown(panel->StartButton->EventButton));
    EXPECT_TRUE(Shown(panel->StartButton->NormalButton));
    EXPECT_EQ(panel->StartButton->Normal_DefaultCost->GetText(), "12");

    // Cost 0: free play.
    Open(1511);
    EXPECT_TRUE(Shown(panel->Free));
    EXPECT_FALSE(Shown(panel->StartButton->EventButton));
    EXPECT_FALSE(Shown(panel->StartButton->NormalButton));

    // The quick battle picker's series led by the free stage: its total, not "free" beside it.
    panel->SetMissionCost(14);
    // The free display left by stage 1511 has to give way to the total of 14; otherwise both would
    // be on screen together.
    EXPECT_FALSE(Shown(panel->Free));
    EXPECT_TRUE(Shown(panel->StartButton->NormalButton));
    EXPECT_EQ(panel->StartButton->Normal_DefaultCost->GetText(), "14");
    panel->SetMissionCost(0);
    EXPECT_TRUE(Shown(panel->Free));
    EXPECT_FALSE(Shown(panel->StartButton->NormalButton));
}

// Wave 1 holds two of monster 501 and the boss 502, and wave 2 holds one more 501 and the stage
// boss. The 501s add up to 2 + 1 = 3 in one entry and each boss keeps its own, which makes three
// entries.
TEST_F(ReadyBattleTest, MonsterRowSumsEqualMonstersAndPutsTheBossFirst)
{
    Open(1011);
    const auto& shown = panel->ShownMonsters();
    ASSERT_EQ(shown.size(), 3u);
    const auto boss = panel->CurStageData()->BossMonsterData();
    // Compares the pointers, so the entry has to hold the stage's own boss object and not an equal
    // one.
    EXPECT_EQ(shown[0].Monster, boss) << "the stage boss (wave 2's) comes first";
    EXPECT_EQ(shown[0].Count, 1);
    EXPECT_EQ(shown[1].Monster->ID(), 501);
    EXPECT_EQ(shown[1].Count, 3) << "two in wave 1 and one in wave 2";
    EXPECT_EQ(shown[2].Monster->ID(), 502);
    EXPECT_TRUE(shown[2].PhaseBoss) << "wave 1's boss has a cell of its own";

    // The cells as drawn.
    ASSERT_EQ(panel->MonsterList->ChildCount(), 3u);
    const auto cell = [&](size_t i) { return panel->MonsterList->GetChild(i)->GetComponent<UIReadyBattle_EnermySlot>(); };
    ASSERT_TRUE(cell(0) && cell(1));
    // A single monster still gets its count written out, as x1.
    EXPECT_EQ(cell(0)->Count->GetText(), "x1");
    EXPECT_EQ(cell(1)->Count->GetText(), "x3");
    EXPECT_TRUE(cell(0)->Boss->ActiveSelf());
    EXPECT_FALSE(cell(1)->Boss->ActiveSelf());
}

TEST_F(ReadyBattleTest, RewardRowListsTheHeroineWhileUnclearedAndNoRepeats)
{
    // Expected entries read as type, id and count. The play count decides whether the stage is
    // cleared: 0 offers the heroine, 1 no longer does.
    struct Case
    {
        int32_t stage;
        int32_t plays;
        std::vector<Entry> rewards;
        const char* why;
    };
    const Case cases[] = {
        {1011, 0, {{9, 3001, 0}, {6, 100, 1}, {6, 200, 1}}, "the heroine first; item 100 twice shows once"},
        {1011, 1, {{6, 100, 1}, {6, 200, 1}}, "a cleared stage offers no heroine"},
        {1511, 0, {{3, 0, 1000}}, "astron: no bingo coin, one gold cell"},
    };
    for (const Case& c : cases)
    {
        player->SetStageState(c.stage, c.plays);
        // RewardEntries is static and works from the stage data alone, so the cases need no open
        // panel.
        EXPECT_EQ(UICommonSDReadyBattle::RewardEntries(*player->GetStageData(c.stage)), c.rewards) << c.why;
    }
    Open(1511);
    EXPECT_EQ(panel->ShownRewards(), (std::vector<Entry>{{3, 0, 1000}}));
    // The gold cell carries 1000, the low end, while the range text spans both ends.
    EXPECT_EQ(panel->GoldRange->GetText(), "1,000 ~ 3,000") << "the bingo coin stays out of the range";
}

// The counter shows plays left over the cap: two plays under a cap of 5 leave 5 - 2 = 3, shown as
// 3/5. A cap of 0 means there is no limit, so the counter is hidden.
TEST_F(ReadyBattleTest, EventWorldCounterReadsPlaysLeftAndHidesWithoutACap)
{
    struct Case
    {
        int32_t cap;
        bool shown;
        const char* text;
    };
    for (const Case c : {Case{5, true, "3/5"}, Case{0, false, ""}})
    {
        SetEventCap(c.cap);
        player->SetDailyPlayEventStage(2);
        // Each case needs a panel that has not shown stage 6001 yet, because showing the same
        // stage again is ignored.
        window->GameObject().SetActive(false);
        window = engine::Templates::Instantiate("UI/UIStage_Ready", canvasObject)->GetComponent<UIStage_StageWindow>();
        RunFrames(2);
        panel = window->ReadyBattle.Get();
        Open(6001);
        EXPECT_EQ(Shown(panel->DailyCount), c.shown) << c.cap;
        if (c.shown)
            EXPECT_EQ(panel->TMP_DailyCount->GetText(), c.text);
    }
    // An ordinary stage has no counter.
    Open(1012);
    EXPECT_FALSE(Shown(panel->DailyCount));
}

// The panel compares the stage it is given with the one it shows and skips the whole refresh when
// they match. Callers that change only the cost or enterAble therefore see no effect until another
// stage is shown.
TEST_F(ReadyBattleTest, TheSameStageAgainChangesNothing)
{
    Open(1012);
    auto stage = panel->CurStageData();
    EXPECT_FALSE(Shown(panel->Dim));
    // Stores new costs without redrawing the button, which still reads 12 from when the stage was
    // opened.
    panel->SetActivePoint(3, 12);
    panel->SetStageInfo(stage, player, false);
    EXPECT_FALSE(Shown(panel->Dim)) << "another enterAble for the shown stage is ignored";
    EXPECT_TRUE(panel->ButtonStartBattle->IsInteractable());
    EXPECT_EQ(panel->StartButton->Normal_DefaultCost->GetText(), "12") << "the new cost waits for the next stage";
    EXPECT_TRUE(Shown(panel->StartButton->NormalButton));
}

// Moving the tutorial on takes three things together: a tutorial is playing, its group is 9 and
// its current step has the ready-battle key. The first case meets all three and each later case
// breaks exactly one.
TEST_F(ReadyBattleTest, TheTutorialsReadyBattleStepMovesOn)
{
    // Both steps belong to group 9, so the last case differs from the first only by its key.
    tables.Set<Table_Tutorial>("id,tutorial_id,start_event_key\n"
                               "1,9,contentshard_ready_battle\n"
                               "2,9,other_step\n");
    tables.Load();
    const auto& rows = Table_Manager::Instance();
    TutorialDataManager& tutorials = TutorialDataManager::Instance();
    struct Case
    {
        bool playing;
        int32_t group;
        const char* key;
        size_t next;
    };
    const Case cases[] = {{true, 9, "contentshard_ready_battle", 1}, {true, 8, "contentshard_ready_battle", 0},
                          {false, 9, "contentshard_ready_battle", 0}, {true, 9, "other_step", 0}};
    int32_t stage = 1011;
    for (const Case& c : cases)
    {
        // The tutorial manager is a singleton, so each case sets all three values and takes
        // nothing over from the case before.
        tutorials.IsTutorialPlay = c.playing;
        tutorials.CurrentTutorialID = c.group;
        tutorials.CurrentTutorial = rows.GetData<Table_Tutorial>(std::string(c.key) == "other_step" ? 2 : 1);
        recorder->Clear();
        // Another stage each time: the shown stage again would be ignored.
        stage = stage == 1011 ? 1012 : 1011;
        panel->SetStageInfo(player->GetStageData(stage), player, true);
        // No frame runs before the count, so the message has to arrive within the SetStageInfo
        // call itself.
        EXPECT_EQ(recorder->Count(M::Call_Tutorial_Next), c.next) << c.group << " " << c.key;
    }
}

/// The recommended-heroine companion: heroines 1 to 4 and 6 are owned (levels 10, 20, 30, 5,
/// 20), 5 is not; the shown team holds [1, 2, -, -] with 1 leading.
class RecommendModeTest : public ReadyBattleTest
{
protected:
    RecommendModeTest()
    {
        // Heroine 5 gets a table row here but no hero info below, which makes her known yet not
        // owned.
        tables.Set<Table_Character>("id,grade,image_key\n1,1,a\n2,1,b\n3,2,c\n4,1,d\n5,1,e\n6,1,f\n");
        tables.Load();
        std::vector<Network::HeroInfo> heroes;
        for (const auto& [id, level] : {std::pair{1, 10}, {2, 20}, {3, 30}, {4, 5}, {6, 20}})
        {
            Network::HeroInfo hero;
            hero.hero_id = id;
            hero.level = level;
            heroes.push_back(hero);
        }
        player->SetValkyrieInfos(heroes, false);
        auto team = player->GetTeamByIndex(0);
        // An id of 0 marks an empty slot, so slots 2 and 3 are free.
        team->ValkyrieIDs() = {1, 2, 0, 0};
        team->SetLeader(1);
        player->SetLastPlayedTeamIndex(0);
        // Opened only after the heroines and team 0 are in place, so the panel starts from the
        // filled team.
        Open(1012);
        recommend = window->ReadyBattleRecommendMode.Get();
        // Drops the messages of the setup, so a test counts only what it causes.
        recorder->Clear();
    }

    /// The team save the click sent, or none.
    std::shared_ptr<Network::Packet_Team> Saved() const
    {
        // Other packets may be recorded under the same message id, so the payload type decides.
        // The first team packet is returned, and the recorder has to be listening for
        // Request_Net_Packet beforehand.
        for (const auto& message : recorder->Messages())
            if (message.id == M::Request_Net_Packet)
                if (auto packet = message.data.As<Network::Packet_Team>())
                    return packet;
        return nullptr;
    }

    UICommonSDReadyBattle_RecommendMode* recommend = nullptr;
};

// Covers the conditions that stop a save and the choice of leader. The leader changes only when
// her own slot is overwritten; then the highest level among the new members leads, and a tie goes
// to the earlier slot.
TEST_F(RecommendModeTest, SavesTheTeamOnlyWithAnOwnedHeroineItLacks)
{
    // The base fixture does not listen for this id; without it Saved would find nothing and the
    // cases without a save would prove nothing.
    recorder->Listen(M::Request_Net_Packet);
    struct Case
    {
        int32_t recommended;
        int32_t index;
        std::vector<int32_t> ids; // empty: nothing is saved
        int32_t leader;
        const char* why;
    };
    // Heroine 3 in slot 2 leaves leader 1 alone, although her level is 30 against 10. In slot 0,
    // heroine 4 with level 5 loses the lead to heroine 2 with level 20, while heroine 6 with level
    // 20 ties with heroine 2 and leads from the earlier slot.
    const Case cases[] = {
        {0, 2, {}, 0, "no recommendation yet: the slot would be emptied"},
        {5, 2, {}, 0, "a heroine the player does not own"},
        {2, 2, {}, 0, "she is in the team already"},
        {3, 4, {}, 0, "no such slot"},
        {3, 2, {1, 2, 3, 0}, 1, "an empty slot; the leader stays"},
        {3, 0, {3, 2, 0, 0}, 3, "the leader's slot: the highest level leads"},
        {4, 0, {4, 2, 0, 0}, 2, "the newcomer is weaker than the one left"},
        {6, 0, {6, 2, 0, 0}, 6, "equal levels: the earlier slot leads"},
    };
    for (const Case& c : cases)
    {
        recorder->Clear();
        // Set directly, without the portrait or a stage that asks for her, so each case isolates
        // what a click does with the id.
        recommend->RecommendCharacterID = c.recommended;
        recorder->SendMessage(M::Event_Recommend_Valkyries_Click, c.index);
        RunFrames(2);
        const auto saved = Saved();
        // An empty expected list means that the click must not send a team packet.
        if (c.ids.empty())
        {
            EXPECT_EQ(saved, nullptr) << c.why;
            continue;
        }
        ASSERT_NE(saved, nullptr) << c.why;
        const auto request = saved->RequestData();
        EXPECT_EQ(request->index, 0) << c.why;
        EXPECT_EQ(request->team->hero_ids, c.ids) << c.why;
        EXPECT_EQ(request->team->leader_hero_id, c.leader) << c.why;
        EXPECT_EQ(request->team->name, "Team 1") << c.why;
    }
    // Because a save leaves the local team alone, each case above starts from the same [1, 2, 0,
    // 0].
    EXPECT_EQ(player->GetTeamByIndex(0)->ValkyrieIDs(), (std::vector<int32_t>{1, 2, 0, 0}))
        << "the team changes only with the server's reply";
}

TEST_F(RecommendModeTest, PointsHerOutOnceAndCoversTheStartWhileTheTeamLacksHer)
{
    // Stage 1012 asks for heroine 3, whom the shown team lacks; stage 1013 has 0 and asks for
    // nobody.
    tables.Set<Table_Stage>("id,world_id,stage_type,need_character_id\n1012,1,2,3\n1013,1,2,0\n");
    tables.Load();
    const auto stage = Table_Manager::Instance().GetData<Table_Stage>(1012);
    const auto plain = Table_Manager::Instance().GetData<Table_Stage>(1013);
    const auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); };

    recommend->SetStageInfo(stage, player);
    EXPECT_TRUE(shown(recommend->Fingers));
    EXPECT_TRUE(shown(recommend->RecommendCharacter));
    EXPECT_EQ(recommend->GetNeedCharacterID(), 3);
    EXPECT_TRUE(SaveManager::ContainsStringListItem(SaveManager::Key::StageRecommendCharacter, "1012"));
    // The first call stored the stage id, so the second returns right after hiding everything.
    recommend->SetStageInfo(stage, player);
    EXPECT_FALSE(shown(recommend->Fingers)) << "pointed out once per stage";
    EXPECT_FALSE(shown(recommend->RecommendCharacter));
    recommend->SetStageInfo(plain, player);
    // A stage without a needed heroine returns before the id is stored, so it does not fill the
    // saved list.
    EXPECT_FALSE(SaveManager::ContainsStringListItem(SaveManager::Key::StageRecommendCharacter, "1013"));

    // Shows her again although 1012 is already remembered: this check goes by the team and the
    // clear state, not by the saved list.
    recommend->CheckRecommendCharacter(stage, player, 0);
    EXPECT_TRUE(shown(recommend->RecommendCharacter));
    EXPECT_TRUE(shown(recommend->StartButtonDim)) << "team 1 lacks heroine 3";
    EXPECT_TRUE(shown(recommend->Fingers)) << "the stage is uncleared";
    // The team is changed in place without a broadcast; the check reads it anew on each call, so
    // the added heroine lifts the cover.
    player->GetTeamByIndex(0)->ValkyrieIDs() = {1, 2, 3, 0};
    recommend->CheckRecommendCharacter(stage, player, 0);
    EXPECT_FALSE(shown(recommend->StartButtonDim));
    EXPECT_FALSE(shown(recommend->Fingers));
    recommend->CheckRecommendCharacter(plain, player, 0);
    EXPECT_FALSE(shown(recommend->RecommendCharacter));
    EXPECT_FALSE(shown(recommend->StartButtonDim));

    // The selection button posts its slot.
    recorder->Listen(M::Event_Recommend_Valkyries_Click);
    // The second child under the hand has to post slot 1, so the order of the buttons matches the
    // order of the slots.
    auto* selection = recommend->Fingers->GetChild(1)->GetComponent<UICommonSDReadyBattle_RecommendMode_Button_Selection>();
    ASSERT_NE(selection, nullptr);
    // The hand was hidden once the team had her, so it is switched on again before its button is
    // pressed.
    recommend->Fingers->SetActive(true);
    selection->Button->OnClick().Invoke();
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Event_Recommend_Valkyries_Click), 1u);
    EXPECT_EQ(*recorder->Messages().back().data.As<int32_t>(), 1);
}

// The current floor is the one after the last cleared: with one floor cleared only floor 2 opens.
// With all three cleared there is no current floor, so even floor 3 stays shut.
TEST_F(ReadyBattleTest, ATowerFloorOpensOnlyAsTheTowersCurrentFloor)
{
    tables.Set<Table_Stage_tower>("id\n1\n");
    tables.Set<Table_Stage_tower_list>("id,st_floor,st_power,st_stemina,reward_id\n"
                                       "9101,1,0,6,1\n9102,1,0,6,1\n9103,1,0,6,1\n");
    tables.Load();
    user->User = player = LoggedIn(3);
    // Costs are stored ahead of the stage and drawn when the next one is shown, which is where the
    // 6 checked further down comes from.
    panel->SetActivePoint(6, 6);
    recorder->Listen(M::Call_SweepButton_Active);
    struct Case
    {
        int32_t cleared; // floors of the tower cleared
        int32_t floor;
        bool enterAble;
        const char* why;
    };
    const Case cases[] = {{1, 2, true, "the current floor"},
                          {1, 3, false, "a floor above the current one"},
                          {1, 1, false, "a cleared floor"},
                          {3, 3, false, "the tower is all cleared"}};
    for (const Case& c : cases)
    {
        player->SetTowerLevels(1, c.cleared);
        recorder->Clear();
        panel->SetPhantomTowerStageInfo(player->GetTower(1)->GetTowerStage(c.floor), player);
        RunFrames(1);
        EXPECT_EQ(Shown(panel->Dim), !c.enterAble) << c.why;
        // A closed floor disables the button as well as covering it, unlike a guild raid stage,
        // where only the cover tells.
        EXPECT_EQ(panel->ButtonStartBattle->IsInteractable(), c.enterAble) << c.why;
        EXPECT_FALSE(Shown(panel->DailyCount));
        // Each floor shown has to announce the sweep state exactly once, with false, so a sweep
        // button left on by another stage goes off.
        ASSERT_EQ(recorder->Count(M::Call_SweepButton_Active), 1u);
        EXPECT_FALSE(*recorder->Messages().back().data.As<bool>()) << "a tower floor has no sweep";
    }
    // Tower cells carry the reward row's count.
    ASSERT_EQ(panel->RewardList->ChildCount(), 2u);
    const auto* cell = panel->RewardList->GetChild(0)->GetComponent<UIReadyBattleTower_List_ItemReward>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Info().ItemID, 100);
    EXPECT_EQ(cell->Info().ItemCount, 1);
    EXPECT_EQ(panel->StartButton->Normal_DefaultCost->GetText(), "6");

    // Without a player model nothing can be entered.
    const auto shownStage = panel->CurStageData();
    // Asks for floor 1 while floor 3 is shown, so an unchanged stage proves that the call without
    // a user was refused.
    panel->SetPhantomTowerStageInfo(player->GetTower(1)->GetTowerStage(1), nullptr);
    EXPECT_EQ(panel->CurStageData(), shownStage);
}

// Free tries come first and are checked against nothing else. Once they are used up, raid 1 needs
// enough guild coins and a count below the daily limit, while raid 2 needs only its entry item.
TEST_F(ReadyBattleTest, AGuildRaidStageCountsFreeTriesThenCoinsTheLimitOrTheEntryItem)
{
    tables.Set<Table_Guild_raid_info>("id,enter_guild_coin,enter_item_id\n1,50,0\n2,0,7001\n");
    tables.Load();
    GameDefine::Instance().ServerSetting.guild_raid_stage_free_try = 2;
    GameDefine::Instance().ServerSetting.guild_raid_stage_limit = 5;
    struct Case
    {
        int32_t raid;   // 1 costs 50 guild coins, 2 one entry item
        int32_t plays;
        int32_t coins;
        int32_t limit;  // the count compared with the daily limit of 5
        int32_t items;
        bool dim;
        const char* counter; // empty: hidden
        const char* price;   // on the start button; empty: free
    };
    // One play of two free tries leaves 2 - 1 = 1, shown as 1/2, even with a count of 9 over the
    // limit of 5. After two plays, 50 coins and a count of 4 get in, while 49 coins or a count of
    // 5 do not. Raid 2 gets in with one item despite a count of 9, and 99 coins do not stand in
    // for the item.
    const Case cases[] = {
        {1, 1, 0, 9, 0, false, "1/2", ""},
        {1, 2, 50, 4, 0, false, "", "50"},
        {1, 2, 49, 4, 0, true, "", "50"},
        {1, 2, 50, 5, 0, true, "", "50"},
        {2, 2, 0, 9, 1, false, "", "1"},
        {2, 3, 99, 0, 0, true, "", "1"},
        {2, 0, 0, 0, 0, false, "2/2", ""},
    };
    const UICommonSDReadyBattle_Start_Button& start = *panel->StartButton;
    for (const Case& c : cases)
    {
        // Coins and items are set for each case, since the same player model serves the whole
        // loop.
        player->SetGuildCoin(c.coins);
        player->SetItem(7001, c.items);
        auto stage = std::make_shared<Data_Stage_GuildRaid>(
            c.raid, Table_Manager::Instance().GetData<Table_Guild_raid_info>(c.raid), "");
        panel->GuildRaid_StageInfo(stage, player, c.plays, c.limit, -1);
        const std::string what = std::to_string(c.raid) + " after " + std::to_string(c.plays);
        EXPECT_EQ(Shown(panel->Dim), c.dim) << what;
        EXPECT_TRUE(panel->ButtonStartBattle->IsInteractable()) << "only the cover tells: " << what;
        // Free only while free tries are left; then the price of the next try, in guild
        // coins or one entry ticket, not stamina.
        const bool free = std::string(c.price).empty();
        EXPECT_EQ(Shown(panel->Free), free) << what;
        EXPECT_EQ(Shown(start.NormalButton), !free) << what;
        EXPECT_FALSE(Shown(start.EventButton)) << what;
        if (!free)
        {
            EXPECT_EQ(start.Normal_DefaultCost->GetText(), c.price) << what;
            // Guards against a coin or ticket price appearing behind the stamina icon.
            EXPECT_NE(start.Normal_CostIcon->Sprite(), UICommonSDReadyBattle_Start_Button::StaminaIcon) << what;
        }
        EXPECT_EQ(Shown(panel->DailyCount), std::string(c.counter) != "") << what;
        if (Shown(panel->DailyCount))
            EXPECT_EQ(panel->TMP_DailyCount->GetText(), c.counter) << what;
    }
    // The given team is shown and kept; -1 keeps it.
    panel->GuildRaid_StageInfo(nullptr, player, 0, 0, 2);
    EXPECT_EQ(panel->CurTeamIndex(), 2);
    panel->GuildRaid_StageInfo(nullptr, player, 0, 0, -1);
    EXPECT_EQ(panel->CurTeamIndex(), 2);
    // The settings are a singleton, so they are put back to their defaults for the tests that run
    // afterwards.
    GameDefine::Instance().ServerSetting = {};
}

// A tower stamina event is kept apart from the one for stages: it leaves the price of stage 1011
// plain and reduces only a summed mission cost. The test then empties the panel and fills its
// reward row by hand.
TEST_F(ReadyBattleTest, MissionCostEmptyStateAndAddedRewards)
{
    EventController::GameEventInfo tower = StaminaEvent(20);
    tower.EventInfo.type = 5;
    events = {tower};
    window->GameObject().SetActive(false);
    window = engine::Templates::Instantiate("UI/UIStage_Ready", canvasObject)->GetComponent<UIStage_StageWindow>();
    RunFrames(2);
    panel = window->ReadyBattle.Get();
    Open(1011);
    const UICommonSDReadyBattle_Start_Button& start = *panel->StartButton;
    EXPECT_TRUE(Shown(start.NormalButton)) << "a tower event leaves stage costs alone";

    // The 20 percent event takes 2.4 off 12, and the remaining 9.6 is rounded up to 10.
    panel->SetMissionCost(12);
    EXPECT_TRUE(Shown(start.EventButton));
    EXPECT_EQ(start.Event_DefaultCost->GetText(), "12");
    EXPECT_EQ(start.Event_EventCost->GetText(), "10");

    // Emptying has to undo the event price and the cells of stage 1011, and to bar the start since
    // there is no stage.
    panel->ClearStageInfo();
    RunFrames(1);
    EXPECT_EQ(panel->CurStageData(), nullptr);
    EXPECT_EQ(panel->MonsterList->ChildCount(), 0u);
    EXPECT_EQ(panel->RewardList->ChildCount(), 0u);
    EXPECT_EQ(panel->EnermyPower->GetText(), "0");
    EXPECT_TRUE(Shown(start.NormalButton));
    // Without a stage the price reads a plain 0 and is not turned into free play.
    EXPECT_EQ(start.Normal_DefaultCost->GetText(), "0");
    EXPECT_TRUE(Shown(panel->Dim));
    // The team's power of 0 reaches the emptied stage power of 0, so the first-attack sign shows.
    EXPECT_TRUE(Shown(panel->FirstAttack));
    EXPECT_FALSE(Shown(panel->SecondAttack));
    EXPECT_FALSE(panel->ButtonStartBattle->IsInteractable());

    // Reward cells can be added without a stage, which is how a host fills an emptied panel.
    panel->AddRewardInfo(6, 300);
    panel->AddRewardInfo(2, 0);
    ASSERT_EQ(panel->RewardList->ChildCount(), 2u);
    const auto* second = panel->RewardList->GetChild(1)->GetComponent<UIReadyBattle_List_ItemReward>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Info().ItemType, 2);
    EXPECT_GT(engine::ui::RectTransform::Of(*panel->RewardList->GetChild(1)).AnchoredPosition().x, 0.0f)
        << "an added cell goes after the others";
    // The row scrolls once it holds more than four cells, from its start.
    for (int32_t id : {301, 302})
        panel->AddRewardInfo(6, id);
    EXPECT_FALSE(panel->RewardScroll->Horizontal()) << "four cells fit";
    // Moved to the far end first, so the position of 0 checked afterwards can only come from the
    // row being put back.
    panel->RewardScroll->SetHorizontalNormalizedPosition(1);
    panel->AddRewardInfo(6, 303);
    EXPECT_TRUE(panel->RewardScroll->Horizontal());
    EXPECT_FLOAT_EQ(panel->RewardScroll->HorizontalNormalizedPosition(), 0.0f);
    // Five cells take at least 5 * 96 = 480, and the gaps between them have to make the content
    // wider than that.
    EXPECT_GT(engine::ui::RectTransform::Of(*panel->RewardList).SizeDelta().x, 5 * 96.0f);

    // The same stage as before shows again after the empty state.
    Open(1011);
    EXPECT_EQ(panel->CurStageData(), player->GetStageData(1011));
    EXPECT_FALSE(Shown(panel->Dim));
}

// The switch is made of two halves, and a half stores its own On value when it is switched on.
// Switching it off only changes its text colour, so the stored choice depends on the half picked
// last.
TEST_F(ReadyBattleTest, TheRepeatSwitchStoresTheChosenHalf)
{
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // Starts from true, so that the false read after the halves are built shows they cleared it.
    store.SetInfo(UIStateInfoManager::Key::StageAutoNextPlay, true);
    const auto toggle = [&](bool on) {
        engine::GameObject* o = engine::GameObject::Create(on ? "Loop_On" : "Loop_Off", canvasObject);
        auto* control = o->AddComponent<engine::ui::Toggle>();
        auto* loop = o->AddComponent<UIReadyBattle_ToggleButton_Loop>();
        // The half and its label are set before the first frame runs, so the component has both
        // when it starts.
        loop->On = on;
        loop->ToggleText = engine::GameObject::Create("Text", o)->AddComponent<engine::ui::Text>();
        return std::pair{control, loop};
    };
    const auto [onControl, onLoop] = toggle(true);
    const auto [offControl, offLoop] = toggle(false);
    RunFrames(1);
    // A missing value reads as true, so a false result proves that false was really stored.
    const auto stored = [&] { return store.GetInfo(UIStateInfoManager::Key::StageAutoNextPlay).ValueOr<bool>(true); };
    EXPECT_FALSE(stored()) << "a new switch clears the request";
    onControl->SetIsOn(true);
    EXPECT_TRUE(stored());
    EXPECT_EQ(onLoop->ToggleText->GetColor(), onLoop->EnableTextColor);
    // If switching off stored anything, the request set by this half would be lost here.
    onControl->SetIsOn(false);
    EXPECT_TRUE(stored()) << "switching a half off stores nothing";
    EXPECT_EQ(onLoop->ToggleText->GetColor(), onLoop->DisableTextColor);
    // The other half stores its On value of false, which withdraws the request.
    offControl->SetIsOn(true);
    EXPECT_FALSE(stored());
}

} // namespace
