// The group arena lobby: the refresh price and its guards, the first-visit teams, the grade
// and weekly popups, the tab the state reply selects, and the wire record of a team.

#include <gtest/gtest.h>

#include "core/Msg_DeliveryData.h"
#include "model/Data_Team_Valkyrie.h"
#include "net/Packet_GroupArenaEnemies.h"
#include "net/Packet_GroupArenaTeams.h"
#include "pvp/PvP3vs3Fixture.h"
#include "pvp/UIPvP3vs3_Button_ReflashButton.h"
#include "pvp/UIPvP3vs3_Button_TeamSetting.h"
#include "pvp/UIPvP3vs3InfoTeam.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "team/UITeamWindow.h"

namespace
{

using pvp3vs3_testing::GroupArenaTest;
using Packet = Network::PacketID;

class PvP3vs3LobbyTest : public GroupArenaTest
{
protected:
    // Comparing the whole list checks the kind of the packets and their number in one step.
    std::vector<Packet> Ids() const
    {
        std::vector<Packet> out;
        for (const auto& packet : Sent())
            out.push_back(packet->PacketID);
        return out;
    }
    // Keeps only the team saves, so other requests the lobby sends do not disturb the count.
    std::vector<std::shared_ptr<Network::Packet_GroupArenaTeams>> Saves() const
    {
        std::vector<std::shared_ptr<Network::Packet_GroupArenaTeams>> out;
        for (const auto& packet : Sent())
            if (auto teams = std::dynamic_pointer_cast<Network::Packet_GroupArenaTeams>(packet))
                out.push_back(teams);
        return out;
    }
};

TEST_F(PvP3vs3LobbyTest, TheRefreshIsFreeForTwoListsThenCostsTheGoldOfTheListsPastTheFirst)
{
    OpenLobby();
    // The price is 100 × (count - 1) once the count reaches 2: the setting's 100 gives 100 for the
    // third list and 200 for the fourth.
    const struct
    {
        int32_t count; // the day's lists so far
        bool free;
        const char* price;
    } cases[] = {{0, true, ""}, {1, true, ""}, {2, false, "100"}, {3, false, "200"}};
    const std::string button = "Buttons/UIPvP3vs3_Button_ReflashButton";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        group->daily_enemy_refresh = c.count;
        Reply<Network::Packet_GroupArenaUser>();
        EXPECT_EQ(ShownIn(lobby, button + "/Free"), c.free);
        EXPECT_EQ(ShownIn(lobby, button + "/Gold"), !c.free);
        if (!c.free)
            EXPECT_EQ(TextIn(lobby, button + "/Gold/GoldValue"), c.price);
    }

    // 100 gold pays for the list of 100, not for the one of 200.
    player->SetGold(100);
    // The loop ended with a count of 3, so the price is still 200 and the player's 100 gold falls
    // short: a dialog and no packet.
    recorder3->Clear();
    Click(lobby, button);
    EXPECT_EQ(recorder3->Count(M::Call_Popup_ShowDialog_LackGold), 1u);
    EXPECT_TRUE(Sent().empty());
    // Back to a price of 100, exactly the gold owned, which has to be enough.
    group->daily_enemy_refresh = 2;
    Reply<Network::Packet_GroupArenaUser>();
    RunFrames(30); // past the buttons' own guard against double taps
    recorder3->Clear();
    Click(lobby, button);
    EXPECT_EQ(Ids(), std::vector<Packet>{Packet::GroupArenaEnemies});
    EXPECT_TRUE(ShownIn(lobby, button + "/Disable"));
    // Waits out the double tap guard, so that only the busy cover can be what ignores the next
    // click.
    RunFrames(30);
    Click(lobby, button);
    EXPECT_EQ(Sent().size(), 1u) << "ignored under the busy cover";
    // With the two frames each click runs, 2 + 30 + 2 + 60 = 94 frames have passed since the
    // accepted click, about 1.6 s at 60 a second. The last 30 make 124, just over two seconds.
    RunFrames(60);
    EXPECT_TRUE(ShownIn(lobby, button + "/Disable")) << "1.6 s after the click";
    RunFrames(30);
    EXPECT_FALSE(ShownIn(lobby, button + "/Disable")) << "the cover goes after two real seconds";
}

