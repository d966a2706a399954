// The battle statistics popup: the shares and their rounding, the headers, the list and the
// 3v3 browser.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "engine/Templates.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"
#include "stage/StageFixture.h"
#include "stage/UIBattleStaistics_List.h"
#include "stage/UIBattleStaistics_TeamInfo.h"
#include "stage/UIBattleStaistict_List_ItemPare.h"
#include "stage/UIBattleStistics.h"
#include "stage/UIBattleStisticsPvP3vs3_Button.h"
#include "stage/UIBattleStisticsPvP3vs3_Button_Next.h"
#include "stage/UIBattleStisticsPvP3vs3_Button_Prev.h"
#include "ui/UICommonCharacterSlot.h"

namespace
{

using M = MessageID;
using Key = UIStateInfoManager::Key;

// Members get the IDs 1, 2, 3 and so on in the order of `hits`, so the two teams of one record
// share IDs. An empty list gives a team without members, which the share tests use as the other
// side.
StaisticsTeam Team(const std::vector<int32_t>& hits, const std::string& name = "")
{
    StaisticsTeam team;
    team.Name = name;
    int32_t id = 1;
    for (int32_t hit : hits)
    {
        StaisticsMember member;
        member.Info.ID = id++;
        // The hit goes into the first value and the other two stay 0, so the shares expected below
        // come from the first value alone.
        member.Value = {hit, 0, 0};
        team.MemberList.push_back(member);
    }
    return team;
}

// Runs the real row builder against an empty enemy team, so that the rows are those of `team`
// alone, and collects the ally share of each in row order.
std::vector<float> AllyShares(const StaisticsTeam& team)
{
    std::vector<float> out;
    for (const auto& row : UIBattleStaistics_List::BuildRows(team, Team({}), 0))
        out.push_back(row->AllyValueRatio);
    return out;
}

// The second argument sets both the scale and the step. With 100, 0.123456 becomes 12.3456 and is
// rounded to hundredths, 12.35; with 1 the result is a whole number. 2.5 and 3.5 are exact in
// binary, so they are true halves. The 2.5 is the telling one: rounding halves up would give 3,
// while 3.5 gives 4 under either rule.
TEST(StatisticsShares, PercentToFloatRoundsHalvesToEven)
{
    EXPECT_FLOAT_EQ(UIBattleStaistics_List::PercentToFloat(0.123456f, 100), 12.35f);
    EXPECT_FLOAT_EQ(UIBattleStaistics_List::PercentToFloat(2.5f, 1), 2.0f);
    EXPECT_FLOAT_EQ(UIBattleStaistics_List::PercentToFloat(3.5f, 1), 4.0f);
}

// Shares are rounded to hundredths first and may then miss 100. Three times 33.33 is 99.99, and
// the lacking 0.01 goes to the first row, which becomes 33.34. 99990 of 100000 is 99.99 while 4
// and 2 round to 0, so the first row becomes 100. 33.33 and 66.67 already meet 100 and stay.
TEST(StatisticsShares, ATeamsSharesAreCorrectedToAHundred)
{
    struct Case
    {
        std::vector<int32_t> hits;
        std::vector<float> shares;
        const char* why;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, "all zeros: 0% and no correction"},
        {{10, 10, 10}, {33.34f, 33.33f, 33.33f}, "three equal members reach 99.99"},
        {{99990, 4, 4, 2}, {100.0f, 0, 0, 0}, "a lone 99.99 is corrected on its own row"},
        {{1, 1}, {50, 50}, "halves need nothing"},
        {{1, 2}, {33.33f, 66.67f}, "a third and two thirds"},
    };
    for (const Case& c : cases)
    {
        const auto shares = AllyShares(Team(c.hits));
        // Must be a fatal check: the loop below indexes `c.shares` by the rows' count.
        ASSERT_EQ(shares.size(), c.shares.size()) << c.why;
        // The tolerance is a hundredth of the 0.01 correction, so a correction left out or put on
        // another row fails.
        for (size_t i = 0; i < shares.size(); ++i)
            EXPECT_NEAR(shares[i], c.shares[i], 0.0001f) << c.why << ", row " << i;
    }
}

