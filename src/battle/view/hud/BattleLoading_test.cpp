// The battle loading screens: the music of each stage kind, the ready call, the pause held over
// the loading, the input lock against early unlocks, and the story battle's ready record.

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/hud/UIBattlePvPLoading.h"
#include "battle/view/hud/UIBattleStageLoading.h"
#include "battle/view/hud/UIBattleTutorialLoading.h"
#include "core/LogManager.h"
#include "core/TimeManager.h"
#include "engine/ui/Image.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "tables/Table_Character.h"
#include "tables/Table_Tutorial.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Stage_enemy_placement.h"
#include "tables/Table_Stage_story.h"
#include "tables/Table_Story_low.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;

// StageMusic depends only on the stage record, so this needs no scene or fixture. The rows sit on
// both sides of the limits: 20000 gives no music, 20001 and 30000 give area 5, and 30001 gives
// area 3.
TEST(StageMusicTest, EachStageKindPlaysItsMusic)
{
    struct Case
    {
        Type_Stage type;
        int32_t world;
        int32_t stageID;
        Type_Boss boss;
        // Empty means that no music is chosen, which is a different result from any Audio value.
        std::optional<Audio> music;
    };
    const Case cases[] = {
        // astron: by stage id, none up to 20000
        {Type_Stage::Astron, 0, 20000, Type_Boss::None, std::nullopt},
        {Type_Stage::Astron, 0, 20001, Type_Boss::None, Audio::bgm_battle_area_5},
        {Type_Stage::Astron, 0, 30000, Type_Boss::None, Audio::bgm_battle_area_5},
        {Type_Stage::Astron, 0, 30001, Type_Boss::None, Audio::bgm_battle_area_3},
        {Type_Stage::Astron, 0, 40001, Type_Boss::None, Audio::bgm_battle_area_4},
        // the three difficulties: by world, area 1 for an unlisted world
        {Type_Stage::Beginner, 100, 1, Type_Boss::None, Audio::bgm_battle_area_3},
        {Type_Stage::Beginner, 9, 1, Type_Boss::None, Audio::bgm_battle_area_1},
        {Type_Stage::Expert, 7, 1, Type_Boss::None, Audio::bgm_battle_area_2},
        {Type_Stage::Veteran, 8, 1, Type_Boss::None, Audio::bgm_battle_area_4},
        {Type_Stage::Veteran, 6, 1, Type_Boss::None, Audio::bgm_battle_area_6},
        // tower: the boss music only for a main boss
        {Type_Stage::Tower, 0, 1, Type_Boss::Normal, Audio::bgm_battle_illusion_tower_base},
        {Type_Stage::Tower, 0, 1, Type_Boss::Main, Audio::bgm_battle_illusion_tower_boss},
        {Type_Stage::GuildRequest, 3, 1, Type_Boss::None, Audio::bgm_battle_area_boss},
        {Type_Stage::StoryStage, 5, 1, Type_Boss::None, Audio::bgm_battle_area_1},
        {Type_Stage::GuildRaid, 5, 1, Type_Boss::None, Audio::bgm_battle_area_1},
    };
    for (const Case& c : cases)
    {
        // A fresh stage for each row, so no field is carried over from the row before.
        Data_Stage stage;
        stage.StageType = c.type;
        stage.WorldID = c.world;
        stage.StageID = c.stageID;
        stage.BossType = c.boss;
        EXPECT_EQ(UIBattleStageLoading::StageMusic(stage), c.music)
            << EnumToString(c.type) << " world " << c.world << " stage " << c.stageID;
    }
}

