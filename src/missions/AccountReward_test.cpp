// The account level rewards: the track's claims in table order, the package nodes and their
// unlock items, the bar, the next-free-reward scroll, and the goods panel's offers and result.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "missions/RewardFixture.h"
#include "missions/UIAccountReward_Button_UnacquiredPoint.h"
#include "missions/UIAccountReward_GoodsInfo.h"
#include "missions/UIAccountReward_GoodsList.h"
#include "missions/UIAccountReward_ProgressBar.h"
#include "missions/UIAccountReward_Reward.h"
#include "missions/UIEventPanel_LevelReward.h"
#include "missions/UIUserInfoTab.h"
#include "model/testing/PlayerBuilder.h"
#include "net/Packet_LevelReward.h"
#include "net/UserActivityInfo.h"
#include "tables/Table_Account_reward.h"
#include "tables/Table_Item.h"
#include "tables/Table_Package_account_reward.h"
#include "tables/Table_Shop.h"

namespace
{

using M = MessageID;
using reward_testing::RewardTest;

/// Free rows at 5, 10 and 15; package rows at 5, 7 (no free row) and 12; the unlock items
/// cover 1-6, 7-12 and 13-20; the packages 1000 to 1002 grant them. The account is level 12.
class AccountRewardTest : public RewardTest
{
protected:
    // The order of the steps matters here: texts and tables are in place before the panel is
    // instantiated, since its nodes, ranges and offers come from them. The tests then start from a
    // panel that already shows the player.
    AccountRewardTest()
    {
        UseTexts({{"KO", "ui_account_reward_warning_1\tToo low\nui_account_reward_warning_2\tEarlier first\n"
                         "ui_acquire_cant\tNothing\npack_1\tStarter\npack_2\tVeteran\npack_3\tElite\n"}});
        tables.Set<Table_Account_reward>("account_level,reward_type,reward_id,reward_count\n"
                                         "5,1,0,50\n10,1,0,100\n15,1,0,150\n");
        // Level 5 is in both tables, 10 and 15 are free rows alone, 7 and 12 package rows alone.
        // The merged track therefore has five nodes, not six.
        tables.Set<Table_Package_account_reward>("account_level,reward_type,reward_id,reward_count\n"
                                                 "5,1,0,500\n7,1,0,700\n12,1,0,1200\n");
        // `value1` and `value2` are the two ends of an unlock item's level range. Levels 7 and 12
        // of the package rows sit exactly on the ends of item 10001.
        tables.Set<Table_Item>("id,item_name,value1,value2\n10000,a,1,6\n10001,b,7,12\n10002,c,13,20\n");
        // `goods2_id` ties a package to its unlock item, `product_id` is the name a purchase is
        // answered with, and `currency` with `amount` makes the shown price, "$" and 3 giving
        // "$3".
        tables.Set<Table_Shop>("id,product_id,name,expain,currency,amount,goods2_type,goods2_id\n"
                               "1000,dev.level.1,pack_1,pack_1,$,1,6,10000\n"
                               "1001,dev.level.2,pack_2,pack_2,$,2,6,10001\n"
                               "1002,dev.level.3,pack_3,pack_3,$,3,6,10002\n");
        tables.Load();
        // Level 12 reaches the nodes 5, 7, 10 and 12 but not 15, and one of the three unlock items
        // is held, so both outcomes of each rule can be tested on one player.
        player = model_testing::PlayerBuilder().Level(12).Item(10001, 1).Build();
        user->User = player;
        // Recording starts before the panel exists. The list is limited to three messages because
        // the purchase test reads the last two entries by position.
        toasts = Record({M::Call_Popup_ShowToast, M::Call_UI_Push, M::Call_UI_MessageAfterPush});
        engine::GameObject* o =
            engine::Templates::Instantiate("UI/SubUI/EventUI/UIEventPanel_AccountReward", windows);
        panel = o->GetComponent<UIEventPanel_LevelReward>();
        // One frame runs between creating the panel and giving it the player, and another after
        // it, so the components have been updated after both steps.
        RunFrames(1);
        panel->SetUserDataPanel(player);
        RunFrames(1);
    }

