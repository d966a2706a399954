/*
 * Drives the controller through the message bus with a scripted ads service and checks what it
 * posts back. The fixture puts a small text table, the ads service and a recorder in place before
 * it creates the controller. Tests send a request or a ready-made reply, let a frame run and read
 * the recorded messages. Requests and replies are tested apart: no server answers, so a posted
 * packet is the end of the request path.
 */
#include "game/RewardVideoController.h"

#include <gtest/gtest.h>

#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Reward.h"
#include "game/RewardVideo_Base.h"
#include "game/TextManager.h"
#include "game/testing/GameTestSupport.h"
#include "core/testing/BusRecorder.h"
#include "engine/testing/EngineFixture.h"
#include "net/Packet_BuildingsFree.h"
#include "net/Packet_ResearchHeroFree.h"
#include "net/Packet_StageFree.h"
#include "net/Packet_UserAdvertisement.h"
#include "platform/RewardedAds.h"

namespace
{

using M = MessageID;
using Outcome = platform::ScriptedRewardedAds::Outcome;

class RewardVideoControllerTest : public engine::testing::EngineTest
{
protected:
    RewardVideoControllerTest() : resources("rewardvideo")
    {
        // Each table row is a key, a tab and its text. The tests compare against these texts, so
        // they must stay in step with the expectations below.
        resources.Write("Data/TableData/String_KO.txt", "ui_videonotavailable\tNo video\n"
                                                        "ui_pr_production_piece_reset_popup\tReset?\n"
                                                        "ui_ok\tOK\nui_cancel\tCancel\n"
                                                        "ui_pr_production_piece_reset_toast\tReset done\n");
        // Passing through JA makes the switch to KO a real change of language even if KO was
        // already current, so that the table written above is the one in use.
        TextManager::Instance().ChangeLanguage(TextManager::Language::JA, false);
        TextManager::Instance().ChangeLanguage(TextManager::Language::KO, false);

        auto owned = std::make_unique<platform::ScriptedRewardedAds>();
        // Ownership moves to the service registry on the next line, so this raw pointer is valid
        // only until the destructor replaces the service.
        ads = owned.get();
        platform::RewardedAds::SetCurrent(std::move(owned));
        game_testing::CreateBusRunner();
        // Lists every message ID the tests look at. One left out here would not be recorded, and
        // checks that expect it to be absent would pass without proving anything.
        rec = engine::GameObject::Create("rec")->AddComponent<BusRecorder>(std::vector<MessageID>{
            M::Request_Net_Packet, M::Call_Audio_UnPauseBGM, M::Call_Popup_ShowToast, M::Event_RewardVideo_FreeGacha2End,
            M::Call_Gacha_FreeGacha2, M::Call_Popup_ShowDialog_YesNo, M::Call_Popup_ShowDialog_Reward,
            M::Event_RewardVideo_FreeGachaEnd});
        auto* object = engine::GameObject::Create("video");
        back = engine::GameObject::Create("VideoBack", object);
        back->SetActive(false);
        controller = object->AddComponent<RewardVideoController>();
        controller->VideoBack = back;
        // Runs the controller's Start, which adds the video player and so makes the first load.
        // The scripted service must be current by then, because the player subscribes to it when
        // it wakes.
        RunFrames(1);
    }
    // Drops the scripted service and leaves JA selected, so the next fixture's switch to KO is a
    // change again.
    ~RewardVideoControllerTest() override
    {
        platform::RewardedAds::SetCurrent(nullptr);
        TextManager::Instance().ChangeLanguage(TextManager::Language::JA, false);
    }

    // Clears the recorder first, so that later counts cover this message and one frame only. The
    // list of shown videos isn't cleared, which is why tests look at its last entry.
    void Send(MessageID id, engine::Payload data = {})
    {
        rec->Clear();
        MessageManager::SendMessageImmediate(id, data);
        RunFrames(1);
    }
    // Returns copies in the order of recording, so index 0 is the earliest message with that ID.
    std::vector<BusRecorder::Received> Of(MessageID id) const
    {
        std::vector<BusRecorder::Received> out;
        for (const auto& m : rec->Messages())
            if (m.id == id)
                out.push_back(m);
        return out;
    }

