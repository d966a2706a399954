// The lobby's banner strip, game event list, exchange popup, promotion list and first-purchase
// button.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <filesystem>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "core/LogManager.h"
#include "core/Name_AssetBundle.h"
#include "game/WebImageController.h"
#include "game/testing/GameTestSupport.h"
#include "game/testing/LoopbackHttpServer.h"
#include "core/Msg_Navigation.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_WebImage.h"
#include "core/SaveManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyExtrasTemplates.h"
#include "lobby/UILobbyPromotion_List.h"
#include "lobby/UILobbyPromotion_List_Item.h"
#include "lobby/UILobby_Banner.h"
#include "lobby/UILobby_BannerImage.h"
#include "lobby/UILobby_FirstPurchase.h"
#include "lobby/UILobby_GameEvent_List.h"
#include "lobby/UILobby_GameEvent_List_Item.h"
#include "lobby/UILobby_TradePopup.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "model/EventController.h"
#include "model/testing/ModelTables.h"
#include "net/Packet_Notices.h"
#include "net/Packet_ShopExchange.h"
#include "net/UserActivityInfo.h"
#include "net/UserAttendanceInfo.h"
#include "net/UserInfo.h"
#include "platform/SecureStorage.h"
#include "resources/AssetBundleManager.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Shop_exchange.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;
using PopupType = UILobby_TradePopup::PopupType;

// Shared ground of the tests here: a signed-in player, a clock that stands still and a recorder on
// the message bus. A test fills `tables`, builds a screen, feeds it by messages as the running
// client would, and reads the result from the widgets or from the recorder.
class LobbyExtrasTest : public ui_testing::UIFrameworkTest
{
protected:
    LobbyExtrasTest()
    {
        // The store must be replaced before the SetString below, so that the user id goes into
        // memory and not into the machine's own store.
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        engine::Time::SetLocalOffset(0s);
        // The clock reads `now` on each call, so a test moves the time by changing `now`. Running
        // frames alone leaves it where it is.
        engine::Time::SetUtcClock([this] { return now; });
        // The short texts keep their placeholders visible in the expectations:
        // `ui_day_purchaseable_count` filled with 0 and 5 reads "day 0/5".
        UseTexts({{"KO", "ui_event_desc_pvp\tplus {0}\nui_event_name_pvp\tarena\n"
                         "ui_time_day\t{0} d\nui_left_time\tleft\nui_daily_payments\tdaily\n"
                         "ui_day_purchaseable_count\tday {0}/{1}\nui_week_purchaseable_count\tweek {0}/{1}\n"
                         "ui_popup_lackdia\tno dia\nui_popup_lackpdia\tno pdia\n"}});
        RegisterLobbyExtrasTemplates();
        player = std::make_shared<Data_User>();
        player->SetLoginData(Network::UserInfo{});
        user->User = player;
        // The ids the tests count or read back. An id that a new test counts has to be added here,
        // or an expected count of zero would prove nothing.
        recorder = Record({M::Call_Navigation_Goto, M::Request_Web_Image, M::Request_Net_Packet, M::Call_Popup_ShowToast,
                           M::Call_UI_Pop, M::Call_UI_Push_Popup, M::Call_Popup_ShowDialog_Reward,
                           M::Request_GameEvent_List});
    }

    // Loads the tables first, so rows set before this call are the ones the screen sees. The frame
    // between building and sending lets the screen start up, and the user data then reaches it as
    // it would after a login.
    engine::GameObject* Open(const std::string& name)
    {
        tables.Load();
        engine::GameObject* screen = engine::Templates::Instantiate(name, canvasObject);
        RunFrames(1);
        MessageManager::SendMessage(M::Event_Info_UserData, player);
        RunFrames(2);
        return screen;
    }

    // Runs frames after sending so that the receivers have reacted, and their own messages are
    // recorded, before the caller's next expectation.
    void Post(MessageID id, engine::Payload data = {}, int frames = 2)
    {
        MessageManager::SendMessage(id, std::move(data));
        RunFrames(frames);
    }

    // Searches the recorded requests from the newest back and skips packets of other types, so a
    // later request of another kind does not hide the one asked for. Returns null when there is
    // none, which callers must check.
    template <class P> std::shared_ptr<P> LastPacket() const
    {
        for (auto it = recorder->Messages().rbegin(); it != recorder->Messages().rend(); ++it)
            if (it->id == M::Request_Net_Packet)
                if (auto packet = std::dynamic_pointer_cast<P>(it->data.template As<Network::Packet_Base>()))
                    return packet;
        return nullptr;
    }

    // Noon UTC on 1 June 2026. The event periods and the first-purchase times below are chosen
    // around this instant and must move with it.
    std::chrono::system_clock::time_point now =
        std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);
    model_testing::FixtureTables tables;
    // Also the payload of the user data messages. Tests change it through its setters; a screen
    // that caches values sees the change after the next broadcast.
    std::shared_ptr<Data_User> player;
    BusRecorder* recorder = nullptr;
};