// Shared base of the loading tests: it records the lock, audio and loading messages, builds
// loaders with a hidden window and makes a minimal ready record. The tests then start a loader by
// message and follow it by the recorded order, the lock count and the pause state.
class LoadingTest : public BattleTest
{
protected:
    LoadingTest()
    {
        // Call_Battle_LoadingStart and Call_InputEvent_Unlock are listed although the tests send
        // them too, so a test's own sends count in the expected lists and totals.
        Record({ID::Call_InputEvent_Lock, ID::Call_InputEvent_Unlock, ID::Call_Battle_Stage_Ready,
                ID::Call_PvPBattle_Ready, ID::Call_Audio_PlayBGM, ID::Call_Audio_LoadAudioReset,
                ID::Call_Battle_LoadingEnd, ID::Event_PvPBattle_LoadingEnd, ID::Call_Battle_LoadingStart});
    }

    // Builds a loader on a root with an inactive child window. The PvP loader goes straight onto
    // an active root; the other loaders also need a background and a loading image, which are set
    // while the root is inactive.
    template <typename Loader> Loader* MakeLoader()
    {
        engine::GameObject* root = engine::GameObject::Create("Loading");
        engine::GameObject* window = engine::GameObject::Create("Window", root);
        window->SetActive(false);
        Loader* loader = nullptr;
        if constexpr (std::is_same_v<Loader, UIBattlePvPLoading>)
        {
            loader = root->AddComponent<Loader>();
        }
        else
        {
            // The references are set before the loader wakes, as a template sets them.
            root->SetActive(false);
            loader = root->AddComponent<Loader>();
            loader->Background = engine::GameObject::Create("Background", window)->AddComponent<engine::ui::Image>();
            loader->LoadingImage = engine::GameObject::Create("Image", window)->AddComponent<engine::ui::Image>();
            root->SetActive(true);
        }
        // Set on both paths only once the root is active, so a test must not send a loading start
        // before this function has returned.
        loader->Window = window;
        return loader;
    }

    // Fills in only the stage's type and world; the remaining fields of the record keep their
    // defaults, the ally team included.
    static std::shared_ptr<Msg_BattleStageReady> StageReady(Type_Stage type, int32_t world)
    {
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->StageData = std::make_shared<Data_Stage>();
        ready->StageData->StageType = type;
        ready->StageData->WorldID = world;
        return ready;
    }
    /// Another component releasing input; the message goes out at once.
    static void Unlock() { Send(ID::Call_InputEvent_Unlock); }
    // Locks recorded since the last Clear(). It is a running total, not the current lock state, so
    // an unlock does not lower it.
    size_t Locks() const { return recorder->Count(ID::Call_InputEvent_Lock); }
};

// Follows a whole stage loading: input locked, battle readied, audio reset, music started, end
// reported, input unlocked. The loader must then be gone, with its own pause released and the
// outer one still in force.
TEST_F(LoadingTest, StageLoaderStartsTheBattleUnderOnePauseAndRemovesItself)
{
    TimeManager::Pause(); // a pause of someone else, kept over the loading
    auto* loader = MakeLoader<UIBattleStageLoading>();
    // The loader destroys its object at the end, so the test holds a reference that turns empty
    // then. The raw pointer must not be used after the wait below.
    const engine::Ref<engine::GameObject> object(&loader->GameObject());
    Send(ID::Call_Battle_LoadingStart, engine::Payload(StageReady(Type_Stage::Beginner, 100)));
    EXPECT_EQ(Locks(), 1u);
    EXPECT_TRUE(loader->Window->ActiveSelf());

    ASSERT_TRUE(RunUntil(200, [&] { return recorder->Count(ID::Call_Battle_LoadingEnd) > 0; }));
    EXPECT_FALSE(object);
    EXPECT_EQ(recorder->Ids(),
              (std::vector<ID>{ID::Call_Battle_LoadingStart, ID::Call_InputEvent_Lock, ID::Call_Battle_Stage_Ready,
                               ID::Call_Audio_LoadAudioReset, ID::Call_Audio_PlayBGM, ID::Call_Battle_LoadingEnd,
                               ID::Call_InputEvent_Unlock}));
    // Index 4 is Call_Audio_PlayBGM in the list just compared. World 100 of the Beginner type
    // gives area 3, as in the music table test.
    const auto* music = recorder->Messages()[4].data.As<Audio>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(*music, Audio::bgm_battle_area_3);
    // Only the loader's own pause count went.
    EXPECT_TRUE(TimeManager::IsPause());
    // A single Resume has to end the pause, which shows that the loader left exactly the one count
    // taken at the top of the test.
    TimeManager::Resume();
    EXPECT_FALSE(TimeManager::IsPause());
}

