// The currency exchange popup: the need of paid diamonds, the slots and texts of each kind,
// the requests on OK and the replies that close the popup.

#include "missions/UICurrencyTrade.h"

#include <gtest/gtest.h>

#include "game/GameDefine.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"
#include "missions/RewardFixture.h"
#include "net/Packet_DungeonReset.h"
#include "net/Packet_DungeonTicket.h"
#include "net/Packet_FormationExpUpgrade.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_ResearchHeroSlotUnlock.h"
#include "net/Packet_ShopGeneral.h"
#include "net/Packet_ShopPCashToCash.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

using M = MessageID;
using Type_Trade = UICurrencyTrade::Type_Trade;
using Network::PacketID;

// Plays both sides of a trade: it opens the popup like a caller, presses OK and answers like the
// server. What the popup posts is read back from the recorder.
class CurrencyTradeTest : public reward_testing::RewardTest
{
protected:
    CurrencyTradeTest()
    {
        // The default rate gives three plain diamonds for one paid diamond; tests that need
        // another rate set it before they open the popup.
        GameDefine::Instance().ServerSetting.cash_per_pcash = 3;
        GameDefine::Instance().ServerSetting.dungeon_ticket_cash = 150;
    }
    // The settings live in a singleton, so they are reset here to keep these values out of later
    // tests.
    ~CurrencyTradeTest() override { GameDefine::Instance().ServerSetting = {}; }

    /// Opens the popup as a caller does: the push, then the request after it.
    UICurrencyTrade* Open(Type_Trade type, int32_t count = 0, std::function<void()> complete = {})
    {
        auto info = std::make_shared<Msg_CurrencyTradeInfo>();
        // The request carries the kind as a plain number, so a value without a trade, such as 7,
        // can be passed too.
        info->TradeType = static_cast<int32_t>(type);
        info->Count = count;
        info->TradeComplete = std::move(complete);
        Push(UICurrencyTrade::PopupName, M::Call_CurrencyTrade_SetInfo, engine::Payload(std::move(info)));
        // Null when nothing is on top after the push; tests that use the popup assert it first.
        engine::GameObject* top = Top();
        return top ? top->GetComponent<UICurrencyTrade>() : nullptr;
    }
    void Ok()
    {
        // Cleared first, so the counts and Sent() afterwards cover only what this press caused.
        // The frames that follow let posted messages be handled.
        recorder->Clear();
        recorder->SendMessage(M::Event_CurrencyTrade_Ok);
        RunFrames(2);
    }
    /// The kind, id and count text a slot shows.
    static std::tuple<int, int, std::string> Shown(const UICommonRewardSlot* slot)
    {
        // The count is compared as the text on screen, so the thousands separator is part of the
        // check: 1000 has to read 1,000.
        return {slot->ShownCurrencyID(), slot->ShownItemID(), slot->Count->GetText()};
    }
    void Money(int32_t diamonds, int32_t paid, int32_t gold = 0)
    {
        // Both diamond balances are overwritten, but gold is added to what the player has, so a
        // looping test has to zero the gold itself.
        player->SetDiamond(diamonds);
        player->SetPDiamond(paid);
        player->AddGold(gold);
    }
    /// The conversion's reply with the server's balances, applied to the model first as the
    /// user-state controller does.
    void Converted(int32_t diamonds, int32_t paid)
    {
        player->SetDiamond(diamonds);
        player->SetPDiamond(paid);
        // The reply's body repeats the two balances just put into the model, so both sources
        // agree.
        Reply(std::make_shared<Network::Packet_ShopPCashToCash>(),
              R"({"cash":)" + std::to_string(diamonds) + R"(,"pcash":)" + std::to_string(paid) + "}");
    }
};

