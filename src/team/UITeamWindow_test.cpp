// The team editor's model and window: building the model, loading and copying teams, the
// 3v3 sub-teams, placing and releasing, the automatic selection, paging, and the saves.

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_Team_Valkyrie.h"
#include "net/Packet_Team.h"
#include "team/TeamFixture.h"
#include "team/UITeamSaveContorller.h"
#include "team/UITeamCharacterList.h"
#include "team/UITeamWindow.h"

namespace
{

using M = MessageID;
using Key = UIStateInfoManager::Key;
using Sort = UITeamCharacterList::Type_Sort;
using Order = UITeamCharacterList::Type_Order;
using nlohmann::json;

// Drives the window by messages and checks two results: the edited team it holds and the save
// requests it sends. A test first changes `builder` or `tables`, then calls Open, and only then
// reads the player, the window and the recorder, because Open is where the editor meets that data.
// Destroying the editor sends a save of its own, so tests that open several editors in turn end
// each pass with a destroy, a frame and, where saves are counted, a cleared recorder.
class TeamWindowTest : public team_testing::TeamTest
{
protected:
    // `at` and `parse` throw when there is no save `i` or its body is not JSON, so the test fails
    // there instead of reading past the end. The text is parsed anew on each call.
    json SaveJson(size_t i) const { return json::parse(Saves().at(i)->RequestJsonText()); }
};

TEST_F(TeamWindowTest, TheModelListsOwnedHeroinesAndEveryFormationOwnedFirst)
{
    builder.Hero({7, 0, 0, 0, 0, 12}); // pieces only: not owned
    Open();
    // Six heroines are owned; counting the pieces-only one would give seven.
    ASSERT_EQ(Window()->CharacterInfoList()->size(), 6u);
    const auto& formations = *Window()->FormationInfoList();
    ASSERT_EQ(formations.size(), 10u);
    EXPECT_EQ(formations[0]->ID(), 1);
    EXPECT_EQ(formations[1]->ID(), 2);
    EXPECT_EQ(formations[1]->Level(), 3);
    // The player owns formations 1 and 2, so the rest follow in table order and index i holds id i
    // + 1: index 2 is formation 3, index 9 is formation 10. A formation that is not owned has
    // level 0 and yet answers true to IsMaxLevel.
    for (size_t i = 2; i < formations.size(); ++i)
    {
        EXPECT_FALSE(formations[i]->IsEnable()) << i;
        EXPECT_EQ(formations[i]->Level(), 0);
        EXPECT_TRUE(formations[i]->IsMaxLevel());
        EXPECT_EQ(formations[i]->ID(), static_cast<int32_t>(i) + 1) << "table order after the owned ones";
    }
    // Entry i of both lists together is one cell: here (0,0), (1,0), (0,1) and (1,1).
    EXPECT_EQ(formations[1]->XList, (std::vector<int32_t>{0, 1, 0, 1}));
    EXPECT_EQ(formations[1]->YList, (std::vector<int32_t>{0, 0, 1, 1}));
}

TEST_F(TeamWindowTest, AFormationWithoutANameIsAScriptedOneAndIsNotListed)
{
    // Row 8 has the same cells as row 1 and differs in its empty name, so the name alone decides
    // that it is left out. Row 9 is not owned and still listed. The new rows have to be loaded
    // before Open, which builds the list.
    tables.Set<Table_Formation_Info>("id,name,character_formation_info\n1,formation_1,1.1#3.1#5.1#7.1\n"
                                     "8,,1.1#3.1#5.1#7.1\n9,formation_9,1.1#3.1#6.4#8.4\n");
    tables.Load();
    Open();
    std::vector<int32_t> ids;
    for (const auto& formation : *Window()->FormationInfoList())
        ids.push_back(formation->ID());
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 9}));
}

