// The account ranking board: the grade tab first, one ranking request per opening, the rows'
// medals, the grade marks and steps, the claim, and the grade rows' texts.

#include <gtest/gtest.h>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "engine/ui/Image.h"
#include "net/Packet_RankingAttackPower.h"
#include "net/Packet_UserRankingReward.h"
#include "net/UserRankingInfo.h"
#include "pvp/PvPFixture.h"
#include "pvp/UIRank_Button_Reward.h"
#include "pvp/UIRank_Button_RewardInfo.h"
#include "pvp/UIRank_Grade.h"
#include "pvp/UIRank_List_RankTable.h"
#include "pvp/UIRank_ListItem_RankInfo.h"
#include "pvp/UIRank_RankInfo.h"
#include "pvp/UIRankTab.h"
#include "tables/Table_Account_rank_reward.h"
#include "tables/Table_Package_reward.h"

namespace
{

using Tap = UIRankTab::Tap;

// Fixture for the ranking board. The constructor loads two small tables and gives the user model a
// player; each test then calls OpenBoard with the grade and claim state it needs before it looks
// up anything on the board.
class PvPRankBoardTest : public pvp_testing::PvPLobbyTest
{
protected:
    PvPRankBoardTest()
    {
        // Only grades 0, 1 and 2 have rows, and min_per is the upper end of a grade's band: 1, 5
        // and 10. The reward ids 10 to 12 point at the package rows set next.
        tables.Set<Table_Account_rank_reward>("index,name_description,min_per,gold,reward_id,reward_name\n"
                                              "0,top,1,5000,10,box_4\n1,next,5,500,11,box_4\n2,third,10,20,12,box_4\n");
        // Packages 10 and 11 both hold item 1001, with counts 5 and 3, so the reward overview has
        // a duplicate to drop.
        tables.Set<Table_Package_reward>("id,reward_type,reward_id,reward_count,reward_percent,reward_max_count\n"
                                         "10,6,1001,5,100,5\n10,2,0,100,100,100\n11,6,1001,3,100,3\n12,1,0,10,100,10\n");
        tables.Load();
        player = model_testing::ArenaPlayer();
        user->User = player;
    }
    // Puts the ranking record on the player before the board exists, so the user data message
    // already carries it. Rank 57 and best rank 12 differ, which lets a test tell the current
    // place from the best one. Three frames then let the board settle.
    void OpenBoard(int32_t grade, bool available)
    {
        auto ranking = std::make_shared<Network::UserRankingInfo>();
        ranking->user_grade = grade;
        ranking->user_rank = 57;
        ranking->best_user_rank = 12;
        ranking->user_reward_avail = available;
        player->SetRankingInfo(ranking);
        board = engine::Templates::Instantiate("UI/UIRankBoard", canvasObject);
        ASSERT_NE(board, nullptr);
        recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
        RunFrames(3);
    }
    // True only if the object and all its parents are active, so a window inside a hidden parent
    // counts as hidden. A path that finds nothing also gives false.
    bool Shown(const std::string& path) const
    {
        const engine::GameObject* o = FindPath(board, path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    // The path must name an existing object with a Button, since the lookup is used directly. The
    // two frames after the press let queued messages arrive before the caller checks.
    void Click(const std::string& path)
    {
        RunFrames(12); // past the buttons' click delay
        FindPath(board, path)->GetComponent<engine::ui::Button>()->OnClick().Invoke();
        RunFrames(2);
    }
    // Counts the ranking requests among all packets asked for since the recorder was last cleared.
    size_t RankingRequests() const
    {
        const auto sent = Requests();
        return static_cast<size_t>(std::count(sent.begin(), sent.end(), Network::PacketID::RankingAttackPower));
    }

    // Set by OpenBoard and null before it.
    engine::GameObject* board = nullptr;
};

// Walks between the tabs, then answers the one request and checks how the rows present rank, grade
// and power.
TEST_F(PvPRankBoardTest, OpensOnTheGradeTabAndAsksForTheRankingOncePerOpening)
{
    OpenBoard(0, false);
    EXPECT_TRUE(Shown("GradeWindow"));
    EXPECT_FALSE(Shown("RankWindow"));
    EXPECT_TRUE(Shown("UIRank_Button_Tap_Grade/On"));
    EXPECT_TRUE(Shown("UIRank_Button_Tap_Rank/Off"));
    // The grade tab needs no ranking, so nothing is asked until the other tab is opened.
    EXPECT_EQ(RankingRequests(), 0u);
    // Two rounds open the rank tab twice; a board that asked on each visit would count 2 requests
    // below instead of 1.
    for (int round = 0; round < 2; ++round)
    {
        Click("UIRank_Button_Tap_Rank");
        EXPECT_TRUE(Shown("RankWindow"));
        EXPECT_FALSE(Shown("GradeWindow"));
        Click("UIRank_Button_Tap_Grade");
    }
    EXPECT_EQ(RankingRequests(), 1u);
    Send(M::Event_Rank_ChangedTap, engine::Payload(Tap::Grade));
    EXPECT_TRUE(Shown("GradeWindow")) << "the tab shown again changes nothing";

    Click("UIRank_Button_Tap_Rank");
    auto reply = std::make_shared<Network::Packet_RankingAttackPower>();
    // There is no rank 1 in the reply, so the first row showing the second medal proves that
    // medals follow the rank and not the row's position. Rank 57 has no medal and must show its
    // number.
    ASSERT_TRUE(reply->SetResponseJsonText(
        R"({"ap_rankers":[{"name":"B","rank":2,"grade":10,"attack_power":900,"level":3},{"name":"Z","rank":57,"grade":4,"attack_power":500,"level":2}]})"));
    Reply<Network::Packet_RankingAttackPower>(reply);
    auto* list = board->GetComponentInChildren<UIRank_List_RankTable>(true);
    // Places each pooled row by its index, because pool order need not be list order. Rows with a
    // negative index hold no entry and are skipped.
    std::vector<UIRank_ListItem_RankInfo*> rows(2);
    for (const auto& ref : list->Pool())
        if (auto* row = dynamic_cast<UIRank_ListItem_RankInfo*>(ref.Get()); row && row->Index() >= 0)
            rows[static_cast<size_t>(row->Index())] = row;
    ASSERT_NE(rows[1], nullptr);
    EXPECT_EQ(rows[0]->Name->GetText(), "B") << "the server's order";
    EXPECT_TRUE(rows[0]->Rank2->ActiveSelf());
    EXPECT_FALSE(rows[0]->Rank1->ActiveSelf());
    EXPECT_FALSE(rows[0]->Rank->ActiveSelf());
    EXPECT_TRUE(rows[1]->Rank->ActiveSelf());
    EXPECT_FALSE(rows[1]->Rank2->ActiveSelf());
    EXPECT_EQ(rows[1]->NormalRank->GetText(), "57");
    EXPECT_EQ(rows[0]->RankGradeIcon->Sprite(), "Sprites/account_grade_mark_3");
    EXPECT_EQ(rows[0]->Power->GetText(), "900");
}

// Grade 7 fixes the emblem, the tier boxes and the place text together, and the closed claim is
// checked on the same board.
TEST_F(PvPRankBoardTest, GradeSevenShowsTheThirdMarkTheThirdBoxAndTheSecondStep)
{
    OpenBoard(7, false);
    EXPECT_EQ(FindPath(board, "UIRank_RankInfo/Window/RankGradeIcon")->GetComponent<engine::ui::Image>()->Sprite(),
              "Sprites/account_grade_mark_2");
    EXPECT_EQ(FindPath(board, "Tier7")->GetComponent<engine::ui::Image>()->Sprite(), "Sprites/account_grade_step_2")
        << "7 % 3 = 1: the second step sprite";
    // A neighbouring box that is not the player's own grade keeps the plain tier sprite.
    EXPECT_EQ(FindPath(board, "Tier6")->GetComponent<engine::ui::Image>()->Sprite(), "Sprites/account_grade_tier");
    const std::string place = FindPath(board, "UIRank_RankInfo/Window/CurrentRank")->GetComponentInChildren<engine::ui::Text>()->GetText();
    // Matches only the start of the text, so whatever follows the rank number is left open.
    EXPECT_EQ(place.rfind("57", 0), 0u);

    // The reward is not available: the claim looks disabled and sends nothing.
    EXPECT_TRUE(Shown("UIRank_Button_Reward/Disable"));
    // Drops what the opening recorded, so an empty request list speaks for the click alone.
    recorder->Clear();
    Click("UIRank_Button_Reward");
    EXPECT_TRUE(Requests().empty());
}

// Follows an open claim from the click to the reward popup, then opens the reward overview and
// reads the list it is handed.
TEST_F(PvPRankBoardTest, TheClaimMergesEqualRewardsAndTheOverviewListsSharedItemsOnce)
{
    OpenBoard(1, true);
    EXPECT_FALSE(Shown("UIRank_Button_Reward/Disable"));
    recorder->Clear();
    Click("UIRank_Button_Reward");
    EXPECT_EQ(Requests(), std::vector<Network::PacketID>{Network::PacketID::UserRankingReward});
    auto reply = std::make_shared<Network::Packet_UserRankingReward>();
    // The two type 2 rewards with id 0 merge into 100 + 50 = 150, and the type 1 reward of amount
    // 0 is dropped, which leaves one entry.
    ASSERT_TRUE(reply->SetResponseJsonText(
        R"({"rewards":[{"type":2,"id":0,"amount":100},{"type":2,"id":0,"amount":50},{"type":1,"id":0,"amount":0}],"ranking":{"user_grade":1}})"));
    // Recording has to start before the reply, which is what brings the popup message.
    BusRecorder* dialogs = Record({M::Call_Popup_ShowDialog_Reward});
    Reply<Network::Packet_UserRankingReward>(reply);
    std::shared_ptr<Msg_Popup_Reward> popup;
    for (const auto& m : dialogs->Messages())
        if (m.id == M::Call_Popup_ShowDialog_Reward)
            popup = m.data.As<Msg_Popup_Reward>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Rewards.size(), 1u);
    EXPECT_EQ(popup->Rewards[0].Count, 150);

    recorder->Clear();
    Click("UIRank_Button_RewardInfo");
    EXPECT_EQ(Pushed(), std::vector<std::string>{"UIRewardInfo"});
    std::shared_ptr<Msg_RewardInfo> info;
    // The reward list travels inside a delivery record, so the inner message id has to be matched,
    // not the carrier's.
    for (const auto& m : recorder->Messages())
        if (auto d = m.data.As<Msg_DeliveryData>(); d && d->SendMessageID == M::Event_RewardInfo_Info)
            info = d->SendMessageData.As<Msg_RewardInfo>();
    ASSERT_NE(info, nullptr);
    std::vector<std::pair<int32_t, int32_t>> listed;
    for (const auto& r : info->Rewards)
        listed.emplace_back(r.Type, r.ID);
    // First appearances in package order: 10 gives item 1001 and type 2, 11 adds only the repeated
    // 1001, and 12 adds type 1.
    EXPECT_EQ(listed, (std::vector<std::pair<int32_t, int32_t>>{{6, 1001}, {2, 0}, {1, 0}})) << "item 1001 once";
}

// Checks the static formatters by themselves first, then the same texts on the rows of an open
// board.
TEST_F(PvPRankBoardTest, GradeRowsPrintTheirBandsAndIncome)
{
    // Income is padded to at least one digit before the separator, so 500 reads 0,500 while 12345
    // needs no padding.
    EXPECT_EQ(UIRank_Grade::IncomeText(500), "0,500");
    EXPECT_EQ(UIRank_Grade::IncomeText(12345), "12,345");
    // Grade 3 prints its band with one decimal, grade 11 with none.
    EXPECT_EQ(UIRank_Grade::StandardText(3, 1, 5), "1.0% - 5.0%");
    EXPECT_EQ(UIRank_Grade::StandardText(11, 95, 100), "95% - 100%");
    OpenBoard(0, false);
    // The rows in table order, each band from the row before.
    const auto text = [this](const std::string& path) {
        return FindPath(board, path)->GetComponentInChildren<engine::ui::Text>()->GetText();
    };
    // The first row has no predecessor, so its band starts at 0 and ends at its own min_per of 1.
    // The next one runs from that 1 to its own 5.
    EXPECT_EQ(text("UIRank_Grade0/ui_rank_board_standard"), "0.0% - 1.0%");
    EXPECT_EQ(text("UIRank_Grade1/ui_rank_board_standard"), "1.0% - 5.0%");
    EXPECT_EQ(text("UIRank_Grade1/ui_rank_board_number"), "11");
    EXPECT_EQ(text("UIRank_Grade1/ui_rank_board_income"), "0,500");
    EXPECT_FALSE(FindPath(board, "UIRank_Grade3")->ActiveSelf()) << "no table row";
}

} // namespace
