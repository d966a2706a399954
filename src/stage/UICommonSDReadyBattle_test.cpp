// The battle ready panel, hosted by the stage window on its template.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "stage/StageFixture.h"
#include "core/SaveManager.h"
#include "net/HeroInfo.h"
#include "net/Packet_Team.h"
#include "stage/UICommonSDReadyBattle.h"
#include "stage/UICommonSDReadyBattle_RecommendMode.h"
#include "stage/UICommonSDReadyBattle_Start_Button.h"
#include "stage/UIReadyBattle_EnermySlot.h"
#include "stage/UIStage_StageWindow.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Tutorial.h"

namespace
{

using M = MessageID;
using Entry = UICommonSDReadyBattle::RewardEntry;

class ReadyBattleTest : public stage_testing::StageTest
{
protected:
    ReadyBattleTest()
    {
        recorder = Record({M::Event_Change_Team_Index, M::Request_GameEvent_List, M::Call_Tutorial_Next});
        // The game event keeper answers inside the same call.
        recorder->SetReaction([this](BusRecorder& self, const BusRecorder::Received& message) {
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
        recorder->SendMessage(M::Event_Stage_Info, Info(stageID));
        RunFrames(1);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }

    std::vector<EventController::GameEventInfo> events;
    BusRecorder* recorder = nullptr;
    UIStage_StageWindow* window = nullptr;
    UICommonSDReadyBattle* panel = nullptr;
};

TEST_F(ReadyBattleTest, TeamCyclingWrapsBothWaysAndAlwaysAnnouncesTheIndex)
{
    player->SetLastPlayedTeamIndex(2);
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
        recorder->Clear();
        recorder->SendMessage(c.click);
        RunFrames(2);
        EXPECT_EQ(panel->CurTeamIndex(), c.index);
        ASSERT_EQ(recorder->Count(M::Event_Change_Team_Index), 1u);
        EXPECT_EQ(*recorder->Messages().back().data.As<int32_t>(), c.index);
        EXPECT_EQ(window->CurTeamIndex(), c.index) << "the window starts with the announced team";
    }

    // One team: both buttons stay at 0 and still announce it.
    user->User = player = LoggedIn(1);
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

TEST_F(ReadyBattleTest, CostShowsTheEventPriceBesideTheOwnOneOrFreePlay)
{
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

    // Without an event a plain 12.
    events.clear();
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
}

TEST_F(ReadyBattleTest, MonsterRowSumsEqualMonstersAndPutsTheBossFirst)
{
    Open(1011);
    const auto& shown = panel->ShownMonsters();
    ASSERT_EQ(shown.size(), 3u);
    const auto boss = panel->CurStageData()->BossMonsterData();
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
    EXPECT_EQ(cell(0)->Count->GetText(), "x1");
    EXPECT_EQ(cell(1)->Count->GetText(), "x3");
    EXPECT_TRUE(cell(0)->Boss->ActiveSelf());
    EXPECT_FALSE(cell(1)->Boss->ActiveSelf());
}

TEST_F(ReadyBattleTest, RewardRowListsTheHeroineWhileUnclearedAndNoRepeats)
{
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
        EXPECT_EQ(UICommonSDReadyBattle::RewardEntries(*player->GetStageData(c.stage)), c.rewards) << c.why;
    }
    Open(1511);
    EXPECT_EQ(panel->ShownRewards(), (std::vector<Entry>{{3, 0, 1000}}));
    EXPECT_EQ(panel->GoldRange->GetText(), "1,000 ~ 3,000") << "the bingo coin stays out of the range";
}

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

TEST_F(ReadyBattleTest, TheSameStageAgainChangesNothing)
{
    Open(1012);
    auto stage = panel->CurStageData();
    EXPECT_FALSE(Shown(panel->Dim));
    panel->SetActivePoint(3, 12);
    panel->SetStageInfo(stage, player, false);
    EXPECT_FALSE(Shown(panel->Dim)) << "another enterAble for the shown stage is ignored";
    EXPECT_TRUE(panel->ButtonStartBattle->IsInteractable());
    EXPECT_EQ(panel->StartButton->Normal_DefaultCost->GetText(), "12") << "the new cost waits for the next stage";
    EXPECT_TRUE(Shown(panel->StartButton->NormalButton));
}

TEST_F(ReadyBattleTest, TheTutorialsReadyBattleStepMovesOn)
{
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
        tutorials.IsTutorialPlay = c.playing;
        tutorials.CurrentTutorialID = c.group;
        tutorials.CurrentTutorial = rows.GetData<Table_Tutorial>(std::string(c.key) == "other_step" ? 2 : 1);
        recorder->Clear();
        // Another stage each time: the shown stage again would be ignored.
        stage = stage == 1011 ? 1012 : 1011;
        panel->SetStageInfo(player->GetStageData(stage), player, true);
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
        team->ValkyrieIDs() = {1, 2, 0, 0};
        team->SetLeader(1);
        player->SetLastPlayedTeamIndex(0);
        Open(1012);
        recommend = window->ReadyBattleRecommendMode.Get();
        recorder->Clear();
    }