// For both test calls the loader must remove itself without loading anything: no loading end, no
// pause left behind, and input unlocked.
TEST_F(LoadingTest, ADeveloperTestBattleHasTheStageLoaderStandDownAndUnlock)
{
    for (const ID ready : {ID::Call_Test_Battle_SkillTestReady, ID::Call_Test_Battle_AITestReady})
    {
        recorder->Clear();
        auto* loader = MakeLoader<UIBattleStageLoading>();
        const engine::Ref<engine::GameObject> object(&loader->GameObject());
        Unlock(); // the scene switcher's unlock before the battle starts is still answered
        // The loader has not been told to load yet, but it already answers an unlock with a lock,
        // in the same frame.
        EXPECT_EQ(Locks(), 1u);
        Send(ready, engine::Payload(std::make_shared<Msg_Test_SkillTestReady>()));
        RunFrames(1);
        EXPECT_FALSE(object);
        // One unlock is the test's own from above, the other the loader's as it stands down.
        EXPECT_EQ(recorder->Count(ID::Call_InputEvent_Unlock), 2u);
        EXPECT_EQ(recorder->Count(ID::Call_Battle_LoadingEnd), 0u);
        EXPECT_FALSE(TimeManager::IsPause());
        // With the loader gone nobody answers, so the count stays at the one lock from before.
        Unlock();
        RunFrames(1);
        EXPECT_EQ(Locks(), 1u);
    }
}

// Sends an unlock in the middle of loading and checks when the answering lock comes. The stage
// loader answers within the send, the PvP loader on its next frame; after one frame both stand at
// two locks.
TEST_F(LoadingTest, AnUnlockWhileLoadingIsAnsweredWithALockOnTheLoadersFrame)
{
    struct Case
    {
        bool pvp;
        size_t locksInTheSameFrame; // besides the loader's own first lock
    };
    // The stage case comes first and expects 1 + 1 = 2 locks right after the unlock; the PvP case
    // expects 1 + 0 = 1 there and reaches 2 only after the frame.
    for (const Case c : {Case{false, 1}, Case{true, 0}})
    {
        SCOPED_TRACE(c.pvp ? "pvp" : "stage");
        recorder->Clear();
        // The two loader types have no common pointer type of their own, so one branch is cast to
        // the shared base for the conditional to compile.
        MessageListener* loader = c.pvp ? static_cast<MessageListener*>(MakeLoader<UIBattlePvPLoading>())
                                        : MakeLoader<UIBattleStageLoading>();
        // The stage loader destroys itself, so its end is detected through this reference; the PvP
        // loader stays alive and is read through it.
        const engine::Ref<MessageListener> ref(loader);
        if (c.pvp)
            Send(ID::Call_Battle_LoadingStart, engine::Payload(std::make_shared<Msg_BattlePvPReady>()));
        else
            Send(ID::Call_Battle_LoadingStart, engine::Payload(StageReady(Type_Stage::Story, 1)));
        Unlock();
        EXPECT_EQ(Locks(), 1 + c.locksInTheSameFrame);
        RunFrames(1);
        EXPECT_EQ(Locks(), 2u);

        // After the loading, unlocks pass.
        if (c.pvp)
        {
            ASSERT_TRUE(RunUntil(200, [&] { return recorder->Count(ID::Event_PvPBattle_LoadingEnd) > 0; }));
            EXPECT_TRUE(TimeManager::IsPause()); // until the versus screen has finished
            Unlock();
            RunFrames(1);
            // Two locks from before plus one answer to each of the two unlocks make 4. The PvP
            // loader therefore still guards the input after reporting its loading end, up to the
            // finish event.
            EXPECT_EQ(Locks(), 4u); // the loader's own unlock and this one, both answered
            // The finish event is what releases the pause and sets Loaded(); the loading end alone
            // does neither.
            Send(ID::Event_PvPBattle_LoadingFinish);
            EXPECT_FALSE(TimeManager::IsPause());
            EXPECT_TRUE(static_cast<UIBattlePvPLoading*>(ref.Get())->Loaded());
            // Unlike the stage loader, this one does not remove itself, so the test has to.
            ref->GameObject().Destroy();
        }
        else
        {
            ASSERT_TRUE(RunUntil(200, [&] { return !ref; }));
            EXPECT_FALSE(TimeManager::IsPause());
        }
        // The total is taken before the last unlock and must not move in the two frames after it,
        // two because the PvP loader would answer a frame late.
        const size_t locks = Locks();
        Unlock();
        RunFrames(2);
        EXPECT_EQ(Locks(), locks);
    }
}

