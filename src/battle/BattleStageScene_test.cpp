// The stage battle scene: play time, results, the completion replies, retry, boss music and the
// hand-over to the lobby.

#include <gtest/gtest.h>

#include "battle/BattleStageScene.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/testing/BattleTestSupport.h"
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/TimeManager.h"
#include "game/Audio.h"
#include "model/Data_Stage_Test.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_GuildRaidStagecomplete.h"
#include "net/Packet_StageComplete.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_Team.h"
#include "net/Packet_TowerStage.h"
#include "net/Packet_TowerStageComplete.h"
#include "net/UserInfo.h"
#include "tables/Table_Story_low.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;
using Key = UIStateInfoManager::Key;

// A running battle scene with a recorder on the messages it sends. The constructor creates the
// scene and gives it a user; a test then calls Ready to hand over a stage, drives the scene with
// Send, and runs a frame before it reads the recorder through Deliveries, Payloads or Strings. The
// hand-over store and TimeManager outlive a single test, so the destructor resets both.
class StageSceneTest : public BattleTest
{
protected:
    StageSceneTest()
    {
        UIStateInfoManager::Instance().Clear();
        // The recorder's watch list. A test that checks a further message has to add it first, as
        // the ticket test does with the toast.
        Record({ID::Call_UI_Push, ID::Call_UI_Push_Popup, ID::Call_UI_MessageAfterPush,
                ID::Event_Battle_GameResult_NetInfo, ID::Event_Battle_Click_Exit, ID::Request_Net_Packet,
                ID::Call_Popup_ShowDialog_LackHeart, ID::Call_Audio_PlayBGM, ID::Call_Scene_Load,
                ID::Request_GameEvent_List});
        scene = engine::GameObject::Create("BattleStageScene")->AddComponent<BattleStageScene>();
        Network::UserInfo login;
        // Less than the 10 stamina a stage from Ready costs, so a retry is refused until a test
        // raises it.
        login.heart = 5;
        login.max_heart = 100;
        login.name = "Hana";
        user = std::make_shared<Data_User>();
        user->SetLoginData(login);
        Send(ID::Event_Info_UserData, engine::Payload(user));
    }
    // A result leaves the time paused and leaving a battle fills the store; the next test would
    // otherwise start from that state.
    ~StageSceneTest() override
    {
        UIStateInfoManager::Instance().Clear();
        TimeManager::SetOrigin();
    }

    // Builds a ready record, sends it to the scene and returns its stage, so that tests can check
    // later records for that very object. The constructor's 999 is only a start value: the ID is
    // overwritten with `stageID`. The cost of 10 and the team index 2 are what the retry test
    // relies on. The team has no heroines.
    std::shared_ptr<Data_Stage> Ready(Type_Stage type, int32_t stageID = 101)
    {
        auto ready = std::make_shared<Msg_BattleStageReady>();
        ready->StageData = std::make_shared<Data_Stage_Test>(999, "map", 100, 1, 1, "");
        ready->StageData->StageType = type;
        ready->StageData->StageID = stageID;
        ready->StageData->NeedEnergy = 10;
        ready->AllyTeamData = std::make_shared<Data_Team_Valkyrie>(0, 30, 1, 1,
                                                                   std::make_shared<Data_Team_Heroine::ValkyrieList>());
        ready->AllyTeamData->Index = 2;
        Send(ID::Call_Battle_Stage_Ready, engine::Payload(ready));
        return ready->StageData;
    }
    /// The records delivered after pushes, in order.
    std::vector<std::shared_ptr<Msg_DeliveryData>> Deliveries() const
    {
        std::vector<std::shared_ptr<Msg_DeliveryData>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_UI_MessageAfterPush)
                out.push_back(m.data.As<Msg_DeliveryData>());
        return out;
    }
    // The payloads of one message kind, in sending order. A payload of another type still adds an
    // entry, so the size is the number of messages sent.
    template <typename T> std::vector<std::shared_ptr<T>> Payloads(ID id) const
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                out.push_back(m.data.As<T>());
        return out;
    }
    // Like Payloads, for text: a message that carries no string gives an empty entry instead of
    // being skipped, so comparing the whole list also checks how many were sent.
    std::vector<std::string> Strings(ID id) const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == id)
                out.push_back(m.data.ValueOr<std::string>(""));
        return out;
    }
    // Fills a packet with a server reply. Text that does not parse fails the test and prints the
    // JSON, but the packet is still returned. The base pointer lets packets of different types
    // share one case table.
    static std::shared_ptr<Network::Packet_Base> Reply(std::shared_ptr<Network::Packet_Base> packet, const char* json)
    {
        EXPECT_TRUE(packet->SetResponseJsonText(json)) << json;
        return packet;
    }

    // Not owned here: it is a component of its game object. The story test destroys that object
    // and points this at a new scene for each case.
    BattleStageScene* scene = nullptr;
    std::shared_ptr<Data_User> user;
};