// The exchange popup -----------------------------------------------------------------------------

class LobbyTradeTest : public LobbyExtrasTest
{
protected:
    // Row 1 offers the same goods type as row 801 at a lower price but on page 1, so a popup that
    // ignored the page would show wrong costs and limits. The last column limits the purchases; 0
    // in the gold row leaves the diamonds as the sole limit.
    LobbyTradeTest()
    {
        // Page 8: stamina limited to 5 a day at 50 diamonds, gold at 30 diamonds a unit.
        tables.Set<Table_Shop_exchange>("id,page_type,goods_type,goods_id,goods_count,price_type,price_count,sell_count\n"
                                        "1,1,3,0,10,1,5,0\n"
                                        "801,8,3,0,60,1,50,5\n"
                                        "802,8,2,0,1000,1,30,0\n"
                                        "803,8,16,2,1,1,10,1\n");
        // Gives wallpaper 2 a presentation. An id without a row here, such as 9, has none.
        tables.Set<Table_Background_img_info>("index,reward_effect_name\n2,fx_reward_wallpaper\n");
    }

    // The kind travels in a message of its own, sent after the user data, and as a plain int32_t
    // because that is the payload type used for it. Set diamonds and purchase counts before
    // calling, since the popup works out its limits on opening.
    UILobby_TradePopup* OpenTrade(PopupType type)
    {
        engine::GameObject* screen = Open("UI/UILobby_Trade");
        auto* popup = screen->GetComponent<UILobby_TradePopup>();
        Post(M::Event_Lobby_TradePopUp_Enter, static_cast<int32_t>(type));
        return popup;
    }

    // Replaces the player's whole activity info, so counts from an earlier call are gone and a
    // count of 0 works as a reset.
    void SetBought(int32_t id, int32_t count)
    {
        auto activity = std::make_shared<Network::UserActivityInfo>();
        Network::PurchaseCountInfo purchase;
        purchase.data_id = id;
        purchase.count = count;
        activity->exchange_shop_purchases2.push_back(purchase);
        player->SetActivityInfo(activity);
    }
};

// The three kinds take their limit from different sources: meteor from the paid diamonds, gold
// from what the diamonds can pay, stamina from the purchases left as well. With 2 of 5 bought and
// 1000 diamonds at 50 a unit, 20 units could be paid but 3 are left, so 3 is the limit. Where
// nothing can be paid the count still stays at 1; it drops to 0 only for stamina with no purchases
// left.
TEST_F(LobbyTradeTest, TheCountIsClampedPerKind)
{
    struct Case
    {
        const char* what;
        PopupType type;
        // `bought` is stored for row 801, the stamina row, so it has no bearing on the meteor and
        // gold cases.
        int32_t diamonds, pdiamonds, bought;
        int32_t max;       // after the maximum button
        bool dimmed;
        // Null leaves the text unchecked, as the gold cases do.
        const char* maxText;
        int32_t padZero;   // the number pad's 0
        int32_t padHuge;   // the number pad's 999
    } cases[] = {
        {"meteor without paid diamonds", PopupType::Meteor, 0, 0, 0, 1, false, "Max 0", 1, 1},
        {"meteor with 7 paid diamonds", PopupType::Meteor, 0, 7, 0, 7, false, "Max 7", 1, 7},
        // Gold: 100 diamonds at 30 a unit buy 3 units, not 100.
        {"gold by diamonds over the price", PopupType::Gold, 100, 0, 0, 3, false, nullptr, 1, 3},
        {"gold that cannot pay one unit", PopupType::Gold, 20, 0, 0, 1, true, nullptr, 1, 1},
        {"stamina with 3 of 5 left", PopupType::Active, 1000, 0, 2, 3, false, "Max 3", 1, 3},
        {"stamina at its limit", PopupType::Active, 1000, 0, 5, 0, true, "Max 0", 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        player->SetDiamond(c.diamonds);
        player->SetPDiamond(c.pdiamonds);
        SetBought(801, c.bought);
        auto* popup = OpenTrade(c.type);
        EXPECT_EQ(popup->IsDimmed(), c.dimmed);
        if (c.maxText != nullptr)
            EXPECT_EQ(popup->TMP_MaxQuantity->GetText(), c.maxText);
        // The maximum button goes first so that the plus below starts from the limit and has no
        // room left.
        popup->OnClickMax();
        EXPECT_EQ(popup->PurchaseCount(), c.max);
        popup->OnClickAdd();
        EXPECT_EQ(popup->PurchaseCount(), c.max) << "plus stops at the limit";
        // InputCheck returns the count the pad's number is corrected to. A negative entry is
        // treated like 0: both are raised to 1, even where the maximum is 0 for stamina, because
        // the pad's lowest value is checked apart from its highest.
        EXPECT_EQ(popup->InputCheck(0), c.padZero);
        EXPECT_EQ(popup->InputCheck(-4), c.padZero);
        EXPECT_EQ(popup->InputCheck(999), c.padHuge);
        // Removes the popup before the next case, so that a leftover one does not react to the
        // next case's messages. The frame after it lets the removal finish.
        engine::GameObject::Destroy(&popup->GameObject());
        RunFrames(1);
    }
}

TEST_F(LobbyTradeTest, TheStaminaCounterNamesThePeriodItsLimitComesBackBy)
{
    // The server gives the limit back by the row's `sell_type`; the counter says which period.
    const struct
    {
        int32_t sellType;
        const char* shown;
    } cases[] = {{1, "day 0/5"}, {2, "week 0/5"}, {7, ""}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sellType);
        // Replaces the fixture's rows for this case; OpenTrade loads them. Only the period changes
        // between cases, so a different text can come from nothing else.
        tables.Set<Table_Shop_exchange>("id,page_type,goods_type,goods_count,price_type,price_count,sell_type,sell_count\n"
                                        "801,8,3,60,1,50," + std::to_string(c.sellType) + ",5\n");
        auto* popup = OpenTrade(PopupType::Active);
        // No purchases were stored for the player, so the bought part reads 0. A `sell_type` of 1
        // gives the daily text, 2 the weekly one, and 7, which has no period text, leaves the
        // counter empty.
        EXPECT_EQ(popup->TMP_TradeAbleCount->GetText(), c.shown);
        engine::GameObject::Destroy(&popup->GameObject());
        RunFrames(1);
    }
}