    /// The team save the click sent, or none.
    std::shared_ptr<Network::Packet_Team> Saved() const
    {
        for (const auto& message : recorder->Messages())
            if (message.id == M::Request_Net_Packet)
                if (auto packet = message.data.As<Network::Packet_Team>())
                    return packet;
        return nullptr;
    }

    UICommonSDReadyBattle_RecommendMode* recommend = nullptr;
};

TEST_F(RecommendModeTest, SavesTheTeamOnlyWithAnOwnedHeroineItLacks)
{
    recorder->Listen(M::Request_Net_Packet);
    struct Case
    {
        int32_t recommended;
        int32_t index;
        std::vector<int32_t> ids; // empty: nothing is saved
        int32_t leader;
        const char* why;
    };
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
        recommend->RecommendCharacterID = c.recommended;
        recorder->SendMessage(M::Event_Recommend_Valkyries_Click, c.index);
        RunFrames(2);
        const auto saved = Saved();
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
    EXPECT_EQ(player->GetTeamByIndex(0)->ValkyrieIDs(), (std::vector<int32_t>{1, 2, 0, 0}))
        << "the team changes only with the server's reply";
}

TEST_F(RecommendModeTest, PointsHerOutOnceAndCoversTheStartWhileTheTeamLacksHer)
{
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
    recommend->SetStageInfo(stage, player);
    EXPECT_FALSE(shown(recommend->Fingers)) << "pointed out once per stage";
    EXPECT_FALSE(shown(recommend->RecommendCharacter));
    recommend->SetStageInfo(plain, player);
    EXPECT_FALSE(SaveManager::ContainsStringListItem(SaveManager::Key::StageRecommendCharacter, "1013"));

    recommend->CheckRecommendCharacter(stage, player, 0);
    EXPECT_TRUE(shown(recommend->RecommendCharacter));
    EXPECT_TRUE(shown(recommend->StartButtonDim)) << "team 1 lacks heroine 3";
    EXPECT_TRUE(shown(recommend->Fingers)) << "the stage is uncleared";
    player->GetTeamByIndex(0)->ValkyrieIDs() = {1, 2, 3, 0};
    recommend->CheckRecommendCharacter(stage, player, 0);
    EXPECT_FALSE(shown(recommend->StartButtonDim));
    EXPECT_FALSE(shown(recommend->Fingers));
    recommend->CheckRecommendCharacter(plain, player, 0);
    EXPECT_FALSE(shown(recommend->RecommendCharacter));
    EXPECT_FALSE(shown(recommend->StartButtonDim));

    // The selection button posts its slot.
    recorder->Listen(M::Event_Recommend_Valkyries_Click);
    auto* selection = recommend->Fingers->GetChild(1)->GetComponent<UICommonSDReadyBattle_RecommendMode_Button_Selection>();
    ASSERT_NE(selection, nullptr);
    recommend->Fingers->SetActive(true);
    selection->Button->OnClick().Invoke();
    RunFrames(1);
    ASSERT_EQ(recorder->Count(M::Event_Recommend_Valkyries_Click), 1u);
    EXPECT_EQ(*recorder->Messages().back().data.As<int32_t>(), 1);
}

} // namespace