TEST_F(TeamWindowTest, ALoadedTeamKeepsItsStoredLeaderOnlyWhenSheIsInIt)
{
    Open();
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(Team().LeaderID(), 1);
    EXPECT_EQ(Team().Formation->ID(), 1);
    EXPECT_TRUE(Team().Formation->Equipped);
    // Members first in the list, then the others.
    const auto& list = *Window()->CharacterInfoList();
    // SlotIndex is the heroine's slot in the edited team, or -1 outside it, so three entries at 0
    // or more mean the three members stand at the front.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_GE(list[i]->SlotIndex, 0) << i;

    // Team 1 is stored with heroine 6 as leader but holds only 4 and 5. Loading drops that leader
    // and names no other, so LeaderID is 0 until a change to the team sets one.
    Send(M::Event_Team_SelectedTeamSlot, 1);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{4, 5, 0, 0}));
    EXPECT_EQ(Team().LeaderID(), 0) << "heroine 6 is not in team 1";
    EXPECT_EQ(Team().TeamIndex, 1);
    EXPECT_EQ(Team().TeamName, "Team 2");
}

TEST_F(TeamWindowTest, ACopiedTeamIsWrittenToTheEditedIndex)
{
    Open();
    // The payload is the stored team 1 while team 0 is edited. The heroines come from the payload,
    // the index from the editor; taking both from the payload would make the save overwrite team
    // 1.
    Send(M::Event_TeamList_SelectedTeamData, engine::Payload(player->GetTeamByIndex(1)));
    EXPECT_EQ(Ids(), (std::vector<int32_t>{4, 5, 0, 0}));
    EXPECT_EQ(Team().TeamIndex, 0);
    Send(M::Call_Team_Save);
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(SaveJson(0)["index"], 0);
    EXPECT_EQ(SaveJson(0)["team"]["hero_ids"], json({4, 5, 0, 0}));
}

TEST_F(TeamWindowTest, EachModeSavesItsOwnRequest)
{
    builder.ArenaTeam(0, 1, {1, 2, 0, 0}, 2).ArenaTeam(1, 2, {3, 0, 0, 0}, 3);
    builder.GroupArenaTeam(0, 1, {1, 0, 0, 0}, 1)
        .GroupArenaTeam(0, 2, {2, 3, 0, 0}, 2)
        .GroupArenaTeam(0, 1, {4, 0, 0, 0}, 4);
    struct Case
    {
        // Without a key the hand-over store names no arena, and the window opens on the normal
        // teams.
        std::optional<Key> key;
        const char* path;
    };
    const Case cases[] = {{std::nullopt, "/user/team"},
                          {Key::TeamUI_PvP_Data, "/arena/teams/attack"},
                          {Key::TeamUI_PvP3vs3_Data, "/group-arena/teams/attack"}};
    for (const Case& c : cases)
    {
        Open(c.key);
        // The same release gives a different result in each mode: {1,2,3,0} becomes {0,2,3,0},
        // {1,2,0,0} becomes {0,2,0,0}, and the 3v3 sub-team {1,0,0,0} stays as it is because its
        // last heroine cannot leave.
        Send(M::Event_Team_Click_ReleaseFromTeam, engine::Payload(Team().SlotList[0]));
        Send(M::Call_Team_Save);
        ASSERT_EQ(Saves().size(), 1u) << c.path;
        EXPECT_EQ(Saves()[0]->WebPath, c.path);
        const json body = SaveJson(0);
        if (!c.key)
            EXPECT_EQ(body["team"]["hero_ids"], json({0, 2, 3, 0}));
        else if (*c.key == Key::TeamUI_PvP_Data)
        {
            // The empty slot goes out as 0 and the lead passed to the first filled slot.
            EXPECT_EQ(body["team"]["hero_ids"], json({0, 2, 0, 0}));
            EXPECT_EQ(body["team"]["leader_hero_id"], 2);
        }
        else
        {
            // Sub-team 0 had one heroine: nothing to release; all three sub-teams go out.
            ASSERT_EQ(body["teams"].size(), 3u);
            EXPECT_EQ(body["teams"][0]["hero_ids"], json({1, 0, 0, 0}));
            EXPECT_EQ(body["teams"][1]["hero_ids"], json({2, 3, 0, 0}));
            EXPECT_EQ(body["teams"][2]["leader_hero_id"], 4);
        }
        // The order matters: destroying the editor saves once more, so the recorder is cleared
        // after the frame, or the next pass would count two saves. Both keys are emptied because
        // the window picks its mode from the store when it opens.
        engine::GameObject::Destroy(editor);
        RunFrames(1);
        recorder->Clear();
        UIStateInfoManager::Instance().SetInfo(Key::TeamUI_PvP_Data, {});
        UIStateInfoManager::Instance().SetInfo(Key::TeamUI_PvP3vs3_Data, {});
    }
}