TEST_F(LobbyTradeTest, AStaminaRowWithoutPurchasesOpensDimmedAtZero)
{
    // A stamina row of page 8 whose limit is 0: no purchase left, whatever the diamonds.
    tables.Set<Table_Shop_exchange>("id,page_type,goods_type,goods_count,price_type,price_count,sell_count\n"
                                    "801,8,3,60,1,50,0\n");
    // Enough for 20 units at 50 each, so the zero below comes from the row's limit and not from
    // the price.
    player->SetDiamond(1000);
    auto* popup = OpenTrade(PopupType::Active);
    EXPECT_TRUE(popup->IsDimmed());
    EXPECT_FALSE(popup->TMP_MaxQuantity->GameObject().ActiveSelf()) << "a limit of 0 shows no maximum";
    EXPECT_FALSE(popup->Button_Trade->IsInteractable());
    popup->OnClickMax();
    EXPECT_EQ(popup->PurchaseCount(), 0);
    // The usual minimum of 1 gives way here: with a limit of 0, an entry of 3 is cut to 0.
    EXPECT_EQ(popup->InputCheck(3), 0);
}

// Covers the check made at the moment of the click, which has to hold even when the popup opened
// with its button usable or the balance changed afterwards.
TEST_F(LobbyTradeTest, ATradeTheModelCannotPayToastsAndOneItCanIsSent)
{
    // Meteor without paid diamonds: the toast, no request.
    auto* meteor = OpenTrade(PopupType::Meteor);
    // The popup opens undimmed with a count of 1 although no paid diamonds are held, so the click
    // itself must find that 1 is more than 0.
    meteor->OnClickTrade();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowToast), 1u);
    // The toast is the newest recorded message, so back() reads its text.
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(std::string()), "no pdia");
    EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 0u);
    engine::GameObject::Destroy(&meteor->GameObject());
    RunFrames(1);

    // Gold at 30 a unit with 70 diamonds: 2 units (60) go, 3 (90) would not.
    player->SetDiamond(70);
    auto* gold = OpenTrade(PopupType::Gold);
    // Goes through the number pad's message, not a direct call, so the count and the cost text are
    // both updated on the way: 2 units at 30 make 60.
    Post(M::Event_NumberPad_InputNumber, int32_t{2});
    EXPECT_EQ(gold->TMP_CostValue->GetText(), "60");
    gold->OnClickTrade();
    RunFrames(2);
    // The row's id goes into the packet itself and the count into its request data, so both are
    // checked.
    const auto packet = LastPacket<Network::Packet_ShopExchange>();
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->ExchangeShopId, 802);
    EXPECT_EQ(packet->RequestData()->count, 2);
    // Lowers the balance without a broadcast. The popup still holds a count of 2, so the toast
    // shows that the click reads the player's current diamonds and not a value kept from opening.
    player->SetDiamond(50);
    // Drops the toast and the request from the steps above; the two counts below then belong to
    // the second click.
    recorder->Clear();
    gold->OnClickTrade();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowToast), 1u) << "two units cost 60 of the 50 held";
    EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 0u);
}

