#pragma once
// Test support for the event shop panels, the roulette and the race remains: small exchange
// pages for each member, the select shop with four mileage steps, a random box of ten rows,
// their texts, a player holding the event currencies, and the panels made from their
// templates as the event window makes them.

#include <memory>
#include <string>
#include <vector>

#include "engine/Templates.h"
#include "events/EventFixture.h"
#include "events/UIEventPanelBase.h"
#include "net/UserActivityInfo.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Character.h"
#include "tables/Table_Item.h"
#include "tables/Table_Random_box.h"
#include "tables/Table_Shop_exchange.h"
#include "tables/Table_Shop_select.h"
#include "tables/Table_Shop_select_mileage.h"

namespace event_shop_testing
{

/// Page 103 (the common panel's template page, watermelons 20001): 1 without limit, 2 bought
/// out (3 of 3, daily), 3 not open, 4 open with a weekly limit of 5.
/// Page 105 (Halloween, pumpkin coins 20012): 11 without limit, 12 daily 5 with 2 bought, 13
/// weekly 2 bought out, 14 not open.
/// Page 101 (Summer and Asirian, 20001): 21 without limit, 22 limit 3, 23 limit 3 bought out
/// in one record of 3.
/// Page 104 (100 days, tickets 20004): 31 bought out in three records, 32 unaffordable, 33 on
/// sale, 34 without limit.
inline std::string ExchangeRows()
{
    return "id,page_type,goods_type,goods_id,goods_count,price_type,price_id,price_count,sell_type,sell_count,"
           "goods_open,goods_open_string\n"
           "1,103,2,0,5000,6,20001,10,0,0,1,\n"
           "2,103,6,1002,2,6,20001,5,1,3,1,\n"
           "3,103,6,6001,1,6,20001,12,0,5,0,shop_soon\n"
           "4,103,2,0,800,6,20001,3,2,5,1,\n"
           "11,105,2,0,1000,6,20012,10,0,0,1,\n"
           "12,105,6,1002,1,6,20012,5,1,5,1,\n"
           "13,105,6,6001,1,6,20012,8,2,2,1,\n"
           "14,105,2,0,900,6,20012,4,3,3,0,shop_soon\n"
           "21,101,2,0,700,6,20001,4,0,0,1,\n"
           "22,101,6,1002,1,6,20001,6,1,3,1,\n"
           "23,101,6,6001,1,6,20001,9,2,3,1,\n"
           "31,104,6,6001,1,6,20004,2,0,3,1,\n"
           "32,104,6,6004,1,6,20004,50,0,2,1,\n"
           "33,104,6,1002,3,6,20004,4,1,2,1,\n"
           "34,104,1,0,100,6,20004,1,0,0,1,\n";
}

/// Six goods for pumpkin coins (20012): 1 bought out (2 of 2), 2 not open, 3 unaffordable,
/// 4 to 6 on sale.
inline std::string SelectRows()
{
    return "id,goods_type,goods_id,goods_count,goods_point,goods_open,goods_open_string,price_type,price_id,"
           "price_count,sell_type,sell_count\n"
           "1,6,6001,1,50,1,,6,20012,10,0,2\n"
           "2,6,6004,1,200,0,shop_soon,6,20012,5,0,1\n"
           "3,8,1001,10,100,1,,6,20012,999,0,3\n"
           "4,2,0,10000,10,1,,6,20012,3,0,10\n"
           "5,6,1002,2,20,1,,6,20012,6,0,5\n"
           "6,1,0,50,1500,1,,6,20012,20,0,3\n";
}

/// Steps at 100, 200, 400 and 800: gold, a wallpaper (16, 4), a heroine avatar (9), diamonds.
inline std::string MileageRows()
{
    return "point,reward_type,reward_id,reward_count\n100,2,0,20000\n200,16,4,1\n400,9,1001,1\n800,1,0,300\n";
}

inline std::string RandomBoxRows(int rows = 10)
{
    std::string text = "id,goods_type,goods_id,goods_count,reward_percent\n";
    for (int i = 1; i <= rows; ++i)
        text += std::to_string(i) + ",2,0," + std::to_string(i * 100) + ",10\n";
    return text;
}

template <class Base> class EventShopTestOf : public event_testing::EventTestOf<Base>
{
protected:
    EventShopTestOf()
    {
        Base::UseTexts({{"KO", "ui_summer_event_shop_limit_change\tLeft {0} {1}\n"
                               "ui_tradecenter_account\t(account)\n"
                               "ui_tradecenter_daily\t(daily)\n"
                               "ui_tradecenter_weekly\t(weekly)\n"
                               "ui_tradecenter_monthly\t(monthly)\n"
                               "ui_count\tOwned {0}\n"
                               "ui_100days_shop_ticket\tTickets {0}\n"
                               "ui_purchase_enable_count\t{0}/{1}\n"
                               "ui_exchange\tTrade\n"
                               "ui_soldout\tSold out\n"
                               "shop_soon\tSoon\n"
                               "ui_reward_check_notice\tIn order, please\n"
                               "ui_event_shop_point\tPoints\n"
                               "ui_random_box_string_1\tToday\n"
                               "ui_random_box_string_2\tHeld\n"
                               "ui_random_box_string_4\tBattle {0}P\n"
                               "ui_random_box_string_5\tDungeon {0}P\n"
                               "ui_random_box_string_6\tArena {0}P\n"
                               "ui_random_box_single\tOnce\n"
                               "ui_random_box_multy\tFive\n"
                               "ui_race_result_lose\tLost\n"
                               "ui_race_result_win\tNext time!\n"
                               "ui_thanksgiving_shop\tMoon Shop\n"
                               "event_name_4\tRoulette\n"
                               "event_name_5\tTrading Post\n"
                               "event_name_6\tPumpkin Market\n"
                               "event_name_8\tPumpkin Shop\n"
                               "event_name_10\t100 Days\n"
                               "event_name_11\tSummer\n"
                               "event_name_12\tAsirian\n"
                               "event_name_13\tMoon Festival\n"
                               "event_name_9\tReindeer Race\n"
                               "item_name_1002\tPotion\n"
                               "item_name_6001\tTicket\n"
                               "item_name_6004\tRare Ticket\n"
                               "currency_name_gold\tGold\n"
                               "currency_name_diamond\tDiamonds\n"
                               "valkyrie_name_1001\tAster\n"
                               "ui_race_guide\tBack a runner and watch the race\n"
                               "ui_help\tHelp\n"
                               "ui_thanksgiving_guide\tGather moon coins and trade them in the shop\n"}});
        this->tables.template Set<Table_Shop_exchange>(ExchangeRows());
        this->tables.template Set<Table_Shop_select>(SelectRows());
        this->tables.template Set<Table_Shop_select_mileage>(MileageRows());
        this->tables.template Set<Table_Random_box>(RandomBoxRows());
        this->tables.template Set<Table_Background_img_info>(
            "index,name,icon_name,reward_effect_name\n4,wallpaper_name_harbour,icon_wallpaper_starlight,fx_reward_wallpaper\n");
        this->tables.template Set<Table_Character>("id,grade,name,image_key,image_id\n1001,5,valkyrie_name_1001,aster,1001\n");
        // The goods and currencies with the pack's icons.
        this->tables.template Set<Table_Item>("id,item_type,item_name,item_explain,item_image_name\n"
                                              "1002,8,item_name_1002,,icon_item_exp_regent_3\n"
                                              "6001,13,item_name_6001,,icon_item_gacha_ticket_custom_1\n"
                                              "6004,13,item_name_6004,,icon_item_gacha_ticket_normal\n"
                                              "20001,17,item_name_20001,,icon_item_event_watermelon\n"
                                              "20004,17,item_name_20004,,icon_item_event_days100_ticket\n"
                                              "20012,17,item_name_20012,,icon_item_event_pumpkin_coin\n");
        this->tables.Load();
        this->player->SetItem(20001, 15);
        this->player->SetItem(20012, 30);
        this->player->SetItem(20004, 10);
        auto& activity = *this->player->ActivityInfo();
        for (const auto& [id, count] : std::vector<std::pair<int32_t, int32_t>>{
                 {2, 3}, {12, 2}, {13, 2}, {23, 3}, {31, 1}, {31, 1}, {31, 1}})
        {
            Network::PurchaseCountInfo record;
            record.data_id = id;
            record.count = count;
            activity.exchange_shop_purchases2.push_back(record);
        }
        activity.event_shop_purchases = {1, 1, 5};
    }

    /// The panel of `name` made from its template as the event window makes it: the player
    /// model first, then the tab record.
    template <class P> P* Make(const char* name, engine::GameObject* parent = nullptr)
    {
        engine::GameObject* root = engine::Templates::Instantiate(std::string("UI/SubUI/EventUI/") + name,
                                                                  parent != nullptr ? parent : this->canvasObject);
        EXPECT_NE(root, nullptr) << name;
        if (root == nullptr)
            return nullptr;
        auto* panel = root->template GetComponentInChildren<P>(true);
        this->Send(MessageID::Event_InfoUpdate_UserData, this->player, 1);
        panel->SetUserDataPanel(this->player);
        this->RunFrames(2, 0.02);
        return panel;
    }

    /// The model's change broadcast, as the user state posts it after a reply.
    void Broadcast() { this->Send(MessageID::Event_InfoUpdate_UserData, this->player, 2); }
};

using EventShopTest = EventShopTestOf<ui_testing::UIFrameworkTest>;

} // namespace event_shop_testing