TEST_F(TeamWindowTest, ASwitchSavesTheTeamLeftOnlyWhenItChangedAndClosingSavesOnce)
{
    Open();
    Send(M::Event_Team_SelectedTeamSlot, 1);
    EXPECT_TRUE(Saves().empty()) << "nothing changed";
    // Fills the third slot of {4,5,0,0}, the only change before the next switch. The save that
    // follows must carry index 1, the team being left, and not index 2, the one being opened.
    Place(6, 2);
    Send(M::Event_Team_SelectedTeamSlot, 2);
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(SaveJson(0)["index"], 1);
    EXPECT_EQ(SaveJson(0)["team"]["hero_ids"], json({4, 5, 6, 0}));
    EXPECT_EQ(SaveJson(0)["team"]["leader_hero_id"], 6) << "placed into a team without a leader";
    Send(M::Event_Team_SelectedTeamSlot, 3);
    EXPECT_EQ(Saves().size(), 1u);

    // From here only the saves of closing are counted. Team 3 was not changed, yet it is saved:
    // unlike a switch, closing does not depend on a change. Two frames run so that a second, later
    // save would show up too.
    recorder->Clear();
    engine::GameObject::Destroy(editor);
    RunFrames(2);
    ASSERT_EQ(Saves().size(), 1u) << "exactly one save on close";
    EXPECT_EQ(SaveJson(0)["index"], 3);
}

TEST_F(TeamWindowTest, AReplyClearsTheDirtyMark)
{
    Open();
    Place(4, 3);
    auto* controller = editor->GetComponent<UITeamSaveContorller>();
    EXPECT_TRUE(controller->EnableSave());
    // The reply alone clears the mark; no save was requested before it in this test.
    Send(M::Response_Net_Packet,
         engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_Team>())));
    EXPECT_FALSE(controller->EnableSave());
    // Heroine 4 is still in the edited team, so an empty list of saves shows that the switch goes
    // by the mark and does not compare the team with the stored one.
    Send(M::Event_Team_SelectedTeamSlot, 1);
    EXPECT_TRUE(Saves().empty());
}

TEST_F(TeamWindowTest, PlacingSwapsReplacesAndLetsTheLeadTravel)
{
    Open();
    struct Case
    {
        int32_t heroine;
        int slot;
        std::vector<int32_t> ids;
        int32_t leader;
        bool voice; // she was not in the team
    };
    // The rows share one window, each starting from the team the row above left, so their order
    // counts. The first starts from {1,2,3,0} led by 1: heroine 3 goes to slot 0 and heroine 1
    // takes the slot she left, which gives {3,2,1,0}.
    const Case cases[] = {
        {3, 0, {3, 2, 1, 0}, 1, false}, // a swap: the leader mark stays with heroine 1
        {4, 2, {3, 2, 4, 0}, 4, true},  // onto the leader's slot: the leader leaves, she leads
        {2, 2, {3, 4, 2, 0}, 4, false}, // a member onto another member
        {5, 3, {3, 4, 2, 5}, 4, true},  // into an empty slot
    };
    for (const Case& c : cases)
    {
        // Cleared for each row, so the voice count below belongs to this placement alone. Moving a
        // member within the team plays nothing.
        recorder->Clear();
        Place(c.heroine, c.slot);
        EXPECT_EQ(Ids(), c.ids) << c.heroine;
        EXPECT_EQ(Team().LeaderID(), c.leader) << c.heroine;
        EXPECT_EQ(recorder->Count(M::Call_Audio_Voice_One), c.voice ? 1u : 0u) << c.heroine;
    }
    // Heroine 1 was replaced in the second row; leaving the team has to reset both her slot and
    // her leader mark.
    EXPECT_EQ(Info(1)->SlotIndex, -1);
    EXPECT_FALSE(Info(1)->Leader);
}