// The popup's reaction to the reply of a trade. A reward of type 16 whose id has a background row
// is presented by pushing that row's effect name as a popup; otherwise the rewards go to the
// common dialog. In the first case gold comes before the wallpaper in the reply, so the whole list
// has to be looked through.
TEST_F(LobbyTradeTest, AWallpaperRewardOpensItsPresentationAndOthersTheRewardDialog)
{
    struct Case
    {
        const char* what;
        const char* reply;
        const char* pushed; // null: the reward dialog
    } cases[] = {
        {"a wallpaper", R"({"rewards":[{"type":2,"id":0,"amount":5},{"type":16,"id":2,"amount":1}]})",
         "fx_reward_wallpaper"},
        {"a wallpaper without its row", R"({"rewards":[{"type":16,"id":9,"amount":1}]})", nullptr},
        {"gold", R"({"rewards":[{"type":2,"id":0,"amount":1000}]})", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto* popup = OpenTrade(PopupType::Gold);
        // Opening the popup sends messages too. Clearing here makes the counts below those of the
        // reply.
        recorder->Clear();
        // The test builds the packet and its reply itself, so no trade has to be clicked and no
        // diamonds are needed.
        auto packet = std::make_shared<Network::Packet_ShopExchange>(802);
        ASSERT_TRUE(packet->SetResponseJsonText(c.reply));
        // The payload has to hold a pointer to the base class, the type by which packets are read
        // from the bus.
        Post(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u) << "the popup closes";
        if (c.pushed != nullptr)
        {
            EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 0u);
            ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
            // Reading the last message also fixes the order: the popup closes first and the
            // presentation is pushed after it, so the pop cannot take the new popup away.
            EXPECT_EQ(recorder->Messages().back().data.ValueOr(std::string()), c.pushed);
        }
        else
            EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u);
        engine::GameObject::Destroy(&popup->GameObject());
        RunFrames(1);
    }
}

// The game events --------------------------------------------------------------------------------

TEST_F(LobbyExtrasTest, TheEventListShowsRunningEventsOfKnownKindsInLocalTime)
{
    // Nine hours ahead of UTC, so midnight in the data must appear as 09:00. The fixture's
    // constructor sets the offset back to zero for the next test.
    engine::Time::SetLocalOffset(9h);
    engine::GameObject* screen = Open("UI/UIGameEvent");
    // The screen asks for the list by itself when it opens. The count is a lower bound, so asking
    // again on the user data is allowed.
    EXPECT_GE(recorder->Count(M::Request_GameEvent_List), 1u);
    auto event = [](int32_t type, int32_t value, const char* from, const char* until) {
        EventController::GameEventInfo info;
        info.EventInfo.type = type;
        info.EventInfo.value = value;
        info.EventInfo.from = from;
        info.EventInfo.until = until;
        return info;
    };
    // Each of the last three events fails for one reason alone, so a filter that stops working
    // changes the count. At noon on 1 June the first and the fourth are running, and the fourth is
    // dropped for its type.
    auto events = std::make_shared<std::vector<EventController::GameEventInfo>>(std::vector{
        event(9, 1, "2026-05-31T00:00:00", "2026-06-02T00:00:00"),        // running, no zone
        event(2, 50, "2026-05-01T00:00:00Z", "2026-05-31T00:00:00Z"),     // ended
        event(3, 50, "2026-06-10T00:00:00Z", "2026-06-12T00:00:00Z"),     // not begun
        event(4, 50, "2026-05-31T00:00:00Z", "2026-06-02T00:00:00Z"),     // unknown kind
    });
    // Answers the request by hand with the shared list the screen expects as payload.
    Post(M::Response_GameEvent_List, events);
    auto* list = screen->GetComponentInChildren<UILobby_GameEvent_List>();
    ASSERT_EQ(list->DataCount(), 1);
    auto* item = screen->GetComponentInChildren<UILobby_GameEvent_List_Item>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->TMP_Name->GetText(), "arena");
    EXPECT_EQ(item->TMP_Content->GetText(), "plus 2") << "an arena event states its value plus one";
    EXPECT_EQ(item->TMP_Time->GetText(), "2026/05/31 09:00 - 2026/06/02 09:00") << "zoneless times are UTC";
}

// The promotion list -----------------------------------------------------------------------------

class LobbyPromotionTest : public LobbyExtrasTest
{
protected:
    // Goods 1 has two rewards and a third with a count of 0, goods 2 and 3 have three. The shop
    // row ties the product "dev.pass.b" to goods 2, which is how a vault entry, known only by its
    // product id, finds its goods.
    LobbyPromotionTest()
    {
        tables.Set<Table_Repeat_goods>("id,repeat_goods_type,repeat_goods_count,repeat_goods_type1,repeat_goods_count1,"
                                       "repeat_goods_type2,repeat_goods_count2,name,image_file\n"
                                       "1,1,100,3,30,2,0,goods_a,a\n2,2,500,1,1,3,2,goods_b,b\n3,1,1,1,1,1,1,goods_c,c\n");
        tables.Set<Table_Shop>("id,product_id,goods1_id\n7,dev.pass.b,2\n");
    }

    // `expires` is the time left in seconds, not a date: 86400 is a day and 0 means run out.
    static Network::SubscriptionInfo Subscription(int32_t id, bool hasReward, int32_t expires)
    {
        Network::SubscriptionInfo info;
        info.subscription_id = id;
        info.has_reward = hasReward;
        info.expires = expires;
        return info;
    }
};

