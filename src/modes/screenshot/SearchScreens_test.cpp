// The world searches in the content pack's own art and texts, drawn with the SDL2 backend and
// compared with the stored PNGs under src/modes/testdata (a missing PNG is written and the test
// says so): the party popup at 150 %, the exploration tab with a running and a finished card,
// the result popup with its reached chest rocking, the status window and the reward lobby. No
// labelled box may remain.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "game/GameDefine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/testing/PlayerBuilder.h"
#include "modes/ModesTemplates.h"
#include "modes/UISearch.h"
#include "modes/UISearch_Button_AutoForming.h"
#include "modes/UISearch_SearchInfo.h"
#include "modes/UISearchReward.h"
#include "modes/UISearchReward_AttainmentReward.h"
#include "net/Packet_WorldSearchComplete.h"
#include "net/UserActivityInfo.h"
#include "stage/screenshot/StagePackScreens.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"

namespace
{

using M = MessageID;

class SearchScreens : public stage_testing::StagePackScreens
{
protected:
    void SetUp() override
    {
        StagePackScreens::SetUp();
        if (HasFatalFailure())
            return;
        RegisterModesTemplates();
        GameDefine::Instance().ServerSetting.world_daily_limit = 10;
        model_testing::PlayerBuilder builder;
        builder.Level(20).Hero({1001, 12}).Hero({1002, 8}).Hero({1003, 5}).Hero({1004, 20});
        for (int i = 0; i < 4; ++i)
            builder.Building(1 + i, 60 * i);
        player = builder.Build();
        // Powers of our own, so that the party's income is what the shot shows.
        const int32_t powers[] = {1500, 800, 700, 400};
        for (int i = 0; i < 4; ++i)
            player->GetValkyrie(1001 + i)->Power = powers[i];
        auto activity = std::make_shared<Network::UserActivityInfo>();
        activity->daily_world_count = 2;
        activity->building_rewards = {1};
        player->SetActivityInfo(activity);
        for (int32_t stage : {101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 206})
            player->SetStageState(stage, 1);
        user->User = player;
    }

    void TearDown() override
    {
        GameDefine::Instance().ServerSetting.world_daily_limit = 0;
        StagePackScreens::TearDown();
    }

    void World(int32_t id, int32_t eta, std::vector<int32_t> heroes, int32_t progress, int32_t claimed)
    {
        Network::WorldInfo info;
        info.world_id = id;
        info.eta = eta;
        info.search_hero_ids = std::move(heroes);
        info.progress = progress;
        info.progress_reward = claimed;
        player->SetWorldInfo(info);
    }
    engine::GameObject* Open(const std::string& name)
    {
        engine::GameObject* o = engine::Templates::Instantiate(name, screen);
        RunFrames(2, 0.05);
        Send(M::Event_Info_UserData, player);
        return o;
    }
};

TEST_F(SearchScreens, ThePartyPopupAt150Percent)
{
    engine::GameObject* popup = Open("UI/UISearch");
    ASSERT_TRUE(popup);
    Send(M::Event_Search_Enter, engine::Payload(Table_Manager::Instance().GetData<Table_World>(1)));
    popup->Find("Frame/Body/SearchMember/Button_AutoForming")->GetComponent<UISearch_Button_AutoForming>()->OnClick();
    // The three gauges' moves, half a second each, and the figures' fade.
    RunFrames(40, 0.05);
    auto* info = popup->Find("Frame/Body/SearchInfo")->GetComponent<UISearch_SearchInfo>();
    EXPECT_EQ(info->CurrentPercent(), 150);
    ExpectStoredPicture("search_party", "src/modes/testdata/search_party.png");
}

TEST_F(SearchScreens, TheExplorationTabWithARunningAndAFinishedCard)
{
    World(1, 1800, {1001, 1002}, 35, 0);
    World(2, 0, {1003}, 70, 1);
    engine::GameObject* window = Open("UI/UIWorld");
    ASSERT_TRUE(window);
    Send(M::Event_World_Tab_Change, false);
    RunFrames(10, 0.05);
    ExpectStoredPicture("search_cards", "src/modes/testdata/search_cards.png");
}

TEST_F(SearchScreens, TheResultWithItsReachedChestRocking)
{
    World(1, -1, {}, 35, 0);
    auto packet = std::make_shared<Network::Packet_WorldSearchComplete>(1);
    ASSERT_TRUE(packet->SetResponseJsonText(
        R"({"world":{"world_id":1},"rewards":[{"type":2,"id":0,"amount":1000}],)"
        R"("search_result":{"box_rarity":4,"building_counts":[100,50,0,50]}})"));
    auto info = std::make_shared<UISearchReward::ReSearchInfo>();
    info->packet = packet;
    info->ListSearchMember = {1001, 1002};
    info->TableWorld = Table_Manager::Instance().GetData<Table_World>(1);
    info->DataWorld = player->GetWorldData(1);
    engine::GameObject* popup = Open("UI/UISearchReward");
    ASSERT_TRUE(popup);
    Send(M::Event_StageLobby_SearchComplete, engine::Payload(info));
    // Past the box opening and its window's close; the chest is a quarter into its swing.
    RunFrames(30, 0.05);
    auto* chest = popup->Find("Frame/Body/Top/Band/Chests/AttainmentReward_1")
                      ->GetComponent<UISearchReward_AttainmentReward>();
    EXPECT_TRUE(chest->IsRocking());
    EXPECT_FALSE(popup->Find("DirectionWindow")->ActiveSelf());
    ExpectStoredPicture("search_result", "src/modes/testdata/search_result.png");
}

TEST_F(SearchScreens, TheStatusWindowWithARunningAndAFinishedSearch)
{
    World(1, 1800, {1001, 1002}, 35, 0);
    World(2, 0, {1003}, 70, 1);
    engine::GameObject* window = Open("UI/UISearch_Status");
    ASSERT_TRUE(window);
    RunFrames(4, 0.05);
    ExpectStoredPicture("search_status", "src/modes/testdata/search_status.png");
}

TEST_F(SearchScreens, TheRewardLobby)
{
    engine::GameObject* lobby = Open("UI/UISearchRewardLobby");
    ASSERT_TRUE(lobby);
    RunFrames(4, 0.05);
    ExpectStoredPicture("search_lobby", "src/modes/testdata/search_lobby.png");
}

} // namespace
