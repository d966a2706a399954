// The group arena's opponents: short lists, the fight gate, the cover after a match, and the
// ranker popup's medals, portrait and teams.

#include <gtest/gtest.h>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "engine/ui/Image.h"
#include "net/Packet_GroupArenaBattleComplete.h"
#include "net/Packet_GroupArenaEnemies.h"
#include "pvp/PvP3vs3Fixture.h"
#include "pvp/UIPvP3vs3_Ranking_EnemyRankInfo.h"
#include "pvp/UIPvP3vs3_Ranking_EnemyTeamInfo.h"
#include "pvp/UIPvP3vs3EnemySlot.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvP_Ranking_ListItem.h"

namespace
{

using pvp3vs3_testing::GroupArenaTest;

// Fills the arena record `group`, opens the lobby or the ranker popup on the shared fixture, and
// checks what the player sees and what is sent. In the lobby tests a change to `group` reaches the
// screen through the next Reply, so the record is edited first and the reply delivered after it.
// Widgets are looked up by path, and outgoing messages are read back from recorder3, which is
// cleared just before a click whose effect is judged. The popup test needs no lobby: it sends its
// record straight over the bus.
class PvP3vs3OpponentsTest : public GroupArenaTest
{
protected:
    // `index` counts from 0 and `part` carries no leading slash: SlotPath(1, "Window") gives
    // "Enemies/UIPvP3vs3EnemySlot1/Window".
    std::string SlotPath(int index, const char* part) const
    {
        return "Enemies/UIPvP3vs3EnemySlot" + std::to_string(index) + "/" + part;
    }
};

TEST_F(PvP3vs3OpponentsTest, TwoOpponentsLeaveTheThirdSlotHiddenAndAFoughtOneIsCovered)
{
    group->enemies = {pvp3vs3_testing::Opponent("a"), pvp3vs3_testing::Opponent("b")};
    OpenLobby();
    // The second pass catches a redraw that switches the empty slot back on; a single pass would
    // check just the first drawing.
    for (int round = 0; round < 2; ++round)
    {
        Reply<Network::Packet_GroupArenaUser>();
        EXPECT_TRUE(ShownIn(lobby, SlotPath(0, "Window")));
        EXPECT_TRUE(ShownIn(lobby, SlotPath(1, "Window")));
        EXPECT_FALSE(ShownIn(lobby, SlotPath(2, "Window"))) << "after every redraw";
        Reply<Network::Packet_GroupArenaEnemies>();
        EXPECT_FALSE(ShownIn(lobby, SlotPath(2, "Window")));
    }
    EXPECT_EQ(TextIn(lobby, SlotPath(0, "Window/Body/PvPUserInfo/Power")), "6,000") << "the sum of its teams";
    // Uncovered before the match, so the cover found further down must come from the match reply.
    EXPECT_FALSE(ShownIn(lobby, SlotPath(1, "Window/Body/FightButton/Disable")));
    // The reply to the match against the opponent of slot 1 marks it fought.
    group->enemies[1].battle_result = 1;
    Reply<Network::Packet_GroupArenaBattleComplete>();
    EXPECT_TRUE(ShownIn(lobby, SlotPath(1, "Window/Body/FightButton/Disable")));
    EXPECT_FALSE(ShownIn(lobby, SlotPath(0, "Window/Body/FightButton/Disable")));
    EXPECT_EQ(PartIn<engine::ui::Image>(lobby, SlotPath(1, "Window/Body/FightButton/Disable"))->GetColor().a, 1.0f)
        << "\"Fight\" must not show through the cover";
    recorder3->Clear();
    Click(lobby, SlotPath(1, "Window/Body/FightButton"));
    EXPECT_TRUE(Pushed().empty()) << "a fought opponent cannot be chosen";
}

TEST_F(PvP3vs3OpponentsTest, TheFightWaitsForThreeAttackTeamsThenOpensTheReadyPanel)
{
    group->enemies = {pvp3vs3_testing::Opponent("a")};
    OpenLobby();
    Reply<Network::Packet_GroupArenaUser>();
    // The fixture's third attack team is empty: not ready.
    recorder3->Clear();
    Click(lobby, SlotPath(0, "Window/Body/FightButton"));
    // Fatal on purpose: without a dialog the loop below would check nothing and pass.
    ASSERT_EQ(recorder3->Count(M::Call_Popup_ShowDialog_OK), 1u);
    for (const auto& m : recorder3->Messages())
        if (m.id == M::Call_Popup_ShowDialog_OK)
            EXPECT_EQ(m.data.As<Msg_Popup>()->Text, "Not ready");
    EXPECT_TRUE(Pushed().empty());

    // One member is enough to make the team ready; the zeros are empty places. The lobby learns of
    // it from the user reply that follows.
    group->attack_teams[2] = model_testing::TeamRecord(1, {6, 0, 0, 0}, 6);
    Reply<Network::Packet_GroupArenaUser>();
    RunFrames(30);
    recorder3->Clear();
    Click(lobby, SlotPath(0, "Window/Body/FightButton"));
    EXPECT_EQ(recorder3->Count(M::Event_PvP3vs3_Click_Fight), 1u);
    EXPECT_EQ(Pushed(), std::vector<std::string>{pvp3vs3_window::Ready});
    std::shared_ptr<Msg_ReadyPvP_Set> set;
    // Many kinds of message are recorded, so a payload that is not a delivery gives null and is
    // skipped. `set` stays null when nothing matches, which the assertion after the loop catches.
    for (const auto& m : recorder3->Messages())
        if (auto delivery = m.data.As<Msg_DeliveryData>(); delivery && delivery->SendMessageID == M::Call_PvP3vs3_Ready_SetPvPData)
            set = delivery->SendMessageData.As<Msg_ReadyPvP_Set>();
    ASSERT_NE(set, nullptr);
    // Pointers are compared: the ready panel must work on the player's own arena data and
    // opponent, not on look-alikes.
    EXPECT_EQ(set->AllyData_3vs3, player->PvP3vs3Data());
    EXPECT_EQ(set->EnemyData, player->PvP3vs3Data()->Enemies[0]);
}

TEST_F(PvP3vs3OpponentsTest, TheRankerPopupShowsTheMedalOrTheRankAndTheLeadersPortrait)
{
    // Ranks 1 to 3 use backs 0 to 2 with no number; rank 12 falls to back 3 and shows "12".
    const struct
    {
        int32_t rank;
        size_t back; // the back shown, 3 the plain one
        const char* number;
    } cases[] = {{1, 0, ""}, {2, 1, ""}, {3, 2, ""}, {12, 3, "12"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.rank);
        engine::GameObject* popup = engine::Templates::Instantiate("UI/UIPvP3vs3_Ranking_EnemyTeam", canvasObject);
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        auto* info = popup->GetComponent<UIPvP3vs3_Ranking_EnemyRankInfo>();
        EXPECT_FALSE(ShownIn(popup, "Window"));
        auto record = std::make_shared<UIPvP_Ranking_ListItem::Info>();
        record->Rank = c.rank;
        record->UserName = "Ranker";
        record->UserLevel = 40;
        record->UserGrade = 30;
        for (int32_t n = 0; n < 3; ++n)
        {
            UIPvP_Ranking_ListItem::Info::TeamInfo team;
            // Powers 100, 200 and 300 differ, so the "200" read below proves that box 1 shows team
            // 1.
            team.TeamPower = 100 * (n + 1);
            for (int32_t k = 0; k < 4; ++k)
            {
                auto member = std::make_shared<UIPvP_Ranking_ListItem::Info::CharacterInfo>();
                member->ResourceKey = "aster";
                member->Level = 10 + k;
                // Team 2 has no leader; team 3 an empty last slot.
                member->Leader = n != 1 && k == 0;
                // The null keeps the list four long, so the popup has to cope with a gap and not
                // merely with a shorter list.
                team.CharacterInfos.push_back(n == 2 && k == 3 ? nullptr : member);
            }
            record->TeamInfos.push_back(team);
        }
        recorder3->SendMessage(M::Event_PvP3vs3_RankingEnemyInfo, engine::Payload(record));
        RunFrames(2);
        EXPECT_TRUE(ShownIn(popup, "Window"));
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(info->RankBacks[i]->ActiveSelf(), i == c.back) << i;
        EXPECT_EQ(info->Ranking->GetText(), c.number);
        EXPECT_EQ(info->TeamInfos[1]->TeamNumber->GetText(), "Team 2");
        EXPECT_EQ(info->TeamInfos[1]->Power->GetText(), "200");
        EXPECT_FALSE(info->TeamInfos[1]->UserImage->GameObject().ActiveSelf()) << "no leader, no portrait";
        // Both members are the first of their team, with level 10, so equal texts mean the
        // leaderless team was filled like the other.
        EXPECT_EQ(TextIn(&info->TeamInfos[1]->GameObject(), "Slot_0/LevelWindow/Level"), TextIn(&info->TeamInfos[0]->GameObject(), "Slot_0/LevelWindow/Level"))
            << "its members still fill the frames";
        // Removed before the next rank, so that a single popup is there to receive the next
        // record.
        engine::GameObject::Destroy(popup);
        RunFrames(1);
    }
}

} // namespace