// Follows the list from its first sorting to a claim. Entries are a waiting reward, the vault's
// lockers, then a subscription already claimed; after the claim the order must hold so that the
// row under the player's finger does not jump.
TEST_F(LobbyPromotionTest, WaitingRewardsComeFirstThenTheVaultThenClaimedOnes)
{
    // Given in another order than the one expected. Subscription 2 has a reward but no time left,
    // and 9 has no row in the goods table, so both fall out: two subscriptions remain and, with
    // the two vault entries, make four.
    player->SetSubscriptionInfos({Subscription(3, false, 86400 * 3), Subscription(1, true, 1),
                                  Subscription(2, true, 0), Subscription(9, true, 500)});
    // The same product twice on purpose: entries must not be merged by product id.
    Network::VaultInfo vault;
    vault.product_id = "dev.pass.b";
    player->VaultData()->SetInfos({vault, vault});
    // The icon effect of goods 1 ("a") in the UI bundle; the others have none.
    AssetBundleManager::Instance().Reset();
    // The bundle must be in place before the screen opens, because the rows draw their icons then.
    // The object's name is the `image_file` of goods 1.
    AssetBundleManager::Instance().Adopt(
        std::string(Name_AssetBundle::uibundle),
        std::make_shared<game_testing::MemoryBundle>(
            std::map<std::string, std::string, std::less<>>{{"a.object", R"({"template":"IconFxTest","parameters":{}})"}},
            std::string(Name_AssetBundle::uibundle)));
    // An empty template is enough, since the test counts the icon's children and not what they
    // show.
    engine::Templates::Register("IconFxTest", [](engine::GameObject&) {});
    engine::GameObject* screen = Open("UI/UILobbyPromotion");
    auto* list = screen->GetComponentInChildren<UILobbyPromotion_List>();
    const auto& entries = list->Entries();
    ASSERT_EQ(entries.size(), 4u) << "no expired subscription, none without its goods";
    EXPECT_EQ(entries[0]->GoodsInfo->id, 1);
    EXPECT_TRUE(entries[1]->IsUnAcquiredLocker);
    EXPECT_TRUE(entries[2]->IsUnAcquiredLocker) << "each vault entry is a locker";
    EXPECT_EQ(entries[3]->GoodsInfo->id, 3);

    auto items = screen->GetComponentsInChildren<UILobbyPromotion_List_Item>();
    ASSERT_GE(items.size(), 4u);
    UILobbyPromotion_List_Item* first = nullptr;
    // The row is looked up by its index, because the order in which the components are found need
    // not be the order on screen, and there may be more rows than entries.
    for (auto* item : items)
        if (item->Index() == 0)
            first = item;
    ASSERT_NE(first, nullptr);
    // The days are rounded up: 1 second of 86400 still counts as 1.
    EXPECT_EQ(first->TMP_LeftTime->GetText(), "left\n1 d") << "one second left is a day";
    // Goods 1 has two rewards: its empty third adds nothing to the line.
    const std::string explain = first->TMP_Explain->GetText();
    // rfind with position 0 matches only at the start of the text, so this checks the prefix.
    EXPECT_EQ(explain.rfind("daily : ", 0), 0u) << explain;
    // One comma separates two rewards; a second one would mean that the empty third was listed.
    EXPECT_EQ(std::count(explain.begin(), explain.end(), ','), 1) << explain;
    EXPECT_EQ(explain.find(", 0"), std::string::npos) << explain;
    EXPECT_TRUE(first->Reward->ActiveSelf());
    EXPECT_EQ(first->Image_Icon->ChildCount(), 1u);

    // The claim: the reply opens the dialog; the next broadcast moves the mark, not the entry.
    first->Button->OnClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Request_Net_Packet), 1u);
    // Subscription 1 comes back without its reward and now ranks equal to 3, which stands first in
    // this data. A fresh sort could therefore swap them; the list must keep 1 in front.
    player->SetSubscriptionInfos({Subscription(3, false, 86400 * 3), Subscription(1, false, 1)});
    Post(M::Event_InfoUpdate_UserData, player);
    EXPECT_EQ(list->Entries()[0]->GoodsInfo->id, 1);
    EXPECT_TRUE(first->Complete->ActiveSelf());
    EXPECT_FALSE(first->Reward->ActiveSelf());
    // The redraw replaced the icon effect's copy instead of adding one.
    EXPECT_EQ(first->Image_Icon->ChildCount(), 1u);
    for (auto* item : items)
        if (item->Index() == 3)
            EXPECT_FALSE(item->Image_Icon->ActiveSelf()) << "goods without an icon effect hide it";
    // The bundle manager is shared by the whole process, so the bundle is dropped before other
    // tests run.
    AssetBundleManager::Instance().Reset();
}

// The first-purchase button ----------------------------------------------------------------------

