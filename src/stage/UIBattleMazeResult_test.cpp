// The maze result screens: the report with the maze's token, the heroine slots, the stamina
// event's icon, the rewards and a failed report.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "records/Msg_BattleResultInfo.h"
#include "engine/Templates.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "model/Data_Maze.h"
#include "net/HeroInfo.h"
#include "net/Packet_DungeonComplete.h"
#include "net/RewardInfo.h"
#include "stage/StageFixture.h"
#include "stage/UIBattleMazeResultCharacterInfo.h"
#include "tables/Table_Character.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"

namespace
{

using M = MessageID;

// Drives a screen built from its template purely through messages and reads the outcome from the
// recorder and the object tree. A test calls Open first, then Reply or a message of its own, and
// destroys the screen before opening the next.
class MazeResultTest : public stage_testing::StageTest
{
protected:
    MazeResultTest()
    {
        // Four heroines are enough to fill the team below, which has eight entries with zeros for
        // the empty places.
        tables.Set<Table_Character>("id,grade,image_key\n1,1,a\n2,1,b\n3,1,c\n4,1,d\n");
        tables.Load();
        std::vector<Network::HeroInfo> heroes;
        for (int32_t id = 1; id <= 4; ++id)
        {
            Network::HeroInfo hero;
            hero.hero_id = id;
            // The level is ten times the id, so a slot text gives away which heroine is in it:
            // level 30 can only be id 3.
            hero.level = 10 * id;
            heroes.push_back(hero);
        }
        player->SetValkyrieInfos(heroes, false);
        maze = std::make_shared<Data_Maze>(false);
        maze->TeamValkyrieIDs = {1, 2, 0, 3, 4, 0, 0, 0};
        maze->StageToken = "maze-token";
        // The defeat screen takes its team from the player's own maze, the victory screen from the
        // maze in the message, so both need the same team.
        player->MazeData()->TeamValkyrieIDs = maze->TeamValkyrieIDs;
        recorder = Record({M::Request_Net_Packet, M::Call_UI_Push_Popup, M::Request_GameEvent_List,
                           M::Call_Popup_ShowDialog_Error});
    }

    // Opens a screen and delivers the battle result to it, leaving it waiting for the reply. The
    // screen pointer is overwritten, so the previous screen has to be destroyed by then.
    void Open(const char* name, bool win, std::vector<int32_t> dead)
    {
        screen = engine::Templates::Instantiate(std::string("UI/") + name, canvasObject);
        // The screen starts in this frame, before the result message is sent to it.
        RunFrames(1);
        auto info = std::make_shared<Msg_BattleMazeResultInfo>();
        info->Win = win;
        info->PlaySecond = 42;
        info->UserData = player;
        info->MazeData = maze;
        info->DeadValkyrieIDs = std::move(dead);
        // The fallen go into both places: the report reads them from the message, the slots from
        // the maze.
        maze->DeadValkyrieIDs = info->DeadValkyrieIDs;
        // The result is sent twice on purpose; Report then checks that only one request came of
        // it.
        for (int i = 0; i < 2; ++i)
            recorder->SendMessageImmediate(M::Event_Battle_Maze_GameResultInfo, info);
        RunFrames(2);
    }
    // Finds the completion report among the recorded messages, or returns null if there is none. A
    // second network request fails the expectation, so clear the recorder between screens and call
    // this before a reply that makes the screen ask for the account again.
    std::shared_ptr<Network::Packet_DungeonComplete> Report() const
    {
        std::shared_ptr<Network::Packet_DungeonComplete> report;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
            {
                EXPECT_FALSE(report) << "one report per screen";
                report = std::dynamic_pointer_cast<Network::Packet_DungeonComplete>(m.data.As<Network::Packet_Base>());
            }
        return report;
    }
    // Answers the recorded report with the given rewards. The dungeon object is always in the
    // JSON, so even a call without rewards counts as a real result and the victory page opens.
    void Reply(std::vector<Network::RewardInfo> rewards = {})
    {
        auto report = Report();
        std::string json = R"({"dungeon":{},"rewards":[)";
        for (size_t i = 0; i < rewards.size(); ++i)
            json += (i ? "," : "") + std::string(R"({"type":)") + std::to_string(rewards[i].type) + R"(,"id":)" +
                    std::to_string(rewards[i].id) + R"(,"amount":)" + std::to_string(rewards[i].amount) + "}";
        json += "]}";
        ASSERT_TRUE(report->SetResponseJsonText(json));
        // The reply is the same packet object that was sent, now with its response set, and it
        // travels as Packet_Base because the screen reads the payload as that type.
        recorder->SendMessageImmediate(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(report));
        RunFrames(2);
    }
    /// Each slot as "number level", "number" for an empty one.
    std::vector<std::string> Slots() const
    {
        std::vector<std::string> out;
        for (auto* slot : screen->GetComponentsInChildren<UIBattleMazeResultCharacterInfo>(true))
        {
            std::string text = slot->SlotNumber->GetText();
            // The level object's own flag is read, so the result does not depend on whether the
            // page around it is open.
            if (slot->Level->ActiveSelf())
                text += " " + slot->LevelValue->GetText();
            out.push_back(text);
        }
        return out;
    }
    // A name that is not found counts as not shown, so a check for false means most next to a
    // check for true on the same name.
    bool Shown(const char* name) const
    {
        engine::GameObject* o = screen->FindInChildren(name);
        return o && o->ActiveInHierarchy();
    }