// There are as many rows as the longer side has members, and the shorter side's place is left
// empty. The rows keep the order they are given: the enemy's 2 is its highest value yet stays on
// the third row, with 2 of 4, or 50%. Sorting happens before this call.
TEST(StatisticsShares, RowsPairTheSidesByRank)
{
    const auto rows = UIBattleStaistics_List::BuildRows(Team({5, 5}), Team({1, 1, 2}), 0);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->Rank, 3);
    EXPECT_FALSE(rows[2]->AllyMember.has_value());
    EXPECT_NEAR(rows[2]->EnermyValueRatio, 50.0f, 0.0001f);
}

// Zeros fill the number up to four digits before the thousands comma is set, so 950 is read as
// 0950 and shown as 0,950. Longer numbers get the comma alone.
TEST(StatisticsShares, PowerReadsWithAtLeastFourDigits)
{
    EXPECT_EQ(UIBattleStaistics_TeamInfo::PowerText(950), "0,950");
    EXPECT_EQ(UIBattleStaistics_TeamInfo::PowerText(0), "0,000");
    EXPECT_EQ(UIBattleStaistics_TeamInfo::PowerText(12345), "12,345");
}

class StatisticsPopupTest : public stage_testing::StageTest
{
protected:
    StatisticsPopupTest()
    {
        UseTexts({{"KO", "ui_battle_staistics\tStats\n"
                         "ui_team_number\tTeam {0}\n"
                         "ui_total_battletime\tTime\n"
                         "ui_ranking_suffix\tth\n"
                         "ui_ally\tAllies\n"}});
        popup = engine::Templates::Instantiate("UI/UIBattleStaistics", canvasObject)->GetComponent<UIBattleStistics>();
        RunFrames(1);
        // The recorder has two uses: the tests send their messages through it, and they count the
        // listed messages that went over the bus.
        recorder = Record({M::Event_BattleStaistics_Info, M::Call_UI_Push_Popup});
    }

    // This overload would hide the fixture's own `Record`, which makes the bus recorder, so the
    // using-declaration after it brings that one back. The default ally name holds a tag on
    // purpose, and the enemy team stays nameless.
    std::shared_ptr<Msg_BattleStaistics> Record(const std::vector<int32_t>& ally, const std::vector<int32_t>& enemy,
                                                const std::string& allyName = "Player<b>")
    {
        auto record = std::make_shared<Msg_BattleStaistics>();
        record->AllyTeam = Team(ally, allyName);
        record->EnermyTeam = Team(enemy);
        // 75 seconds, which the header shows as 00:01:15.
        record->Time = 75;
        record->IsWin = true;
        return record;
    }
    using stage_testing::StageTest::Record;