TEST_F(LobbyExtrasTest, TheFirstPurchaseButtonCountsDownTheFourHours)
{
    // The row must exist for the stored id 40, which names the shop item on offer. Tables are
    // loaded here because this test builds its screen without Open.
    tables.Set<Table_Shop>("id,product_id\n40,dev.first\n");
    tables.Load();
    struct Case
    {
        const char* what;
        const char* shown;
        bool on;
        const char* text;
        bool cleared;
    } cases[] = {
        {"30 s left", "2026-06-01T08:00:30+00:00", true, "30", false},
        {"older than four hours", "2026-06-01T07:59:00+00:00", false, nullptr, true},
        {"an unreadable time", "soon", false, nullptr, true},
    };
    // The offer ends four hours after the stored time. Shown at 08:00:30, it ends at 12:00:30 and
    // has 30 seconds left at noon; shown at 07:59:00, it ended a minute ago. A time that cannot be
    // read counts as over.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Written anew in each case, because a finished offer clears the stored id.
        SaveManager::SetInt(SaveManager::Key::Inducement_ID, 40);
        SaveManager::SetString(SaveManager::Key::Inducement_Time, c.shown);
        engine::GameObject* lobby = engine::GameObject::Create("Lobby", canvasObject);
        // One object serves as both the screen and its top-left group, so the whole set of parts
        // is found under it.
        BuildLobbyExtras(*lobby, *lobby);
        RunFrames(1);
        MessageManager::SendMessage(M::Event_Info_UserData, player);
        RunFrames(2);
        // The argument includes inactive objects, since the button may be switched off in the
        // cases being tested.
        auto* button = lobby->GetComponentInChildren<UILobby_FirstPurchase>(true);
        EXPECT_EQ(button->FirstButton->ActiveSelf(), c.on);
        if (c.text != nullptr)
            EXPECT_EQ(button->TMP_Time->GetText(), c.text);
        // An id of 0 stands for no offer, so an offer that is over does not come back at the next
        // start.
        EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::Inducement_ID, 0) == 0, c.cleared);
        if (c.on)
        {
            // Both times must pass: `now` carries the clock beyond the end, and the frames give
            // the button the chance to look at it again. At 60 frames a second the loop covers the
            // same 31 seconds.
            now += 31s;
            RunFrames(60 * 31);
            EXPECT_FALSE(button->FirstButton->ActiveSelf()) << "off once the time ran out";
        }
        engine::GameObject::Destroy(lobby);
        RunFrames(1);
    }
}

// The banner strip -------------------------------------------------------------------------------

class LobbyBannerTest : public LobbyExtrasTest
{
protected:
    // The pictures are replaced before the first frame, ahead of the user data, so the strip never
    // works with its template's own list. The screen is kept in `lobby` so that a test can destroy
    // it and open another.
    UILobby_Banner* OpenStrip(std::vector<std::string> sprites)
    {
        lobby = engine::GameObject::Create("Lobby", canvasObject);
        BuildLobbyExtras(*lobby, *lobby);
        auto* banner = lobby->GetComponentInChildren<UILobby_Banner>();
        banner->Sprites_Banner = std::move(sprites);
        RunFrames(1);
        MessageManager::SendMessage(M::Event_Info_UserData, player);
        RunFrames(2);
        return banner;
    }

    // Sends a notice reply as if it came from the server. A failed ASSERT leaves this helper only,
    // not the calling test.
    void Notices(const std::string& json)
    {
        auto packet = std::make_shared<Network::Packet_Notices>();
        ASSERT_TRUE(packet->SetResponseJsonText(json));
        Post(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet));
    }

    // Tells what a slot displays: "web" while the downloaded picture's object is active, otherwise
    // the name of the built-in sprite.
    static std::string Shown(const UILobby_BannerImage& slot)
    {
        return slot.RawImage_Banner->GameObject().ActiveSelf() ? "web" : slot.Image_Banner->Sprite();
    }

    engine::GameObject* lobby = nullptr;
};

// The horizontal distance between press and release decides what happens: up to 5 units is a tap,
// 50 or more turns the strip, and 30 does neither. The exact limits between these values are left
// open.
TEST_F(LobbyBannerTest, SwipesMoveTheStripAndShortPressesTap)
{
    // One banner shows in every slot, whatever the move.
    auto* banner = OpenStrip({"one"});
    for (const auto& slot : banner->Banners)
        EXPECT_EQ(Shown(*slot), "one");
    banner->OnClickDown({400, 100});
    banner->OnClickUp({300, 100});
    for (const auto& slot : banner->Banners)
        EXPECT_EQ(Shown(*slot), "one");
    engine::GameObject::Destroy(lobby);
    RunFrames(1);

    // Two: left and right both show the other.
    banner = OpenStrip({"one", "two"});
    EXPECT_EQ(Shown(*banner->Banners[0]), "two");
    EXPECT_EQ(Shown(*banner->Banners[2]), "two");
    // `taps` is the running total over the loop, because the recorder is not cleared between
    // swipes.
    struct Swipe
    {
        float dx;
        int32_t index; // afterwards
        size_t taps;
    } swipes[] = {{-30, 0, 0}, {4, 0, 1}, {-60, 1, 1}, {50, 0, 1}, {-5, 0, 2}};
    // The index goes 0, 0, 1, 0, 0: with two banners, one swipe left and one right come back to
    // the start. The tap counts rise only at 4 and -5.
    for (const Swipe& s : swipes)
    {
        SCOPED_TRACE(s.dx);
        banner->OnClickDown({400, 100});
        banner->OnClickUp({400 + s.dx, 100});
        RunFrames(2);
        EXPECT_EQ(banner->CurIndex(), s.index);
        EXPECT_EQ(recorder->Count(M::Call_Navigation_Goto), s.taps);
    }
    EXPECT_EQ(Shown(*banner->Banners[1]), "one");
}