TEST_F(TeamWindowTest, AHeroineWithoutAVoiceRowIsPlacedSilently)
{
    Open();
    Place(6, 3);
    EXPECT_EQ(Ids()[3], 6);
    EXPECT_EQ(recorder->Count(M::Call_Audio_Voice_One), 0u);
    // Heroine 5 replaces 6 in the same slot, so the silence before came from the heroine and not
    // from the slot.
    Place(5, 3);
    ASSERT_EQ(recorder->Count(M::Call_Audio_Voice_One), 1u);
    // Reads the last recorded message, so the voice has to be the last thing a placement posts.
    // Her row offers two lines and either may be picked.
    const std::string* line = recorder->Messages().back().data.As<std::string>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(*line == "choice_5_a" || *line == "choice_5_b") << *line;
}

TEST_F(TeamWindowTest, ReleasingPassesTheLeadAndNeverEmptiesTheTeam)
{
    Open();
    // Slot 0 holds the leader. The others keep their slots and are not moved up, so the lead goes
    // to heroine 2 in slot 1.
    Send(M::Event_Team_Click_ReleaseFromTeam, engine::Payload(Team().SlotList[0]));
    EXPECT_EQ(Ids(), (std::vector<int32_t>{0, 2, 3, 0}));
    EXPECT_EQ(Team().LeaderID(), 2) << "the first filled slot leads";
    EXPECT_EQ(recorder->Count(M::Call_Team_ReleaseFormTeam), 1u);
    Send(M::Event_Team_Click_ReleaseFromTeam, engine::Payload(Team().SlotList[1]));
    // Heroine 3 is the only one left now, so this release is refused and she keeps both slot 2 and
    // the lead.
    Send(M::Event_Team_Click_ReleaseFromTeam, engine::Payload(Team().SlotList[2]));
    EXPECT_EQ(Ids(), (std::vector<int32_t>{0, 0, 3, 0})) << "the last heroine stays";
    EXPECT_EQ(Team().LeaderID(), 3);
}

TEST_F(TeamWindowTest, AutomaticSelectionTakesTheStrongestFourBestDefenceFirst)
{
    struct Case
    {
        int owned;
        std::vector<int32_t> ids;
    };
    // Power 100 × id; defence reversed so that the order changes: defence 10 × (7 - id).
    const Case cases[] = {{3, {1, 2, 3, 0}}, {6, {3, 4, 5, 6}}};
    for (const Case& c : cases)
    {
        // A fresh builder drops the fixture's six heroines, so the player owns exactly `c.owned`
        // of them.
        builder = model_testing::PlayerBuilder();
        builder.Formation(1);
        for (int id = 1; id <= c.owned; ++id)
            builder.Hero({id, 5});
        builder.Team(1, {1, 0, 0, 0}, 1);
        Open();
        // The values are set after Open, so the selection has to read them when it runs. With six
        // owned, powers 600, 500, 400 and 300 pick heroines 6, 5, 4 and 3; their defences 10, 20,
        // 30 and 40 then turn the order into 3, 4, 5, 6. With three owned all are taken, and
        // defences 60, 50 and 40 give 1, 2, 3 and an empty slot.
        for (int id = 1; id <= c.owned; ++id)
            model_testing::PlayerBuilder::Stats(*player->GetValkyrie(id), 100 * id, 10 * (7 - id));
        Send(M::Event_Team_Click_CharacterAutoSelection);
        EXPECT_EQ(Ids(), c.ids) << c.owned;
        EXPECT_EQ(Team().LeaderID(), c.ids[0]) << "the best defence in slot 0 leads";
        engine::GameObject::Destroy(editor);
        RunFrames(1);
    }
}