// Whole game seconds from 1: a second's excess is dropped, a pause stands, speeds run faster.
TEST_F(StageSceneTest, PlayTimeCountsWholeGameSeconds)
{
    struct Case
    {
        float scale;
        int frames; // of 1/60 s
        int32_t low, high;
    };
    // A second counts only once the sum goes past 1, which takes 61 frames of 1/60 s at normal
    // speed. 150 frames hold two such runs, so 1 + 2 = 3; 600 hold nine, so 10. Carrying the
    // excess over would give more. At 1.8 a frame adds 0.03 s and a second takes 34 frames: 600 /
    // 34 gives 17 runs, hence 18, with one step of slack for rounding. At scale 0 nothing is
    // added.
    for (const Case& c : {Case{1.0f, 50, 1, 1}, Case{1.0f, 150, 3, 3}, Case{0.0f, 600, 1, 1}, Case{1.8f, 600, 17, 18},
                          Case{1.0f, 600, 10, 10}})
    {
        // Each ready record starts the count at 1 again, which is why the cases can share one
        // scene.
        Ready(Type_Stage::Story);
        engine::Time::SetTimeScale(c.scale);
        RunFrames(c.frames);
        // The scale is engine-wide; left at 0 or 1.8 it would reach into whatever runs next.
        engine::Time::SetTimeScale(1.0f);
        EXPECT_GE(scene->PlayTime(), c.low) << c.scale << " x " << c.frames;
        EXPECT_LE(scene->PlayTime(), c.high) << c.scale << " x " << c.frames;
    }
}

TEST_F(StageSceneTest, AResultPushesItsWindowOnceWithThePlayTime)
{
    const auto stage = Ready(Type_Stage::Story);
    // 2.5 seconds: two counted on top of the starting 1, which gives the 3 expected in the record.
    RunFrames(150);
    Send(ID::Event_Battle_GameResult_Success);
    Send(ID::Event_Battle_GameResult_Failure); // ignored: the first result holds
    RunFrames(1);
    EXPECT_EQ(Strings(ID::Call_UI_Push), std::vector<std::string>{"UIBattleResult_Success"});
    const auto deliveries = Deliveries();
    ASSERT_EQ(deliveries.size(), 1u);
    EXPECT_EQ(deliveries[0]->SendMessageID, ID::Event_Battle_GameResult_Info);
    const auto info = deliveries[0]->SendMessageData.As<Msg_BattleResultInfo>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->Win);
    EXPECT_EQ(info->PlaySecond, 3);
    EXPECT_EQ(info->StageData, stage);
    EXPECT_EQ(info->UserData, user);
    EXPECT_TRUE(TimeManager::IsPause());
    // The result stops the count: another 120 frames, about two seconds of play, must add nothing.
    const int32_t stopped = scene->PlayTime();
    RunFrames(120);
    EXPECT_EQ(scene->PlayTime(), stopped);
}