TEST(CurrencyTradeNeed, IsTheShortfallOverTheRateRoundedUpAndAtLeastOne)
{
    struct Case
    {
        int32_t cost, owned, rate, need;
    };
    // The first row is 50 short, and 50 / 3 = 16.67 rounds up to 17. Owning 249 gives 51 / 3 = 17
    // exactly, and 251 gives 49 / 3 = 16.33, again 17. With nothing owned and a rate of 7, 300 / 7
    // = 42.86 becomes 43.
    const Case cases[] = {
        {300, 250, 3, 17}, {300, 250, 1, 50}, {300, 249, 3, 17}, {300, 251, 3, 17}, {300, 0, 7, 43},
        // A refusal for lack of diamonds while the model shows enough still converts one.
        {300, 300, 3, 1}, {300, 500, 3, 1},
        // A broken rate offers nothing instead of dividing by zero.
        {300, 250, 0, 0}, {300, 250, -2, 0},
        // Single precision: 16777217 is not a float, the quotient of its nearest float is used.
        {16777217, 0, 1, 16777216},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UICurrencyTrade_Conversion::NeedOf(c.cost, c.owned, c.rate), c.need)
            << c.cost << " " << c.owned << " " << c.rate;
}

TEST_F(CurrencyTradeTest, EveryKindHasItsTitleAndEveryRequestIsAnnounced)
{
    struct Case
    {
        int32_t type;
        const char* title;
    };
    // Several kinds share a title, so the title alone can't prove that the right one opened; the
    // announced kind is compared as well.
    const Case cases[] = {
        {0, "Not enough diamonds"}, {1, "Not enough diamonds"}, {2, "Not enough diamonds"}, {3, "Unlock slot"},
        {4, "Revival potion"},      {5, "Revival potion"},      {6, "Maze tickets"},
    };
    for (const Case& c : cases)
    {
        recorder->Clear();
        // The 300 is the diamond cost for the conversion kinds. The potion and ticket trades take
        // their price from the shop row or the settings and ignore it.
        UICurrencyTrade* popup = Open(static_cast<Type_Trade>(c.type), 300);
        ASSERT_NE(popup, nullptr) << c.type;
        EXPECT_EQ(popup->Title->GetText(), c.title) << c.type;
        EXPECT_NE(popup->CurrentTrade(), nullptr) << c.type;
        ASSERT_EQ(recorder->Count(M::Event_CurrencyTrade_Enter), 1u) << c.type;
        // The pointer is tested before it is read, so a payload of another type fails the
        // expectation instead of being dereferenced.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Event_CurrencyTrade_Enter)
                EXPECT_TRUE(m.data.As<Type_Trade>() && *m.data.As<Type_Trade>() == static_cast<Type_Trade>(c.type));
        // The popup has to be gone before the next round, because Open returns whatever is on top.
        recorder->SendMessage(M::Event_CurrencyTrade_No);
        RunFrames(6);
        EXPECT_EQ(Top(), nullptr) << "cancel pops the popup";
    }
    // A kind outside the table attaches nothing and is still announced.
    recorder->Clear();
    // Kind 7 is one past the last table entry. The popup itself still opens, which is why it is
    // asserted non-null while its trade is null.
    UICurrencyTrade* popup = Open(static_cast<Type_Trade>(7), 300);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CurrentTrade(), nullptr);
    EXPECT_EQ(recorder->Count(M::Event_CurrencyTrade_Enter), 1u);
}

