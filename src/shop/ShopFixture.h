/*
 * Builds a repeatable shop scene for tests: the fixture's constructor puts texts, four small
 * tables, a frozen clock and a message recorder in place, and its destructor resets the wall
 * clocks and the purchase switch. A test then calls Player for balances and purchase counts, Open
 * to instantiate a screen and hand it that player, and Send or Reply to drive it. Count, Requests
 * and LastPacket all read the recorder's messages. Player has to run before Open when the default
 * balances do not fit.
 */
#pragma once
// Test support for the shop: a few goods rows of every kind, a booster, the shop's templates
// and a player with diamonds, paid diamonds and purchase counts.

#include <memory>
#include <string>
#include <vector>

#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "model/testing/ModelTables.h"
#include "model/testing/PlayerBuilder.h"
#include "net/Packet_Base.h"
#include "net/UserActivityInfo.h"
#include "shop/ShopTemplates.h"
#include "tables/Table_Content_resources.h"
#include "tables/Table_Item.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace shop_testing
{

/// Goods: 1 a daily-limited diamond goods, 2 an account-limited double-bonus goods, 3 free
/// diamonds (twice a day), 4 paid-diamond goods, 5 real money with goods 3 and 5 empty, 6 a
/// goods that needs heroine 1006, 7 a real-money booster, 8 an instant real-money goods, 9 a
/// row of place 3, 10 a hidden row of place 4, 11 a row of place 4 in a period, 12 a comet
/// row. Booster 1: three daily goods.
inline const char* ShopRows()
{
    // Cells belong to columns by position, so empty goods still need their commas. In place 2 the
    // order_num values 60, 50, 40, 30, 20 and 10 belong to goods 3, 1, 2, 4, 5 and 6, which is the
    // sequence shop_goods::Ordered gives while none of them is sold out.
    return "id,money_type,price,currency,amount,recommend,place_type,order_num,sell_type,sell_count,double_event,"
           "product_id,name,expain,image_file,goods1_type,goods1_id,goods1_count,goods2_type,goods2_id,goods2_count,"
           "goods3_type,goods3_id,goods3_count,goods4_type,goods4_id,goods4_count,goods5_type,goods5_id,goods5_count,"
           "goods6_type,goods6_id,goods6_count,goods7_type,goods7_id,goods7_count,goods8_type,goods8_id,goods8_count,"
           "instant_get,need_tavrin_id,impossible_string,open_tim,close_time,display_bool\n"
           "1,1,100,,,1,2,50,1,1,0,,n1,e1,icon_shop_gold,2,0,1000,,,,,,,,,,,,,,,,,,,,,,0,0,,,,0\n"
           "2,1,50,,,0,2,40,0,1,1,,n2,e2,icon_shop_gold,6,1002,3,,,,,,,,,,,,,,,,,,,,,,0,0,,,,0\n"
           "3,1,0,,,0,2,60,1,2,0,,n3,e3,icon_shop_free,1,0,20,,,,,,,,,,,,,,,,,,,,,,0,0,,,,0\n"
           "4,101,30,,,0,2,30,2,3,0,,n4,e4,icon_shop_gold,2,0,5000,,,,,,,,,,,,,,,,,,,,,,0,0,,,,0\n"
           "5,0,0,USD,4.99,0,2,20,1,2,1,dev.pack,n5,e5,icon_shop_pack,1,0,100,2,0,500,0,0,0,6,1002,2,0,0,0,"
           "3,0,10,6,1003,1,2,0,1000,0,0,,,,0\n"
           "6,1,200,,,0,2,10,0,1,0,,n6,e6,icon_shop_hero,2,0,300,,,,,,,,,,,,,,,,,,,,,,0,1006,need,,,0\n"
           "7,0,0,USD,3.99,0,7,50,0,0,0,dev.booster,n7,repeat_expl_1,icon_shop_pack,4,1,1,1,0,300,0,0,0,2,0,50,"
           ",,,,,,,,,,,,0,0,,,,0\n"
           "8,0,0,USD,1.99,0,1,70,3,1,0,dev.instant,n8,e8,icon_shop_free,1,0,150,,,,,,,,,,,,,,,,,,,,,,1,0,,"
           "2026-01-01T00:00:00,2026-12-31T00:00:00,0\n"
           "9,1,10,,,0,3,10,0,0,0,,n9,e9,icon_shop_gold,2,0,10,,,,,,,,,,,,,,,,,,,,,,0,0,,,,0\n"
           "10,1,10,,,0,4,10,0,0,0,,n10,e10,icon_shop_gold,2,0,10,,,,,,,,,,,,,,,,,,,,,,0,0,,,,1\n"
           "11,1,10,,,0,4,20,0,0,0,,n11,e11,icon_shop_gold,2,0,10,,,,,,,,,,,,,,,,,,,,,,0,0,,"
           "2026-03-01T00:00:00,2026-03-31T00:00:00,0\n"
           "12,1,10,,,0,5,10,1,1,0,,n12,e12,icon_shop_gold,2,0,10,,,,,,,,,,,,,,,,,,,,,,0,0,,,,0\n";
}

/// The wall clock as written: year, month, day, hour, minute.
inline GameDefine::DateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0)
{
    using namespace std::chrono;
    // The parts are not checked: sys_days carries a day past the month's end over, so At(2026, 2,
    // 30) is 2 March, and hours above 23 run into the next day.
    return sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s);
}

