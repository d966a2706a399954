// The result popup of a world search over fixture worlds, heroines and a fixture box
// skeleton: the box's skin and sound by rarity, the building cells, the figures, the
// attainment chests in turn, the repeat, and the input guard of the box opening.

#include "modes/UISearchReward.h"
#include "modes/UISearchReward_AttainmentReward.h"
#include "modes/UISearchReward_Building.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "modes/ModesTemplates.h"
#include "net/Packet_WorldReward.h"
#include "net/Packet_WorldSearchComplete.h"
#include "net/Packet_WorldSearchStart.h"
#include "net/UserActivityInfo.h"
#include "tables/Table_Character.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;
using Info = UISearchReward::ReSearchInfo;

// The skin number is the rarity plus one behind a fixed "skin0", with no padding to two digits:
// rarity 1 gives "skin02" and rarity 9 gives "skin010". The rows sit at the edges of the sound
// groups, such as 3 for low against 4 for middle.
TEST(SearchRewardBox, SkinAndSoundFollowTheRarity)
{
    const struct
    {
        int32_t rarity;
        const char* skin;
        // Empty where the rarity has no opening sound, here 0 and 9.
        std::optional<Audio> sound;
    } cases[] = {
        {1, "skin02", Audio::ui_open_box_low},
        {3, "skin04", Audio::ui_open_box_low},
        {4, "skin05", Audio::ui_open_box_middle},
        {6, "skin07", Audio::ui_open_box_middle},
        {7, "skin08", Audio::ui_open_box_high},
        {8, "skin09", Audio::ui_open_box_max},
        {9, "skin010", std::nullopt},
        {0, "skin01", std::nullopt},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(UISearchReward::BoxSkin(c.rarity), c.skin) << c.rarity;
        EXPECT_EQ(UISearchReward::BoxSound(c.rarity), c.sound) << c.rarity;
    }
}

// Sets up tables, a player and the popup for the tests below. The order is WriteBox if a box
// should play, then Load, then Open: Open takes its world from the tables and the player that Load
// made. The recorder then holds what the popup sent, and the helpers read it.
class SearchRewardTest : public ui_testing::UIFrameworkTest
{
protected:
    SearchRewardTest()
    {
        UseTexts(
            {{"KO", "ui_search_count_notice\tNo searches left\nui_reward_check_notice\tEarlier chest first\n"
                    "ui_alarm_startsearch\tSearch started\nworld_name_1\tMeadow\nui_searchpercent\tprogress\n"
                    "ui_searchtime\tTime\nui_time_hour_min\t{0} h {1} min\n"}});
        // The templates have to be registered before Open can instantiate the popup by its path.
        RegisterCommonWidgetTemplates();
        RegisterModesTemplates();
        // The limit is part of a singleton that outlives the test, so the destructor sets it back
        // to 0; otherwise later tests in the process would run with a limit of 5.
        GameDefine::Instance().ServerSetting.world_daily_limit = 5;
        // Count, Toasts and Sent see just the messages listed here; a check on another message
        // needs its id added, or its count stays at 0.
        recorder = Record({M::Request_Net_Packet, M::Call_Popup_ShowToast, M::Call_UI_Pop,
                           M::Call_UI_Push_Popup, M::Call_UI_MessageAfterPush, M::Call_InputEvent_Lock,
                           M::Call_InputEvent_Unlock, M::Call_Popup_ShowDialog_Reward, M::Call_Audio_PlayFX});
    }
    ~SearchRewardTest() override { GameDefine::Instance().ServerSetting.world_daily_limit = 0; }

    /// A box skeleton with the rarity skins and an "Idle" of `seconds`, in the fixture's
    /// built-in folder.
    static void WriteBox(float seconds)
    {
        // The process id in the folder name keeps test processes that run side by side from
        // overwriting each other's skeleton.
        const auto folder = std::filesystem::temp_directory_path() /
                            ("gc_model_test_" + std::to_string(::getpid())) / "UISkeletons";
        std::filesystem::create_directories(folder);
        std::string skins = R"({"name":"default","attachments":{}})";
        // Adds "skin02" to "skin09", the skins of rarities 1 to 8; "skin01" and "skin010" do not
        // exist in this skeleton.
        for (int i = 2; i <= 9; ++i)
            skins += R"(,{"name":"skin0)" + std::to_string(i) + R"(","attachments":{}})";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a popup can load it.
        std::ofstream(folder / "fx_ui_search_box_SkeletonData.json")
            << R"({"bones":[{"name":"root"}],"slots":[],"skins":[)" << skins
            << R"(],"animations":[{"name":"Idle","duration":)" << seconds << "}]}";
    }