// The PvP sequence has its own ready call and sends the general loading end as well as the PvP one
// before unlocking. The window is closed by then, but Loaded() stays false because the finish
// event has not been sent.
TEST_F(LoadingTest, PvPLoaderSendsItsReadyCallAndLeavesTheEndToTheVersusScreen)
{
    auto* loader = MakeLoader<UIBattlePvPLoading>();
    Send(ID::Call_Battle_LoadingStart, engine::Payload(std::make_shared<Msg_BattlePvPReady>()));
    ASSERT_TRUE(RunUntil(200, [&] { return recorder->Count(ID::Event_PvPBattle_LoadingEnd) > 0; }));
    EXPECT_EQ(recorder->Ids(),
              (std::vector<ID>{ID::Call_Battle_LoadingStart, ID::Call_InputEvent_Lock, ID::Call_PvPBattle_Ready,
                               ID::Call_Audio_LoadAudioReset,
                               ID::Call_Audio_PlayBGM, ID::Call_Battle_LoadingEnd, ID::Event_PvPBattle_LoadingEnd,
                               ID::Call_InputEvent_Unlock}));
    EXPECT_FALSE(loader->Window->ActiveSelf());
    EXPECT_FALSE(loader->Loaded());
}

// Adds the tables a story battle is built from. An episode names a story stage, and that row
// supplies the map, the enemy placement, the levels and the first turn setting.
class StoryLoadingTest : public LoadingTest
{
protected:
    StoryLoadingTest()
    {
        tables.Set<Table_Formation_Info>("id,apply_type,effect,defalut_value,character_formation_info\n"
                                         "1,0,0,0,1.1#1.2#1.3#1.4\n");
        tables.Set<Table_Stage_enemy_placement>("stage_id,wave,phase_type,phase_ai,enemy_id,boss_check,"
                                                "enemy_formation_info\n"
                                                "700,1,0,,3,0,1.1\n");
        // The rows differ in what the tests read: row 1 has the turn setting 1 and map_a, row 2
        // has 0 and map_b. Both use enemy placement 700 from the table above.
        tables.Set<Table_Stage_story>("id,stage_set_turn_frist,stage_set_map,stage_enemy_placement_id,stage_set_lv,"
                                      "stage_set_skill_lv,tavren_set_lv,tavren_set_skill_lv,tavren_set_1_id,"
                                      "tavren_set_1_slot,tavren_set_2_id,tavren_set_2_slot\n"
                                      "1,1,map_a,700,3,1,5,1,30,2.1,31,1.2\n"
                                      "2,0,map_b,700,3,1,5,1,30,2.1,0,\n");
        // Episode 10 leads to stage row 1 and episode 11 to row 2, while episode 12 points at 99,
        // which has no row on purpose.
        tables.Set<Table_Story_low>("id,stage_story_id\n10,1\n11,2\n12,99\n");
        tables.Load();
    }