TEST_F(CurrencyTradeTest, AConversionShowsTheNeedAndSendsItOnlyWhenThePaidDiamondsAreThere)
{
    struct Case
    {
        int32_t rate, paid;
        std::tuple<int, int, std::string> from, to;
        const char* notice;
        // True when OK sends the conversion, false when it opens the lack dialog instead.
        bool sent;
    };
    // With 250 of 300 diamonds the gap is 50. Rate 3 needs 17 paid diamonds and yields 17 * 3 =
    // 51, one more than the gap; rate 1000 needs 1 and yields 1,000. The tuples hold the currency
    // (101 for paid, 1 for plain diamonds), the id and the count text. Having 16 and then 17 paid
    // diamonds tests both sides of the need.
    const Case cases[] = {
        // Short of paid diamonds: no conversion is offered, OK opens the lack dialog.
        {3, 16, {101, 0, "17"}, {1, 0, "51"}, "Not enough paid", false},
        {3, 0, {101, 0, "17"}, {1, 0, "51"}, "Not enough paid", false},
        {3, 17, {101, 0, "17"}, {1, 0, "51"}, "Convert 17 paid into 51", true},
        {1, 50, {101, 0, "50"}, {1, 0, "50"}, "Convert 50 paid into 50", true},
        {1000, 1, {101, 0, "1"}, {1, 0, "1,000"}, "Convert 1 paid into 1,000", true},
    };
    for (const Case& c : cases)
    {
        // Rate and balances are set before Open, because the slots are checked as the opening
        // popup drew them.
        GameDefine::Instance().ServerSetting.cash_per_pcash = c.rate;
        Money(250, c.paid);
        UICurrencyTrade* popup = Open(Type_Trade::Gacha1, 300);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup->FromItem.Get()), c.from) << c.rate;
        EXPECT_EQ(Shown(popup->ToItem.Get()), c.to) << c.rate;
        EXPECT_EQ(popup->Notice->GetText(), c.notice);
        Ok();
        const auto sent = Sent();
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_LackPDiamond), c.sent ? 0u : 1u) << c.paid;
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.paid;
        if (c.sent)
        {
            auto conversion = std::dynamic_pointer_cast<Network::Packet_ShopPCashToCash>(sent[0]);
            ASSERT_NE(conversion, nullptr);
            // Comparing the request with the slot's text ties the amount sent to the amount shown.
            // The amounts sent here stay below 1,000, so no separator gets in the way.
            EXPECT_EQ(std::to_string(conversion->RequestData()->amount), std::get<2>(c.from));
        }
        // No reply is played in this test, so the popup is still open in both outcomes and is
        // cancelled before the next case.
        recorder->SendMessage(M::Event_CurrencyTrade_No);
        RunFrames(6);
    }
}

TEST_F(CurrencyTradeTest, ARateBelowOneOffersNoConversionAndOkSendsNothing)
{
    // The recorder has to exist before Open, since the error is logged while the popup opens.
    engine::testing::LogRecorder log;
    GameDefine::Instance().ServerSetting.cash_per_pcash = 0;
    // With 1000 paid diamonds a shortage can't be the reason that nothing is sent.
    Money(250, 1000);
    UICurrencyTrade* popup = Open(Type_Trade::Gacha10, 300);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(log.Count("cash_per_pcash 0", engine::LogType::Error), 1u);
    EXPECT_EQ(popup->Notice->GetText(), "");
    Ok();
    // A need of 0 is neither a conversion to send nor a shortage to report, so OK leads to no
    // request and no lack dialog.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_LackPDiamond), 0u);
}