    /// World 1 of 90 minutes with mine, key, factory and energy counts `counts`; heroines 1
    /// to 3; world progress `progress` with `claimed` chests taken.
    void Load(std::array<int32_t, 4> counts, int32_t progress, int32_t claimed)
    {
        // The values must stay in the order of the header: the 90 minutes, the four building
        // counts, then the rewards of the three chests, with 100 of type 2 for the first.
        tables.Set<Table_World>(
            "id,local_name,local_search_time,mine_count,key_count,factory_count,energy_count,"
            "search_reward1,search_reward1_id,search_reward1_count,search_reward2,search_reward2_count,"
            "search_reward3,search_reward3_count\n1,world_name_1,90," +
            std::to_string(counts[0]) + "," + std::to_string(counts[1]) + "," + std::to_string(counts[2]) +
            "," + std::to_string(counts[3]) + ",2,0,100,1,20,1,50\n");
        tables.Set<Table_Character>("id,grade,image_key\n1,3,aster\n2,4,brielle\n3,5,corra\n");
        tables.Set<Table_Content_resources>("key,file_type,name,icon_file_name\n0,4,b1,icon_building_mine\n"
                                            "1,4,b2,icon_building_key\n2,4,b3,icon_building_factory\n"
                                            "3,4,b4,icon_building_energy\n");
        tables.Load();
        // Heroine n has level 10 + n, so a level text tells which heroine a figure shows. The
        // heroes are added to the builder member, which is why a test that loads more than once
        // resets it first.
        player = builder.Hero({1, 11}).Hero({2, 12}).Hero({3, 13}).Build();
        // Gives the player an activity record, which the repeat test later uses to raise the day's
        // search count.
        player->SetActivityInfo(std::make_shared<Network::UserActivityInfo>());
        Network::WorldInfo world;
        world.world_id = 1;
        world.progress = progress;
        world.progress_reward = claimed;
        world.eta = -1;
        player->SetWorldInfo(world);
        user->User = player;
    }
    // Opens the popup with a finished search. `members` is the party in its order, `rarity` that
    // of the box, and `points` what each building gained; the defaults give four points, one more
    // than there are cells.
    void Open(std::vector<int32_t> members, int32_t rarity = 2, std::vector<int32_t> points = {50, 0, 20, 10})
    {
        auto packet = std::make_shared<Network::Packet_WorldSearchComplete>(1);
        std::string counts;
        // Joins the points with commas and none in front of the first, so 50, 0, 20 and 10 become
        // "50,0,20,10".
        for (int32_t p : points)
            counts += (counts.empty() ? "" : ",") + std::to_string(p);
        // The two rewards share type and id, so that a test can see them merge. A failing ASSERT
        // returns from Open alone, and it needs Open to return void.
        ASSERT_TRUE(packet->SetResponseJsonText(
            R"({"world":{"world_id":1},"rewards":[{"type":2,"id":0,"amount":300},{"type":2,"id":0,"amount":200}],)"
            R"("search_result":{"box_rarity":)" +
            std::to_string(rarity) + R"(,"building_counts":[)" + counts + "]}}"));
        auto info = std::make_shared<Info>();
        info->packet = packet;
        info->ListSearchMember = std::move(members);
        info->TableWorld = Table_Manager::Instance().GetData<Table_World>(1);
        info->DataWorld = player->GetWorldData(1);
        root = engine::Templates::Instantiate("UI/UISearchReward", canvasObject);
        RunFrames(1);
        // The user data goes first, so the popup has its player by the time the result arrives.
        Send(M::Event_Info_UserData, player);
        // Drops what opening the popup and handing over the user data sent, so that later counts
        // cover the search result alone.
        recorder->Clear();
        Send(M::Event_StageLobby_SearchComplete, engine::Payload(info));
        RunFrames(1);
    }
    UISearchReward* Popup() const { return root->Find("Frame/Body")->GetComponent<UISearchReward>(); }
    // `i` counts from 1, like the object names and the chest's Index.
    UISearchReward_AttainmentReward* Chest(int i) const
    {
        return root->Find("Frame/Body/Top/Band/Chests/AttainmentReward_" + std::to_string(i))
            ->GetComponent<UISearchReward_AttainmentReward>();
    }
    // Counts since the last Clear, not since the start of the test.
    int Count(M id) const
    {
        int n = 0;
        for (const auto& m : recorder->Messages())
            n += m.id == id ? 1 : 0;
        return n;
    }
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowToast)
                out.push_back(*m.data.As<std::string>());
        return out;
    }
    // The first request since the last Clear, or null if there was none. After a second request it
    // still returns the first, so a test clears the recorder in between.
    std::shared_ptr<Network::Packet_Base> Sent() const
    {
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                return m.data.As<Network::Packet_Base>();
        return nullptr;
    }
    // The listeners run inside this call, so a state they change directly can be checked without
    // running a frame.
    static void Send(M id, engine::Payload data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }

    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    std::shared_ptr<Data_User> player;
    // The popup of the latest Open. The tests that open several in a loop destroy it before the
    // next one.
    engine::GameObject* root = nullptr;
    BusRecorder* recorder = nullptr;
};

