// The real-money purchase service over the scripted store.

#include <gtest/gtest.h>

#include "boot/ShopCommodityService.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "model/testing/ModelTables.h"
#include "platform/HttpRequest.h"
#include "platform/Store.h"
#include "tables/Table_Shop.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;
using Outcome = platform::Store::Outcome;

class ShopCommodityServiceTest : public ui_testing::UIFrameworkTest
{
protected:
    ShopCommodityServiceTest()
    {
        UseTexts({{"KO", "ui_shop_serviceoff_msg\tno purchases\n"}});
        // Row 5 sells dev.pack; row 6 has an empty product id, so the empty request below has a
        // row it could wrongly match.
        tables.Set<Table_Shop>("id,money_type,product_id\n5,0,dev.pack\n6,1,\n");
        tables.Load();
        auto scripted = std::make_unique<platform::ScriptedStore>();
        // The raw pointer is kept for scripting while platform::Store takes ownership, so it is
        // valid only until the next SetCurrent.
        store = scripted.get();
        platform::Store::SetCurrent(std::move(scripted));
        engine::GameObject::Create("Service")->AddComponent<ShopCommodityService>();
        recorder = Record({M::Response_Shop_Commodity, M::Call_Popup_ShowToast});
    }
    // The current store and the server switch are global and would otherwise carry over into the
    // next test.
    ~ShopCommodityServiceTest() override
    {
        platform::Store::SetCurrent(nullptr);
        GameDefine::Instance().ServerSetting.disable_iap = false;
    }
    // Dereferences the payload unchecked, so an answer must carry a text.
    std::vector<std::string> Answers() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Response_Shop_Commodity)
                out.push_back(*m.data.As<std::string>());
        return out;
    }

    model_testing::FixtureTables tables;
    platform::ScriptedStore* store = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(ShopCommodityServiceTest, BuysTheRowsProductAndAnswersOnCompletionOnly)
{
    // `bought` is what reached the store and `answers` what came back on the bus; a cancelled
    // purchase fills the first and leaves the second empty.
    struct Case
    {
        Outcome outcome;
        engine::Payload payload;
        std::vector<std::string> bought;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {Outcome::Completed, std::string("dev.pack"), {"dev.pack"}, {"dev.pack"}},
        {Outcome::Cancelled, std::string("dev.pack"), {"dev.pack"}, {}},
        {Outcome::Failed, std::string("dev.pack"), {"dev.pack"}, {}},
        {Outcome::Completed, std::string("dev.other"), {}, {}}, // no row sells it
        {Outcome::Completed, std::string(""), {}, {}},          // row 6 has no product
        {Outcome::Completed, int32_t{5}, {}, {}},               // not a text
    };
    for (const Case& c : cases)
    {
        // A new store for each case starts with an empty Bought() list, and `store` must follow it
        // because SetCurrent replaces the previous one.
        auto fresh = std::make_unique<platform::ScriptedStore>();
        store = fresh.get();
        platform::Store::SetCurrent(std::move(fresh));
        store->Script(c.outcome);
        recorder->Clear();
        recorder->SendMessage(M::Request_Shop_Commodity, c.payload);
        // Leaves frames for the request, the poll and the answer to pass.
        RunFrames(3);
        EXPECT_EQ(store->Bought(), c.bought);
        EXPECT_EQ(Answers(), c.answers);
    }
}

TEST_F(ShopCommodityServiceTest, TheServerSwitchShowsTheToastInstead)
{
    GameDefine::Instance().ServerSetting.disable_iap = true;
    recorder->SendMessage(M::Request_Shop_Commodity, std::string("dev.pack"));
    RunFrames(3);
    EXPECT_TRUE(store->Bought().empty());
    // Exactly one message means the toast came and no purchase answer did.
    ASSERT_EQ(recorder->Messages().size(), 1u);
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "no purchases");
}

// A completed purchase whose delivery fails, or cannot be sent, is a failed purchase.
TEST_F(ShopCommodityServiceTest, AnUndeliveredPurchaseFails)
{
    // The delivery function returns null, so nothing can be sent: the store still lists the
    // product as bought, but the outcome is not Completed and no answer follows.
    store->SetDelivery([](const std::string&) { return nullptr; });
    recorder->SendMessage(M::Request_Shop_Commodity, std::string("dev.pack"));
    RunFrames(3);
    EXPECT_EQ(store->Bought(), std::vector<std::string>{"dev.pack"});
    EXPECT_TRUE(Answers().empty());
}

} // namespace
