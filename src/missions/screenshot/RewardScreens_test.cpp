// The exchange popup, the currency bar, the mailbox and the welcome-back popup, drawn with the
// SDL2 backend over the pack's pictures and compared with the stored PNGs under
// src/missions/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include <memory>

#include "core/MessageManager.h"
#include "game/GameDefine.h"
#include "missions/MissionFixture.h"
#include "missions/screenshot/PackPictures.h"
#include "missions/RewardFixture.h"
#include "missions/UICurrencyTrade.h"
#include "missions/UIMailWindow.h"
#include "missions/UIRestReward.h"
#include "ui/kit/UIUserCurrency.h"
#include "net/Packet_GiftList.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

using M = MessageID;

// PackScreens supplies Open and Send, and SetUp adds the exchange rate and the balances. Tests
// that need login data set it themselves before opening their screen.
class RewardScreens : public mission_testing::PackScreens<reward_testing::RewardTestOf<ui_testing::ScreenshotTest>>
{
protected:
    void SetUp() override
    {
        PackScreens::SetUp();
        GameDefine::Instance().ServerSetting.cash_per_pcash = 3;
        player->SetDiamond(250);
        player->SetPDiamond(40);
        player->SetGold(123456);
    }
    void TearDown() override
    {
        // GameDefine is a singleton, so the rate set in SetUp would outlast the test. The whole
        // ServerSetting goes back to its defaults, not just cash_per_pcash.
        GameDefine::Instance().ServerSetting = {};
        PackScreens::TearDown();
    }
};

TEST_F(RewardScreens, TheExchangePopup)
{
    Open(UICurrencyTrade::PopupName);
    auto info = std::make_shared<Msg_CurrencyTradeInfo>();
    info->TradeType = static_cast<int32_t>(UICurrencyTrade::Type_Trade::Gacha10);
    info->Count = 300;
    // The popup is opened first so that it is there when the message goes out, since SendImmediate
    // does not wait. The count of 300 is 50 more than the 250 diamonds from SetUp. After the move,
    // info is empty and must not be used again.
    Send(M::Call_CurrencyTrade_SetInfo, engine::Payload(std::move(info)));
    RunFrames(10, 0.05);
    ExpectStoredPicture("currency_trade", "src/missions/testdata/currency_trade.png");
}

TEST_F(RewardScreens, TheCurrencyBar)
{
    Network::UserInfo login;
    login.max_heart = 60;
    login.heart = 30;
    login.heart_regen_interval = 300;
    login.heart_regen_amount = 1;
    // 61 seconds reads as 1:01, so minutes and seconds are both nonzero, and heart stands at half
    // its maximum.
    login.heart_next_regen_seconds = 61;
    player->SetLoginData(login);
    // The same balances as in SetUp, set again after SetLoginData so that the picture does not
    // depend on what the new login does to them.
    player->SetGold(123456);
    player->SetDiamond(250);
    player->SetPDiamond(40);
    // The bar has no screen of its own here, so the test registers a small template for it. The
    // name needs the "UI/" prefix because Open puts it in front of "TestCurrencyBar". Anchors and
    // pivot at {1, 1} with an offset of -16 pin the 420 by 56 bar to the corner, 16 in from both
    // edges.
    engine::Templates::Register("UI/TestCurrencyBar", [](engine::GameObject& root) {
        auto& rect = engine::ui::RectTransform::Of(root);
        rect.SetAnchors({1, 1}, {1, 1});
        rect.SetPivot({1, 1});
        rect.SetAnchoredPosition({-16, -16});
        rect.SetSizeDelta({420, 56});
        BuildUserCurrency(root);
    });
    Open("TestCurrencyBar");
    Send(M::Event_UI_Showed, std::string("UIMazeMode_Main"));
    ExpectStoredPicture("currency_bar", "src/missions/testdata/currency_bar.png");
}

TEST_F(RewardScreens, TheMailbox)
{
    // Matches the three gifts in the list below; keep the two in step. Their expiry times differ
    // in scale: 2592000 seconds are 30 days, 1800 are half an hour and 90000 are 25 hours. The
    // gifts carry two, one and five rewards.
    player->SetGiftCount(3);
    Open(UIMailWindow::PopupName);
    auto list = std::make_shared<Network::Packet_GiftList>();
    ASSERT_TRUE(list->SetResponseJsonText(
        R"({"gifts":[{"_id":"a","subject":"<size=60>Welcome!</size>","content":"Something to start with.",)"
        R"("rewards":[{"type":1,"id":0,"amount":300},{"type":2,"id":0,"amount":30000}],"expires":2592000},)"
        R"({"_id":"b","subject":"Leaving soon","content":"Within the hour.","rewards":[{"type":1,"id":0,"amount":50}],)"
        R"("expires":1800},)"
        R"({"_id":"c","subject":"Five rewards","content":"A fresh start.","rewards":[{"type":2,"id":0,"amount":10000},)"
        R"({"type":1,"id":0,"amount":100},{"type":3,"id":0,"amount":30},{"type":6,"id":110,"amount":10},)"
        R"({"type":11,"id":0,"amount":3}],"expires":90000}]})"));
    // The conversion to the base pointer gives the payload one pointer type whatever the packet,
    // the same form the other screen tests send.
    Send(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(list));
    RunFrames(10, 0.05);
    ExpectStoredPicture("mailbox", "src/missions/testdata/mailbox.png");
}

TEST_F(RewardScreens, TheWelcomeBackPopup)
{
    Network::UserInfo login;
    // Set before Open, because Open sends the user data message on which the popup is drawn.
    login.welcome_back_reward = 20;
    player->SetLoginData(login);
    Open(UIRestReward::PopupName);
    RunFrames(10, 0.05);
    ExpectStoredPicture("rest_reward", "src/missions/testdata/rest_reward.png");
}

} // namespace
