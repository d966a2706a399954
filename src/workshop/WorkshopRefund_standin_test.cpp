// The heroine reset and the transcendence against the stand-in game server: what the server
// refunds for three heroines of the test account (a fully grown one, one raised to her cap and
// one levelled with potions) is what the client's preview computes from its own model of them;
// a transcendence takes only a fully grown heroine and costs her step's row.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>

#include "core/ID_Item.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_HeroConsumable.h"
#include "net/Packet_HeroesRefund.h"
#include "net/Packet_HeroesUpgrade.h"
#include "net/Packet_Setting.h"
#include "tables/HeroineRefund.h"
#include "tables/Table_Transcendence.h"
#include "user/testing/StandinClientTest.h"
#include "workshop/UIWorkshop_Reset_ChoiceCharacter.h"
#include "workshop/UIWorkshop_Trans.h"
#include "workshop/UIWorkshop_Trans_Character_List.h"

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

namespace
{

TEST_F(WorkshopRefundStandinTest, TheServerTranscendsOnlyAFullyGrownHeroineForItsStepsCost)
{
    ASSERT_TRUE(SignIn()) << "the login chain did not finish";
    const auto& user = *controller->UserData();
    // 1006 is not grown; 1008 is a fully grown R heroine.
    EXPECT_FALSE(Answered(std::make_shared<Network::Packet_HeroesUpgrade>(1006)));
    const auto heroine = Heroine(1008);
    ASSERT_TRUE(heroine);
    ASSERT_TRUE(UIWorkshop_Trans_Character_List::IsCandidate(*heroine));
    const auto row = UIWorkshop_Trans::CostRow(*heroine);
    ASSERT_TRUE(row);
    const int32_t gold = user.Gold();
    const int32_t gemstones = user.GetItemCount(ID_Item::AdvancementGemstone);
    const int32_t tokens = user.GetItemCount(ID_Item::CommonToken);
    ASSERT_TRUE(Answered(std::make_shared<Network::Packet_HeroesUpgrade>(1008)));
    EXPECT_EQ(Heroine(1008)->Grade(), Type_ValkyrieGrade::SR);
    EXPECT_EQ(user.Gold(), gold - row->needs_gold);
    EXPECT_EQ(user.GetItemCount(ID_Item::AdvancementGemstone), gemstones - row->needs_item);
    EXPECT_EQ(user.GetItemCount(ID_Item::CommonToken), tokens - row->needs_token);
}

} // namespace