TEST_F(PvP3vs3LobbyTest, AFirstVisitDealsTheHeroinesOverTheTeamsAndSavesBothSidesOnce)
{
    // Five heroines of powers 300, 500, 100, 400, 200 (ids 1 to 5): by power 2, 4, 1, 5, 3.
    // The player owns formations 3 and 1 (in that order): the teams take 3, 1 and, with
    // none left over, her first again; none goes out without a formation.
    builder = model_testing::PlayerBuilder();
    // The new builder drops the fixture's six heroines and its formations, and must be filled
    // before `OpenLobby` builds the player.
    builder.Level(10).Formation(3).Formation(1);
    for (int id = 1; id <= 5; ++id)
        builder.Hero({id, 10});
    group->attack_teams.clear();
    group->defense_teams.clear();
    UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Set, 0);
    OpenLobby();
    // Set after opening, because `OpenLobby` writes its own stats to the heroines and would
    // overwrite these.
    const int32_t powers[] = {300, 500, 100, 400, 200};
    for (int id = 1; id <= 5; ++id)
        player->GetValkyrie(id)->Power = powers[id - 1];
    // The broadcast alone carries the new powers but must not start the saving.
    Broadcast();
    EXPECT_TRUE(Saves().empty()) << "the set-up waits for the state reply";

    Reply<Network::Packet_GroupArenaUser>();
    const auto saves = Saves();
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0]->WebPath, "/group-arena/teams/attack");
    EXPECT_EQ(saves[1]->WebPath, "/group-arena/teams/defense");
    // Dealt one at a time in order of power: 2, 4 and 1 open the three teams, then 5 joins the
    // first and 3 the second. The strongest of each team therefore comes first and leads it.
    const std::vector<std::vector<int32_t>> expected = {{2, 5, 0, 0}, {4, 3, 0, 0}, {1, 0, 0, 0}};
    for (const auto& save : saves)
    {
        const auto& teams = save->RequestData()->teams;
        ASSERT_EQ(teams.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(teams[i].hero_ids, expected[i]) << i;
            EXPECT_EQ(teams[i].leader_hero_id, expected[i][0]) << "the leader stands in slot 0";
            EXPECT_EQ(teams[i].formation_id, (std::vector<int32_t>{3, 1, 3})[i]) << i;
        }
    }
    // The entry set above is used up by the set-up, so the broadcast that follows finds nothing
    // left to do.
    EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(Key::PvP3vs3_Set));
    Broadcast();
    EXPECT_EQ(Saves().size(), 2u) << "once";
}

TEST_F(PvP3vs3LobbyTest, TheGradePopupComesOnlyForAChangedGradeAndKeepsTheWeeklyPopupOff)
{
    // The first row has both popups due and expects the grade popup alone. Equal grades, or none
    // stored, let the weekly one through, and the last row has nothing to show.
    const struct
    {
        int32_t before, after; // stored grades, -1 none
        bool weekly;           // the weekly settlement is waiting
        std::vector<std::string> pushed;
    } cases[] = {
        {3, 4, true, {pvp3vs3_window::GradeResult}},
        {4, 4, true, {pvp3vs3_window::WeeklyResult}},
        {-1, -1, true, {pvp3vs3_window::WeeklyResult}},
        {4, 4, false, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.before) + " " + std::to_string(c.after));
        auto& store = UIStateInfoManager::Instance();
        // The cases share one store; without this the -1 row would still see the 4 and 4 of the
        // row before it.
        store.Remove(Key::PvP3vs3_Result_PrevGrade);
        store.Remove(Key::PvP3vs3_Result_CurrentGrade);
        if (c.before >= 0)
        {
            store.SetInfo(Key::PvP3vs3_Result_PrevGrade, c.before);
            store.SetInfo(Key::PvP3vs3_Result_CurrentGrade, c.after);
        }
        group->weekly_grade_reward_avail = c.weekly;
        // Cleared before opening, since the popups are pushed while the lobby opens.
        recorder3->Clear();
        OpenLobby();
        EXPECT_EQ(Pushed(), c.pushed);
        // The old lobby goes, with a frame to finish, before the next case opens its own; two
        // lobbies at once could both answer the same messages.
        engine::GameObject::Destroy(lobby);
        RunFrames(1);
    }
}