TEST_F(StageSceneTest, CompletionRepliesBecomeTheResultRecordWithMergedRewards)
{
    struct Case
    {
        const char* what;
        std::shared_ptr<Network::Packet_Base> packet;
        int32_t gold, addGold, userExp, heroExp;
        bool levelUp;
        std::vector<std::array<int32_t, 3>> rewards;
    };
    // Extra amounts are part of the totals: 100 + 20 gold gives 120 with 20 also shown as AddGold,
    // and 30 + 5 hero experience gives 35. Item 5 of type 1 comes twice, 10 + 7 = 17, and keeps
    // its first place ahead of item 6; the amounts 0 and -2 give no line. The tower reply keeps
    // its rewards beside the result, not inside it, and has no gold. The guild raid reply has
    // rewards alone, 2 + 3 = 5.
    const Case cases[] = {
        {"stage", Reply(std::make_shared<Network::Packet_StageComplete>(101),
                        R"({"stage_result": {"gold": 100, "extra_gold": 20, "user_exp": 7, "hero_exp": 30,
                            "extra_hero_exp": 5, "is_level_up": true,
                            "rewards": [{"type": 1, "id": 5, "amount": 10}, {"type": 2, "id": 9, "amount": 0},
                                        {"type": 1, "id": 5, "amount": 7}, {"type": 1, "id": 6, "amount": 1}]}})"),
         120, 20, 7, 35, true, {{1, 5, 17}, {1, 6, 1}}},
        {"tower", Reply(std::make_shared<Network::Packet_TowerStageComplete>(7001),
                        R"({"tower_result": {"user_exp": 4, "hero_exp": 8, "extra_hero_exp": 2},
                            "rewards": [{"type": 3, "id": 1, "amount": -2}, {"type": 3, "id": 2, "amount": 4}]})"),
         0, 0, 4, 10, false, {{3, 2, 4}}},
        // Sums of server amounts saturate at the int range instead of overflowing.
        {"stage, huge amounts", Reply(std::make_shared<Network::Packet_StageComplete>(101),
                        R"({"stage_result": {"gold": 2147483647, "extra_gold": 2147483647, "hero_exp": 2147483000,
                            "extra_hero_exp": 2147483000,
                            "rewards": [{"type": 1, "id": 5, "amount": 2147483647}, {"type": 1, "id": 5, "amount": 2}]}})"),
         2147483647, 2147483647, 0, 2147483647, false, {{1, 5, 2147483647}}},
        {"tower, huge experience", Reply(std::make_shared<Network::Packet_TowerStageComplete>(7001),
                        R"({"tower_result": {"hero_exp": 2147483647, "extra_hero_exp": 1}})"),
         0, 0, 0, 2147483647, false, {}},
        {"guild raid", Reply(std::make_shared<Network::Packet_GuildRaidStagecomplete>(3),
                             R"({"rewards": [{"type": 4, "id": 1, "amount": 2}, {"type": 4, "id": 1, "amount": 3}]})"),
         0, 0, 0, 0, false, {{4, 1, 5}}},
    };
    Ready(Type_Stage::Story);
    // The replies carry no win flag of their own; the ResultSuccess checked below comes from this
    // message, so it has to arrive before them.
    Send(ID::Event_Battle_GameResult_Success);
    for (const Case& c : cases)
    {
        // Without this the second case would find two records and fail the check for one.
        recorder->Clear();
        Send(ID::Response_Net_Packet, engine::Payload(c.packet));
        RunFrames(1);
        const auto infos = Payloads<Msg_BattleResultNetInfo>(ID::Event_Battle_GameResult_NetInfo);
        ASSERT_EQ(infos.size(), 1u) << c.what;
        const Msg_BattleResultNetInfo& info = *infos[0];
        EXPECT_TRUE(info.ResultSuccess) << c.what;
        EXPECT_EQ(info.AcquiredGold, c.gold) << c.what;
        EXPECT_EQ(info.AddGold, c.addGold) << c.what;
        EXPECT_EQ(info.AcquiredUserExp, c.userExp) << c.what;
        EXPECT_EQ(info.AcquiredValkyrieExp, c.heroExp) << c.what;
        EXPECT_EQ(info.IsAccountLevelUp, c.levelUp) << c.what;
        EXPECT_EQ(info.CurrentUserData, user) << c.what;
        ASSERT_TRUE(info.SavedUserData) << c.what;
        EXPECT_NE(info.SavedUserData, user) << c.what; // the snapshot from before the battle
        // Plain {type, id, amount} triples, so that one comparison covers the sums, the order and
        // the number of lines.
        std::vector<std::array<int32_t, 3>> rewards;
        for (const auto& r : info.ItemRewardList)
            rewards.push_back({r.ItemType, r.ItemID, r.ItemAmount});
        EXPECT_EQ(rewards, c.rewards) << c.what;
    }

    // Other replies are not the scene's; a lost guild raid battle has a record without rewards.
    recorder->Clear();
    Send(ID::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_Team>())));
    // Though the scene has already taken a success, this record must say it was lost. Finding
    // exactly one record also shows that the Packet_Team reply made none.
    Send(ID::Call_Battle_GameResult_GuildRaidFailure);
    RunFrames(1);
    const auto infos = Payloads<Msg_BattleResultNetInfo>(ID::Event_Battle_GameResult_NetInfo);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_FALSE(infos[0]->ResultSuccess);
    EXPECT_TRUE(infos[0]->ItemRewardList.empty());
}

