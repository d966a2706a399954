// The token grinder against the stand-in game server: the grind requests go through the
// request queue one after another, and a refusal scripted for the second of three stops the
// run with the first reply's rewards shown, the ground heroine's slot emptied and the others
// kept.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/MessageManager.h"
#include "core/Msg_Popup_Reward.h"
#include "engine/GameObject.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_ResearchBreakHero.h"
#include "user/testing/StandinClientTest.h"
#include "workshop/GrinderRecords.h"
#include "workshop/Msg_LabGrinderSelectedCharacter.h"
#include "workshop/UIWorkshopGrinder.h"
#include "workshop/UIWorkshopGrinderSlot.h"

namespace
{
using ID = MessageID;

// Runs a bare grinder with three slots inside a signed-in client, where packets, replies and the
// model behave as in play. Choose picks a heroine and her count by message, and OnRecorded watches
// the replies to place the refusal.
class GrinderStandinTest : public user_testing::StandinClientTest
{
protected:
    void AddComponents(engine::GameObject& root) override
    {
        engine::GameObject* object = engine::GameObject::Create("Grinder", &root);
        grinder = object->AddComponent<UIWorkshopGrinder>();
        for (int i = 0; i < 3; ++i)
        {
            auto* slot = engine::GameObject::Create("Slot" + std::to_string(i), object)->AddComponent<UIWorkshopGrinderSlot>();
            // Index has to equal the slot's position in GrinderSlots, so both come from the same
            // counter.
            slot->Index = i;
            grinder->GrinderSlots.emplace_back(slot);
        }
    }
    std::vector<MessageID> Recorded() const override
    {
        return {ID::Request_Net_Packet, ID::Call_Popup_ShowDialog_Reward, ID::Call_InputEvent_Lock,
                ID::Call_InputEvent_Unlock, ID::Event_Workshop_Grinder_GrindError};
    }
    void OnRecorded(const BusRecorder::Received& m) override
    {
        // The first grind's reply: the next call is refused, before the grinder sends it.
        if (m.id == ID::Response_Net_Packet && m.data.As<Network::Packet_ResearchBreakHero>() && !scripted)
        {
            // The flag limits this to the first reply. Scripting the refusal before the run would
            // hit the first grind, and scripting it on each reply would leave a refusal waiting
            // for later calls.
            scripted = true;
            server->Script(R"([{"status": -102}])");
        }
    }
    void Choose(int32_t id, int count)
    {
        auto selected = std::make_shared<Msg_LabGrinderSelectedCharacter>();
        selected->ValkyrieData = controller->UserData()->GetValkyrie(id);
        // A failed assertion leaves only this helper, not the test; the comparison of the slots
        // after the three choices catches a heroine who was not placed.
        ASSERT_TRUE(selected->ValkyrieData) << id;
        MessageManager::SendMessageImmediate(ID::Event_Workshop_Grinder_SelectedCharacter, selected);
        RunFrames(2);
        // The count message names no heroine and applies to the one chosen last, so it has to
        // follow the choice.
        MessageManager::SendMessageImmediate(ID::Event_Workshop_NumberInputValue, count);
        RunFrames(2);
    }
    std::vector<int32_t> SlotHeroines() const
    {
        std::vector<int32_t> out;
        // An empty slot gives 0 and keeps its place, so the result shows positions as well as
        // heroines.
        for (const auto& slot : grinder->GrinderSlots)
            out.push_back(slot->ValkyrieData() ? slot->ValkyrieData()->ID() : 0);
        return out;
    }

    UIWorkshopGrinder* grinder = nullptr;
    bool scripted = false;
};

TEST_F(GrinderStandinTest, ARefusalOnTheSecondOfThreeShowsTheFirstRepliesRewardsAndKeepsTheRest)
{
    ASSERT_TRUE(SignIn()) << "the login chain did not finish";
    // Has to follow the sign-in, which provides the user data, and precede Choose, since the
    // grinder works on this data.
    grinder->DirectMessage(ID::Event_Info_UserData, nullptr, engine::Payload(controller->UserData()));
    const int32_t tokens = controller->UserData()->GetValkyrie(1002)->Avatar;
    // The choices are out of id order on purpose: slots follow the order of choice, while the
    // grinds go by id. So 1002 in the middle slot is ground first and 1003 is the one refused.
    Choose(1003, 1);
    Choose(1002, 2);
    Choose(1006, 1);
    ASSERT_EQ(SlotHeroines(), (std::vector<int32_t>{1003, 1002, 1006}));
    recorder->Clear();

    MessageManager::SendMessageImmediate(ID::Event_Workshop_Grinder_Click_Grind);
    // The run spans several replies, so the test waits for the error event instead of a fixed
    // number of frames.
    ASSERT_TRUE(Until([&] { return recorder->Count(ID::Event_Workshop_Grinder_GrindError) > 0; }));
    RunFrames(4);

    std::vector<int32_t> sent;
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Request_Net_Packet)
            if (auto grind = m.data.As<Network::Packet_ResearchBreakHero>())
                sent.push_back(grind->RequestData()->hero_id);
    EXPECT_EQ(sent, (std::vector<int32_t>{1002, 1003})) << "by heroine id, the third never sent";
    // Two tokens went, the count chosen for 1002; the refused grind of 1003 takes none.
    EXPECT_EQ(controller->UserData()->GetValkyrie(1002)->Avatar, tokens - 2) << "the applier took the first reply";
    EXPECT_EQ(recorder->Count(ID::Call_InputEvent_Lock), 1u);
    EXPECT_EQ(recorder->Count(ID::Call_InputEvent_Unlock), 1u);

    // The stand-in's grind rewards of two grade 3 tokens, the main reward first.
    std::vector<std::vector<std::array<int32_t, 3>>> dialogs;
    for (const auto& m : recorder->Messages())
        if (m.id == ID::Call_Popup_ShowDialog_Reward)
            if (const auto popup = m.data.As<Msg_Popup_Reward>())
            {
                dialogs.emplace_back();
                for (const auto& item : popup->Rewards)
                    dialogs.back().push_back({item.Currency, item.ItemID, item.Count});
            }
    // One dialog holds all the rewards of the run, although it broke off early.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], (std::vector<std::array<int32_t, 3>>{{6, 1001, 2}, {6, 1, 12}, {6, 2, 6}, {6, 3, 2}}));
    // The middle slot is emptied in place and the third heroine does not move up.
    EXPECT_EQ(SlotHeroines(), (std::vector<int32_t>{1003, 0, 1006}));
    EXPECT_EQ(grinder->SelectedValues(), (std::map<int32_t, int>{{1003, 1}, {1006, 1}}));
}
} // namespace
