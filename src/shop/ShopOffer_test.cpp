// The first-purchase offer popup: its contents, its countdown and the purchase it hands on.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/SecureStorage.h"
#include "shop/InducementPurchaseChecker.h"
#include "shop/ShopOfferFixture.h"
#include "shop/UIFirstPurchase.h"
#include "tables/Table_First_purchase.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;
using namespace shop_testing;

// Each test opens the popup with OpenOffer, moves time on with RunFrames, and then checks the
// popup's own fields and the messages the recorder has counted. The popup and its contents arrive
// separately: Open makes the popup, Deliver sends the checker that fills it, and a test can hold
// the second step back.
class FirstPurchaseOffer : public ShopTest
{
protected:
    FirstPurchaseOffer()
    {
        UseTexts({{"KO", shop_offer_testing::OfferTexts()}});
        shop_offer_testing::OfferTables(tables);
        tables.Load();
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        SaveManager::SetString(SaveManager::Key::UserID, "user-1");
        recorder->Listen(M::Event_Shop_FirstPurchase);
        recorder->Listen(M::Event_Shop_Result_First);
    }

    /// The offer of goods 20, stored `ago` before now, pushed by the checker's reopening.
    UIFirstPurchase* OpenOffer(std::chrono::seconds ago, bool deliverChecker = true)
    {
        SaveManager::SetInt(SaveManager::Key::Inducement_ID, 20);
        // The start time is stored in the past and the offer runs four hours, so `ago` decides
        // what is left: 4h - 30s leaves 30 seconds, 1h leaves 10800. The checker is given just the
        // player and the goods id, so this saved text is how the time gets through.
        SaveManager::SetString(SaveManager::Key::Inducement_Time,
                               InducementPurchaseChecker::TimeText(engine::Time::UtcNow() - ago, 0s));
        engine::GameObject* popup = Open("UI/UIPopup_FirstPurchase");
        // Passing false leaves the popup without contents until the test calls Deliver itself.
        if (deliverChecker)
            Deliver();
        return popup->GetComponent<UIFirstPurchase>();
    }
    void Deliver() { Send(M::Event_Shop_FirstPurchase, engine::Payload(std::make_shared<InducementPurchaseChecker>(player, 20))); }
    // Joins the child names in list order with single spaces, so one comparison checks the number,
    // identity and order of the slots. A list without children gives an empty string.
    std::string Slots(UIFirstPurchase* offer) const
    {
        std::string names;
        for (size_t i = 0; i < offer->PareList->ChildCount(); ++i)
            names += (names.empty() ? "" : " ") + offer->PareList->GetChild(i)->Name();
        return names;
    }
};

TEST_F(FirstPurchaseOffer, OpensWithTheTimeLeftAndClosesItselfWhenItRunsOut)
{
    UIFirstPurchase* offer = OpenOffer(4h - 30s);
    RunFrames(60); // the opening clip
    EXPECT_EQ(Slots(offer), "Slot_0 Slot_1 Slot_4");
    EXPECT_EQ(offer->TMP_Cost->GetText(), "USD0.99");
    EXPECT_EQ(offer->TMP_Discount->GetText(), "50% OFF");
    // Still the full 30 after the 60 frames of the clip, because the countdown begins with the
    // contents and not with the popup.
    EXPECT_EQ(offer->LeftSecond(), 30);
    EXPECT_EQ(offer->TMP_Time->GetText(), "Ends in : 00:00:30");
    EXPECT_TRUE(Find(&offer->GameObject(), "special_gift_box_dialog")->ActiveSelf());
    // 29 seconds after it opened it is still there, at 31 it is gone.
    RunFrames(60 * 28);
    EXPECT_EQ(Count(M::Call_UI_Pop), 0);
    // The single padded zero fits only a one-digit remainder. At this point 29 of about 31 seconds
    // have run, so LeftSecond is well below 10.
    EXPECT_EQ(offer->TMP_Time->GetText(), "Ends in : 00:00:0" + std::to_string(offer->LeftSecond()));
    RunFrames(60 * 2);
    EXPECT_EQ(Count(M::Call_UI_Pop), 1) << "closed itself at 0";
    // Two more seconds past the end would show a countdown that keeps asking to be closed at every
    // tick.
    RunFrames(120);
    EXPECT_EQ(Count(M::Call_UI_Pop), 1) << "once";
}