/// Puts the server clock at `when`, the device clock standing still.
inline void ServerTime(GameDefine::DateTime when)
{
    // 18250 days after the epoch is 2019-12-20 00:00 UTC, years away from the server dates used
    // here, so mixing up the two clocks shows in a result.
    const auto device = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50);
    // The lambda holds its own copy of `device`, because the clock is still called after this
    // function has returned.
    engine::Time::SetUtcClock([device] { return device; });
    engine::Time::SetLocalOffset(std::chrono::seconds(0));
    GameDefine& define = GameDefine::Instance();
    define.ServerDateTime_LastSync = when;
    // Taken after the clock and the offset are fixed, so that the sync stamp lies on the frozen
    // device clock and not on the real one.
    define.ServerSettingUpdateTime = engine::Time::LocalNow();
}

// The base is a parameter so that the same shop scene can sit on another UI fixture. It has to
// offer UseTexts, Record, RunFrames, `canvasObject` and `user`, and a virtual destructor.
template <class Base> class ShopTestOf : public Base
{
protected:
    ShopTestOf()
    {
        // One key and its text per line, split by a tab. The placeholders have to fit the
        // arguments shop_goods passes: goods 4 bought once reads "week 1/3", and 3661 seconds read
        // "01:01:01".
        Base::UseTexts({{"KO", "ui_free\tFREE\nui_day_purchaseable_count\tday {0}/{1}\n"
                               "ui_account_purchaseable_count\tall {0}/{1}\nui_week_purchaseable_count\tweek {0}/{1}\n"
                               "ui_month_purchaseable_count\tmonth {0}/{1}\nui_shop_desc_02\tsale \n"
                               "ui_shop_desc_03\t{0}d {1}h\nui_shop_desc_04\t{0:02}:{1:02}:{2:02}\n"
                               "repeat_script_1\tdaily\nn5\tPack\nn7\tBooster\nui_shop_serviceoff_msg\toff\n"
                               "n1\tGold Chest\nn2\tPotion Crate\nn3\tFree Diamonds\nn4\tGold Vault\n"
                               "n6\tHeroine Kit\nneed\tRecruit Esme first.\nui_shop_title\tShop\nui_shop_tab_goods\tGoods\n"
                               "ui_shop_tab_every\tDaily\nui_shop_tab_weekly\tWeekly\nui_shop_tab_monthly\tMonthly\n"
                               "ui_shop_tab_comet\tPaid Diamonds\nui_shop_tab_limited\tLimited\nui_shop_tab_lobby\tKeeper\n"
                               "ui_shop_tab_random\tTrade\nui_shop_tab_token\tTokens\nui_shop_tab_booster\tBoosters\n"
                               "ui_shop_tab_vault\tVault\nui_shop_buy\tBuy\nui_cancel\tCancel\nui_shop_get\tCollect\n"
                               "ui_shop_detail\tDetails\nui_shop_go_vault\tTo the vault\nui_ok\tOK\n"
                               "ui_shop_result_title\tPurchase complete\nui_shop_vault_empty\tEmpty\n"
                               "item_name_1002\tLarge Potion\ncurrency_name_diamond\tDiamonds\ncurrency_name_gold\tGold\n"
                               "currency_name_heart\tHearts\ncurrency_name_cash_diamond\tPaid Diamonds\n"}});
        tables.Set<Table_Shop>(ShopRows());
        // The period of 30 is above 0, so BoosterPeriodText takes its named-period branch for this
        // row.
        tables.Set<Table_Repeat_goods>(
            "id,period,repeat_script,repeat_reward_icon,repeat_goods_type,repeat_goods_id,repeat_goods_count,"
            "repeat_goods_type1,repeat_goods_id1,repeat_goods_count1,repeat_goods_type2,repeat_goods_id2,"
            "repeat_goods_count2,name,expain,image_file\n"
            "1,30,repeat_script_1,icon_repeat_1,1,0,100,3,0,30,6,1002,0,n7,repeat_expl_1,icon_shop_pack\n");
        // The keys are the type numbers used in the goods rows; 101 is the money type of goods 4.
        tables.Set<Table_Content_resources>(
            "key,file_type,name,icon_file_name\n1,1,currency_name_diamond,icon_currency_diamond\n"
            "2,1,currency_name_gold,icon_currency_gold\n3,1,currency_name_heart,icon_currency_heart\n"
            "101,1,currency_name_cash_diamond,icon_currency_cash_diamond\n");
        // The two item ids that the type 6 goods of the rows above refer to.
        tables.Set<Table_Item>("id,item_name,item_image_name\n1002,item_name_1002,icon_item_exp_regent_3\n"
                               "1003,item_name_1003,icon_item_exp_regent_3\n");
        tables.Load();
        RegisterCommonWidgetTemplates();
        RegisterShopTemplates();
        // GameDefine is one shared instance, so a value set by an earlier test would still be
        // there; the switch is set here and again in the destructor.
        GameDefine::Instance().ServerSetting.disable_iap = false;
        // A Tuesday noon inside the period of goods 8, with 36 hours left until its close, and
        // long after the March period of goods 11. Tests of other moments call ServerTime again.
        ServerTime(At(2026, 12, 29, 12));
        // Request_Net_Packet has to stay in this list, since Requests and LastPacket look for it
        // among the recorded messages.
        recorder = Base::Record({MessageID::Request_Net_Packet, MessageID::Event_Shop_Click_Tap,
                                 MessageID::Event_Shop_LimitCheck, MessageID::Call_ContentNotice_Update,
                                 MessageID::Call_Audio_Stop_Voice_LastOne, MessageID::Call_UI_Push_Popup,
                                 MessageID::Call_UI_Push, MessageID::Call_UI_MessageAfterPush, MessageID::Call_UI_Pop,
                                 MessageID::Call_Popup_ShowDialog_Reward, MessageID::Call_Popup_ShowDialog_LackPDiamond,
                                 MessageID::Request_Shop_Commodity, MessageID::Response_Shop_Commodity,
                                 MessageID::Call_Event_Locker_Rewards, MessageID::Event_Shop_Result,
                                 MessageID::Call_Navigation_Goto, MessageID::Call_Net_PurchaseInfoUpdate,
                                 MessageID::Call_Popup_ShowToast});
        builder.Level(20);
    }
    ~ShopTestOf() override
    {
        GameDefine::Instance().ServerSetting.disable_iap = false;
        // The frozen clock is process-wide and would otherwise reach into the next test.
        engine::Time::ResetWallClocks();
    }

    /// The player, with `cash` diamonds, `pcash` paid diamonds and the purchase counts.
    std::shared_ptr<Data_User> Player(int32_t cash = 1000, int32_t pcash = 100,
                                      std::vector<std::pair<int32_t, int32_t>> counts = {})
    {
        player = builder.Build();
        player->SetDiamond(cash);
        player->SetPDiamond(pcash);
        // The activity info is set even without counts, so DoubleBonus searches an empty purchase
        // list here and does not take its branch for a player without activity info.
        auto activity = std::make_shared<Network::UserActivityInfo>();
        for (const auto& [id, count] : counts)
        {
            // Each pair becomes its own entry and equal ids are not merged. {{3, 2}} records id 3
            // with count 2, the daily limit of goods 3.
            Network::PurchaseCountInfo info;
            info.data_id = id;
            info.count = count;
            activity->shop_purchases2.push_back(info);
        }
        player->SetActivityInfo(activity);
        // `this->` is needed because `user` comes from the template parameter's class, where plain
        // name lookup does not search.
        this->user->User = player;
        return player;
    }
    /// Instantiates `name` and hands it the player model.
    engine::GameObject* Open(const std::string& name)
    {
        // A player made earlier is kept; otherwise the defaults apply, 1000 diamonds and 100 paid
        // ones.
        if (!player)
            Player();
        engine::GameObject* window = engine::Templates::Instantiate(name, Parent());
        // Sent after the instantiation, so that the new screen is already there to receive the
        // model.
        recorder->SendMessageImmediate(MessageID::Event_Info_UserData, engine::Payload(player));
        this->RunFrames(2);
        return window;
    }
    /// Where the screens are opened.
    virtual engine::GameObject* Parent() { return this->canvasObject; }
    // Two frames run before returning, so a test can check the effects right after the call.
    void Send(MessageID id, engine::Payload data = {})
    {
        recorder->SendMessage(id, std::move(data));
        this->RunFrames(2);
    }
    int Count(MessageID id) const
    {
        int n = 0;
        for (const auto& m : recorder->Messages())
            n += m.id == id ? 1 : 0;
        return n;
    }
    // The web paths in the order of recording. A request whose payload does not read as a
    // Packet_Base is left out.
    std::vector<std::string> Requests() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Request_Net_Packet)
                if (auto packet = m.data.template As<Network::Packet_Base>())
                    out.push_back(packet->WebPath);
        return out;
    }
    // Null when no request was recorded. Unlike in Requests, a last request with another payload
    // also gives null and does not fall back to the one before.
    std::shared_ptr<Network::Packet_Base> LastPacket() const
    {
        std::shared_ptr<Network::Packet_Base> last;
        for (const auto& m : recorder->Messages())
            if (m.id == MessageID::Request_Net_Packet)
                last = m.data.template As<Network::Packet_Base>();
        return last;
    }
    template <class P> void Reply(std::shared_ptr<P> packet, const std::string& json)
    {
        // The text has to be in the packet before Send, which already runs the frames in which the
        // answer is handled.
        packet->SetResponseJsonText(json);
        // The cast makes the payload hold a Packet_Base pointer, the type LastPacket asks for too,
        // whatever P is. P has to derive from it.
        Send(MessageID::Response_Net_Packet, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
    }
    // Accepts a null root, so calls can be nested without a check between them.
    static engine::GameObject* Find(engine::GameObject* root, const std::string& name)
    {
        if (root == nullptr)
            return nullptr;
        if (root->Name() == name)
            return root;
        // Depth first: with equal names, a parent wins over its children, and an earlier sibling's
        // whole subtree over a later sibling.
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (engine::GameObject* found = Find(root->GetChild(i), name))
                return found;
        return nullptr;
    }

    model_testing::FixtureTables tables;
    model_testing::PlayerBuilder builder;
    // Null until Player or the first Open.
    std::shared_ptr<Data_User> player;
    // Set by the constructor and not deleted here.
    BusRecorder* recorder = nullptr;
};

using ShopTest = ShopTestOf<ui_testing::UIFrameworkTest>;

} // namespace shop_testing