    UIBattleStistics* popup = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(StatisticsPopupTest, ARecordFillsTheHeadersAndTheRankedList)
{
    EXPECT_FALSE(popup->MainWindow->ActiveSelf());
    auto record = Record({10, 30, 20, 5, 1}, {7});
    // The index counts in the unsorted list: member 1 is the one with 30 hits, who moves to the
    // top row once the popup has sorted the record.
    record->AllyTeam.MemberList[1].KillInfos.resize(5);
    recorder->SendMessageImmediate(M::Response_BattleStaistics_Info, record);
    RunFrames(2);
    EXPECT_TRUE(popup->MainWindow->ActiveSelf());
    EXPECT_EQ(popup->BattleTime->GetText(), "Time : 00:01:15");
    EXPECT_EQ(popup->AllyTeamInfo->Name->GetText(), "Player<b>");
    EXPECT_FALSE(popup->AllyTeamInfo->Name->SupportRichText()) << "another player's name is no markup";
    EXPECT_EQ(popup->EnermyTeamInfo->Name->GetText(), "ENEMY");
    EXPECT_TRUE(popup->AllyTeamInfo->Win->ActiveSelf());
    EXPECT_TRUE(popup->EnermyTeamInfo->Lose->ActiveSelf());
    // The record's own list is sorted, highest first.
    EXPECT_EQ(record->AllyTeam.MemberList.front().Value[0], 30);
    EXPECT_TRUE(popup->List->Scrolls()) << "five members scroll";
    EXPECT_TRUE(popup->List->GetComponent<engine::ui::ScrollRect>()->Vertical());
    // The top row: its rank and the killer's three portraits of five kills.
    UIBattleStaistict_List_ItemPare* top = nullptr;
    // Pool entries may be empty and are not taken to be in row order, so the top row is found by
    // its index.
    for (const auto& item : popup->List->Pool())
        if (item && item->Index() == 0)
            top = dynamic_cast<UIBattleStaistict_List_ItemPare*>(item.Get());
    ASSERT_TRUE(top);
    EXPECT_EQ(top->Rank->GetText(), "1th");
    int shown = 0;
    for (const auto& kill : top->AllyMember->KillObject)
        shown += kill->GameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    // 30 of 66 hits is 45.4545%, rounded to 45.45. The five rounded shares, 15.15, 45.45, 30.30,
    // 7.58 and 1.52, add up to 100, so no correction touches this row.
    EXPECT_EQ(top->AllyMember->Percent->GetText(), "45.45%");

    // A second record replaces the first in the open popup. It comes by the other message, so both
    // ways in are covered.
    recorder->SendMessageImmediate(M::Event_BattleStaistics_Info, Record({1, 2, 3, 4}, {1}));
    RunFrames(2);
    EXPECT_FALSE(popup->List->Scrolls()) << "four do not";
}

// A guest has no name: the player's own side is headed as the allies, never as the enemy.
TEST_F(StatisticsPopupTest, ANamelessPlayersOwnTeamIsHeadedAsTheAllies)
{
    recorder->SendMessageImmediate(M::Response_BattleStaistics_Info, Record({10}, {7}, ""));
    RunFrames(2);
    EXPECT_EQ(popup->AllyTeamInfo->Name->GetText(), "Allies");
    EXPECT_EQ(popup->EnermyTeamInfo->Name->GetText(), "ENEMY");
}

TEST_F(StatisticsPopupTest, TheBrowserOfA3v3MatchWraps)
{
    auto list = std::make_shared<StaisticsList>();
    for (int i = 0; i < 3; ++i)
        list->push_back(Record({i + 1}, {1}));
    // The buttons and the popup share this state: the list lies under one key and the shown index
    // under another. The list has to be stored before the opener is clicked.
    UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Staistics, engine::Payload(list));
    auto* opener = engine::GameObject::Create("Open", canvasObject)->AddComponent<UIBattleStisticsPvP3vs3_Button>();
    auto* next = engine::GameObject::Create("Next", canvasObject)->AddComponent<UIBattleStisticsPvP3vs3_Button_Next>();
    auto* prev = engine::GameObject::Create("Prev", canvasObject)->AddComponent<UIBattleStisticsPvP3vs3_Button_Prev>();
    RunFrames(1);
    opener->OnClick();
    RunFrames(2);
    ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
    // Reads the stored index afresh at each call; -1 stands for no index stored, which no step
    // expects.
    auto index = [] { return UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Staistics_Index).ValueOr<int32_t>(-1); };
    EXPECT_EQ(index(), 0);
    // As the popup gets it after its push.
    recorder->SendMessageImmediate(M::Event_BattleStaistics_PvP3vs3);
    recorder->SendMessageImmediate(M::Event_BattleStaistics_Info, list->front());
    EXPECT_EQ(popup->Title->GetText(), "Team 1 Stats");
    EXPECT_TRUE(popup->PvP3vs3_NextButton->ActiveSelf());
    struct Step
    {
        UIButtonBase* button;
        int32_t index;
    };
    // Starts at index 0 of three: back wraps to 2, forward wraps to 0, then 1, 2 and 0 again. Both
    // ends are crossed, and the last step returns to the first team for the title check.
    for (const Step s : {Step{prev, 2}, Step{next, 0}, Step{next, 1}, Step{next, 2}, Step{next, 0}})
    {
        RunFrames(20); // past the buttons' repeat guard
        s.button->OnClick();
        RunFrames(2);
        EXPECT_EQ(index(), s.index) << "step to " << s.index;
        // Compares pointers, so the popup must show the very record of the list and not an equal
        // one.
        EXPECT_EQ(popup->Record(), (*list)[static_cast<size_t>(s.index)]);
    }
    EXPECT_EQ(popup->Title->GetText(), "Team 1 Stats");
}

} // namespace