TEST_F(TeamWindowTest, AutomaticSelectionKeepsListOrderForEqualValues)
{
    Open();
    // Heroines 1 and 2 tie at power 500, the others at 100, and defence is equal throughout, so
    // nothing but list order can separate them.
    for (int id = 1; id <= 6; ++id)
        model_testing::PlayerBuilder::Stats(*player->GetValkyrie(id), id <= 2 ? 500 : 100, 10);
    const auto list = *Window()->CharacterInfoList();
    std::vector<int32_t> strong;
    std::vector<int32_t> rest;
    for (const auto& info : list)
        (info->ValkyrieData->ID() <= 2 ? strong : rest).push_back(info->ValkyrieData->ID());
    // Both groups were filled in list order: the two strong ones come first, then the first two of
    // the four tied others. A sort that is not stable could break this.
    const std::vector<int32_t> expected = {strong[0], strong[1], rest[0], rest[1]};
    std::vector<int32_t> picked;
    for (const auto& info : UITeamWindow::AutoSelection(list))
        picked.push_back(info->ValkyrieData->ID());
    EXPECT_EQ(picked, expected);
}

TEST_F(TeamWindowTest, PagingWrapsInListOrderMembersFirst)
{
    Open();
    const auto& list = *Window()->CharacterInfoList();
    std::vector<int32_t> order;
    for (const auto& info : list)
        order.push_back(info->ValkyrieData->ID());
    // Next from the last entry wraps to the first, and Prev from the first wraps to the last. The
    // third step, from index 1 to 2, stays inside the list.
    Send(M::Event_CharacterInfo_NextCharacter, engine::Payload(player->GetValkyrie(order.back())));
    Send(M::Event_CharacterInfo_PrevCharacter, engine::Payload(player->GetValkyrie(order.front())));
    Send(M::Event_CharacterInfo_NextCharacter, engine::Payload(player->GetValkyrie(order[1])));
    const auto shown = recorder->Messages();
    ASSERT_EQ(recorder->Count(M::Event_CharacterInfo_ValkyrieData), 3u);
    std::vector<int32_t> got;
    for (const auto& m : shown)
        if (m.id == M::Event_CharacterInfo_ValkyrieData)
            got.push_back(m.data.As<Data_Character_Valkyrie>()->ID());
    EXPECT_EQ(got, (std::vector<int32_t>{order.front(), order.back(), order[2]}));
}

TEST_F(TeamWindowTest, PagingAListWithoutAnEnabledHeroineAnswersNothing)
{
    Open();
    // The entries are shared with the window, so this disables them in its own list. The search
    // for the next enabled heroine then has to end after one round.
    for (const auto& info : *Window()->CharacterInfoList())
        info->IsEnable = false;
    Send(M::Event_CharacterInfo_NextCharacter, engine::Payload(player->GetValkyrie(1)));
    // Heroine 9 is not in the list, so paging has no position to start from.
    Send(M::Event_CharacterInfo_PrevCharacter, engine::Payload(player->GetValkyrie(9)));
    EXPECT_EQ(recorder->Count(M::Event_CharacterInfo_ValkyrieData), 0u);
}