TEST_F(CurrencyTradeTest, TheWireOrderIsConversionReplyCallerRequestReplyThenThePop)
{
    struct Case
    {
        Type_Trade type;
        // Builds the caller's own request for this kind; the reply to it is what closes the popup.
        std::function<std::shared_ptr<Network::Packet_Base>()> own;
    };
    const Case cases[] = {
        {Type_Trade::Gacha1, [] { return std::make_shared<Network::Packet_Gacha>(7); }},
        {Type_Trade::Gacha10, [] { return std::make_shared<Network::Packet_Gacha>(7); }},
        {Type_Trade::FormationExp, [] { return std::make_shared<Network::Packet_FormationExpUpgrade>(1); }},
        {Type_Trade::ProductionSlot, [] { return std::make_shared<Network::Packet_ResearchHeroSlotUnlock>(); }},
    };
    for (const Case& c : cases)
    {
        Money(250, 100);
        int completions = 0;
        std::shared_ptr<Network::Packet_Base> own;
        // The callback plays the caller, who repeats the refused request once the diamonds are
        // there. The packet is kept outside the lambda so that the test can answer that same
        // packet later. The lambda refers to locals of this round, so the popup must not outlive
        // it.
        Open(c.type, 300, [&] {
            ++completions;
            own = c.own();
            recorder->SendMessage(M::Request_Net_Packet, own);
        });
        Ok();
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0]->PacketID, PacketID::ShopPCashToCash);
        // The conversion request is dropped from the record, so the next Sent() shows only what
        // its reply set off.
        recorder->Clear();
        // The numbers follow from 17 paid diamonds at rate 3: 250 + 51 = 301 diamonds and 100 - 17
        // = 83 paid. As 301 covers the cost of 300, the callback runs at once.
        Converted(301, 83);
        EXPECT_EQ(completions, 1);
        ASSERT_EQ(Sent().size(), 1u) << "the caller repeats its request";
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u) << "the conversion's reply does not close";
        Reply(own, "");
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
        RunFrames(6);
        EXPECT_EQ(Top(), nullptr);
    }
}

TEST_F(CurrencyTradeTest, AfterAConversionOkRepeatsTheCallersRequestInsteadOfConvertingAgain)
{
    Money(250, 100);
    int completions = 0;
    std::shared_ptr<Network::Packet_Base> own;
    Open(Type_Trade::Gacha1, 300, [&] {
        ++completions;
        own = std::make_shared<Network::Packet_Gacha>(7);
        recorder->SendMessage(M::Request_Net_Packet, own);
    });
    Ok();
    // Enough diamonds are there now, so this already runs the callback once and sends the first
    // summon.
    Converted(301, 83);
    // The caller's summon fails; the popup stays for another try.
    Reply(own, "", M::Response_Net_Error);
    EXPECT_NE(Top(), nullptr);
    // The press clears the record, so the one request found below comes from this second OK and
    // not from the conversion or the first summon.
    Ok();
    // Once for the conversion's reply and once for the second OK.
    EXPECT_EQ(completions, 2);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->PacketID, PacketID::Gacha) << "no second conversion";
}