    // Returns a borrowed pointer, or null when no node has that level. No test keeps it across a
    // `SetRewardList`; the node is looked up again instead.
    UIAccountReward_Reward* Node(int32_t level) const
    {
        for (const auto& node : panel->ProgressBar->Nodes())
            if (node && node->Info().RewardLevel == level)
                return node.Get();
        return nullptr;
    }
    // A toast whose data is not a string is kept as an empty string, so it still counts in the
    // comparisons.
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> out;
        for (const auto& m : toasts->Messages())
            if (m.id == M::Call_Popup_ShowToast)
                out.push_back(m.data.ValueOr(std::string()));
        return out;
    }
    // An unset reference counts as hidden, so an `EXPECT_FALSE` on this is also met when the
    // object is not there at all.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }

    UIEventPanel_LevelReward* panel = nullptr;
    // Holds the window pushes and the messages after a push as well as the toasts; `Toasts()`
    // filters them.
    BusRecorder* toasts = nullptr;
};

TEST_F(AccountRewardTest, FreeRewardsAreClaimedInTableOrderAndTheReplyMovesTheNextOn)
{
    std::vector<int32_t> levels;
    for (const auto& node : panel->ProgressBar->Nodes())
        levels.push_back(node->Info().RewardLevel);
    // The levels come out merged and ascending, with a single node for level 5.
    EXPECT_EQ(levels, (std::vector<int32_t>{5, 7, 10, 12, 15}));
    EXPECT_EQ(panel->TMP_Level->GetText(), "12");
    // Four of the five nodes are reached.
    EXPECT_FLOAT_EQ(panel->ProgressBar->ProgressbarFront->SizeDelta().x, 4 * 160.0f);

    struct Click
    {
        int32_t level;
        const char* toast; // none: the claim is sent
    };
    // The clicks run from refused to accepted. 10 is within level 12, but row 5 is unclaimed. 15
    // also has unclaimed rows before it, yet the answer is "Too low", so the level is checked
    // before the order. 5 is the first open row and goes out.
    for (const Click c : {Click{10, "Earlier first"}, Click{15, "Too low"}, Click{5, nullptr}})
    {
        Node(c.level)->Reward->OnClick().Invoke();
        RunFrames(1);
        if (c.toast)
            EXPECT_EQ(Toasts().back(), c.toast) << c.level;
    }
    // One packet for three clicks: a refused claim shows its toast and sends nothing.
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_NE(std::dynamic_pointer_cast<Network::Packet_LevelReward>(sent[0]), nullptr);
    // The effect marks the row that can be claimed next, not each row within reach: 10 is reached
    // too, but stays dark until 5 is claimed.
    EXPECT_TRUE(Shown(Node(5)->RewardFX));
    EXPECT_FALSE(Shown(Node(10)->RewardFX));

    // The user-state controller has applied the reply when it reaches the track.
    player->SetLevelReward(5);
    Reply(std::dynamic_pointer_cast<Network::Packet_LevelReward>(sent[0]),
          R"({"level_reward":5,"rewards":[{"reward_type":1,"reward_id":0,"reward_count":50}]})");
    // From here on the reply has moved the track from 5 to 10: 5 gets its badge and its button
    // goes dead, and 10 takes over the effect.
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Reward), 1u);
    EXPECT_TRUE(Shown(Node(5)->GetBadge));
    EXPECT_FALSE(Node(5)->Reward->IsInteractable());
    EXPECT_TRUE(Shown(Node(10)->RewardFX));
    EXPECT_TRUE(Node(10)->IsGetLevel);
}

TEST_F(AccountRewardTest, PackageNodesOpenUnderAHeldUnlockItemsRange)
{
    // `freePart` tells whether the level has a free row, `open` whether the item covering the
    // level is held.
    struct Case
    {
        int32_t level;
        bool freePart;
        bool open;
    };
    // Item 10001 (levels 7 to 12) is held, 10000 is not; level 15's package row is absent.
    for (const Case c : {Case{5, true, false}, Case{7, false, true}, Case{12, false, true}})
    {
        // Level 5 falls in 1 to 6, whose item is missing, so it stays shut although the account is
        // level 12. Levels 7 and 12 are the ends of 7 to 12 and both are open, so the range
        // includes its ends.
        UIAccountReward_Reward* node = Node(c.level);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(Shown(node->NormalReward), c.freePart) << c.level;
        EXPECT_TRUE(Shown(node->PackageReward)) << c.level;
        EXPECT_EQ(node->Button_PackageReward->IsInteractable(), c.open) << c.level;
        EXPECT_EQ(Shown(node->SpRewardFX), c.open) << c.level;
    }
    // The free row 5 is still unclaimed at this point. A package claim does not wait for it, and
    // it names its level in the path.
    Node(7)->Button_PackageReward->OnClick().Invoke();
    RunFrames(1);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]->WebPath, "/user/level-premium-reward/7");
}