// The party is given as 3 then 1, so the figures are checked for the party's order and not the
// order of ids.
TEST_F(SearchRewardTest, TheResultShowsTheWorldAtMostThreeBuildingsAndTheHeroinesThatWent)
{
    Load({2, 1, 1, 1}, 40, 0);
    Open({3, 1});
    EXPECT_EQ(Popup()->SiteName->GetText(), "Meadow");
    EXPECT_EQ(Popup()->SiteSearchPercent->GetText(), "Meadow progress");
    EXPECT_EQ(Popup()->SearchPercent->GetText(), "40%");
    EXPECT_EQ(Popup()->AttainmentPercent->GetText(), "40");
    EXPECT_FALSE(Popup()->AttainmentPercent->GameObject().ActiveInHierarchy()) << "no bare number on the result";
    EXPECT_TRUE(Popup()->SearchPercent->GameObject().ActiveInHierarchy()) << "the band reads the progress";
    // 90 minutes split into 1 hour and 30 minutes by the fixture's "{0} h {1} min".
    EXPECT_EQ(Popup()->ReSearchTime->GetText(), "Time : 1 h 30 min");
    // Four buildings fed, three cells: mine, key and factory; the key's 0 is dimmed.
    const char* counts[] = {"+50", "+0", "+20"};
    for (size_t i = 0; i < 3; ++i)
    {
        const auto* cell = Popup()->Buildings[i]->GameObject().GetComponent<UISearchReward_Building>();
        EXPECT_EQ(cell->Count->GetText(), counts[i]);
        EXPECT_EQ(cell->Dim->ActiveSelf(), i == 1);
    }
    // A party of two: two figures, the third hidden.
    EXPECT_TRUE(Popup()->Characters[0]->GameObject().ActiveSelf());
    // Heroine 3 leads the party and has level 13.
    EXPECT_EQ(Popup()->Characters[0]->TMP_Level->GetText(), "Lv13");
    EXPECT_TRUE(Popup()->Characters[1]->GameObject().ActiveSelf());
    EXPECT_FALSE(Popup()->Characters[2]->GameObject().ActiveSelf());
    // Equal rewards merge into the dialog's list.
    ASSERT_NE(Popup()->RewardMsg(), nullptr);
    // 300 and 200 of the same item become one entry of 500. The size is asserted first, so that
    // entry 0 is not read from an empty list.
    ASSERT_EQ(Popup()->RewardMsg()->Rewards.size(), 1u);
    EXPECT_EQ(Popup()->RewardMsg()->Rewards[0].Count, 500);
}

TEST_F(SearchRewardTest, WithoutABoxToOpenTheResultGoesOnAtOnce)
{
    // No box skeleton in the fixture: nothing can play, so nothing holds the input.
    Load({1, 0, 0, 0}, 10, 0);
    Open({1});
    EXPECT_FALSE(Popup()->BoxDirection());
    // The popup gives the input free by itself, and the reward dialog follows without a wait.
    EXPECT_EQ(Count(M::Call_InputEvent_Unlock), 1);
    EXPECT_EQ(Count(M::Call_Popup_ShowDialog_Reward), 1);
    recorder->Clear();
    // With no box playing, an unlock from elsewhere has to stand; a lock in answer would leave the
    // input blocked.
    Send(M::Call_InputEvent_Unlock);
    RunFrames(1);
    EXPECT_EQ(Count(M::Call_InputEvent_Lock), 0);
}