// The strip has three slots for a list that goes round. After a slide the slots return to their
// places and change pictures instead, so the middle slot always shows the current banner and the
// outer two its neighbours.
TEST_F(LobbyBannerTest, TheSlotOnScreenShowsTheCurrentBannerAfterEveryMove)
{
    auto* banner = OpenStrip({"one", "two", "three"});
    const auto x = [](const UILobby_BannerImage& slot) {
        return engine::ui::RectTransform::Of(slot.GameObject()).AnchoredPosition().x;
    };
    // The resting places, taken before the first move. Positions that drift by a little per slide
    // would show up against them.
    const float left = x(*banner->Banners[0]);
    const float centre = x(*banner->Banners[1]);
    const float right = x(*banner->Banners[2]);
    ASSERT_LT(left, centre);
    ASSERT_LT(centre, right);
    const char* names[] = {"one", "two", "three"};
    // A swipe left goes on, a swipe right goes back. From 0 this gives 1, 2, 1, 0 and then 2, so
    // the last step passes the start of the list.
    const float dxs[] = {-80, -80, 80, 80, 80};
    for (float dx : dxs)
    {
        SCOPED_TRACE(dx);
        banner->OnClickDown({400, 100});
        banner->OnClickUp({400 + dx, 100});
        RunFrames(30); // past the 0.2 s slide
        const int32_t i = banner->CurIndex();
        EXPECT_FLOAT_EQ(x(*banner->Banners[0]), left);
        EXPECT_FLOAT_EQ(x(*banner->Banners[1]), centre);
        EXPECT_FLOAT_EQ(x(*banner->Banners[2]), right);
        EXPECT_EQ(Shown(*banner->Banners[1]), names[i]);
        // Adding 2 and taking the remainder by 3 is one step back without a negative index: at 0
        // it gives 2.
        EXPECT_EQ(Shown(*banner->Banners[0]), names[(i + 2) % 3]);
        EXPECT_EQ(Shown(*banner->Banners[2]), names[(i + 1) % 3]);
    }
    // Five seconds on its own move it on as well.
    const int32_t before = banner->CurIndex();
    // The extra frames allow for a late start of the timer. Even counted from the opening, fewer
    // than ten seconds have passed, so the strip moves by itself once and not twice.
    RunFrames(60 * 5 + 10);
    EXPECT_EQ(banner->CurIndex(), (before + 1) % 3);
}

// The banner list is rebuilt from a notice reply: built-in pictures first, then a banner for each
// notice that has an image. Built-in picture 0 is the newbie one and is left out once the
// attendance is complete.
TEST_F(LobbyBannerTest, NoticesAddTheirPicturesAndTheNewbieBannerLeavesWhenItsDaysAreDone)
{
    auto attendance = std::make_shared<Network::UserAttendanceInfo>();
    // Seven rewards and day 7: the last day is reached, so there is nothing left to advertise.
    attendance->newbie_attendance_info->rewards.resize(7);
    attendance->newbie_attendance_day = 7;
    player->SetAttendanceInfo(attendance);
    auto* banner = OpenStrip({"newbie", "event"});
    EXPECT_EQ(banner->BannerInfos().size(), 2u) << "before the first reply picture 0 shows";
    // The second notice has no image and must yield no banner. The last has a target that does not
    // exist; its banner is still shown, and the target matters only when it is tapped.
    Notices(R"({"notices":[{"image_url":"https://example.test/a.png","game_link":4},{"subject":"no picture"},)"
            R"({"image_url":"https://example.test/b.png","game_link":9999}]})");
    const auto& infos = banner->BannerInfos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].BannerSprite, "event");
    EXPECT_EQ(infos[1].BannerURL, "https://example.test/a.png");
    EXPECT_EQ(infos[1].NavigationID, 4);
    EXPECT_EQ(banner->NaviDots().size(), 3u);
    // One request for each of the two pictures at least; slots that ask again for the same picture
    // may raise the number.
    EXPECT_GE(recorder->Count(M::Request_Web_Image), 2u);

    // The unknown target of the last banner is refused with one error line.
    std::vector<std::string> log;
    // A fresh log manager, started after the setup, so that the lines collected are those of the
    // tap below.
    LogManager::ResetInstance();
    LogManager::Instance().Init();
    LogManager::SetEcho([&log](std::string_view line) { log.emplace_back(line); });
    banner->OnClickDown({400, 100});
    banner->OnClickUp({500, 100}); // back: the last banner
    // Press and release at the same point make a tap on the banner just reached.
    banner->OnClickDown({400, 100});
    banner->OnClickUp({400, 100});
    RunFrames(2);
    // The echo writes into the local `log`, so it must be taken off before that vector goes out of
    // scope.
    LogManager::SetEcho(nullptr);
    LogManager::ResetInstance();
    EXPECT_EQ(banner->CurIndex(), 2);
    EXPECT_EQ(recorder->Count(M::Call_Navigation_Goto), 0u);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.find("unknown navigation") != std::string::npos; }),
              1);
}