TEST_F(AccountRewardTest, TheNextFreeRewardButtonScrollsToTheNodeAfterTheLastClaim)
{
    player->SetLevelReward(5);
    // The bar is set again after the claim is changed on the player, so that its nodes match it.
    panel->ProgressBar->SetRewardList(player);
    auto* next = panel->ProgressBar->BtnUnacquire.Get();
    ASSERT_NE(next, nullptr);
    next->Button->OnClick().Invoke();
    // The scroll is animated. The frames have to outlast it, which `IsMoving` confirms below.
    RunFrames(240);
    // Level 10 is the third node and nodes are 160 apart starting one step in, hence 3 * 160 =
    // 480.
    const float nodeX = engine::ui::RectTransform::Of(Node(10)->GameObject()).AnchoredPosition().x;
    EXPECT_FLOAT_EQ(nodeX, 3 * 160.0f);
    // With a screen 1280 wide, for example, this is 640 - 480 - 400 = -240: the content moves
    // left.
    const float expected = static_cast<float>(engine::Application::ScreenWidth()) * 0.5f - nodeX - 400.0f;
    EXPECT_NEAR(panel->ProgressBar->ProgressScrollView->Content()->AnchoredPosition().x, expected, 0.5f);
    EXPECT_FALSE(next->IsMoving());
    EXPECT_TRUE(Toasts().empty());

    // Past the last free row the next one is the last; level 15 is out of reach.
    player->SetLevelReward(15);
    // `SetRewardList` is not called this time, so the press itself has to take the new claim into
    // account. With the old claim of 5 it would scroll to 10 without a toast.
    next->Button->OnClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Nothing"});
}

TEST_F(AccountRewardTest, TheGoodsPanelOffersThePackagesNotBoughtAndWraps)
{
    UIAccountReward_GoodsList* goods = panel->GoodsList.Get();
    // Reads the list anew at each call, so it can be used after each `SetGoodsList`.
    const auto offered = [goods] {
        std::vector<int32_t> ids;
        for (const auto& row : goods->Offered())
            ids.push_back(row->id);
        return ids;
    };
    // Item 10001 is held: its package is not offered.
    EXPECT_EQ(offered(), (std::vector<int32_t>{1000, 1002}));
    EXPECT_TRUE(Shown(goods->Next));

    // A purchase counter hides a package whose item was spent.
    player->SetItem(10001, 0);
    player->ActivityInfo()->shop_purchases2.push_back({});
    // The counter carries the shop row's id, 1000, not the item's. It hides that package although
    // item 10000 is not held, while 1001 returns because its item is gone.
    player->ActivityInfo()->shop_purchases2.back().data_id = 1000;
    goods->SetGoodsList();
    EXPECT_EQ(offered(), (std::vector<int32_t>{1001, 1002}));
    player->ActivityInfo()->shop_purchases2.clear();
    goods->SetGoodsList();
    // The arrow steps below count on exactly three offers, so the test stops here if they differ.
    ASSERT_EQ(offered(), (std::vector<int32_t>{1000, 1001, 1002}));
    // From 1000 two steps lead to 1002. The third wraps to 1000, and one step back wraps to 1002
    // again.
    for (int k = 0; k < 2; ++k)
        goods->Button_Next->OnClick().Invoke();
    EXPECT_EQ(goods->GoodsInfo->ShownGoods()->id, 1002);
    goods->Button_Next->OnClick().Invoke();
    EXPECT_EQ(goods->GoodsInfo->ShownGoods()->id, 1000);
    goods->Button_Pre->OnClick().Invoke();
    EXPECT_EQ(goods->GoodsInfo->ShownGoods()->id, 1002);
    EXPECT_EQ(goods->GoodsInfo->TMP_Cost->GetText(), "$3");

    // One offered: no arrows; none: the all-bought look.
    player->SetItem(10000, 1);
    player->SetItem(10001, 1);
    goods->SetGoodsList();
    EXPECT_EQ(offered(), std::vector<int32_t>{1002});
    // With a single offer there is nothing to step to, so both arrows go.
    EXPECT_FALSE(Shown(goods->Next));
    EXPECT_FALSE(Shown(goods->Pre));
    player->SetItem(10002, 1);
    goods->SetGoodsList();
    EXPECT_TRUE(Shown(goods->AllBuy));
    EXPECT_FALSE(goods->GoodsInfo->GameObject().ActiveSelf());
}