TEST_F(StageSceneTest, LeavingHandsTheBattleKindToTheLobby)
{
    struct Case
    {
        Type_Stage type;
        int32_t id;
        std::optional<Type_Battle> stored; // none: the earlier value stays
    };
    // For Astron stages the ID picks the kind: 20000 is the last one without a kind, while 20001,
    // 30001 and 40001 give three different ones. For the other types listed the stage type
    // decides, and Expert comes out as a plain Stage battle.
    for (const Case& c : {Case{Type_Stage::Astron, 20000, std::nullopt}, Case{Type_Stage::Astron, 20001, Type_Battle::Ether},
                          Case{Type_Stage::Astron, 30001, Type_Battle::Treasure},
                          Case{Type_Stage::Astron, 40001, Type_Battle::Fountain},
                          Case{Type_Stage::GuildRequest, 5, Type_Battle::GuildRequest},
                          Case{Type_Stage::Tower, 7001, Type_Battle::Tower},
                          Case{Type_Stage::GuildRaid, 3, Type_Battle::GuildRaid},
                          Case{Type_Stage::Expert, 201, Type_Battle::Stage}})
    {
        // PvP is not the expected kind of any case, so finding it afterwards proves that nothing
        // was written. The store is filled again for each case because the one before may have
        // replaced the value.
        UIStateInfoManager::Instance().SetInfo(Key::Battle_Type, engine::Payload(Type_Battle::PvP));
        UIStateInfoManager::Instance().SetInfo(Key::StageAutoNextPlayReward, engine::Payload(true));
        recorder->Clear();
        const auto stage = Ready(c.type, c.id);
        Send(ID::Event_Battle_Click_Exit);
        RunFrames(1);
        const engine::Payload kind = UIStateInfoManager::Instance().GetInfo(Key::Battle_Type);
        const auto stored = kind.As<Type_Battle>();
        ASSERT_TRUE(stored) << c.id;
        EXPECT_EQ(*stored, c.stored.value_or(Type_Battle::PvP)) << c.id;
        // Compared as pointers: the lobby gets the stage of the battle itself. The automatic-play
        // reward set above must be gone, or it would still be there when the lobby loads.
        EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::Battle_StageInfo).As<Data_Stage>(), stage);
        EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(Key::StageAutoNextPlayReward));
        EXPECT_EQ(recorder->Count(ID::Call_Scene_Load), 1u);
    }
}

