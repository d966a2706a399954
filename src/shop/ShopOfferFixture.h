#pragma once
// Test support for the keeper's lists, the avatar sale and the first-purchase offer: their rows
// over the shop fixture's, shared by the behaviour tests and the screenshots.

#include <string>

#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "shop/ShopFixture.h"
#include "tables/Table_Character.h"
#include "tables/Table_Decomposition.h"
#include "tables/Table_First_purchase.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"

namespace shop_offer_testing
{

/// The keeper's texts.
inline const char* KeeperTexts()
{
    return "shop_goods_repeat_28days\t28 days\nshop_goods_repeat_days\t{0} days\nui_shop_notice_1\tIn the vault\nui_shop_desc_03\t{0}d {1}h\n"
           "ui_shop_desc_04\t{0:02}:{1:02}:{2:02}\nn30\tStarter Booster\nn31\tWelcome Gift\nn32\tCoin Bag\n"
           "n33\tGrowth Booster\ne31\tA gift for newcomers\ne32\tA bag of coins\ne1\tGold for every day\n"
           "ui_shop_shortcut\tGo\nn7\tDaily Booster\nui_shop_title\tShop\nui_shop_tab_limited\tLimited\n"
           "ui_shop_tab_lobby\tKeeper\nui_shop_tab_random\tTrade\nui_shop_tab_token\tTokens\n"
           "ui_shop_tab_goods\tGoods\nui_shop_tab_booster\tBoosters\nui_shop_tab_vault\tVault\nn1\tGold Chest\n"
           "ui_merchant_line1\tWelcome!\nui_merchant_line2\tWelcome!\n"
           "ui_merchant_line3\tWelcome!\n";
}

/// Boosters 7 (subscription 1, 28 days), 30 (subscription 2, 7 days) and 33 (28 days); recommended goods 1 (place 2), 31
/// (place 1, no limit: sold out in the strip), 32 (place 5) and 33 (place 7).
inline void KeeperTables(model_testing::FixtureTables& tables)
{
    const std::string rest = ",,,,,,,,,,,,,,,,,,,,,0,0,,,,0\n";
    tables.Set<Table_Shop>(std::string(shop_testing::ShopRows()) +
                           "30,0,0,USD,9.99,0,7,40,0,0,0,dev.booster2,n30,repeat_expl_2,icon_shop_pack,4,2,1" + rest +
                           "31,1,10,,,1,1,90,0,0,0,,n31,e31,icon_shop_gold,2,0,10" + rest +
                           "32,1,10,,,1,5,80,0,3,0,,n32,e32,icon_shop_gold,2,0,10" + rest +
                           "33,0,0,USD,1.99,1,7,70,0,1,0,dev.booster3,n33,repeat_expl_3,icon_shop_pack,4,3,1" + rest);
    tables.Set<Table_Repeat_goods>(
        "id,period,repeat_script,repeat_reward_icon,repeat_goods_type,repeat_goods_id,repeat_goods_count,"
        "repeat_goods_type1,repeat_goods_id1,repeat_goods_count1,repeat_goods_type2,repeat_goods_id2,"
        "repeat_goods_count2,name,expain,image_file\n"
        "1,28,repeat_script_1,icon_repeat_1,1,0,100,3,0,30,2,0,1000,n7,repeat_expl_1,icon_shop_pack\n"
        "2,7,repeat_script_1,icon_repeat_1,2,0,100,1,0,30,2,0,1,n30,repeat_expl_2,icon_shop_pack\n"
        "3,28,repeat_script_1,icon_repeat_1,1,0,50,2,0,500,3,0,10,n33,repeat_expl_3,icon_shop_pack\n");
}

/// Heroines 1 (N, 2 avatars), 2 (R, 3), 3 (SR, 2), 4 (SSR, 2), 5 (UR, 1), 6 (SR, none). An
/// avatar sells for 1, 2, 5, 20 and 50 tokens by grade; the grade rows are not in grade order,
/// so a lookup by position gets them wrong.
inline void SaleTables(model_testing::FixtureTables& tables, model_testing::PlayerBuilder& builder)
{
    tables.Set<Table_Character>("id,affiliation,grade,image_key,image_id,name\n1,1,1,aster,1001,n\n2,2,2,brielle,1002,n\n"
                                "3,3,3,corra,1003,n\n4,1,4,delphine,1004,n\n5,2,5,esme,1005,n\n6,3,3,fenna,1006,n\n");
    tables.Set<Table_Decomposition>("character_grade,exchange_result\n1,1\n2,2\n4,20\n3,5\n5,50\n");
    for (auto [id, avatars] : {std::pair{1, 2}, {2, 3}, {3, 2}, {4, 2}, {5, 1}, {6, 0}})
        builder.Hero({.id = id, .avatars = avatars});
}

inline const char* SaleTexts()
{
    return "ui_shop_trade_token_info\tChoose the avatars to sell.\nui_shop_trade_token_title\tSell Avatars\n"
           "ui_shop_trade_token_value\tTokens received\nui_shop_trade_check_r\tR\nui_shop_trade_check_sr\tSR\n"
           "ui_shop_trade_check_ssr\tSSR\nui_shop_trade_all_add\tAdd all\nui_shop_trade_all_release\tClear\n"
           "ui_shop_trade_sell\tSell\n";
}

/// Goods 20, the offer of stage 1011: real money, contents 1, 2 and 5 filled.
inline void OfferTables(model_testing::FixtureTables& tables)
{
    tables.Set<Table_Shop>(std::string(shop_testing::ShopRows()) +
                           "20,0,0,USD,0.99,0,1,10,0,1,0,offer.first,n20,e20,icon_shop_pack,1,0,300,2,0,5000,"
                           "0,0,0,0,0,0,6,1002,3,0,0,0,0,0,0,0,0,0,0,0,,,,1\n");
    tables.Set<Table_First_purchase>("index,shop_goods_id,condition_stage_id\n1,20,1011\n");
}

inline const char* OfferTexts()
{
    return "special_gift_box_string3\t50% OFF\nspecial_gift_box_string4\tEnds in\n"
           "special_gift_box_dialog\tJust for you!\nspecial_gift_box_title\tFirst Purchase Special\n";
}

} // namespace shop_offer_testing
