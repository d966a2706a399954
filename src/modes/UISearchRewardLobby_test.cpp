// The search buildings over a fixture level table: the experience texts and bars of both
// panels, the last level, a taken reward, and one reward dialog per claim.

#include "modes/UISearchRewardLobby.h"
#include "modes/UISearchReward_Lobby_Building.h"
#include "modes/UISearchStatus_Building.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "modes/ModesTemplates.h"
#include "net/Packet_BuildingReward.h"
#include "net/UserActivityInfo.h"
#include "tables/Table_Building_exp.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

// Opens the real panel templates over a small level table and records the two messages that
// matter, claim requests and reward dialogs. Each test calls Player first, then Open, then acts
// and counts.
class SearchBuildingTest : public ui_testing::UIFrameworkTest
{
protected:
    SearchBuildingTest()
    {
        // The button captions and the building name are fixed here because the status test
        // compares the exact words.
        UseTexts({{"KO", "ui_article_gain\tClaim\nui_article_complete\tClaimed\nbuilding_name1\tMine\n"}});
        RegisterCommonWidgetTemplates();
        RegisterModesTemplates();
        // Levels 1 to 3; level 3 is the last. Level 7 has no row.
        tables.Set<Table_Building_exp>("level,building_exp_maximum\n1,400\n2,800\n3,0\n");
        tables.Load();
        // Other messages are not recorded, so counts are unaffected by sounds and the like.
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowDialog_Reward});
    }

    /// Buildings at `levels` with `exps`; the rewards of `taken` claimed today.
    void Player(std::vector<std::pair<int32_t, int32_t>> buildings, std::vector<int32_t> taken)
    {
        // The order of the pairs sets the building index: the first pair is building 0, shown by
        // the panel whose name ends in 0.
        for (const auto& [level, exp] : buildings)
            builder.Building(level, exp);
        player = builder.Build();
        auto activity = std::make_shared<Network::UserActivityInfo>();
        // Holds building indices counted from 0, so {1} marks the second building as claimed.
        activity->building_rewards = std::move(taken);
        player->SetActivityInfo(activity);
        user->User = player;
    }
    // Needs Player to have run, as it sends that player to the panels. The first frame lets the
    // new objects start before the data arrives, and the second lets them show it.
    engine::GameObject* Open(const char* name)
    {
        engine::GameObject* o = engine::Templates::Instantiate(name, canvasObject);
        RunFrames(1);
        Send(M::Event_Info_UserData, player);
        RunFrames(1);
        // Drops whatever was sent while opening, so counts in a test start from zero.
        recorder->Clear();
        return o;
    }
    int Count(M id) const
    {
        int n = 0;
        for (const auto& m : recorder->Messages())
            n += m.id == id ? 1 : 0;
        return n;
    }
    // Delivers within the call and with no sender, standing in for the game's own broadcasts.
    static void Send(M id, engine::Payload data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }

    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
    BusRecorder* recorder = nullptr;
};

// Checks the calculation alone, without opening a panel. The cases cover rounding down, the last
// level with its zero maximum, and a level missing from the table.
TEST_F(SearchBuildingTest, ExperienceAgainstTheLevelsRow)
{
    const struct
    {
        int32_t level, exp;
        float ratio;
        const char* percent;
        const char* ratioText;
        bool max;
    } cases[] = {
        {1, 150, 0.375f, "37%", "150 / 400", false},
        {2, 799, 0.99875f, "99%", "799 / 800", false},
        {3, 0, 0.0f, "0%", "0 / 0", true},   // the last row: the lobby shows MAX
        {7, 50, 0.0f, "0%", "0 / 0", false}, // no row for the level
    };
    for (const auto& c : cases)
    {
        // Names the level in a failure message, since all cases share the same expectations.
        SCOPED_TRACE(c.level);
        const auto progress = search_building::Of(c.level, c.exp);
        EXPECT_FLOAT_EQ(progress.Ratio, c.ratio);
        EXPECT_EQ(progress.Percent, c.percent);
        EXPECT_EQ(progress.Ratio_Text, c.ratioText);
        EXPECT_EQ(progress.IsMax, c.max);
    }
}