TEST_F(TeamWindowTest, ATeamWithoutAFormationTakesThePlayersFirstOne)
{
    // A normal team, a new player's empty 1v1 attack team and 3v3 sub-teams without a formation
    // (formation 99 has no row): each is edited and saved on a formation the player owns, never
    // formation 0, so that its heroines stand on the formation's cells.
    builder = model_testing::PlayerBuilder();
    builder.Formation(1).Formation(2).Hero({1, 5}).Hero({2, 5}).Hero({3, 5}).Team(99, {1, 2, 0, 0}, 1);
    builder.ArenaTeam(0, 99, {1, 0, 0, 0}, 1);
    builder.GroupArenaTeam(0, 99, {1, 0, 0, 0}).GroupArenaTeam(0, 99, {2, 0, 0, 0}).GroupArenaTeam(0, 99, {3, 0, 0, 0});
    const struct
    {
        std::optional<Key> mode;
        const char* member;
    } modes[] = {{std::nullopt, "team"}, {Key::TeamUI_PvP_Data, "team"}};
    // The two modes that save a single team run here; 3v3 sends three teams and is checked below.
    for (const auto& mode : modes)
    {
        SCOPED_TRACE(mode.mode ? "1v1" : "normal");
        Open(mode.mode);
        ASSERT_NE(Team().Formation, nullptr);
        EXPECT_EQ(Team().Formation->ID(), 1);
        EXPECT_TRUE(Team().Formation->Equipped);
        Send(M::Call_Team_Save);
        ASSERT_EQ(Saves().size(), 1u);
        EXPECT_EQ(SaveJson(0)[mode.member]["formation_id"], 1);
        engine::GameObject::Destroy(editor);
        RunFrames(1);
        recorder->Clear();
    }

    // 3v3: the edited sub-team takes the first formation the side's others do not use; the
    // stored ones the save sends take theirs in order, the last, with none left, the first.
    Open(Key::TeamUI_PvP3vs3_Data);
    ASSERT_NE(Team().Formation, nullptr);
    EXPECT_EQ(Team().Formation->ID(), 1);
    Send(M::Call_Team_Save);
    ASSERT_EQ(Saves().size(), 1u);
    std::vector<int32_t> sent;
    // Kept in a variable because the loop below refers into it; a range taken from a member of a
    // temporary could outlive the parsed document.
    const json saved = SaveJson(0);
    for (const auto& team : saved["teams"])
        sent.push_back(team["formation_id"]);
    // The player owns formations 1 and 2. The edited sub-team takes 1, the second takes 2 because
    // 1 is taken, and the third finds both taken and falls back to the first, 1.
    EXPECT_EQ(sent, (std::vector<int32_t>{1, 2, 1}));
    ASSERT_NE(player->PvP3vs3Data()->AttackTeams[1]->Formation, nullptr) << "the stored sub-team keeps its formation";
    EXPECT_EQ(player->PvP3vs3Data()->AttackTeams[1]->Formation->ID(), 2);
}

TEST_F(TeamWindowTest, APlayerWithoutFormationsSavesATeamWithFormationZero)
{
    builder = model_testing::PlayerBuilder();
    // The player owns no formation, so there is no default to take: the edited team keeps a null
    // formation, and the request carries 0 for it.
    builder.Hero({1, 5}).Team(99, {1, 0, 0, 0}, 1);
    Open();
    EXPECT_EQ(Team().Formation, nullptr);
    Send(M::Call_Team_Save);
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(SaveJson(0)["team"]["formation_id"], 0);
}

TEST_F(TeamWindowTest, TheArenaAIStyleIsKeptInTheStoredTeam)
{
    builder.ArenaTeam(0, 1, {1, 2, 0, 0}, 1).ArenaTeam(1, 1, {3, 0, 0, 0}, 3);
    Open(Key::TeamUI_PvP_Data);
    Send(M::Event_Team_SelectionAI, Type_AI::Defense);
    // Slot 1 is the defence side. Choosing another AI style counts as a change, so the switch
    // saves the attack side, the one being left, and also writes the style into the stored team.
    // No reply arrives here, so the switch back can only show it from there.
    Send(M::Event_PvPTeam_SelectedTeamSlot, 1);
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(Saves()[0]->WebPath, "/arena/teams/attack");
    EXPECT_EQ(player->PvPData()->AttackTeam->AIType, Type_AI::Defense);
    Send(M::Event_PvPTeam_SelectedTeamSlot, 0);
    EXPECT_EQ(Team().AIType, Type_AI::Defense) << "shown again in the same run";
}