    // Sends the story start for an episode and returns the ready record that the loader passes on
    // in an ordinary loading start. Null means the loader started no battle.
    std::shared_ptr<Msg_BattleStageReady> StoryReady(int32_t episode)
    {
        recorder->Clear();
        MakeLoader<UIBattleStageLoading>();
        Send(ID::Call_StoryBattle_LoadingStart,
             engine::Payload(Table_Manager::Instance().GetData<Table_Story_low>(episode)));
        RunFrames(1);
        // The story start itself is not recorded, and this helper sends no ordinary loading start,
        // so the first one found here came from the loader.
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_Battle_LoadingStart)
                return m.data.As<Msg_BattleStageReady>();
        return nullptr;
    }
};

// The turn order is expressed through the monster power: episode 10 has the setting 1 and gets
// 10000000, episode 11 has 0 and gets 0.
TEST_F(StoryLoadingTest, TheFirstTurnSettingGivesTheStoryStageItsPower)
{
    const auto enemyFirst = StoryReady(10);
    ASSERT_TRUE(enemyFirst && enemyFirst->StageData && enemyFirst->AllyTeamData);
    EXPECT_EQ(enemyFirst->StageData->StageType, Type_Stage::StoryStage);
    EXPECT_EQ(enemyFirst->StageData->MonsterPower(), 10000000);
    EXPECT_EQ(enemyFirst->StageData->MapName, "map_a");
    EXPECT_EQ(enemyFirst->UserData, nullptr);

    const auto allyFirst = StoryReady(11);
    ASSERT_TRUE(allyFirst && allyFirst->StageData);
    EXPECT_EQ(allyFirst->StageData->MonsterPower(), 0);
}

// Episode 12 refers to a missing stage row, so the loader must log one error that names the id and
// send no loading start.
TEST_F(StoryLoadingTest, AnEpisodeWithoutItsBattleRowStartsNoBattle)
{
    std::vector<std::string> gameLog;
    // A fresh log manager, so that the captured lines come from this test alone.
    LogManager::ResetInstance();
    LogManager::Instance().Init();
    LogManager::SetEcho([&gameLog](std::string_view line) { gameLog.emplace_back(line); });
    EXPECT_EQ(StoryReady(12), nullptr);
    // The echo holds a reference to the local gameLog, so it has to be removed before the function
    // returns. The check before it is an EXPECT, which does not leave early and skip this.
    LogManager::SetEcho(nullptr);
    LogManager::ResetInstance();
    // An assert, since the next line reads the first entry. The text is searched for within the
    // line, so whatever surrounds it does not matter.
    ASSERT_EQ(gameLog.size(), 1u);
    EXPECT_NE(gameLog[0].find("ERROR\tstage_story_id:99"), std::string::npos) << gameLog[0];
}

} // namespace

