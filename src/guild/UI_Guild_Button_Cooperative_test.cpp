// The raid entry button: the decision by season and membership, the table's running season,
// and the automatic opening's stage-move mark.

#include "guild/UI_Guild_Button_Cooperative.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "guild/GuildRaidFixture.h"
#include "model/UIStateInfoManager.h"

namespace
{

using guild_testing::GuildRaidTest;
using guild_testing::Me;
using guild_testing::RaidMember;
using D = UI_Guild_Button_Cooperative::Decision;
using M = MessageID;

// Pure check of the static decision; it needs no button, table or raid.
TEST(UIGuildButtonCooperative, DecidesBySeasonAndMembership)
{
    // Five season pairs, each with and without membership. Seasons 0 and 0 count as equal, so
    // Decide's first test takes them: a member gets the lobby and anyone else the season limit
    // toast, not the off season one.
    const struct
    {
        int32_t guild, table;
        bool member;
        D decision;
    } cases[] = {
        {1, 1, true, D::OpenLobby},        {1, 1, false, D::SeasonLimitToast},
        {1, 2, true, D::OpenRewards},      {1, 2, false, D::OffSeasonToast},
        {1, 0, true, D::OpenRewards},      {1, 0, false, D::OffSeasonToast},
        {0, 2, true, D::SeasonLimitToast}, {0, 2, false, D::SeasonLimitToast},
        {0, 0, true, D::OpenLobby},        {0, 0, false, D::SeasonLimitToast},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UI_Guild_Button_Cooperative::Decide(c.guild, c.table, c.member), c.decision)
            << "guild season " << c.guild << ", table season " << c.table << ", member " << c.member;
}

// Adds the button under test to the raid fixture, whose recorder both sends the opening message
// and collects what the button sends back.
class CooperativeButtonTest : public GuildRaidTest
{
protected:
    UI_Guild_Button_Cooperative* AddButton()
    {
        auto* button = engine::GameObject::Create("ButtonCooperative", canvasObject)
                           ->AddComponent<UI_Guild_Button_Cooperative>();
        // A frame passes before the button is handed out, so a test does not send to a component
        // that was created in the same frame.
        RunFrames(1);
        return button;
    }
};

// Rows 3 and 2 both cover any moment from 2021 until 2039, while 7 is over and 8 has not begun.
// The answer 2 shows that table order decides, not the higher id or the position of the last row.
TEST_F(CooperativeButtonTest, TheLaterOfTwoRowsCoveringNowDecides)
{
    tables.Set<Table_Guild_raid_season_info>("id,start_date,end_date\n"
                                             "3,2020-01-01 00:00:00,2040-01-01 00:00:00\n"
                                             "2,2021-01-01 00:00:00,2039-01-01 00:00:00\n"
                                             "7,2000-01-01 00:00:00,2001-01-01 00:00:00\n"
                                             "8,2090-01-01 00:00:00,2091-01-01 00:00:00\n");
    tables.Load();
    EXPECT_EQ(UI_Guild_Button_Cooperative::GetSeasonNumToTable(), 2);
    tables.Set<Table_Guild_raid_season_info>(
        "id,start_date,end_date\n7,2000-01-01 00:00:00,2001-01-01 00:00:00\n");
    tables.Load();
    // With just a finished row in the table no assignment happens, and the starting value 0 comes
    // back.
    EXPECT_EQ(UI_Guild_Button_Cooperative::GetSeasonNumToTable(), 0);
}

// Takes one button through three outcomes in turn, changing the raid or the table between them.
// Each round clears the recorder first, so the counts and lists belong to that round's message.
TEST_F(CooperativeButtonTest, AMemberEntersTheLobbyOthersGetAToastAndLoseTheMoveMark)
{
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    auto* button = AddButton();

    SetRaid(1500, {RaidMember(Me, 300), RaidMember("other", 900)});
    recorder->Clear();
    recorder->SendMessage(M::Call_Guild_CooperativeUIAutoOpen);
    // The button answers with SendMessage and not the immediate form, so frames are run before the
    // recorder is read.
    RunFrames(2);
    EXPECT_TRUE(store.ContainsKey(UIStateInfoManager::Key::GuildRaidStageAutoMove)) << "the lobby moves on";
    ASSERT_EQ(Strings(M::Call_UI_Push), std::vector<std::string>{"UIGuild_Cooperative"});
    ASSERT_EQ(Deliveries().size(), 1u);
    EXPECT_EQ(Deliveries()[0]->SendMessageID, M::Event_GuildCooperative_Call_GuildData);
    const auto sent = Deliveries()[0]->SendMessageData.As<Msg_Send_GuildRaidInfo>();
    ASSERT_NE(sent, nullptr);
    // Compares pointers: the lobby gets the button's own record, not a copy of it.
    EXPECT_EQ(sent, button->SendMsg());
    EXPECT_EQ(sent->Guild_Raid_Data, raid);
    EXPECT_EQ(sent->UserData, player);

    // Joined after the raid began: no lobby, and the automatic move is dropped.
    SetRaid(1500, {RaidMember("other", 900)});
    recorder->Clear();
    recorder->SendMessage(M::Call_Guild_CooperativeUIAutoOpen);
    RunFrames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ui_guildraid_season_limit_msg"});
    EXPECT_TRUE(Strings(M::Call_UI_Push).empty());
    EXPECT_FALSE(store.ContainsKey(UIStateInfoManager::Key::GuildRaidStageAutoMove));

    // A finished season's member gets the reward popup of that season.
    tables.Set<Table_Guild_raid_season_info>(
        "id,start_date,end_date\n1,2000-01-01 00:00:00,2001-01-01 00:00:00\n");
    // No season runs by the reloaded table, so its number is 0 and differs from the raid's; with
    // Me a member again, Decide picks the rewards.
    tables.Load();
    SetRaid(1500, {RaidMember(Me, 300)});
    recorder->Clear();
    recorder->SendMessage(M::Call_Guild_CooperativeUIAutoOpen);
    RunFrames(2);
    EXPECT_EQ(Strings(M::Call_UI_Push_Popup), std::vector<std::string>{"UIGuild_Reward"});
    ASSERT_EQ(Deliveries().size(), 1u);
    EXPECT_EQ(Deliveries()[0]->SendMessageID, M::Event_GuildCooperative_Call_Rewards);
    EXPECT_FALSE(store.ContainsKey(UIStateInfoManager::Key::GuildRaidStageAutoMove));
    // The store is a singleton that outlives the fixture, so it is emptied for the tests that
    // follow.
    store.Clear();
}

} // namespace