TEST_F(StageSceneTest, StoryBattlesEndInTheirClosingScenarioOrTheLobby)
{
    // Row 1 names a closing scenario, row 2 leaves that column empty; that difference alone
    // separates the two winning cases below.
    tables.Set<Table_Story_low>("id,story_file_name,stage_story_id,story_file_name_2\n"
                                "1,open,1,close\n2,open,1,\n");
    tables.Load();
    struct Case
    {
        int32_t row;
        bool win;
        bool viewer;     // the closing scenario plays
        bool resultKept; // Battle_StoryLowTableResult set to true
    };
    // Every case creates its own scene. If the fixture's scene stayed, two scenes would answer
    // each message and the counts would double.
    engine::GameObject::Destroy(&scene->GameObject());
    RunFrames(1);
    for (const Case& c : {Case{1, true, true, true}, Case{2, true, false, true}, Case{1, false, false, false}})
    {
        // A win leaves Battle_StoryLowTableResult in the store; the lost case at the end checks
        // that the key is absent, so it must not inherit it.
        UIStateInfoManager::Instance().Clear();
        recorder->Clear();
        scene = engine::GameObject::Create("BattleStageScene")->AddComponent<BattleStageScene>();
        const auto row = Table_Manager::Instance().GetData<Table_Story_low>(c.row);
        // The story row goes out before the ready record, so the scene knows its row by the time
        // the battle starts and ends.
        Send(ID::Call_StoryBattle_LoadingStart, engine::Payload(row));
        Ready(Type_Stage::StoryStage);
        Send(c.win ? ID::Event_Battle_GameResult_Success : ID::Event_Battle_GameResult_Failure);
        RunFrames(1);
        // Win or lose, a story battle shows no ordinary result window.
        EXPECT_TRUE(Strings(ID::Call_UI_Push).empty());
        const auto deliveries = Deliveries();
        if (c.viewer)
        {
            // The viewer gets four deliveries; the first carries the file name of the closing
            // scenario from the row. The exit message must not be sent in this case, or the lobby
            // would load over the scenario.
            ASSERT_EQ(deliveries.size(), 4u);
            EXPECT_EQ(Strings(ID::Call_UI_Push_Popup), std::vector<std::string>{"UIStoryViewer"});
            EXPECT_EQ(deliveries[0]->SendMessageData.ValueOr<std::string>(""), "close");
            EXPECT_EQ(recorder->Count(ID::Event_Battle_Click_Exit), 0u);
        }
        else
        {
            EXPECT_TRUE(deliveries.empty());
            EXPECT_EQ(recorder->Count(ID::Event_Battle_Click_Exit), 1u);
            // The first frame brings out the exit message; the store is read one frame later, once
            // the scene has acted on it.
            RunFrames(1);
            EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::Battle_Type).ValueOr(Type_Battle::None),
                      Type_Battle::StoryBattle);
            EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::Battle_StoryLowTableData).As<Table_Story_low>(), row);
        }
        // The key tells a win from a loss by being there at all: both wins set it, with or without
        // a closing scenario, and the loss leaves it out.
        EXPECT_EQ(UIStateInfoManager::Instance().ContainsKey(Key::Battle_StoryLowTableResult), c.resultKept) << c.row;
        engine::GameObject::Destroy(&scene->GameObject());
        RunFrames(1);
    }
}

TEST_F(StageSceneTest, BossMusicFollowsTheStageType)
{
    for (const auto& [type, music] : {std::pair{Type_Stage::Beginner, Audio::bgm_battle_area_boss},
                                      std::pair{Type_Stage::StoryStage, Audio::bgm_battle_area_boss},
                                      std::pair{Type_Stage::Tower, Audio::bgm_battle_illusion_tower_base},
                                      std::pair{Type_Stage::Astron, Audio::bgm_battle_illusion_tower_base}})
    {
        recorder->Clear();
        Ready(type);
        Send(ID::Call_Battle_BossBGMPlay);
        RunFrames(1);
        // With exactly one music message recorded, the last message below is expected to be that
        // one; any other payload would read as Audio::None and fail the comparison.
        ASSERT_EQ(recorder->Count(ID::Call_Audio_PlayBGM), 1u);
        EXPECT_EQ(recorder->Messages().back().data.ValueOr(Audio::None), music) << EnumToString(type);
    }
}