// Both rows go the same way: the dialog is held back and the input kept locked while the box
// plays, and both are given up at its end. They differ in what ends it.
TEST_F(SearchRewardTest, TheBoxHoldsTheInputUntilItsEndOrTheWatchdog)
{
    const struct
    {
        float seconds;
        // The most frames to wait, with some slack. At 60 frames a second, 80 frames are about 1.3
        // s for the 1 s animation, and 320 are about 5.3 s for the 5 s watchdog.
        int framesToEnd;
        const char* what;
    } cases[] = {{1.0f, 80, "the animation's end"},
                 {60.0f, 320, "a box that never ends: the watchdog at 5 s"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Has to be on disk before Open, or the popup finds no box to play and goes on at once.
        WriteBox(c.seconds);
        // Load adds its three heroines to the builder, so without the reset the second row would
        // add them again.
        builder = {};
        Load({1, 0, 0, 0}, 10, 0);
        // Rarity 8 needs "skin09", the last skin WriteBox writes.
        Open({1}, 8);
        EXPECT_TRUE(Popup()->BoxDirection());
        EXPECT_EQ(Count(M::Call_Popup_ShowDialog_Reward), 0);
        recorder->Clear();
        // While the box plays, an unlock from elsewhere is answered with a lock.
        Send(M::Call_InputEvent_Unlock);
        EXPECT_EQ(Count(M::Call_InputEvent_Lock), 1);
        // Stops as soon as the box is done. Running out of frames is not a failure in itself, so
        // the next line checks the state again.
        RunUntil(c.framesToEnd, [this] { return !Popup()->BoxDirection(); });
        EXPECT_FALSE(Popup()->BoxDirection());
        RunFrames(1);
        EXPECT_EQ(Count(M::Call_Popup_ShowDialog_Reward), 1);
        recorder->Clear();
        // The guard ends with the box: the same unlock that drew a lock above now stays
        // unanswered.
        Send(M::Call_InputEvent_Unlock);
        EXPECT_EQ(Count(M::Call_InputEvent_Lock), 0);
        // A popup left alive would hear the next row's messages too and add to its counts; the
        // frame after this lets the removal take effect.
        engine::GameObject::Destroy(root);
        RunFrames(1);
    }
}

// A chest is enabled when its threshold is reached and it is not yet claimed, but only the next in
// turn can be claimed. The rows tap each kind: claimable, enabled too early, and not enabled.
TEST_F(SearchRewardTest, ChestsPayInTurnOnceTheirProgressIsReached)
{
    const struct
    {
        // `claimed` is the number of chests taken from the first on. With 100 and 1, chest 1 is
        // done, chest 2 is next and chest 3 has to wait for it; 69 stays one short of chest 2.
        int32_t progress, claimed;
        bool enable1, enable2, enable3;
        int tapped;
        const char* outcome; // "claim", "toast" or "info"
    } cases[] = {
        {69, 0, true, false, false, 1, "claim"}, {69, 0, true, false, false, 2, "info"},
        {69, 0, true, false, false, 3, "info"},  {100, 1, false, true, true, 3, "toast"},
        {100, 1, false, true, true, 2, "claim"}, {100, 1, false, true, true, 1, "info"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.progress) + " % with " + std::to_string(c.claimed) +
                     " claimed, chest " + std::to_string(c.tapped));
        builder = {};
        Load({1, 0, 0, 0}, c.progress, c.claimed);
        Open({1});
        EXPECT_EQ(Chest(1)->Enable(), c.enable1);
        EXPECT_EQ(Chest(2)->Enable(), c.enable2);
        EXPECT_EQ(Chest(3)->Enable(), c.enable3);
        // Rocking follows Enable and not the turn, so at 100 with 1 claimed chest 3 rocks along
        // with chest 2.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Chest(i)->IsRocking(), Chest(i)->Enable()) << "chest " << i;
        recorder->Clear();
        // Calls the handler itself, so the outcome does not depend on whether the button can be
        // pressed.
        Chest(c.tapped)->OnClickReward();
        RunFrames(1);
        const std::string outcome = c.outcome;
        if (outcome == "claim")
        {
            ASSERT_NE(Sent(), nullptr);
            EXPECT_EQ(Sent()->PacketID, Network::PacketID::WorldReward);
        }
        else if (outcome == "toast")
        {
            // Chest 3 is reached but chest 2 is still unclaimed, so the tap gives a notice and
            // sends no request.
            EXPECT_EQ(Toasts(), (std::vector<std::string>{"Earlier chest first"}));
            EXPECT_EQ(Sent(), nullptr);
        }
        else
        {
            EXPECT_EQ(Sent(), nullptr);
            // A chest that is claimed or not yet reached opens a popup instead of sending a claim.
            EXPECT_EQ(Count(M::Call_UI_Push_Popup), 1);
        }
        engine::GameObject::Destroy(root);
        RunFrames(1);
    }
}