// A player whose attack side has three sub-teams with formations 1, 2 and 3, and whose heroine 6
// stands only on the defence side. The extra normal team gets index 4, and its heroines 1, 2, 4
// and 5 are all held by attack sub-teams 0 and 2, so none of them is free while sub-team 1 is
// edited.
class TeamWindow3vs3Test : public TeamWindowTest
{
protected:
    TeamWindow3vs3Test()
    {
        // Attack: {1, 2} led by 2, {3}, {4, 5} led by 4; defence: {6}.
        builder.GroupArenaTeam(0, 1, {1, 2, 0, 0}, 2).GroupArenaTeam(0, 2, {3, 0, 0, 0}, 3);
        builder.GroupArenaTeam(0, 3, {4, 5, 0, 0}, 4).GroupArenaTeam(1, 1, {6, 0, 0, 0}, 6);
        builder.Team(1, {1, 2, 4, 5}, 1);
    }
    // A reference to the player's own list, not a copy: an index names a position, and after a
    // reorder it may hold another sub-team.
    const std::vector<std::shared_ptr<Data_Team_Valkyrie>>& Attack() const
    {
        return player->PvP3vs3Data()->AttackTeams;
    }
};

TEST_F(TeamWindow3vs3Test, APlacedHeroineLeavesTheSideOtherSubTeamsAtOnce)
{
    Open(Key::TeamUI_PvP3vs3_Data);
    Send(M::Event_PvP3vs3Team_SelectedTeamSubSlot, 1);
    // Sub-team 1 starts as {3,0,0,0}. Heroine 2 leaves sub-team 0, which she led, and heroine 4
    // leaves sub-team 2, which she led; each gap stays open, {0,5,0,0} for the latter, and the
    // remaining heroine takes the lead.
    Place(2, 1);
    Place(4, 2);
    EXPECT_EQ(Attack()[1]->ValkyrieIDs(), (std::vector<int32_t>{3, 2, 4, 0}));
    EXPECT_EQ(Attack()[0]->ValkyrieIDs(), (std::vector<int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(Attack()[0]->LeaderID(), 1) << "her lead passed";
    EXPECT_EQ(Attack()[2]->ValkyrieIDs(), (std::vector<int32_t>{0, 5, 0, 0}));
    EXPECT_EQ(Attack()[2]->LeaderID(), 5);
    EXPECT_TRUE(Saves().empty()) << "the stored sub-teams hold the edits";
}

TEST_F(TeamWindow3vs3Test, ACopyTakesOnlyFreeHeroinesAndAFreeFormation)
{
    Open(Key::TeamUI_PvP3vs3_Data);
    Send(M::Event_PvP3vs3Team_SelectedTeamSubSlot, 1);
    // Team 4 ({1, 2, 4, 5}): every heroine is held by sub-team 0 or 2; nothing changes.
    const auto before = Window()->CurrentTeamInfo();
    Send(M::Event_TeamList_SelectedTeamData, engine::Payload(player->GetTeamByIndex(4)));
    // Compares pointers: a refused copy keeps the very same edited team and does not build an
    // equal one.
    EXPECT_EQ(Window()->CurrentTeamInfo(), before);
    // Normal team 0 ({1, 2, 3}, formation 1, used by sub-team 0): only 3 is free; the
    // formation stays the current one (2) and 3 leads.
    Send(M::Event_TeamList_SelectedTeamData, engine::Payload(player->GetTeamByIndex(0)));
    // Heroine 3 keeps slot 2, where the copied team has her, and is not moved up to the front.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{0, 0, 3, 0}));
    EXPECT_EQ(Team().Formation->ID(), 2);
    EXPECT_EQ(Team().LeaderID(), 3);
    EXPECT_EQ(Team().TeamIndex, 1);
}

TEST_F(TeamWindow3vs3Test, AutomaticSelectionSkipsTheOtherSubTeamsAndSaves)
{
    Open(Key::TeamUI_PvP3vs3_Data);
    Send(M::Event_PvP3vs3Team_SelectedTeamSubSlot, 1);
    // Drops what opening and switching recorded, so the one save counted below comes from the
    // selection itself.
    recorder->Clear();
    Send(M::Event_Team_Click_CharacterAutoSelection);
    // Free: 3 (her own) and 6 (the other side's).
    EXPECT_EQ(Ids(), (std::vector<int32_t>{6, 3, 0, 0}));
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(SaveJson(0)["teams"][1]["hero_ids"], json({6, 3, 0, 0}));
}

TEST_F(TeamWindow3vs3Test, DraggingASubTeamSavesTheSideInTheNewOrder)
{
    Open(Key::TeamUI_PvP3vs3_Data);
    const auto first = Attack()[0];
    // The payload is the new position of the edited sub-team, here from 0 to 2. It is taken out
    // and put in again, so the others move up: A, B, C becomes B, C, A, where a swap would give C,
    // B, A.
    Send(M::Event_PvP3vs3Team_Changed_TeamSlotButton, 2);
    ASSERT_EQ(Saves().size(), 1u);
    const json teams = SaveJson(0)["teams"];
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[0]["hero_ids"], json({3, 0, 0, 0}));
    EXPECT_EQ(teams[1]["hero_ids"], json({4, 5, 0, 0}));
    EXPECT_EQ(teams[2]["hero_ids"], json({1, 2, 0, 0}));
    // The same object has moved, not a copy of it.
    EXPECT_EQ(Attack()[2], first);
    EXPECT_EQ(Window()->CurrentTeamSubSlot(), 2);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 0, 0})) << "the moved sub-team is edited still";
}