TEST_F(PvP3vs3LobbyTest, TheStateReplySelectsTheTeamTab)
{
    OpenLobby();
    EXPECT_FALSE(ShownIn(lobby, "UIPvP3vs3InfoTap_Team/Window"));
    EXPECT_FALSE(ShownIn(lobby, "UIPvP3vs3InfoTeam/Window")) << "the card waits for the reply";
    Reply<Network::Packet_GroupArenaUser>();
    EXPECT_TRUE(ShownIn(lobby, "UIPvP3vs3InfoTap_Team/Window"));
    EXPECT_FALSE(ShownIn(lobby, "UIPvP3vs3InfoTap_Reward/Window"));
    // Each tab button has an On and an Off object, and both are checked so that neither tab shows
    // the two together.
    EXPECT_TRUE(ShownIn(lobby, "UIPvP3vs3_Button_InfoTap0/On"));
    EXPECT_FALSE(ShownIn(lobby, "UIPvP3vs3_Button_InfoTap0/Off"));
    EXPECT_FALSE(ShownIn(lobby, "UIPvP3vs3_Button_InfoTap1/On"));
    EXPECT_TRUE(ShownIn(lobby, "UIPvP3vs3_Button_InfoTap1/Off"));
    EXPECT_TRUE(ShownIn(lobby, "UIPvP3vs3InfoTeam/Window"));
    Click(lobby, "UIPvP3vs3_Button_InfoTap1");
    EXPECT_TRUE(ShownIn(lobby, "UIPvP3vs3InfoTap_Reward/Window"));
    EXPECT_FALSE(ShownIn(lobby, "UIPvP3vs3InfoTap_Team/Window"));
}

TEST_F(PvP3vs3LobbyTest, TheTeamSettingHandsTheArenaToTheEditorAndTheTutorialLeavesNoOpponent)
{
    OpenLobby();
    Click(lobby, "Buttons/UIPvP3vs3_Button_TeamSetting");
    EXPECT_EQ(Pushed(), std::vector<std::string>{"UITeam_Main"});
    // Compares pointers: the editor is to work on the player's own arena data, not on a copy.
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::TeamUI_PvP3vs3_Data).As<Data_PvP3vs3>(), player->PvP3vs3Data());
    recorder3->Clear();
    // The messages to the editor travel wrapped in a delivery that names the message to send and
    // its data, so the loop looks inside each payload.
    recorder3->SendMessage(M::Call_Tutorial_ToPvP3vs3Team);
    RunFrames(2);
    bool noOpponent = false;
    for (const auto& m : recorder3->Messages())
        if (auto delivery = m.data.As<Msg_DeliveryData>())
            noOpponent = noOpponent || (delivery->SendMessageID == M::Event_PvP3vs3Team_EnemyTeamInfo &&
                                        !delivery->SendMessageData.As<Data_PvPEnemy>());
    EXPECT_TRUE(noOpponent);
    // The fixture's destructor does not list this key, so the test removes it itself.
    UIStateInfoManager::Instance().Remove(Key::TeamUI_PvP3vs3_Data);
}

// A plain test without the fixture, as the record is built by a static call from a team alone.
TEST(PvP3vs3TeamRecordTest, ATeamGoesOutWithFourIdsAndALeader)
{
    // Short lists are filled with zeros to four places and long ones cut. In the last row leader 7
    // stands in the fifth place and is cut off with it, so the lead falls to 1; the empty team
    // keeps leader 0.
    const struct
    {
        std::vector<int32_t> ids;
        int32_t leader;
        std::vector<int32_t> heroIds;
        int32_t leaderOut;
    } cases[] = {
        {{1, 2, 0, 0}, 2, {1, 2, 0, 0}, 2},
        {{0, 3, 4, 0}, 9, {0, 3, 4, 0}, 3}, // the leader is not in the team: the first filled slot
        {{0, 0, 0, 0}, 0, {0, 0, 0, 0}, 0},
        {{5, 6}, 0, {5, 6, 0, 0}, 5},
        {{1, 2, 3, 4, 7}, 7, {1, 2, 3, 4}, 1}, // only four places go out
    };
    for (const auto& c : cases)
    {
        const Data_Team_Valkyrie team(0, "Team", c.leader, nullptr, c.ids);
        const Network::TeamInfo info = *UITeamWindow::CreateTeamInfo(team);
        EXPECT_EQ(info.hero_ids, c.heroIds);
        EXPECT_EQ(info.leader_hero_id, c.leaderOut);
        EXPECT_EQ(info.attack_power, 0);
        EXPECT_EQ(info.name, "Team");
    }
}

} // namespace