    std::shared_ptr<Data_Maze> maze;
    BusRecorder* recorder = nullptr;
    engine::GameObject* screen = nullptr;
};

TEST_F(MazeResultTest, AVictoryReportsTheTokenTheFallenAndTheBuffs)
{
    struct Case
    {
        std::vector<int32_t> dead;
        std::map<int32_t, int32_t> buffs;
    };
    // The first case lists buff 3 before buff 1, but the map hands them out as 1 then 3, which is
    // the order checked further down. The second case covers a victory with nobody fallen and no
    // buffs.
    const Case cases[] = {{{2, 4}, {{3, 2}, {1, 5}}}, {{}, {}}};
    for (const Case& c : cases)
    {
        // Without this the report of the previous case would still be recorded and Report would
        // count two.
        recorder->Clear();
        maze->Buff = c.buffs;
        Open("UIMazeMode_Success", true, c.dead);
        const auto report = Report();
        ASSERT_TRUE(report);
        const auto& request = *report->RequestData();
        EXPECT_EQ(*request.star, 1);
        EXPECT_EQ(*request.playtime, 42);
        EXPECT_EQ(request.token, "maze-token");
        EXPECT_EQ(request.dead_hero_ids, c.dead);
        // The map compares the contents, the vector keeps the order in which the buffs were sent.
        std::map<int32_t, int32_t> sent;
        std::vector<int32_t> order;
        for (const auto& buff : request.buffs)
        {
            sent[*buff.buff_type] = *buff.count;
            order.push_back(*buff.buff_type);
        }
        EXPECT_EQ(sent, c.buffs);
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "in the map's order";
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }

    recorder->Clear();
    // All four heroines are given as fallen, so the empty list expected below comes from the
    // defeat and not from a lack of data.
    Open("UIMazeMode_Failure", false, {1, 2, 3, 4});
    const auto& request = *Report()->RequestData();
    EXPECT_EQ(*request.star, 0);
    EXPECT_EQ(request.token, "maze-token");
    EXPECT_TRUE(request.dead_hero_ids.empty()) << "a defeat reports neither the fallen";
    EXPECT_TRUE(request.buffs.empty()) << "nor the buffs";
}

TEST_F(MazeResultTest, SlotsShowTheMazeTeamAndNumbersOnlyForEmptyOnes)
{
    Open("UIMazeMode_Success", true, {2, 4});
    EXPECT_FALSE(Shown("Window0")) << "blank until the reply";
    Reply();
    EXPECT_TRUE(Shown("Window0"));
    // The team is 1, 2, 0, 3, 4, 0, 0, 0: the gap at the third place stays, so heroine 3 with
    // level 30 stands in slot 4 and heroine 4 in slot 5.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1 10", "2 20", "3", "4 30", "5 40", "6", "7", "8"}));
    const auto slots = screen->GetComponentsInChildren<UIBattleMazeResultCharacterInfo>(true);
    // Index 2 is the slot numbered 3, the first empty one.
    EXPECT_FALSE(slots[2]->SDCharacter->GameObject().ActiveSelf()) << "an empty slot has no figure";

    // Defeat: every heroine of the maze team fell.
    engine::GameObject::Destroy(screen);
    RunFrames(1);
    recorder->Clear();
    Open("UIMazeMode_Failure", false, {1, 2, 3, 4});
    Reply();
    EXPECT_TRUE(Shown("Window"));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"1 10", "2 20", "3", "4 30", "5 40", "6", "7", "8"}));
}