    game_testing::TempResources resources;
    platform::ScriptedRewardedAds* ads = nullptr;
    BusRecorder* rec = nullptr;
    engine::GameObject* back = nullptr;
    RewardVideoController* controller = nullptr;
};

TEST_F(RewardVideoControllerTest, WatchedVideosRequestTheirRewards)
{
    const struct
    {
        MessageID request;
        const char* placement;
        Network::PacketID packet;
        // A value of -1 marks a request without a building, and the slot check is then skipped.
        int32_t building; // for the building requests
    } cases[] = {
        {M::Call_RewardVideo_FreeGacha, "reward", Network::PacketID::UserAdvertisement, -1},
        {M::Call_RewardVideo_ResearchGoldMine, "research_goldmine", Network::PacketID::BuildingsFree, 0},
        {M::Call_RewardVideo_ResearchRuins, "research_ruins", Network::PacketID::BuildingsFree, 1},
        {M::Call_RewardVideo_ResearchHangar, "research_hangar", Network::PacketID::BuildingsFree, 2},
        {M::Call_RewardVideo_ResearchFountain, "research_fountain", Network::PacketID::BuildingsFree, 3},
        {M::Call_RewardVideo_FreePotion, "stage_lose_reward", Network::PacketID::StageFree, -1},
    };
    // All the cases share one controller, so each also shows that the previous video left nothing
    // behind that blocks the next.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.placement);
        Send(c.request);
        EXPECT_EQ(ads->Shown().back(), c.placement);
        const auto packets = Of(M::Request_Net_Packet);
        ASSERT_EQ(packets.size(), 1u);
        auto packet = packets[0].data.As<Network::Packet_Base>();
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->PacketID, c.packet);
        if (c.building >= 0)
        {
            auto building = packets[0].data.As<Network::Packet_BuildingsFree>();
            ASSERT_TRUE(building);
            EXPECT_EQ(building->SlotIndex, c.building);
        }
        // Exactly one, because the video's outcome posts it. The further one for a building reply
        // isn't involved, as no reply is sent here.
        EXPECT_EQ(Of(M::Call_Audio_UnPauseBGM).size(), 1u);
        EXPECT_FALSE(back->ActiveSelf());
    }

    // Kept out of the table because this request leads to two messages and no packet.
    Send(M::Call_RewardVideo_FreeGacha2);
    EXPECT_EQ(ads->Shown().back(), "double_reward");
    EXPECT_EQ(Of(M::Event_RewardVideo_FreeGacha2End).size(), 1u);
    EXPECT_EQ(Of(M::Call_Gacha_FreeGacha2).size(), 1u);
    EXPECT_TRUE(Of(M::Request_Net_Packet).empty());
}

TEST_F(RewardVideoControllerTest, UnavailableAndSkippedVideosRequestNothing)
{
    // With no video ready, the scripted outcome is not reached and the player reports NotAvailable
    // at once.
    ads->Script(false, Outcome::Completed);
    // Taken after the fixture's frame, so the load made when the player woke is already counted.
    const int loadsBefore = ads->Loads();
    Send(M::Call_RewardVideo_FreePotion);
    EXPECT_TRUE(Of(M::Request_Net_Packet).empty());
    ASSERT_EQ(Of(M::Call_Popup_ShowToast).size(), 1u);
    EXPECT_EQ(Of(M::Call_Popup_ShowToast)[0].data.ValueOr(std::string()), "No video");
    EXPECT_EQ(ads->Loads(), loadsBefore + 1); // loads one for the next time
    EXPECT_FALSE(back->ActiveSelf());

    ads->Script(true, Outcome::Skipped);
    // A skip differs from a missing video in that it shows no toast, though the music still
    // resumes.
    Send(M::Call_RewardVideo_FreePotion);
    EXPECT_TRUE(Of(M::Request_Net_Packet).empty());
    EXPECT_TRUE(Of(M::Call_Popup_ShowToast).empty());
    EXPECT_EQ(Of(M::Call_Audio_UnPauseBGM).size(), 1u);
    // One load came from the video that wasn't ready and one from the skip, so the total is two
    // above the start.
    EXPECT_EQ(ads->Loads(), loadsBefore + 2); // the next video after a skip
}

