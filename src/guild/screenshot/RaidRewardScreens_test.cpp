// The raid's buff, ticket trade and reward popups and the raid lobby with its point bar and
// member ranking, drawn with the SDL2 backend from the pack's content and compared with the
// stored PNGs under src/guild/testdata. A missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/Msg_Send_GuildRaidInfo.h"
#include "game/GameDefine.h"
#include "engine/Time.h"
#include "guild/GuildFixture.h"
#include "guild/GuildRaidFixture.h"
#include "guild/UIGuild_RaidBuffs_info.h"
#include "guild/UIGuild_Reward_userList.h"
#include "guild/UIGuildRaid_TradeTicketInfo.h"
#include "guild/UI_Guild_Button_Cooperative.h"
#include "model/Data_GuildRaid.h"
#include "resources/testing/BuiltPack.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;
using guild_testing::Me;

// Points and play counts are strings in this record. The level is made from the number of digits
// in the points, just to vary the rows: "1250" gives 20 + 4 * 3 = 32 and "0" gives 23. The claimed
// lists stay empty unless passed.
Network::GuildRaidUser Member(const std::string& id, const char* name, int32_t hero, const std::string& point,
                              std::vector<int32_t> claimed = {}, std::vector<int32_t> guildClaimed = {})
{
    Network::GuildRaidUser member;
    member._id = id;
    member.name = name;
    member.level = 20 + static_cast<int32_t>(point.size()) * 3;
    member.profile_hero_id = hero;
    member.point = point;
    member.play_count = "1";
    member.limited_stage_play_count = "0";
    member.point_reward_ids = std::move(claimed);
    member.guild_point_reward_ids = std::move(guildClaimed);
    return member;
}

// Opens raid screens straight from a hand-built raid record, with no button and no server answer
// in between. SetUp fixes the clock, the zone and the buff cost, which together with the record
// decide what is drawn.
class RaidRewardScreens : public guild_testing::GuildTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        pack = std::make_unique<boot_testing::BuiltPack>();
        ASSERT_TRUE(pack->Opened());
        GuildTestOf::SetUp();
        // The raid lobby's team panel shows the player's first team.
        ASSERT_TRUE(guild_testing::SeatRaidTeam(*player));
        TextManager& texts = TextManager::Instance();
        texts.ChangeLanguage(TextManager::Language::EN, false);
        texts.Init_AssetBundle();
        PlaceWindows(screen);
        // Inside the content's first raid season.
        engine::Time::SetUtcClock([] { return std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours(12); });
        // Local time equals UTC, so season dates and remaining times look the same on machines in
        // other zones.
        engine::Time::SetLocalOffset(std::chrono::seconds(0));
        GameDefine::Instance().ServerSetting.guild_raid_buff_costs = 100;
        RunFrames(1);
    }
    void TearDown() override
    {
        EXPECT_EQ(log.Count("drawing a placeholder"), 0u) << "a picture of the screen is missing from the pack";
        // The cost and the clock are global and outlast the fixture, so both are put back here for
        // whichever test comes next.
        GameDefine::Instance().ServerSetting.guild_raid_buff_costs = 0;
        engine::Time::ResetWallClocks();
        GuildTestOf::TearDown();
    }
    void Shot(const char* name)
    {
        RunFrames(30);
        ExpectStoredPicture(name, std::string("src/guild/testdata/") + name + ".png");
    }
    // Wraps a raid and the fixture's player in the payload that the raid screens expect. The
    // player is shared and not copied, so balances set on it by a test are what the screen shows.
    engine::Payload Info(int32_t season, int32_t guildPoints, std::vector<Network::GuildRaidUser> members,
                         std::vector<int32_t> buffs)
    {
        auto raid = std::make_shared<Data_GuildRaid>();
        raid->Set(season, guildPoints, std::move(members), std::move(buffs));
        auto info = std::make_shared<Msg_Send_GuildRaidInfo>();
        info->Guild_Raid_Data = raid;
        info->UserData = player;
        return engine::Payload(info);
    }
    // Five members from the highest points to the lowest, 1250 down to 0, with the player second.
    // The arguments set just the player's claimed reward ids; by default the personal reward 100
    // is taken and no guild reward is. The tags in the player's name show how typed markup is
    // drawn.
    std::vector<Network::GuildRaidUser> Members(std::vector<int32_t> claimed = {100}, std::vector<int32_t> guildClaimed = {})
    {
        return {Member("cpu-1", "Mira Lantern", 1001, "1250"), Member(Me, "Ada <b>Emberly</b>", 1002, "650", claimed, guildClaimed),
                Member("cpu-2", "Oren Vale", 1003, "320"), Member("cpu-3", "Tess Quill", 1001, "90"),
                Member("cpu-4", "Juno Vale", 1002, "0")};
    }

    engine::testing::LogRecorder log;
    std::unique_ptr<boot_testing::BuiltPack> pack;
};

