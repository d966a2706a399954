#include "session/LocalNetworkController.h"

#include <gtest/gtest.h>

#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "model/testing/ModelTables.h"
#include "net/HeroInfo.h"
#include "net/Packet_HeroConsumable.h"
#include "net/Packet_Team.h"
#include "tables/Table_Advancement.h"
#include "tables/Table_Character.h"
#include "tables/Table_Character_stat.h"
#include "tables/Table_Item.h"
#include "tables/Table_Tavrin_lv_exp.h"

namespace
{

using Line = std::pair<int32_t, int32_t>; // item id, quantity

class LocalNetworkControllerTest : public engine::testing::EngineTest
{
protected:
    LocalNetworkControllerTest()
    {
        tables.Set<Table_Character>("id,grade,stat_id,name\n1,1,10,hero_aria\n");
        tables.Set<Table_Character_stat>("id,grade,attack,hp\n10,1,100,1000\n");
        // Levels 1 to 4 need 100, 200, 300 and 400; the table ends after level 4.
        tables.Set<Table_Tavrin_lv_exp>("level,account_exp_maximum\n1,100\n2,200\n3,300\n4,400\n");
        // Item 501 gives 50 experience, 502 gives 250.
        tables.Set<Table_Item>("id,value1\n501,50\n502,250\n");
        tables.Set<Table_Advancement>("advancement_id,max_level\n0,3\n1,5\n2,9\n");
        tables.Load();
        user = std::make_shared<Data_User>();
        auto* root = engine::GameObject::Create("Local");
        controller = root->AddComponent<LocalNetworkController>();
        recorder = root->AddComponent<BusRecorder>(std::vector<MessageID>{
            MessageID::Response_LocalNet_Packet, MessageID::Event_InfoUpdate_UserData});
        RunFrames(1);
        controller->OnMessage(MessageID::Event_Info_UserData, nullptr, engine::Payload(user));
        log.Clear();
    }

    std::shared_ptr<Data_Character_Valkyrie> Own(int32_t level, int32_t maxLevel, int32_t exp, int32_t awake)
    {
        Network::HeroInfo hero;
        hero.hero_id = 1;
        hero.level = level;
        hero.max_level = maxLevel;
        hero.exp = exp;
        hero.awake = awake;
        user->SetValkyrieInfo(hero, false);
        return user->GetValkyrie(1);
    }

    std::shared_ptr<Network::Packet_HeroConsumable> Post(int32_t heroId, std::vector<Line> lines)
    {
        auto packet = std::make_shared<Network::Packet_HeroConsumable>(heroId);
        for (const auto& [id, quantity] : lines)
        {
            Network::ItemInfo item;
            item.item_id = id;
            item.quantity = quantity;
            packet->RequestData()->items.push_back(item);
        }
        controller->OnMessage(MessageID::Request_LocalNet_Packet, nullptr, engine::Payload(packet));
        return packet;
    }