TEST_F(TeamWindow3vs3Test, FormationsOfOtherSubTeamsAreMarked)
{
    Open(Key::TeamUI_PvP3vs3_Data);
    // The formation list of the tab sorts the editor's list (used ones last): look up by id.
    std::map<int32_t, int32_t> numbers;
    for (const auto& formation : *Window()->FormationInfoList())
        numbers[formation->ID()] = formation->PvP3vs3TeamNumber;
    // 0 means that no other sub-team of the side uses the formation. The defence side uses
    // formation 1 as well, which does not count here.
    EXPECT_EQ(numbers[1], 0) << "formation 1 is the edited sub-team's own";
    // Used by the sub-team at index 1; the number counts from one.
    EXPECT_EQ(numbers[2], 2);
}

TEST_F(TeamWindowTest, TheComparatorOrdersByKeyThenSecondKeyThenIdAscending)
{
    // Grade 3 level 5 power 100 rebirth 1 (id 3) against grade 3 level 7 power 100 rebirth 0 (id 2).
    struct Case
    {
        Sort sort;
        Order order;
        bool firstBeforeSecond; // a (id 3) before b (id 2)
    };
    // Down turns the key and the second key round, but not the ids. Grade is equal, so level
    // decides: 7 before 5 in Down puts b first, Up puts a first. With power and grade equal only
    // the ids are left, and 2 goes before 3 in both directions.
    const Case cases[] = {
        {Sort::Grade, Order::Down, false}, // equal grade: level, descending
        {Sort::Grade, Order::Up, true},
        {Sort::Level, Order::Down, false},
        {Sort::Level, Order::Up, true},
        {Sort::Power, Order::Down, false}, // equal power, equal grade: id ascending in both
        {Sort::Power, Order::Up, false},
        {Sort::Rebirth, Order::Down, true},
        {Sort::Rebirth, Order::Up, false},
        {Sort::Max, Order::Down, false}, // any other key: id only
    };
    auto user = model_testing::PlayerBuilder().Hero({3, 5, 1}).Hero({2, 7}).Build();
    UITeamWindow::CharacterInfo a(user->GetValkyrie(3));
    UITeamWindow::CharacterInfo b(user->GetValkyrie(2));
    // Equal power makes the Power rows fall through to grade and then to the id.
    a.ValkyrieData->Power = b.ValkyrieData->Power = 100;
    for (const Case& c : cases)
    {
        EXPECT_EQ(UITeamWindow::Compare(a, b, c.sort, c.order) < 0, c.firstBeforeSecond)
            << EnumToString(c.sort) << " " << EnumToString(c.order);
        // The ids differ, so the two never compare as equal, and exactly one of the two calls is
        // negative. Sorting relies on that.
        EXPECT_EQ(UITeamWindow::Compare(b, a, c.sort, c.order) < 0, !c.firstBeforeSecond);
    }
}

} // namespace