namespace
{

// Adds the character, formation and tutorial tables for the tutorial loader and four more recorded
// messages. These join the ones from LoadingTest, so music and lock messages are recorded here as
// well.
class TutorialLoadingTest : public LoadingTest
{
protected:
    TutorialLoadingTest()
    {
        tables.Set<Table_Character>("id,image_key,name\n1,a,h1\n2,b,h2\n3,c,h3\n13,d,h13\n27,e,h27\n30,f,h30\n34,g,h34\n");
        tables.Set<Table_Formation_Info>("id,apply_type,effect,defalut_value,character_formation_info\n"
                                         "1,0,0,0,1.1#1.2#1.3#1.4\n8,0,0,0,1.1#1.2#1.3#1.4\n");
        // The first column is the step the test asks for, the second its group: steps 1 and 2
        // belong to groups 1 and 2, step 3 to group 5.
        tables.Set<Table_Tutorial>("id,tutorial_id,start_event_key\n1,1,stage1_attack\n2,2,stage2_loading\n"
                                   "3,5,stage5\n");
        tables.Load();
        Record({ID::Call_Battle_Tutorial_Ready, ID::Call_Tutorial_Next, ID::Call_UI_Push_Tutorial,
                ID::Call_Tutorial_ShowIngameUI});
    }
};

// Runs one loading for each step and checks the readied team, the music, the group's own message
// and the final input state. Every step uses the same plain stage, so the differences come from
// the tutorial row.
TEST_F(TutorialLoadingTest, EachGroupReadiesItsBattle)
{
    struct Case
    {
        int32_t step;
        size_t heroines;   // of the readied team; 0 for a group 5 team handed on as is
        int32_t leader;
        bool music;
        ID extra;          // the group's own message
        bool inputLocked;  // at the end
    };
    // Step 1 expects four heroines led by 13 and no music; step 2 three led by 1. For step 3 the
    // zeros switch the team checks off, and it is the only one that ends with input locked.
    const Case cases[] = {
        {1, 4, 13, false, ID::Call_Tutorial_Next, false},
        {2, 3, 1, true, ID::Call_Tutorial_ShowIngameUI, false},
        {3, 0, 0, true, ID::Call_UI_Push_Tutorial, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.step);
        recorder->Clear();
        auto* loader = MakeLoader<UIBattleTutorialLoading>();
        // The tutorial row has to arrive before the loading start, because it tells the loader
        // which group's battle to ready.
        Send(ID::Event_Tutorial_CurrentInfo, engine::Payload(Table_Manager::Instance().GetData<Table_Tutorial>(c.step)));
        Send(ID::Call_Battle_LoadingStart, engine::Payload(StageReady(Type_Stage::Beginner, 1)));
        // Both conditions are needed: before the loading begins there may be no pause either, and
        // only Loaded() tells that state from the finished one.
        ASSERT_TRUE(RunUntil(200, [&] { return !TimeManager::IsPause() && loader->Loaded(); }));
        // Half a second more lets late messages arrive, so that the last recorded one below really
        // shows the final input state. The loaded and pause checks are repeated for the same
        // reason.
        RunFrames(30);
        EXPECT_TRUE(loader->Loaded());
        EXPECT_FALSE(TimeManager::IsPause());
        const auto& messages = recorder->Messages();
        const auto ready = std::find_if(messages.begin(), messages.end(),
                                        [](const auto& m) { return m.id == ID::Call_Battle_Tutorial_Ready; });
        // Stops the test before the iterator is read if no ready call was sent.
        ASSERT_NE(ready, messages.end());
        const auto record = ready->data.As<Msg_BattleTutorialReady>();
        ASSERT_NE(record, nullptr);
        if (c.heroines > 0)
        {
            ASSERT_NE(record->AllyTeamData, nullptr);
            const auto heroines = record->AllyTeamData->Valkyries();
            // Empty places in the team are null entries, so the heroines are counted and the
            // list's size is not used.
            EXPECT_EQ(static_cast<size_t>(std::count_if(heroines.begin(), heroines.end(),
                                                        [](const auto& h) { return h != nullptr; })),
                      c.heroines);
            EXPECT_EQ(record->AllyTeamData->LeaderID(), c.leader);
        }
        EXPECT_EQ(recorder->Count(ID::Call_Audio_PlayBGM), c.music ? 1u : 0u);
        EXPECT_EQ(recorder->Count(c.extra), 1u);
        // Whichever of lock and unlock comes last decides the input state, and nothing else
        // recorded may follow it.
        EXPECT_EQ(messages.back().id, c.inputLocked ? ID::Call_InputEvent_Lock : ID::Call_InputEvent_Unlock);
        EXPECT_FALSE(loader->Window->ActiveSelf());
        // The tutorial loader outlives its loading, so it is destroyed, with a frame to take
        // effect, before the next step creates another one that listens to the same messages.
        loader->GameObject().Destroy();
        RunFrames(1);
    }
}

} // namespace
