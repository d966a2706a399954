// The arena season checker: its answers once the model is there, its minute tick and focus.

#include "pvp/BattlePvPSeasonChecker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "battle/records/Msg_BattleResultInfo.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/UserInfo.h"
#include "tables/Table_Pvp_info.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;

class PvPSeasonCheckerTest : public ui_testing::UIFrameworkTest
{
protected:
    PvPSeasonCheckerTest()
    {
        engine::Time::SetLocalOffset(0s);
        engine::Time::SetUtcClock([this] { return now; });
        // A season until 1 June 12:30, then a break until 2 June.
        tables.Set<Table_Pvp_info>("rb_id,rb_startdate,rb_enddate\n"
                                   "1,2026-05-01T00:00:00Z,2026-06-01T12:30:00Z\n"
                                   "2,2026-06-02T00:00:00Z,2026-07-01T00:00:00Z\n");
        tables.Load();
        player = std::make_shared<Data_User>();
        player->SetLoginData(Network::UserInfo{});
        recorder = Record({M::Response_BattlePvP_DateInfo, M::Event_BattlePvP_UpdateRemainingMin});
        checker = engine::GameObject::Create("Checker")->AddComponent<BattlePvPSeasonChecker>();
        RunFrames(1);
    }

    std::shared_ptr<Msg_BattlePvPDateInfo> Ask()
    {
        recorder->Clear();
        MessageManager::SendMessage(M::Request_BattlePvP_DateInfo);
        RunFrames(2);
        return recorder->Messages().empty() ? nullptr
                                            : recorder->Messages().back().data.As<Msg_BattlePvPDateInfo>();
    }

    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + 12h;
    model_testing::FixtureTables tables;
    std::shared_ptr<Data_User> player;
    BusRecorder* recorder = nullptr;
    BattlePvPSeasonChecker* checker = nullptr;
};

TEST_F(PvPSeasonCheckerTest, AnswersOnceItHasTheModelOnTheDeviceClock)
{
    EXPECT_EQ(Ask(), nullptr) << "nothing before the player model";
    MessageManager::SendMessage(M::Event_Info_UserData, player);
    RunFrames(1);
    auto running = Ask();
    ASSERT_NE(running, nullptr);
    EXPECT_FALSE(running->IsMaintenance);
    EXPECT_EQ(running->SeasonReminingMinute, 30);
    now += 1h; // the break
    auto maintenance = Ask();
    ASSERT_NE(maintenance, nullptr);
    EXPECT_TRUE(maintenance->IsMaintenance);
    EXPECT_EQ(maintenance->SeasonReminingMinute, 0);
    EXPECT_EQ(maintenance->MaintenanceReminingMinute, 11 * 60) << "until the next season";
}

TEST_F(PvPSeasonCheckerTest, TellsTheMinutesLeftEveryRealMinuteAndOnFocus)
{
    MessageManager::SendMessage(M::Event_Info_UserData, player);
    RunFrames(1);
    recorder->Clear();
    RunFrames(59 * 60);
    EXPECT_EQ(recorder->Count(M::Event_BattlePvP_UpdateRemainingMin), 0u);
    RunFrames(2 * 60);
    ASSERT_EQ(recorder->Count(M::Event_BattlePvP_UpdateRemainingMin), 1u);
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(-1), 30);
    checker->OnApplicationFocus(false);
    checker->OnApplicationFocus(true);
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Event_BattlePvP_UpdateRemainingMin), 2u);
}

} // namespace
