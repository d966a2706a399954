// The red-dot marks after a real sign-in: the client signs in as a guest against the
// stand-in game server, and the notice controller's tables show what the new account's data
// implies.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "events/AchievementTermsController.h"
#include "model/Data_User.h"
#include "user/ContentNoticeController.h"
#include "user/testing/StandinClientTest.h"

namespace
{

class ContentNoticeStandinTest : public user_testing::StandinClientTest
{
protected:
    std::vector<MessageID> Recorded() const override
    {
        return {MessageID::Event_Notice_ContentInfo, MessageID::Event_Notice_ContentWarningInfo};
    }
    void AddComponents(engine::GameObject& root) override
    {
        notices = root.AddComponent<ContentNoticeController>();
        root.AddComponent<AchievementTermsController>();
    }

    std::set<std::string> RaisedNotices() const
    {
        std::set<std::string> raised;
        for (const auto& entry : EnumEntries<Type_ContentNotice>())
            if (!notices->NoticeInfo()->IsReceived(entry.value))
                raised.insert(std::string(entry.name));
        return raised;
    }
    std::set<std::string> RaisedWarnings() const
    {
        std::set<std::string> raised;
        for (const auto& entry : EnumEntries<Type_ContentWarningNotice>())
            if (!notices->NoticeWarningInfo()->IsReceived(entry.value))
                raised.insert(std::string(entry.name));
        return raised;
    }

    ContentNoticeController* notices = nullptr;
};

TEST_F(ContentNoticeStandinTest, SignInRaisesTheMarksOfTheNewAccount)
{
    controller->GuestLogin();
    ASSERT_TRUE(Until([&] { return controller->Login(); })) << "the login chain did not finish";
    RunFrames(2);

    // Among them: the welcome mail, the account-level reward not yet taken, the production
    // slots standing free, the awakening reward waiting for the heroine at awakening 5, the
    // first achievement (reached by the starting heroines), heroine 1004's tokens enough to
    // recruit her and the daily and weekly check-in missions (reached by the sign-in), and on the
    // warning side the unread notices, the teams with empty places, the events' tabs and
    // heroine 1004, ready for her awakening and her rebirth; the daily dungeon's gauge is full.
    EXPECT_EQ(RaisedNotices(),
              (std::set<std::string>{"Achievement", "AstronReward", "BuildingReward", "BuildingReward_Energy",
                                     "BuildingReward_Factory", "BuildingReward_Key", "BuildingReward_Mine",
                                     "DailyMission", "Event_Goal", "Event_Goal_1",
                                     "Event_NewbieAttendance", "Event_PeriodAttendance", "Event_Roulette",
                                     "Event_Trade", "Event_VeltraPass", "Gacha_Free", "GenericShop_FreeItem",
                                     "GrindPoint_Reward", "Mail", "MonthAttendance", "NewLobbyItem_BGM",
                                     "RandomShopNewOpen", "ReadyValkyrie", "Story", "Story_Main", "Story_Valkyrie", "Subscription",
                                     "UserReward", "ValkyrieProduction", "ValkyrieReward", "VaultCount",
                                     "WeeklyMission"}));
    EXPECT_EQ(RaisedWarnings(),
              (std::set<std::string>{"DailyHalloweenPlay", "Event_Bingo_Play", "Event_Halloween_Mission",
                                     "Event_Halloween_Pumpkin", "Event_Halloween_Trade", "Notice", "Tavrin_Awake",
                                     "Tavrin_Rebirth", "TeamWarning"}));

    // The arena opens with its gate stage: the unspent tickets now raise their warning.
    Data_User& user = *controller->UserData();
    ASSERT_GT(user.PvPTicket(), 0);
    ASSERT_FALSE(user.IsEnableContents(Type_Contents::PvP));
    user.SetStageState(206, 1);
    ASSERT_TRUE(user.IsEnableContents(Type_Contents::PvP));
    const size_t before = recorder->Count(MessageID::Event_Notice_ContentWarningInfo);
    MessageManager::SendMessageImmediate(MessageID::Call_ContentWarningNotice_Update);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(MessageID::Event_Notice_ContentWarningInfo), before + 1);
    EXPECT_TRUE(RaisedWarnings().count("PvPPlay"));
}

} // namespace