// The three buffs hold 150, 0 and 1500 at a cost setting of 100, which puts a started, an
// untouched and a far advanced buff side by side in one picture.
TEST_F(RaidRewardScreens, TheBuffPopupAtLevelsZeroOneAndFive)
{
    player->SetGuildCoin(350);
    Open(M::Call_UI_Push_Popup, UIGuild_RaidBuffs_info::PopupName, M::Event_GuildCooperative_Call_Buffs,
         Info(1, 1350, Members(), {150, 0, 1500}));
    Shot("raid_buffs");
}

TEST_F(RaidRewardScreens, TheTicketTradeWithThreeTicketsChosen)
{
    // Both item counts are set before the popup opens, so it starts from known stocks.
    player->SetItem(10005, 30);
    player->SetItem(10006, 4);
    Open(M::Call_UI_Push_Popup, UIGuildRaid_TradeTicketInfo::PopupName, M::Event_Call_Guild_RaidDonation,
         Info(1, 1350, Members(), {0, 0, 0}));
    for (int i = 0; i < 3; ++i)
    {
        recorder->SendMessage(M::Event_Call_RaidTicketTrade_Plus);
        // A frame after each press lets the popup take it in before the next one is sent.
        RunFrames(1);
    }
    Shot("raid_trade");
}

TEST_F(RaidRewardScreens, TheRewardTabsDuringTheSeasonAndInTheClaimPeriod)
{
    // The popup opens on the personal tab, so the first shot needs no tab message. The player has
    // taken personal rewards 100 and 300.
    Open(M::Call_UI_Push_Popup, UIGuild_Reward_userList::PopupName, M::Event_GuildCooperative_Call_Rewards,
         Info(1, 6200, Members({100, 300}), {0, 0, 0}));
    Shot("raid_reward_personal");
    // The payload has to be an int32_t; 2 selects the guild tab.
    recorder->SendMessage(M::Event_Click_Button_RaidRewardTap, int32_t{2});
    Shot("raid_reward_guild");
    recorder->SendMessage(M::Call_UI_Pop);
    // The first popup gets time to leave, so the second opening starts with its own record.
    RunFrames(10);
    // Season 2 has not begun by the table: season 2's rewards are in their claim period.
    Open(M::Call_UI_Push_Popup, UIGuild_Reward_userList::PopupName, M::Event_GuildCooperative_Call_Rewards,
         Info(2, 6200, Members({}, {1000}), {0, 0, 0}));
    // The tab is chosen again because this is a new opening. Here the player has taken guild
    // reward 1000 and no personal one.
    recorder->SendMessage(M::Event_Click_Button_RaidRewardTap, int32_t{2});
    Shot("raid_reward_claim");
}

TEST_F(RaidRewardScreens, TheLobbyWithThePointBarAndTheRanking)
{
    // Uses the window name and message with which the raid button opens the lobby for a member, so
    // the lobby is filled as it is after a click.
    Open(M::Call_UI_Push, UI_Guild_Button_Cooperative::LobbyName, M::Event_GuildCooperative_Call_GuildData,
         Info(1, 1350, Members(), {150, 0, 300}));
    Shot("raid_lobby_rewards");
}

} // namespace