TEST_F(FirstPurchaseOffer, TheCountdownStartsWithTheContentsNotAtCreation)
{
    // The checker, and with it the contents, come two seconds after the popup was made: a
    // countdown running from creation at 0 would have closed it after one second.
    UIFirstPurchase* offer = OpenOffer(1h, false);
    RunFrames(120);
    EXPECT_EQ(Count(M::Call_UI_Pop), 0);
    // Three hours remain by the saved time, yet no countdown is running until the checker has
    // arrived.
    EXPECT_FALSE(offer->IsLeftTime());
    EXPECT_EQ(Slots(offer), "");
    Deliver();
    EXPECT_EQ(Slots(offer), "Slot_0 Slot_1 Slot_4") << "the clip has ended: the contents come at once";
    // 4h less the stored 1h is 10800 seconds; the two seconds spent waiting for the checker are
    // not taken off.
    EXPECT_EQ(offer->LeftSecond(), 3 * 3600);
    RunFrames(200);
    EXPECT_EQ(Count(M::Call_UI_Pop), 0);
    // 200 frames at 60 a second are 3.33 seconds, and only whole seconds are counted off, hence 3.
    EXPECT_EQ(offer->LeftSecond(), 3 * 3600 - 3);
}

TEST_F(FirstPurchaseOffer, OnlyTheStoreAnswerForItsProductClosesItAndOpensTheResult)
{
    UIFirstPurchase* offer = OpenOffer(1h);
    RunFrames(60);
    offer->Button_Buy->OnClick().Invoke();
    RunFrames(2);
    // ASSERT rather than EXPECT: without a request the loop below would compare nothing and pass
    // silently.
    ASSERT_EQ(Count(M::Request_Shop_Commodity), 1);
    for (const auto& m : recorder->Messages())
        if (m.id == M::Request_Shop_Commodity)
            EXPECT_EQ(*m.data.As<std::string>(), "offer.first");

    // A cancelled purchase and another screen's purchase leave it open, counting down.
    const int32_t left = offer->LeftSecond();
    Send(M::Response_Shop_Commodity, std::string(""));
    Send(M::Response_Shop_Commodity, std::string("dev.pack"));
    // A full second of frames, so that the countdown drops by at least one step and the strict
    // comparison with `left` can hold.
    RunFrames(60);
    EXPECT_EQ(Count(M::Call_UI_Pop), 0);
    EXPECT_TRUE(offer->IsLeftTime());
    EXPECT_LT(offer->LeftSecond(), left);

    Send(M::Response_Shop_Commodity, std::string("offer.first"));
    EXPECT_EQ(Count(M::Call_UI_Pop), 1);
    // Both flags are overwritten, not accumulated, so the last matching message decides each one.
    bool pushed = false, told = false;
    for (const auto& m : recorder->Messages())
    {
        if (m.id == M::Call_UI_Push)
            pushed = *m.data.As<std::string>() == "UIShop_ResultPopup";
        // The result event travels wrapped inside another message, so the test unpacks it: first
        // the delivery, then its inner id, then the goods id 20 it carries. Deliveries with
        // another inner id are passed over.
        if (m.id == M::Call_UI_MessageAfterPush)
            if (auto delivery = m.data.As<Msg_DeliveryData>(); delivery && delivery->SendMessageID == M::Event_Shop_Result_First)
                told = *delivery->SendMessageData.As<int32_t>() == 20;
    }
    EXPECT_TRUE(pushed);
    EXPECT_TRUE(told);
    RunFrames(60 * 3);
    EXPECT_EQ(Count(M::Call_UI_Pop), 1) << "the countdown stopped with the purchase";
}

} // namespace