TEST_F(CurrencyTradeTest, ThePotionIsBoughtWithItsShopRowThenTheMazeIsReset)
{
    struct Case
    {
        const char* row; // money type and price
        int32_t diamonds, paid, gold;
        Type_Trade type;
        M lack;              // the lack dialog outside battle, or None
        const char* popup;   // the lack popup in battle, or null
    };
    // Each row text is the money type and the price. The short cases have 400 of 500 gold, 99 of
    // 100 diamonds and 29 of 30 paid diamonds, once outside and once in battle. In battle, gold
    // and paid diamonds lead to the same popup. The cases with 500 gold and 100 diamonds meet the
    // price exactly, which has to be enough.
    const Case cases[] = {
        {"2,500", 0, 0, 400, Type_Trade::MazeRevivalPotion, M::Call_Popup_ShowDialog_LackGold, nullptr},
        {"2,500", 0, 0, 400, Type_Trade::MazeRevivalPotion_InGame, M::None, "UIShop_Lack_Comet_Popup"},
        {"1,100", 99, 0, 0, Type_Trade::MazeRevivalPotion, M::Call_Popup_ShowDialog_LackDiamond, nullptr},
        {"1,100", 99, 0, 0, Type_Trade::MazeRevivalPotion_InGame, M::None, "UIShop_Lack_Dia_Popup"},
        {"101,30", 0, 29, 0, Type_Trade::MazeRevivalPotion, M::Call_Popup_ShowDialog_LackPDiamond, nullptr},
        {"101,30", 0, 29, 0, Type_Trade::MazeRevivalPotion_InGame, M::None, "UIShop_Lack_Comet_Popup"},
        {"2,500", 0, 0, 500, Type_Trade::MazeRevivalPotion, M::None, nullptr},
        {"1,100", 100, 0, 0, Type_Trade::MazeRevivalPotion_InGame, M::None, nullptr},
        {"12,7", 0, 0, 0, Type_Trade::MazeRevivalPotion, M::None, nullptr}, // other money: enough
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.row) + " kind " + std::to_string(static_cast<int>(c.type)));
        // The case fills the middle of the row: 2,500 gives 3306,2,500,6,3001,1, which is a price
        // of 500 in money type 2 for one piece of goods type 6, id 3001.
        tables.Set<Table_Shop>(std::string("id,money_type,price,goods1_type,goods1_id,goods1_count\n3306,") + c.row +
                               ",6,3001,1\n");
        // Loaded before Open, since the trade looks its row up while drawing and again on OK.
        tables.Load();
        // Money adds gold, so without this reset the gold of earlier rounds would pile up and turn
        // a shortage into a purchase.
        player->SetGold(0);
        Money(c.diamonds, c.paid, c.gold);
        UICurrencyTrade* popup = Open(c.type);
        ASSERT_NE(popup, nullptr);
        // The conversion to a number stops at the comma, so 101,30 yields the money type 101.
        EXPECT_EQ(std::get<0>(Shown(popup->FromItem.Get())), std::stoi(c.row));
        EXPECT_EQ(Shown(popup->ToItem.Get()), std::make_tuple(6, 3001, std::string("1")));
        EXPECT_EQ(popup->Notice->GetText(), c.type == Type_Trade::MazeRevivalPotion ? "Buy a potion?"
                                                                                    : "Buy a potion and revive?");
        Ok();
        // A case that names neither a dialog nor a popup expects the purchase to go out.
        const bool enough = c.lack == M::None && c.popup == nullptr;
        if (c.lack != M::None)
            EXPECT_EQ(recorder->Count(c.lack), 1u);
        if (c.popup != nullptr)
        {
            ASSERT_EQ(recorder->Count(M::Call_UI_Push_Popup), 1u);
            // The trade passes the popup's name as a character pointer, yet it has to be readable
            // as a std::string on the receiving side.
            for (const auto& m : recorder->Messages())
                if (m.id == M::Call_UI_Push_Popup)
                    EXPECT_TRUE(m.data.As<std::string>() && *m.data.As<std::string>() == c.popup);
        }
        ASSERT_EQ(Sent().size(), enough ? 1u : 0u);
        if (enough)
        {
            auto buy = std::dynamic_pointer_cast<Network::Packet_ShopGeneral>(Sent()[0]);
            ASSERT_NE(buy, nullptr);
            // The path ends in the row's id, which shows that the purchase is for ShopID.
            EXPECT_EQ(buy->WebPath, "/shop/general/3306");
            recorder->Clear();
            Reply(buy, "");
            ASSERT_EQ(Sent().size(), 1u);
            EXPECT_EQ(Sent()[0]->PacketID, PacketID::DungeonReset);
            // The purchase's reply must leave the popup open, because the reset it triggers still
            // has to be answered.
            EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u);
            // A new packet will do as the reply, since the trade compares packet IDs and not the
            // packet it sent.
            Reply(std::make_shared<Network::Packet_DungeonReset>(), "");
            EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
        }
        RunFrames(2);
        // A completed purchase has popped the popup by itself, while a shortage leaves it open to
        // be cancelled here.
        if (Top() != nullptr)
        {
            recorder->SendMessage(M::Event_CurrencyTrade_No);
            RunFrames(6);
        }
        ASSERT_EQ(Top(), nullptr);
    }
}

