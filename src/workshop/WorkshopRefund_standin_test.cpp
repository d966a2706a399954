// The heroine reset against the stand-in game server: what the server refunds for three
// heroines of the test account (a fully grown one, one raised to her cap and one levelled with
// potions) is what the client's preview computes from its own model of them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroConsumable.h"
#include "net/Packet_HeroesRefund.h"
#include "net/Packet_Setting.h"
#include "tables/HeroineRefund.h"
#include "user/testing/StandinClientTest.h"
#include "workshop/UIWorkshop_Reset_ChoiceCharacter.h"

namespace
{

using Amounts = std::map<std::pair<int32_t, int32_t>, int32_t>;

class WorkshopRefundStandinTest : public user_testing::StandinClientTest
{
protected:
    std::vector<MessageID> Recorded() const override
    {
        return {MessageID::Request_Net_Packet, MessageID::Response_Net_Packet, MessageID::Response_Net_Error};
    }
    std::shared_ptr<Data_Character_Valkyrie> Heroine(int32_t id) const
    {
        return controller->UserData()->GetValkyrie(id);
    }
};

TEST_F(WorkshopRefundStandinTest, TheServersRefundIsThePreviewForThreeHeroines)
{
    ASSERT_TRUE(SignIn()) << "the login chain did not finish";
    // Heroine 1003 starts at level 1: thirty potions raise her.
    auto potions = std::make_shared<Network::Packet_HeroConsumable>(1003);
    Network::ItemInfo stack;
    stack.item_id = 1001;
    stack.quantity = 30;
    potions->RequestData()->items = {stack};
    ASSERT_TRUE(Answered(potions));
    // The share is the server's setting.
    auto settings = std::make_shared<Network::Packet_Setting>();
    ASSERT_TRUE(Answered(settings));
    const int32_t percent = settings->ResponseData()->hero_refund_pct;
    ASSERT_GT(percent, 0);

    for (int32_t id : {1008, 1006, 1003})
    {
        SCOPED_TRACE(id);
        const auto heroine = Heroine(id);
        ASSERT_TRUE(heroine);
        ASSERT_GE(heroine->Level, 10);
        const heroine_refund::Refund preview =
            heroine_refund::Compute(UIWorkshop_Reset_ChoiceCharacter::GrowthOf(*heroine), percent);
        Amounts expected;
        for (const auto& entry : preview.items)
            if (entry.count > 0)
                expected[{6, entry.itemID}] += entry.count;
        if (preview.gold > 0)
            expected[{2, 0}] = preview.gold;
        ASSERT_FALSE(expected.empty());

        auto reset = std::make_shared<Network::Packet_HeroesRefund>(id);
        reset->RequestData()->use_ticket = false;
        ASSERT_TRUE(Answered(reset));
        Amounts refunded;
        for (const auto& reward : reset->ResponseData()->rewards)
            refunded[{reward.type, reward.id}] += reward.amount;
        EXPECT_EQ(refunded, expected);
        EXPECT_EQ(Heroine(id)->Level, 1) << "the reply applier set her back";
    }
}

} // namespace