TEST_F(SearchRewardTest, AClaimShowsOneDialogAndGreysTheChest)
{
    Load({1, 0, 0, 0}, 35, 0);
    Open({1});
    Chest(1)->OnClickReward();
    RunFrames(1);
    auto claim = std::dynamic_pointer_cast<Network::Packet_WorldReward>(Sent());
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(
        claim->SetResponseJsonText(R"({"world":{"world_id":1},"reward":{"type":2,"id":0,"amount":100}})"));
    // The player's world is brought up to date before the reply goes out, so the chest finds
    // itself claimed when it handles the reply.
    Network::WorldInfo world;
    world.world_id = 1;
    world.progress = 35;
    world.progress_reward = 1;
    world.eta = -1;
    player->SetWorldInfo(world);
    recorder->Clear();
    // The cast matters: listeners ask the payload for a Packet_Base, so it is stored as one.
    Send(M::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(claim)));
    RunFrames(1);
    // With three chests in the popup, the count of one also shows that the reply is not answered
    // once per chest.
    EXPECT_EQ(Count(M::Call_Popup_ShowDialog_Reward), 1);
    EXPECT_FALSE(Chest(1)->Enable());
    EXPECT_FALSE(Chest(1)->IsRocking());
    EXPECT_FALSE(Chest(1)->Received());
    // Stopping the rocking must also bring the image upright; the tween could otherwise leave it
    // tilted at the angle it had reached.
    EXPECT_FLOAT_EQ(Chest(1)->ChestImage->Transform().LocalRotation(), 0.0f);
}

TEST_F(SearchRewardTest, TheRepeatSendsTheSamePartyAndAFailureLeavesItUsable)
{
    Load({1, 0, 0, 0}, 10, 0);
    Open({3, 1});
    Popup()->OnClickReSearch();
    RunFrames(1);
    auto start = std::dynamic_pointer_cast<Network::Packet_WorldSearchStart>(Sent());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->RequestData()->hero_ids, (std::vector<int32_t>{3, 1}));
    // The button is off while the request is under way, so a second tap cannot start another
    // search.
    EXPECT_FALSE(Popup()->ReSearchButton->Interactable());
    // The error carries the very packet that was sent. The button is checked right after, with no
    // frame between, as the message is handled inside the call.
    Send(M::Response_Net_Error, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(start)));
    EXPECT_TRUE(Popup()->ReSearchButton->Interactable());
    // Without this, Sent would return the failed request again and not the new one.
    recorder->Clear();
    Popup()->OnClickReSearch();
    RunFrames(1);
    start = std::dynamic_pointer_cast<Network::Packet_WorldSearchStart>(Sent());
    ASSERT_NE(start, nullptr);
    recorder->Clear();
    Send(M::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(start)));
    RunFrames(1);
    // The pop is only recorded, so the popup object is still there and can be tapped once more
    // below.
    EXPECT_EQ(Count(M::Call_UI_Pop), 1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Search started"}));

    // At the day's limit the repeat toasts and sends nothing.
    player->ActivityInfo()->daily_world_count = 5;
    recorder->Clear();
    Popup()->OnClickReSearch();
    RunFrames(1);
    // 5 searches against the fixture's limit of 5: reaching the limit already blocks, not just
    // passing it.
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"No searches left"}));
    EXPECT_EQ(Sent(), nullptr);
}

} // namespace