TEST_F(AccountRewardTest, OnlyThePackagesPurchasesOpenTheResultPopup)
{
    // This product belongs to none of the three packages, so no window may be pushed for it.
    recorder->SendMessage(M::Response_Shop_Commodity, std::string("dev.daily.pack"));
    RunFrames(2);
    EXPECT_EQ(toasts->Count(M::Call_UI_Push), 0u);
    recorder->SendMessage(M::Response_Shop_Commodity, std::string("dev.level.2"));
    RunFrames(2);
    // Has to hold before the list is indexed from its end below.
    ASSERT_EQ(toasts->Count(M::Call_UI_Push), 1u);
    const auto& messages = toasts->Messages();
    // The window is pushed first and its data follows as a separate message, so the last two
    // records are the name and then the delivery.
    EXPECT_EQ(messages[messages.size() - 2].data.ValueOr(std::string()), "UIShop_ResultPopup");
    const auto delivery = messages.back().data.As<Msg_DeliveryData>();
    ASSERT_NE(delivery, nullptr);
    EXPECT_EQ(delivery->SendMessageID, M::Event_Shop_Result_First);
    // The popup gets the shop row's id, found from the product name "dev.level.2".
    EXPECT_EQ(delivery->SendMessageData.ValueOr(0), 1001);
}

TEST_F(AccountRewardTest, ATrackWithoutRowsHasAnEmptyBar)
{
    // A header without rows leaves the table empty but still readable.
    tables.Set<Table_Account_reward>("account_level,reward_type,reward_id,reward_count\n");
    tables.Set<Table_Package_account_reward>("account_level,reward_type,reward_id,reward_count\n");
    tables.Load();
    // The bar was built from the earlier rows, so it has to be set again after the load.
    panel->ProgressBar->SetRewardList(player);
    RunFrames(1);
    EXPECT_TRUE(panel->ProgressBar->Nodes().empty());
    EXPECT_FLOAT_EQ(panel->ProgressBar->ProgressbarFront->SizeDelta().x, 0.0f);
}

// The profile's reward-level button pushes the popup over the user info window, which is the
// larger: a tap on that window's close button, or anywhere else around the popup's frame,
// stays on the popup.
TEST_F(AccountRewardTest, ThePopupTakesTheTapsMeantForTheUserInfoWindowUnderIt)
{
    engine::GameObject* info = engine::Templates::Instantiate(std::string("UI/") + UIUserInfoTab::WindowName, windows);
    ASSERT_NE(info, nullptr);
    // The window needs a frame before its screen rectangle is read.
    RunFrames(1);
    engine::GameObject* close = info->Find("Frame/CloseButton");
    ASSERT_NE(close, nullptr);
    const engine::Vector2 closeCentre = engine::ui::RectTransform::Of(*close).CachedScreenRect().Center();
    // A check without the popup: the point really hits the close button, or a child of it.
    // Otherwise the hits below would prove nothing about covering it.
    const engine::GameObject* before = engine::Input::Raycast(closeCentre);
    ASSERT_TRUE(before != nullptr && (before == close || before->IsChildOf(close)));

    engine::GameObject* popup = engine::Templates::Instantiate("UI/UIAccountReward", windows);
    ASSERT_NE(popup, nullptr);
    // Past its opening animation.
    RunFrames(30, 0.05);
    for (const engine::Vector2 at : {closeCentre, engine::Vector2{100, 360}})
    {
        const engine::GameObject* hit = engine::Input::Raycast(at);
        ASSERT_NE(hit, nullptr);
        // The hit may be the popup's root or anything below it, so its backdrop counts as well as
        // its frame.
        EXPECT_TRUE(hit == popup || hit->IsChildOf(popup)) << hit->Name();
    }
}

} // namespace