// A retry refused for stamina tries again on the next event list; once posted, the start is
// never posted again, though the result screens ask for the list too.
TEST_F(StageSceneTest, ARetryPostsItsStartOnceAndARefusalWaitsForTheNextList)
{
    Ready(Type_Stage::Expert, 201);
    Send(ID::Event_Battle_GameResult_Failure);
    Send(ID::Call_Battle_Restart);
    RunFrames(1);
    // Restarting only asks for the event list. The start request waits for the reply.
    EXPECT_EQ(recorder->Count(ID::Request_GameEvent_List), 1u);

    Send(ID::Response_GameEvent_List); // 5 stamina, the stage costs 10
    RunFrames(1);
    EXPECT_EQ(recorder->Count(ID::Call_Popup_ShowDialog_LackHeart), 1u);
    EXPECT_EQ(recorder->Count(ID::Request_Net_Packet), 0u);
    // The refusal keeps the flag up, which is what lets a later list reply try again without
    // another click.
    EXPECT_TRUE(scene->Restarting());

    // 50 stamina now covers the cost of 10.
    user->SetHeartInfo(50, 0);
    // Two replies within one frame and a third in the next: the first posts the start and clears
    // the flag, so the other two find nothing to do.
    Send(ID::Response_GameEvent_List);
    Send(ID::Response_GameEvent_List);
    RunFrames(1);
    Send(ID::Response_GameEvent_List);
    RunFrames(1);
    const auto starts = Payloads<Network::Packet_Base>(ID::Request_Net_Packet);
    ASSERT_EQ(starts.size(), 1u);
    const auto start = std::dynamic_pointer_cast<Network::Packet_StageStart>(starts[0]);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->StageId, 201);
    // The index Ready gave the team: the retry sends the same team again.
    EXPECT_EQ(start->RequestData()->team_index, 2);
    EXPECT_FALSE(scene->Restarting());

    // A tower floor starts with its own call.
    recorder->Clear();
    // A new ready record on the same scene, with the user's 50 stamina still in place, so the
    // tower start is not refused.
    Ready(Type_Stage::Tower, 7001);
    Send(ID::Call_Battle_Restart);
    Send(ID::Response_GameEvent_List);
    RunFrames(1);
    const auto tower = Payloads<Network::Packet_Base>(ID::Request_Net_Packet);
    ASSERT_EQ(tower.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Network::Packet_TowerStage>(tower[0]));
}

// A daily dungeon retry without a ticket: a toast without the ticket-charge item, else the
// charge popup; with a ticket the stage starts.
TEST_F(StageSceneTest, ADailyDungeonRetryNeedsATicket)
{
    tables.UseTexts("ui_astron_cantenter\tNo tickets\n");
    // Adds to the fixture's list and does not replace it: the popup and the start request expected
    // below are watched from there.
    Record({ID::Call_Popup_ShowToast});
    struct Case
    {
        int32_t tickets;
        int32_t chargeItems;
        ID expected;
    };
    for (const Case& c : {Case{0, 0, ID::Call_Popup_ShowToast}, Case{0, 1, ID::Call_UI_Push_Popup},
                          Case{1, 0, ID::Request_Net_Packet}})
    {
        Network::UserInfo login;
        // Enough stamina for the cost of 10, so that the tickets alone decide each case.
        login.heart = 50;
        login.max_heart = 100;
        login.astron_pass = c.tickets;
        if (c.chargeItems > 0)
            login.items.push_back({ID_Item::Astron_TicketCharge, c.chargeItems});
        auto account = std::make_shared<Data_User>();
        account->SetLoginData(login);
        Send(ID::Event_Info_UserData, engine::Payload(account));
        Ready(Type_Stage::Astron, 20001);
        recorder->Clear();
        Send(ID::Call_Battle_Restart);
        Send(ID::Response_GameEvent_List);
        RunFrames(1);
        // Each retry asks for the event list first; with that request left out, exactly one
        // message must remain, which also rules out a start sent along with a toast or popup.
        const std::vector<ID> ids = [this] {
            std::vector<ID> out;
            for (const auto& m : recorder->Messages())
                if (m.id != ID::Request_GameEvent_List)
                    out.push_back(m.id);
            return out;
        }();
        EXPECT_EQ(ids, std::vector<ID>{c.expected}) << c.tickets << " " << c.chargeItems;
        if (c.expected == ID::Call_Popup_ShowToast)
            EXPECT_EQ(Strings(ID::Call_Popup_ShowToast), std::vector<std::string>{"No tickets"});
        if (c.expected == ID::Call_UI_Push_Popup)
            EXPECT_EQ(Strings(ID::Call_UI_Push_Popup), std::vector<std::string>{"UIAstrone_Dungeon_PopUp"});
        // Both refusals leave the retry waiting for the next list; only the posted start ends it.
        EXPECT_EQ(scene->Restarting(), c.expected != ID::Request_Net_Packet);
    }
}

} // namespace