// Four buildings in different states show that each panel reads its own level and its own claimed
// mark.
TEST_F(SearchBuildingTest, LobbyPanelsShowTheLevelAndTheRewardsFace)
{
    // Building 0 is partway through level 1, building 1 is at the last level with its reward
    // taken, and building 2 has a level without a row.
    Player({{1, 150}, {3, 0}, {7, 5}, {2, 0}}, {1});
    engine::GameObject* lobby = Open("UI/UISearchRewardLobby");
    const auto panel = [&](int i)
    {
        return lobby->Find("Building_" + std::to_string(i) + "/Body")
            ->GetComponent<UISearchReward_Lobby_Building>();
    };
    EXPECT_EQ(panel(0)->TMP_Exp->GetText(), "37%");
    // The calculation gives "0%" here, so the panel must be replacing the percent because of
    // IsMax.
    EXPECT_EQ(panel(1)->TMP_Exp->GetText(), "MAX");
    EXPECT_EQ(panel(2)->TMP_Exp->GetText(), "0%");
    EXPECT_TRUE(panel(0)->ActiveButton->ActiveSelf());
    EXPECT_FALSE(panel(1)->ActiveButton->ActiveSelf());
    EXPECT_TRUE(panel(1)->InActiveButton->ActiveSelf());
}

// Follows one claim from tap to dialog while other panels listen to the same reply. If a second
// panel also answered it, the dialog count would be 2.
TEST_F(SearchBuildingTest, TwoLobbyPanelsShowOneDialogPerClaim)
{
    Player({{1, 0}, {1, 0}, {1, 0}, {1, 0}}, {});
    engine::GameObject* lobby = Open("UI/UISearchRewardLobby");
    auto* mine = lobby->Find("Building_0/Body")->GetComponent<UISearchReward_Lobby_Building>();
    mine->Button_Reward->OnClick().Invoke();
    // The claim is posted, not sent at once, so a frame passes before the recorder is read.
    RunFrames(1);
    std::shared_ptr<Network::Packet_BuildingReward> claim;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Request_Net_Packet)
            claim =
                std::dynamic_pointer_cast<Network::Packet_BuildingReward>(m.data.As<Network::Packet_Base>());
    ASSERT_NE(claim, nullptr);
    // Ties the request to the tapped panel: Building_0 must claim index 0.
    EXPECT_EQ(claim->SlotIndex, 0);
    // The reply marks building 0 as claimed and gives one reward. Filling in the request packet
    // itself mirrors how replies arrive, as the same object carrying its response.
    ASSERT_TRUE(claim->SetResponseJsonText(
        R"({"activity":{"building_rewards":[0]},"rewards":[{"type":2,"id":0,"amount":200}]})"));
    // Removes the request, leaving just what the reply causes.
    recorder->Clear();
    Send(M::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(claim)));
    RunFrames(1);
    EXPECT_EQ(Count(M::Call_Popup_ShowDialog_Reward), 1);
    // The panel must stop waiting once answered, or a later claim's reply would open its dialog
    // again.
    EXPECT_FALSE(mine->IsTarget());
}

// Compares a claimed building with an unclaimed one on the same page, so the refusal is shown to
// come from the claim and not from the page.
TEST_F(SearchBuildingTest, AStatusPanelWithItsRewardTakenIgnoresTaps)
{
    Player({{1, 150}, {1, 0}, {1, 0}, {1, 0}}, {0});
    engine::GameObject* status = Open("UI/SubUI/UISearchStatus");
    auto* panel = status->Find("UISearchStatus_Building_0/Body")->GetComponent<UISearchStatus_Building>();
    EXPECT_EQ(panel->Name->GetText(), "Mine");
    EXPECT_EQ(panel->ExpRatio->GetText(), "150 / 400");
    EXPECT_EQ(panel->ButtonText->GetText(), "Claimed");
    // Sprite 0 is the claimed face and sprite 1 the claimable one, as the second panel below
    // confirms.
    EXPECT_EQ(panel->ButtonBack->Sprite(), panel->Buttonsprite[0]);
    EXPECT_TRUE(panel->Dim->GameObject().ActiveSelf());
    EXPECT_FALSE(panel->ButtonGain->Interactable());
    // Calls the handler directly, past the disabled button, to prove that the handler refuses by
    // itself.
    panel->OnClickGain();
    RunFrames(1);
    EXPECT_EQ(Count(M::Request_Net_Packet), 0);

    auto* key = status->Find("UISearchStatus_Building_1/Body")->GetComponent<UISearchStatus_Building>();
    EXPECT_EQ(key->ButtonText->GetText(), "Claim");
    EXPECT_EQ(key->ButtonBack->Sprite(), key->Buttonsprite[1]);
    // The earlier tap left the count at 0, so the 1 expected below comes from this tap alone.
    key->OnClickGain();
    RunFrames(1);
    EXPECT_EQ(Count(M::Request_Net_Packet), 1);
    EXPECT_TRUE(key->IsClicked());
}

} // namespace
