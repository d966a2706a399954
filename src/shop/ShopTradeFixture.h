/*
 * Sets up a small shop economy in which prices, stock limits and balances are chosen to fit
 * together. The constructor of the fixture puts in texts and table rows, loads them and starts a
 * recorder; a test then builds its player with Trader and, where needed, a guild with Guild. Rows
 * refer to each other by id across the tables, so changing an id or a price in one place usually
 * means changing the balances or the other rows too. The destructor clears the state that outlives
 * a single test.
 */
#pragma once
// Test support for the exchange screens: exchange, item-exchange, select and guild rows, the
// token items, a wallpaper, and a player with tokens, coins and purchase counts.

#include <memory>
#include <string>
#include <vector>

#include "core/SaveManager.h"
#include "model/Data_Guild.h"
#include "model/Data_GuildUser.h"
#include "model/UIStateInfoManager.h"
#include "shop/ShopFixture.h"
#include "shop/UIShop_TradePopup.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Guild_exp.h"
#include "tables/Table_Item_exchange.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_exchange.h"
#include "tables/Table_Shop_select.h"

namespace shop_testing
{

/// Exchange rows: 1 and 2 arena (page 1, 2 sold out by 5 of 5), 3, 4 and 5 guild levels 1, 3
/// and 5 (page 2), 6 to 9 tokens N (page 3: 7 unlimited, 8 of limit 5 with 3 bought, 9 sold
/// out), 10 3v3 (page 9), 11 the ThanksGiving coin (page 102), 12 a wallpaper, 13 a price of 0.
inline const char* ExchangeRows()
{
    // The order numbers on page 3 deliberately disagree with the ids: ascending order_num gives
    // 13, 12, 8, 6, 9, 7. A sell_count of 0 means no limit. The bought counts are not part of the
    // rows; a test passes them to Trader, for example {{2, 5}, {8, 3}, {9, 1}} to sell out rows 2
    // and 9 and leave two of row 8.
    return "id,page_type,order_num,guild_level,goods_type,goods_id,goods_count,price_type,price_id,price_count,"
           "sell_type,sell_count,goods_event\n"
           "1,1,1,0,2,0,500,13,0,10,0,0,1\n"
           "2,1,2,0,6,1002,1,13,0,10,2,5,0\n"
           "3,2,1,1,2,0,100,12,0,10,0,0,0\n"
           "4,2,1,3,6,1002,2,12,0,20,0,0,0\n"
           "5,2,1,5,6,6001,1,12,0,30,0,0,0\n"
           "6,3,5,0,6,1002,1,6,5001,5,1,10,0\n"
           "7,3,9,0,2,0,1000,6,5001,10,0,0,0\n"
           "8,3,3,0,6,6001,1,6,5001,5,0,5,0\n"
           "9,3,8,0,6,1003,1,6,5001,5,0,1,0\n"
           "10,9,1,0,2,0,300,15,0,10,0,0,0\n"
           "11,102,1,0,2,0,100,6,20002,10,0,0,0\n"
           "12,3,1,0,16,5,1,6,5003,10,0,1,0\n"
           "13,3,0,0,2,0,10,6,5001,0,0,0,0\n";
}

// The base is a parameter so that the same shop data can sit on different test bases. Since that
// base is dependent, inherited members need `this->`, and calls such as Set need the `template`
// keyword, or the code does not parse as intended.
template <class Base> class TradeTestOf : public ShopTestOf<Base>
{
protected:
    TradeTestOf()
    {
        // One string of key, tab, text and newline per entry. The texts are short and mostly
        // distinct, so a test can tell from the shown words which key was used and what went into
        // {0} and {1}.
        this->UseTexts({{"KO", "ui_purchaseable\tbought {0}/{1}\nui_random_shop_duration\t{0}m {1}s\n"
                               "ui_randomshop_end\tlineup over\nui_popup_lackmaterial\tneed {0}\n"
                               "ui_popup_lackgold\tneed gold\nui_alarm_kick_guild\tkicked\nui_pvp_shop\tArena Shop\n"
                               "ui_guild_shop\tGuild Shop\nevent_roulette_2020chuseok_shoptitle\tMoon Shop\n"
                               "ui_account_purchaseable_count\tall {0}/{1}\nui_day_purchaseable_count\tday {0}/{1}\n"
                               "ui_week_purchaseable_count\tweek {0}/{1}\nui_month_purchaseable_count\tmonth {0}/{1}\n"
                               "item_name_1002\tPotion\nitem_name_5001\tToken N\nitem_name_5002\tToken R\n"
                               "item_name_5003\tToken SR\nitem_name_5004\tToken SSR\nitem_name_6001\tTicket\n"
                               "item_name_20002\tMoon Coin\ncurrency_name_gold\tGold\ncurrency_name_guild\tGuild Coin\n"
                               "currency_name_arena\tArena Coin\ncurrency_name_arena3\t3v3 Coin\n"
                               "ui_shop_trade_tab_token\tTokens\nui_shop_trade_tab_arena\tArena\n"
                               "ui_shop_trade_tab_guild\tGuild\nui_shop_trade_tab_random\tBazaar\n"
                               "ui_shop_trade_tab_trade\tTrade\nui_shop_title\tShop\nui_shop_tab_limited\tLimited\n"
                               "ui_shop_tab_lobby\tKeeper\nui_shop_tab_random\tTrade\nui_shop_tab_token\tTokens\n"
                               "ui_shop_tab_goods\tGoods\nui_shop_tab_booster\tBoosters\nui_shop_tab_vault\tVault\n"}});
        this->tables.template Set<Table_Shop_exchange>(ExchangeRows());
        // Rows 1 and 3 share order number 5, and the free row 4 comes first by order number. With
        // Trader's items, row 1 can be paid ten times, row 2 three times, and row 3 once with one
        // potion left over.
        this->tables.template Set<Table_Item_exchange>(
            "index,order_num,price_id,price_count,goods_id,goods_count\n"
            "1,5,5001,10,5002,1\n2,7,5002,10,5003,1\n3,5,1002,2,6001,1\n4,1,5001,0,5002,1\n");
        // Trader's 25 moon coins pay for row 1 up to its limit of two, 20 coins, and then for row
        // 2 once.
        this->tables.template Set<Table_Shop_select>(
            "id,goods_type,goods_id,goods_count,price_type,price_id,price_count,sell_type,sell_count\n"
            "1,6,6001,1,6,20002,10,0,2\n2,2,0,100,6,20002,5,0,0\n");
        // No row for item 5005: its token tile shows no name.
        this->tables.template Set<Table_Item>(
            "id,item_name,item_image_name\n1002,item_name_1002,icon_item_exp_regent_3\n"
            "1003,item_name_1003,icon_item_exp_regent_3\n5001,item_name_5001,icon_item_common_token\n"
            "5002,item_name_5002,icon_item_common_token_r\n5003,item_name_5003,icon_item_common_token_sr\n"
            "5004,item_name_5004,icon_item_common_token_ssr\n6001,item_name_6001,icon_item_gacha_ticket_custom_1\n"
            "20002,item_name_20002,icon_item_event_moon_coin\n");
        // The keys are the type numbers used in the exchange rows: 2 as goods_type, and 12, 13 and
        // 15 as price_type. Rows of type 6 name an entry of Table_Item instead.
        this->tables.template Set<Table_Content_resources>(
            "key,file_type,name,icon_file_name\n2,1,currency_name_gold,icon_currency_gold\n"
            "12,1,currency_name_guild,icon_currency_guild_coin\n13,1,currency_name_arena,icon_currency_pvp_coin\n"
            "15,1,currency_name_arena3,icon_currency_arena3_coin\n");
        // Exchange row 12 sells wallpaper 5. Wallpaper 6 differs from it only in its index and its
        // reward effect name.
        this->tables.template Set<Table_Background_img_info>(
            "index,name,explain,thumbnail,resource,reward_effect_name,icon_name\n"
            "5,wp,wpx,thumb,wallpaper_dusk,fx_reward_wallpaper,icon_wp\n6,wp,wpx,thumb,wallpaper_dusk,fx_missing,icon_wp\n");
        // guild_total_exp is the running sum of the level maxima: 1000, then 1000 + 2000 = 3000,
        // up to 15000. The Start array in Guild repeats these sums shifted by one level, so the
        // two must change together.
        this->tables.template Set<Table_Guild_exp>(
            "level,account_exp_maximum,guild_total_exp\n1,1000,1000\n2,2000,3000\n3,3000,6000\n4,4000,10000\n"
            "5,5000,15000\n");
        this->tables.Load();
        // The same id as the default member in Guild, which makes the player a member of a guild
        // built without a member list.
        SaveManager::SetString(SaveManager::Key::UserID, "me");
        trade = this->Record({MessageID::Call_Popup_ShowDialog_LackGold, MessageID::Event_Shop_Enter_TradePopup,
                              MessageID::Call_Audio_PlayFX});
    }
    // The state manager is a singleton and the saved keys are kept outside the fixture, so
    // anything left here would reach the next test. The random shop's date is removed too,
    // although the constructor does not set it.
    ~TradeTestOf() override
    {
        UIStateInfoManager::Instance().Clear();
        SaveManager::DeleteKey(SaveManager::Key::UserID);
        SaveManager::DeleteKey(SaveManager::Key::RandomShopNextOpenDate);
    }

    /// The player with tokens, coins, gold and purchase counts of exchange rows.
    std::shared_ptr<Data_User> Trader(int32_t gold = 10000, std::vector<std::pair<int32_t, int32_t>> exchanged = {},
                                      std::vector<int32_t> selected = {})
    {
        // The builder has to be filled before Player() is called; the three coin balances below
        // are set on the finished user instead. No item 5004 is given.
        this->builder.Item(5001, 100).Item(5002, 30).Item(5003, 40).Item(1002, 3).Item(20002, 25).Gold(gold);
        auto user = this->Player();
        user->SetGuildCoin(200);
        user->SetPvPCoin(40);
        user->SetPvP3vs3Coin(70);
        auto activity = std::make_shared<Network::UserActivityInfo>();
        // Each pair is an exchange row id and the number already bought: {8, 3} puts row 8 at 3 of
        // 5.
        for (const auto& [id, count] : exchanged)
        {
            Network::PurchaseCountInfo info;
            info.data_id = id;
            info.count = count;
            activity->exchange_shop_purchases2.push_back(info);
        }
        activity->event_shop_purchases = std::move(selected);
        user->SetActivityInfo(activity);
        return user;
    }

    /// A guild of `level` whose members are `members`.
    static std::shared_ptr<Data_Guild> Guild(int32_t level, std::vector<std::string> members = {"me"})
    {
        // Indexed by level, so `level` must lie between 0 and 5; nothing checks it. Level 3 starts
        // at 3000, the total that completes level 2 in Table_Guild_exp. Entry 0 only shifts the
        // index.
        static constexpr int32_t Start[] = {0, 0, 1000, 3000, 6000, 10000};
        auto guild = std::make_shared<Data_Guild>();
        guild->TotalExp = Start[level];
        // `members` is this function's own copy, so the ids can be moved out of it. An empty list
        // gives a guild the player does not belong to.
        for (auto& id : members)
        {
            auto member = std::make_shared<Data_GuildUser>();
            member->UserID = std::move(id);
            guild->Members.push_back(member);
        }
        return guild;
    }

    // The caller names the row type, as in RowOf<Table_Shop_exchange's row>(8), and gets a
    // read-only row from the shared table manager. The ids are those in the tables above.
    template <class Row> static std::shared_ptr<const Row> RowOf(int32_t id)
    {
        return Table_Manager::Instance().GetData<Row>(id);
    }

    // Set at the end of the constructor, after the tables are loaded, and not deleted by this
    // class. It records the lack-of-gold dialog, the opening of the exchange popup and the sound
    // effects.
    BusRecorder* trade = nullptr;
};

using TradeTest = TradeTestOf<ui_testing::UIFrameworkTest>;

} // namespace shop_testing