TEST_F(RewardVideoControllerTest, ResetAsksFirst)
{
    // Slot 3 differs from the default of 0, so the check at the end proves that the payload
    // travels through the dialog and the video into the request.
    Send(M::Call_RewardVideo_ResetProduct, engine::Payload(int32_t{3}));
    auto dialogs = Of(M::Call_Popup_ShowDialog_YesNo);
    ASSERT_EQ(dialogs.size(), 1u);
    auto popup = dialogs[0].data.As<Msg_Popup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Text, "Reset?");
    EXPECT_EQ(popup->YesText, "OK");
    EXPECT_EQ(popup->NoText, "Cancel");
    EXPECT_TRUE(ads->Shown().empty()); // nothing before the answer

    // The answers below call the dialog's callback directly instead of using Send, so the clearing
    // and the frames are done by hand.
    rec->Clear();
    popup->CallBack(false, 1);
    RunFrames(1);
    EXPECT_TRUE(ads->Shown().empty()); // declined: no video

    popup->CallBack(true, 0);
    RunFrames(1);
    ASSERT_EQ(ads->Shown(), (std::vector<std::string>{"product_reset"}));
    auto packets = Of(M::Request_Net_Packet);
    ASSERT_EQ(packets.size(), 1u);
    auto reset = packets[0].data.As<Network::Packet_ResearchHeroFree>();
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->RequestData()->index, 3);
}

TEST_F(RewardVideoControllerTest, RepliesShowRewardsAndToasts)
{
    auto stage = std::make_shared<Network::Packet_StageFree>();
    ASSERT_TRUE(stage->SetResponseJsonText(R"({"rewards":[{"type":2,"id":0,"amount":500},{"type":6,"id":7,"amount":2}]})"));
    // No video was played, so the backdrop is raised by hand to show that the reply itself lowers
    // it.
    back->SetActive(true);
    // Passed as a base pointer on purpose: ShowRewards must still recover the concrete stage
    // packet from it. The building reply below is passed as its own type.
    Send(M::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(stage)));
    EXPECT_FALSE(back->ActiveSelf());
    auto rewards = Of(M::Call_Popup_ShowDialog_Reward);
    ASSERT_EQ(rewards.size(), 1u);
    auto popup = rewards[0].data.As<Msg_Popup_Reward>();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Rewards.size(), 2u);
    // The reward's `type` arrives as Currency, `amount` as Count and `id` as ItemID, so the first
    // entry gives 2 and 500 and the second has ItemID 7.
    EXPECT_EQ(popup->Rewards[0].Currency, 2);
    EXPECT_EQ(popup->Rewards[0].Count, 500);
    EXPECT_EQ(popup->Rewards[1].ItemID, 7);

    auto building = std::make_shared<Network::Packet_BuildingsFree>(1);
    ASSERT_TRUE(building->SetResponseJsonText(R"({"rewards":[{"type":1,"id":0,"amount":30}]})"));
    Send(M::Response_Net_Packet, engine::Payload(building));
    // Comes from the building reply alone, since no video ran in this test.
    EXPECT_EQ(Of(M::Call_Audio_UnPauseBGM).size(), 1u);
    ASSERT_EQ(Of(M::Call_Popup_ShowDialog_Reward).size(), 1u);
    EXPECT_EQ(Of(M::Call_Popup_ShowDialog_Reward)[0].data.As<Msg_Popup_Reward>()->Rewards[0].Count, 30);

    // This reply and the next carry no response data: the controller reacts to their packet ID
    // alone.
    Send(M::Response_Net_Packet, engine::Payload(std::make_shared<Network::Packet_UserAdvertisement>()));
    EXPECT_EQ(Of(M::Event_RewardVideo_FreeGachaEnd).size(), 1u);

    Send(M::Response_Net_Packet, engine::Payload(std::make_shared<Network::Packet_ResearchHeroFree>()));
    ASSERT_EQ(Of(M::Call_Popup_ShowToast).size(), 1u);
    EXPECT_EQ(Of(M::Call_Popup_ShowToast)[0].data.ValueOr(std::string()), "Reset done");
}

} // namespace