    model_testing::FixtureTables tables;
    engine::testing::LogRecorder log;
    std::shared_ptr<Data_User> user;
    LocalNetworkController* controller = nullptr;
    BusRecorder* recorder = nullptr;
};

TEST_F(LocalNetworkControllerTest, ExperienceLinesRaiseTheLevelUpToTheMaximum)
{
    struct Case
    {
        const char* what;
        int32_t level, maxLevel, exp, awake; // the heroine before
        std::vector<Line> lines;
        int32_t wantLevel, wantExp, wantMax;
    } cases[] = {
        // 50 + 50 is exactly level 1's 100: level 2, nothing left over.
        {"exactly the next level", 1, 3, 50, 0, {{501, 1}}, 2, 0, 3},
        {"within the level", 1, 3, 0, 0, {{501, 1}}, 1, 50, 3},
        // 250 × 2 = 500 climbs 1 → 2 (100) → 3 (200), 200 left: at the maximum 3 the rest stays.
        {"up to the maximum", 1, 3, 0, 0, {{502, 2}}, 3, 200, 3},
        // 250 × 4 = 1000 would climb to 4; the maximum 3 caps it with a full bar (300).
        {"past the maximum", 1, 3, 0, 0, {{502, 4}}, 3, 300, 3},
        {"already at the maximum", 3, 3, 10, 0, {{502, 1}}, 3, 10, 3},
        // Two lines in order: 50 then 250 from 60 experience: 110 → level 2 with 10, then 260
        // → level 3 with 60.
        {"two lines", 1, 3, 60, 0, {{501, 1}, {502, 1}}, 3, 60, 3},
        // The last awakening row (2, maximum 9) is hers: the cap rises to 9, and the climb
        // ends where the experience table ends (level 5 needs 0) instead of running on.
        {"past the end of the experience table", 1, 3, 0, 2, {{502, 40}}, 5, 9000, 9},
        // Awakening 1 is a row but not the last: her present maximum stays.
        {"a middle awakening keeps her maximum", 1, 4, 0, 1, {{502, 4}}, 4, 400, 4},
        // No row names awakening 7: she keeps her maximum and her level, and stays owned.
        {"an awakening without a row keeps her maximum", 2, 4, 0, 7, {{501, 1}}, 2, 50, 4},
        {"an unknown item changes nothing", 1, 3, 0, 0, {{999, 5}}, 1, 0, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        user->ResetItems();
        user->SetItem(501, 10);
        user->SetItem(502, 50);
        auto heroine = Own(c.level, c.maxLevel, c.exp, c.awake);
        auto packet = Post(1, c.lines);
        EXPECT_EQ(heroine->Level, c.wantLevel);
        EXPECT_EQ(heroine->Exp, c.wantExp);
        EXPECT_EQ(heroine->MaxLevel, c.wantMax);
        EXPECT_TRUE(heroine->IsEnable());
    }
}

TEST_F(LocalNetworkControllerTest, TheReplyShowsTheStateAfterTheLastLineAndTheItemsAreUsed)
{
    user->SetItem(501, 3);
    user->SetItem(502, 1);
    user->SetItem(777, 4);
    Own(3, 3, 10, 0);
    // At the maximum nothing is gained, but the items are still taken; 502 runs out.
    auto packet = Post(1, {{501, 2}, {502, 1}});
    ASSERT_TRUE(packet->ResponseData());
    const auto& hero = *packet->ResponseData()->hero;
    EXPECT_EQ(hero.hero_id, 1);
    EXPECT_EQ(hero.level, 3);
    EXPECT_EQ(hero.exp, 10);
    EXPECT_EQ(hero.max_exp, 300);
    EXPECT_EQ(hero.max_level, 3);
    EXPECT_EQ(hero.equips.size(), 2u);
    EXPECT_EQ(packet->ResponseData()->attack_power, 0);
    std::vector<Line> items;
    for (const auto& item : packet->ResponseData()->items)
        items.emplace_back(item.item_id, item.quantity);
    EXPECT_EQ(items, (std::vector<Line>{{501, 1}, {777, 4}}));
    EXPECT_EQ(user->GetItemCount(502), 0);
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{MessageID::Response_LocalNet_Packet,
                                                       MessageID::Event_InfoUpdate_UserData}));
    EXPECT_EQ(recorder->Messages()[1].data.As<Data_User>(), user);
    EXPECT_EQ(log.Count("[LOCAL REQ]"), 0u);
}

TEST_F(LocalNetworkControllerTest, OtherCallsAndMissingHeroinesOnlyBroadcast)
{
    user->SetItem(501, 3);
    Own(1, 3, 0, 0);

    // Another call: the model is broadcast, no reply.
    controller->OnMessage(MessageID::Request_LocalNet_Packet, nullptr,
                          engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_Team>())));
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{MessageID::Event_InfoUpdate_UserData}));

    // A heroine the model lacks: nothing changes, no reply record, one error line.
    recorder->Clear();
    auto packet = Post(42, {{501, 1}});
    EXPECT_FALSE(packet->ResponseData());
    EXPECT_EQ(user->GetItemCount(501), 3);
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{MessageID::Event_InfoUpdate_UserData}));
    EXPECT_EQ(log.Count("no heroine for /heroes/42/consumable"), 1u);
}

} // namespace