// With no banners there is no current entry to open and no count to wrap the index by, so a tap, a
// swipe and the timer must all leave the strip alone. The second release comes without a press
// before it, and six seconds are longer than the strip's own interval.
TEST_F(LobbyBannerTest, AnEmptyStripIsInert)
{
    auto* banner = OpenStrip({});
    banner->OnClickDown({400, 100});
    banner->OnClickUp({400, 100});
    banner->OnClickUp({100, 100});
    RunFrames(60 * 6);
    EXPECT_EQ(banner->CurIndex(), 0);
    EXPECT_EQ(recorder->Count(M::Call_Navigation_Goto), 0u);
}

// Runs real downloads against a local server. It checks that a picture is fetched once, and that
// names taken from the links cannot reach files that lie in the data folder next to the cache.
TEST_F(LobbyBannerTest, WebPicturesComeOnceAndFromTheCacheAndNameNoFileOfTheDataFolder)
{
    game_testing::TempResources resources("lobbybanner");
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is given because the text contains zero bytes, at which a string built from a
    // plain literal would end.
    png += std::string("\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20\x08\x06\0\0\0\0\0\0\0", 25);
    game_testing::LoopbackHttpServer server({{"/a.png", {200, png}}, {"/data", {200, png}}, {"/prefs.db", {200, png}}});
    // The path is global to the process, so it is kept here and put back at the end. Until then
    // the cache and the files below lie in the temporary folder.
    const auto savedDataPath = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(resources.Root());
    // Answers the strip's picture requests; the recorder in the other tests merely notes them.
    auto* images = engine::GameObject::Create("web")->AddComponent<WebImageController>();
    // The data folder's own files, which no picture may overwrite.
    for (const char* name : {"data", "prefs.db"})
        std::ofstream(resources.Root() / name) << "keep";
    auto* banner = OpenStrip({});
    // The last two links end in the names of files in the data folder, one of them after a step up
    // through "..". A cache that joined such a name to the data path would overwrite them.
    const std::string json = "{\"notices\":[{\"image_url\":\"" + server.Url("/a.png") + "\",\"game_link\":53},"
                             "{\"image_url\":\"" + server.Url("/data") + "\",\"game_link\":53},"
                             "{\"image_url\":\"" + server.Url("/sub/../prefs.db") + "\",\"game_link\":53}]}";
    // The transfer goes through a real socket, so it needs real time as well as frames; the short
    // sleep provides it. The bound of 3000 rounds keeps a stuck download from hanging the test and
    // leaves the failure to the expectations.
    const auto settle = [&] {
        for (int i = 0; i < 3000 && (images->IsDownloading() || images->QueuedCount() > 0); ++i)
        {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    Notices(json);
    settle();
    // The lobby shows again: the same pictures, from the cache.
    Notices(json);
    settle();
    ASSERT_EQ(banner->BannerInfos().size(), 3u);
    // The second reply brought the same links, so one request for the picture proves that the
    // stored copy was used.
    const std::vector<std::string> asked = server.Requests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), std::string("/a.png")), 1) << "the second showing is cached";
    for (const char* name : {"data", "prefs.db"})
    {
        // Reads the file back: the text written before the downloads must still be there.
        std::ifstream kept(resources.Root() / name);
        std::string text;
        kept >> text;
        EXPECT_EQ(text, "keep") << name;
    }
    EXPECT_FALSE(banner->Banners[1]->RawImage_Banner->Texture().empty()) << "the centre shows its picture";
    // Slots without a picture are passed over. A loaded one must lie directly in the cache folder,
    // so a link's path cannot have made a subfolder or left it.
    for (const auto& slot : banner->Banners)
        if (!slot->RawImage_Banner->Texture().empty())
            EXPECT_EQ(std::filesystem::path(slot->RawImage_Banner->Texture()).parent_path(),
                      WebImageController::CacheFolder());
    engine::Application::SetPersistentDataPath(savedDataPath);
}

} // namespace