TEST_F(CurrencyTradeTest, AMissingPotionRowIsLoggedAndOkDoesNothing)
{
    // Only row 3307 exists, so the lookup of 3306 comes back empty.
    tables.Set<Table_Shop>("id,money_type,price,goods1_type,goods1_id,goods1_count\n3307,1,10,6,3001,1\n");
    tables.Load();
    engine::testing::LogRecorder log;
    // There is plenty of every money the trade checks, so only the missing row can stop the
    // purchase.
    Money(1000, 1000, 1000);
    Open(Type_Trade::MazeRevivalPotion);
    EXPECT_EQ(log.Count("SHOP!! 3306", engine::LogType::Error), 1u);
    Ok();
    // Drawing logged the first error; OK looks the row up again and logs the second.
    EXPECT_EQ(log.Count("SHOP!! 3306", engine::LogType::Error), 2u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(CurrencyTradeTest, MazeTicketsAreTwoForTheSettingsPrice)
{
    // The price is 150, so the first balance is one diamond short and the second is exactly
    // enough.
    for (const int32_t diamonds : {149, 150})
    {
        Money(diamonds, 0);
        UICurrencyTrade* popup = Open(Type_Trade::MazeTicket);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Shown(popup->FromItem.Get()), std::make_tuple(1, 0, std::string("150")));
        EXPECT_EQ(popup->ToItem->Count->GetText(), "2");
        EXPECT_EQ(popup->Notice->GetText(), "150 diamonds for 2 tickets");
        Ok();
        if (diamonds < 150)
        {
            EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_LackDiamond), 1u);
            EXPECT_TRUE(Sent().empty());
            // The lack dialog doesn't close the trade, so it is cancelled before the next balance
            // is tried.
            recorder->SendMessage(M::Event_CurrencyTrade_No);
            RunFrames(6);
            continue;
        }
        ASSERT_EQ(Sent().size(), 1u);
        EXPECT_EQ(Sent()[0]->PacketID, PacketID::DungeonTicket);
        Reply(std::make_shared<Network::Packet_DungeonTicket>(), "");
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
        RunFrames(6);
        EXPECT_EQ(Top(), nullptr);
    }
}

} // namespace

// A summon refused for lack of diamonds while the model showed enough: the refusal carries no
// balance, so the popup offers the least conversion; its reply brings the server's balance,
// and while that is still short the popup shows what is left instead of repeating a summon
// the server would refuse again. Once enough, the caller's request goes as usual.
TEST_F(CurrencyTradeTest, AConversionReplyThatLeavesTooFewDiamondsShowsWhatIsLeftFromItsBalance)
{
    Money(1000, 100); // the model's balance; the server holds 200
    int completions = 0;
    UICurrencyTrade* popup = Open(Type_Trade::Gacha1, 300, [&] { ++completions; });
    ASSERT_NE(popup, nullptr);
    // The model's 1000 diamonds already cover the cost of 300, so the need falls back to its
    // minimum of 1.
    EXPECT_EQ(Shown(popup->FromItem.Get()), std::make_tuple(101, 0, std::string("1")));
    Ok();
    ASSERT_EQ(Sent().size(), 1u);
    // One paid diamond brings three: the server's 200 become 203, and 100 paid become 99.
    Converted(203, 99);
    EXPECT_EQ(completions, 0) << "a summon with 203 of 300 diamonds is refused again";
    // From 203 to 300 there are 97 missing, and 97 / 3 = 32.33 rounds up to 33, which yields 99.
    EXPECT_EQ(Shown(popup->FromItem.Get()), std::make_tuple(101, 0, std::string("33")));
    EXPECT_EQ(Shown(popup->ToItem.Get()), std::make_tuple(1, 0, std::string("99")));
    EXPECT_EQ(popup->Notice->GetText(), "Convert 33 paid into 99");
    Ok();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    auto conversion = std::dynamic_pointer_cast<Network::Packet_ShopPCashToCash>(sent[0]);
    ASSERT_NE(conversion, nullptr);
    EXPECT_EQ(conversion->RequestData()->amount, 33);
    // The second conversion gives 203 + 99 = 302, enough for 300, and leaves 99 - 33 = 66 paid, so
    // now the callback runs.
    Converted(302, 66);
    EXPECT_EQ(completions, 1);
    EXPECT_NE(Top(), nullptr) << "the popup closes on the caller's reply";
}