TEST_F(MazeResultTest, OnlyAStaminaEventLightsIconZero)
{
    for (const char* name : {"UIMazeMode_Success", "UIMazeMode_Failure"})
        for (const int32_t type : {1, 2, 3, 7})
        {
            Open(name, std::string(name) == "UIMazeMode_Success", {});
            auto event = StaminaEvent(10);
            // Only the type of the ready-made stamina event is changed, so a difference in the
            // icons can come from nothing else.
            event.EventInfo.type = type;
            recorder->SendMessageImmediate(M::Response_GameEvent_List,
                                           std::make_shared<std::vector<EventController::GameEventInfo>>(1, event));
            std::vector<int> lit;
            // The full row of eight icons is scanned, so a wrong icon lighting up is caught as
            // well as a missing one.
            for (int i = 0; i < 8; ++i)
                if (screen->FindInChildren("EventIcon_" + std::to_string(i))->ActiveSelf())
                    lit.push_back(i);
            EXPECT_EQ(lit, type == 1 ? std::vector<int>{0} : std::vector<int>{}) << name << " event " << type;
            engine::GameObject::Destroy(screen);
            RunFrames(1);
        }
}

TEST_F(MazeResultTest, TheSecondPageShowsTheRewardsAndAFailedReportLeavesTheExit)
{
    Open("UIMazeMode_Success", true, {});
    Network::RewardInfo gold;
    gold.type = 2;
    gold.amount = 300;
    Reply({gold});
    // Sends what the next button sends on a click, without going through the button.
    recorder->SendMessageImmediate(M::Event_Battle_GameResult_NextInfo);
    RunFrames(2);
    EXPECT_TRUE(Shown("Window1"));
    EXPECT_FALSE(Shown("Window0"));
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u) << "gold is no special reward";
    const auto cells = screen->FindInChildren("RewardContent");
    // One reward fills one cell: the first is active with currency 2, the gold's type, and the
    // second stays off.
    ASSERT_TRUE(cells->GetChild(0)->ActiveSelf());
    EXPECT_EQ(cells->GetChild(0)->GetComponentInChildren<UICommonRewardSlot>(true)->ShownCurrencyID(), 2);
    EXPECT_FALSE(cells->GetChild(1)->ActiveSelf());
    engine::GameObject::Destroy(screen);
    RunFrames(1);

    for (const char* name : {"UIMazeMode_Success", "UIMazeMode_Failure"})
    {
        recorder->Clear();
        Open(name, std::string(name) == "UIMazeMode_Success", {});
        // Checked before the error too, so that the later check proves it was the error that
        // brought the exit up.
        EXPECT_FALSE(Shown("UIBattleMazeResult_Button_Exit")) << name;
        // The error has to carry the packet the screen sent, since the screen compares pointers; a
        // new packet would be ignored.
        recorder->SendMessageImmediate(M::Response_Net_Error, std::shared_ptr<Network::Packet_Base>(Report()));
        RunFrames(2);
        EXPECT_TRUE(Shown("UIBattleMazeResult_Button_Exit")) << name;
        EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 1u) << name << ": nothing is resent";
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(MazeResultTest, AVictoryReplyWithoutTheMazeOrARewardTellsThePlayerAndLeavesTheExit)
{
    // Three ways to have no result: both fields absent, both null, and an empty reward list
    // without the dungeon field.
    for (const char* reply : {"{}", R"({"dungeon":null,"rewards":null})", R"({"rewards":[]})"})
    {
        SCOPED_TRACE(reply);
        recorder->Clear();
        Open("UIMazeMode_Success", true, {});
        // Fetched before the reply, because the account request that follows is a second network
        // request and would fail the check inside Report.
        auto report = Report();
        ASSERT_TRUE(report->SetResponseJsonText(reply));
        recorder->SendMessageImmediate(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(report));
        RunFrames(2);
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Error), 1u);
        EXPECT_TRUE(Shown("UIBattleMazeResult_Button_Exit"));
        size_t resyncs = 0;
        // The comparison adds 1 for an account request and 0 for the completion report, which is
        // also among the recorded requests.
        for (const auto& m : recorder->Messages())
            if (auto packet = m.data.As<Network::Packet_Base>(); packet && m.id == M::Request_Net_Packet)
                resyncs += packet->PacketID == Network::PacketID::UserCheckDaily;
        EXPECT_EQ(resyncs, 1u) << "the account, the maze with it, is asked again";
        engine::GameObject::Destroy(screen);
        RunFrames(1);
    }
}

} // namespace
