// The summon window: requests and their keys, replies and shortfalls, the presentation of a
// result with its new marks, the review prompt, the forced production and the window's faults.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_Popup.h"
#include "core/Msg_ValkyrieInfos.h"
#include "core/SaveManager.h"
#include "net/ErrorCode.h"
#include "net/Packet_Gacha.h"
#include "net/Packet_GachaFree.h"
#include "net/Packet_GachaFree2.h"
#include "net/Packet_Gachas.h"
#include "engine/testing/EngineFixture.h"
#include "shop/GachaFixture.h"
#include "ui/testing/TapReach.h"

namespace
{

using M = MessageID;
using Key = UIStateInfoManager::Key;

// Reads a stored value as an integer. A key that holds nothing of that type gives -1, so a value
// the screen failed to store shows up as a failed comparison and not as a null dereference.
int32_t Stored(Key key)
{
    const engine::Payload value = UIStateInfoManager::Instance().GetInfo(key);
    return value.As<int32_t>() ? *value.As<int32_t>() : -1;
}

// Adds the summon steps to the shared fixture. The usual order in a test is Open, a summon
// message, NewHeroines where new marks matter, SummonReply, then SkipProduction, after which
// Introduced shows what was handed on for display. NewHeroines goes before the reply because the
// marks are taken from the roster update that came before it.
class GachaScreenTest : public gacha_testing::GachaTest
{
protected:
    /// The heroines of the last roster update that became owned.
    void NewHeroines(std::vector<int32_t> ids)
    {
        auto infos = std::make_shared<Msg_ValkyrieInfos>();
        infos->NewValkyries = std::move(ids);
        Send(M::Event_InfoUpdate_Valkyries, engine::Payload(infos));
    }
    /// A paid summon reply drawing `ids`.
    void SummonReply(const std::vector<int32_t>& ids, int32_t banner = 1)
    {
        // Joins the ids with commas, so {1002, 1003} is sent as {"gacha_hero_ids":[1002,1003]} and
        // an empty vector as an empty array.
        std::string list;
        for (const int32_t id : ids)
            list += (list.empty() ? "" : ",") + std::to_string(id);
        Reply(std::make_shared<Network::Packet_Gacha>(banner), R"({"gacha_hero_ids":[)" + list + "]}");
    }
    /// Ends the production at once, as its skip button does.
    void SkipProduction()
    {
        // With no production there is nothing to skip, but the frames below still run, so the
        // helper can be called either way.
        if (Gacha* gacha = Screen()->TestGacha.Get())
            gacha->OnClickSkip();
        RunFrames(2);
    }
    const std::vector<UICommonGachaCharacterProduction::CharInfo>& Introduced() const
    {
        // Needs an open window that has its introduction widget. The result is a reference, so
        // read it again after the next summon or a new window.
        return Screen()->GachaReward->List();
    }
    void Fail(int32_t code, int32_t banner = 1)
    {
        // A failure is posted as the error event and does not go through Reply. The packet is
        // built here with its code already set, and its pointer is cast to the base type so that
        // the payload holds a shared_ptr to Packet_Base.
        auto packet = std::make_shared<Network::Packet_Gacha>(banner);
        packet->ResponseCode = code;
        Send(M::Response_Net_Error, engine::Payload(std::static_pointer_cast<Network::Packet_Base>(packet)));
    }
};

// Runs the five summon messages through one open window. The stored keys and the recorder are
// cleared before each case; otherwise a value left by the single summon could satisfy the check of
// the next one.
TEST_F(GachaScreenTest, EachSummonKindSendsItsRequestAndKeys)
{
    struct Case
    {
        M message;
        const char* path;
        int32_t count;         // the stored GachaCount
        bool switchOff;        // the queue's error dialog turned off for it
        bool requestAnnounced; // Event_Gacha_Request posted
    } const cases[] = {
        {M::Event_Gacha_Single, "/gacha/1", 1, true, true},
        {M::Call_Tutorial_PlayGacha, "/gacha/1", 1, true, true},
        {M::Event_Gacha_Multy, "/gacha/1", 10, true, true},
        {M::Event_Gacha_Free, "/gacha/1/free", 1, false, true},
        {M::Event_Gacha_Free2, "/gacha/1/free2", 1, false, false},
    };
    Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        UIStateInfoManager::Instance().Clear();
        recorder->Clear();
        Send(c.message, 1);
        // Asserted, because Packets()[0] below needs a request to be there.
        ASSERT_EQ(Requests(), std::vector<std::string>{c.path});
        EXPECT_EQ(Stored(Key::GachaID), 1);
        EXPECT_EQ(Stored(Key::GachaCount), c.count);
        // The free summons must leave the dialog switch alone, so nothing at all is expected for
        // them, not a posted true.
        EXPECT_EQ(Values<bool>(M::Call_Net_Error_PopupEnable),
                  c.switchOff ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_EQ(Values<int32_t>(M::Event_Gacha_Request),
                  c.requestAnnounced ? std::vector<int32_t>{1} : std::vector<int32_t>{});
        // The body is checked for the packets that are a Packet_Gacha; the ten-summon's must read
        // {"count":10}.
        if (auto paid = std::dynamic_pointer_cast<Network::Packet_Gacha>(Packets()[0]))
            EXPECT_EQ(paid->RequestJsonText(), "{\"count\":" + std::to_string(c.count) + "}");
    }
}

// A mouse or touch player leaves by "<" and reaches every other button of the screen, before
// and after a summon: no layer of the screen lies over them.
TEST_F(GachaScreenTest, EveryShownButtonTakesATapAndBackLeaves)
{
    Open();
    // Clicks the middle of the back button through the input queue and does not call its handler.
    // A layer lying over the button would then take the click, and the count of pops would stay at
    // 0. A failed ASSERT in here leaves the lambda, not the whole test.
    const auto tapBack = [&]
    {
        engine::GameObject* back = window->Find("UI/Button_Back");
        ASSERT_NE(back, nullptr);
        ASSERT_TRUE(back->ActiveInHierarchy());
        recorder->Clear();
        engine::Input::PushClick(engine::ui::RectTransform::Of(*back).ScreenRect().Center());
        RunFrames(2);
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    };
    EXPECT_EQ(ui_testing::ButtonsATapMisses(*window), std::vector<std::string>{});
    tapBack();

    Send(M::Event_Gacha_Single, 1);
    NewHeroines({1002});
    SummonReply({1002});
    SkipProduction();
    ASSERT_TRUE(FinishIntroduction());
    RunFrames(2);
    ASSERT_TRUE(Screen()->UI->ActiveSelf());
    // The introduction stays over the screen, taking its taps, under the reveal popup until
    // that closes.
    EXPECT_NE(ui_testing::ButtonsATapMisses(*window), std::vector<std::string>{});
    // The test announces the reveal popup's closing itself. The screen recognises the popup by the
    // name in the event.
    Send(M::Event_UI_Hide, std::string("UIGachaReward"));
    RunFrames(2);
    EXPECT_EQ(ui_testing::ButtonsATapMisses(*window), std::vector<std::string>{});
    tapBack();
}

// The reply used here is the banner list's, not the summon's, so any answer from the server has to
// restore the dialog. A failure has to restore it as well.
TEST_F(GachaScreenTest, EveryReplyTurnsTheErrorDialogBackOn)
{
    Open();
    Send(M::Event_Gacha_Single, 1);
    recorder->Clear();
    Reply(std::make_shared<Network::Packet_Gachas>(), R"({"gachas":[]})");
    EXPECT_EQ(Values<bool>(M::Call_Net_Error_PopupEnable), std::vector<bool>{true});
    recorder->Clear();
    Fail(-5);
    EXPECT_EQ(Values<bool>(M::Call_Net_Error_PopupEnable), std::vector<bool>{true});
}

TEST_F(GachaScreenTest, ShortfallOpensTheTradeWhoseRetryKeepsTheCount)
{
    // Ten summons during a 10 % discount: the trade makes up the discounted 2700, not 3000.
    EventController::GameEventInfo discount;
    discount.EventInfo.type = 6;
    discount.EventInfo.value = 10;
    discount.EventInfo.from = "2000-01-01T00:00:00Z";
    discount.EventInfo.until = "2100-01-01T00:00:00Z";
    gameEvents->push_back(discount);
    // The single summon still costs 300 while the sale is running, so the discount touches the
    // ten-summon alone: 10 x 300 = 3000, less 10 %, is 2700.
    struct Case
    {
        M message;
        int32_t tradeType;
        int32_t count;
        const char* retryBody;
    } const cases[] = {
        {M::Event_Gacha_Single, 0, 300, "{\"count\":1}"},
        {M::Event_Gacha_Multy, 1, 2700, "{\"count\":10}"},
    };
    Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tradeType);
        Send(c.message, 1);
        recorder->Clear();
        Fail(static_cast<int32_t>(Network::ErrorCode::kNotEnoughCash));
        EXPECT_EQ(Values<std::string>(M::Call_UI_Push_Popup), std::vector<std::string>{"UICurrencyTrade"});
        std::shared_ptr<Msg_CurrencyTradeInfo> trade;
        // The trade's data is wrapped twice. The outer message carries a delivery record, and that
        // record names the inner message and holds its data. Deliveries with another inner id are
        // passed over.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_MessageAfterPush)
                if (auto d = m.data.As<Msg_DeliveryData>();
                    d && d->SendMessageID == M::Call_CurrencyTrade_SetInfo)
                    trade = d->SendMessageData.As<Msg_CurrencyTradeInfo>();
        ASSERT_NE(trade, nullptr);
        EXPECT_EQ(trade->TradeType, c.tradeType);
        EXPECT_EQ(trade->Count, c.count);
        recorder->Clear();
        // Calls the completion callback by hand, as a finished trade would. It must post the same
        // summon again by itself: a lost count would turn a ten-summon into {"count":1}, and the
        // two zero counts below show that the retry is neither announced as a new request nor
        // touches the dialog switch again.
        trade->TradeComplete();
        RunFrames(2);
        ASSERT_EQ(Packets().size(), 1u);
        EXPECT_EQ(Packets()[0]->WebPath, "/gacha/1");
        EXPECT_EQ(Packets()[0]->RequestJsonText(), c.retryBody);
        EXPECT_EQ(recorder->Count(M::Event_Gacha_Request), 0u);
        EXPECT_EQ(recorder->Count(M::Call_Net_Error_PopupEnable), 0u);
    }
}

TEST_F(GachaScreenTest, OtherFailuresShowTheErrorDialogWithTheCode)
{
    Open();
    Send(M::Event_Gacha_Single, 1);
    recorder->Clear();
    // This code is not the shortfall, so no trade may open. The number reaches the player in
    // Value1, as the text "code:-5".
    Fail(-5);
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);
    std::vector<std::string> codes;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Popup_ShowDialog_Error)
            if (auto popup = m.data.As<Msg_Popup>())
                codes.push_back(*popup->Value1.As<std::string>());
    EXPECT_EQ(codes, std::vector<std::string>{"code:-5"});
}

TEST_F(GachaScreenTest, AReplyWithoutHeroinesTellsThePlayerAndAsksTheBannersAgain)
{
    // A paid summon whose reply draws nothing (an empty or a null list): the diamonds may be
    // gone, so the player is told and the banner list comes again from the server.
    Open();
    // Three shapes count as no result: an empty array, a null and a missing key.
    for (const char* reply : {R"({"gacha_hero_ids":[]})", R"({"gacha_hero_ids":null})", "{}"})
    {
        SCOPED_TRACE(reply);
        Send(M::Event_Gacha_Single, 1);
        recorder->Clear();
        // Made anew for each reply, so the expected count of one log line holds in all three
        // passes.
        engine::testing::LogRecorder log;
        Reply(std::make_shared<Network::Packet_Gacha>(1), reply);
        EXPECT_TRUE(Screen()->UI->ActiveSelf());
        EXPECT_FALSE(Screen()->TestGacha->GameObject().ActiveSelf());
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Error), 1u);
        EXPECT_EQ(log.Count("UIGacha summon: the reply carries no result", engine::LogType::Error), 1u);
        EXPECT_EQ(Requests(), std::vector<std::string>{"/gacha"});
        // No production follows this reply, so nothing would later bring the music back or release
        // the back key. Neither may be started.
        EXPECT_EQ(recorder->Count(M::Call_Audio_BGMFadeOut), 0u);
        EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_Lock), 0u);
    }
}

// The count that was asked for limits what is shown. A single summon keeps one entry of the 5000
// in the reply, and the mismatch is logged once and not once per surplus id.
TEST_F(GachaScreenTest, AReplyNamingMoreHeroinesThanDrawnPresentsOnlyTheDrawnCount)
{
    builder.Hero({.id = 1003});
    Open();
    Send(M::Event_Gacha_Single, 1);
    recorder->Clear();
    engine::testing::LogRecorder log;
    std::vector<int32_t> many(5000, 1002);
    SummonReply(many);
    SkipProduction();
    EXPECT_EQ(Introduced().size(), 1u);
    EXPECT_EQ(log.Count("UIGacha summon: the reply names 5000 heroines for 1 drawn", engine::LogType::Error), 1u);
}

TEST_F(GachaScreenTest, AFailureWithoutATextShowsTheQueuesFallback)
{
    Open();
    Send(M::Event_Gacha_Single, 1);
    recorder->Clear();
    // No text is known for this code, so the message is made from the number alone.
    Fail(77);
    std::vector<std::string> texts;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_Popup_ShowDialog_Error)
            if (auto popup = m.data.As<Msg_Popup>())
                texts.push_back(popup->Text);
    EXPECT_EQ(texts, std::vector<std::string>{"Error[77]"});
}

TEST_F(GachaScreenTest, ASummonPresentsTheHeroinesWithTheirNewMarks)
{
    builder.Hero({.id = 1003});
    Open();
    Send(M::Event_Gacha_Multy, 1);
    NewHeroines({1002, 1001});
    recorder->Clear();
    // 1002 twice (new once), 1003 owned before, 9999 without a row, 1001 new.
    SummonReply({1002, 1003, 1002, 9999, 1001});
    EXPECT_FALSE(Screen()->UI->ActiveSelf());
    EXPECT_TRUE(Screen()->TestGacha->GameObject().ActiveSelf());
    EXPECT_EQ(Values<float>(M::Call_Audio_BGMFadeOut), std::vector<float>{0.5f});
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_Lock), 1u);
    // The banner list is asked for as soon as the reply is taken, while the production is still
    // running.
    EXPECT_EQ(Requests(), std::vector<std::string>{"/gacha"});
    SkipProduction();
    // Five ids give four entries. The id without a row is dropped, and the rest close up in the
    // order of the reply. The size is asserted because the loop below indexes the list.
    ASSERT_EQ(Introduced().size(), 4u);
    const std::vector<std::pair<int32_t, bool>> expected = {
        {1002, true}, {1003, false}, {1002, false}, {1001, true}};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(Introduced()[i].CharTable->id, expected[i].first);
        EXPECT_EQ(Introduced()[i].IsNew, expected[i].second) << i;
    }
}

TEST_F(GachaScreenTest, TheRevealFollowsTheIntroduction)
{
    Open();
    Send(M::Event_Gacha_Single, 1);
    NewHeroines({1002});
    SummonReply({1002});
    SkipProduction();
    // Drops the messages of the summon and the production, so what is recorded from here on comes
    // from the introduction and its end.
    recorder->Clear();
    // The introduction plays its heroine (a first-get clip of 2 s, then her result view).
    ASSERT_TRUE(FinishIntroduction());
    EXPECT_EQ(Values<std::string>(M::Call_UI_Push_Popup), std::vector<std::string>{"UIGachaReward"});
    EXPECT_EQ(Values<float>(M::Call_Audio_BGMFadeIn), std::vector<float>{0.5f});
    std::vector<M> delivered;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Call_UI_MessageAfterPush)
            delivered.push_back(m.data.As<Msg_DeliveryData>()->SendMessageID);
    // Order counts here: the popup gets its reward data first, and the back key is released after
    // that. The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(delivered, (std::vector<M>{M::Event_Gacha_Reward, M::Call_InputEvent_BackKey_Unlock}));
    EXPECT_TRUE(Screen()->UI->ActiveSelf());
}

// A prompt needs a saved count below 3 and both flags at 0. Counts 0 and 2 therefore show it, 3
// does not, and either flag alone blocks it. Showing it raises the saved count by one, so 2
// becomes 3 and the prompt is then used up.
TEST_F(GachaScreenTest, TheReviewPromptFollowsANewHighGradeHeroineAtMostOnceADay)
{
    using SKey = SaveManager::Key;
    struct Case
    {
        int32_t count, complete, dayComplete;
        bool shown;
    } const cases[] = {
        {0, 0, 0, true}, {2, 0, 0, true}, {3, 0, 0, false}, {0, 1, 0, false}, {0, 0, 1, false},
    };
    for (const Case& c : cases)
    {
        // Packs the three saved values into one number for the trace: {3, 0, 0} prints 300 and {0,
        // 1, 0} prints 10.
        SCOPED_TRACE(c.count * 100 + c.complete * 10 + c.dayComplete);
        // Saved values outlive the window, and a shown prompt changes them. All three are
        // therefore written again for each case.
        SaveManager::SetInt(SKey::EvaluationCount, c.count);
        SaveManager::SetInt(SKey::EvaluationComplete, c.complete);
        SaveManager::SetInt(SKey::EvaluationDayComplete, c.dayComplete);
        // The first case has no window yet. Later ones remove the old window first, so that a
        // single screen answers the messages.
        if (window != nullptr)
            window->Destroy();
        Open();
        Send(M::Event_Gacha_Single, 1);
        NewHeroines({1005});
        SummonReply({1005});
        SkipProduction();
        // The decision is already made once the production ends. The prompt itself waits until the
        // reveal popup is hidden.
        EXPECT_EQ(Screen()->IsEvaluation(), c.shown);
        recorder->Clear();
        Send(M::Event_UI_Hide, std::string("UIGachaReward"));
        EXPECT_EQ(Values<std::string>(M::Call_UI_Push_Popup),
                  c.shown ? std::vector<std::string>{"UIEvaluation"} : std::vector<std::string>{});
        EXPECT_EQ(SaveManager::GetInt(SKey::EvaluationCount, 0), c.count + (c.shown ? 1 : 0));
        // Shown once: a second hide asks for nothing.
        recorder->Clear();
        Send(M::Event_UI_Hide, std::string("UIGachaReward"));
        EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);
    }
    // The same day, the next qualifying summon is not followed by a prompt.
    SaveManager::SetInt(SKey::EvaluationCount, 0);
    SaveManager::SetInt(SKey::EvaluationDayComplete, 0);
    window->Destroy();
    Open();
    for (int i = 0; i < 2; ++i)
    {
        NewHeroines({1006});
        SummonReply({1006});
        SkipProduction();
        recorder->Clear();
        Send(M::Event_UI_Hide, std::string("UIGachaReward"));
        EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), i == 0 ? 1u : 0u) << i;
    }
}

TEST_F(GachaScreenTest, TheForcedProductionMarksEveryHeroineNewAndSendsNothing)
{
    // Makes 1002 an owned heroine beforehand. The forced production must ignore that and mark both
    // copies new, whereas a normal summon marks a repeated heroine new once at most.
    builder.Hero({.id = 1002});
    Open();
    Send(M::Call_Gacha_Force,
         engine::Payload(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1002, 1002})));
    EXPECT_EQ(Requests(), std::vector<std::string>{});
    EXPECT_FALSE(Screen()->UI->ActiveSelf());
    SkipProduction();
    ASSERT_EQ(Introduced().size(), 2u);
    EXPECT_TRUE(Introduced()[0].IsNew);
    EXPECT_TRUE(Introduced()[1].IsNew);
    EXPECT_EQ(Requests(), std::vector<std::string>{});
}

// A paid summon switches off the queue's error dialog until an answer comes. If the window goes
// first, its destruction has to switch the dialog back on, or later network errors elsewhere would
// stay silent.
TEST_F(GachaScreenTest, ClosingTheScreenDuringAPaidSummonTurnsTheErrorDialogBackOn)
{
    Open();
    Send(M::Event_Gacha_Multy, 1);
    recorder->Clear();
    window->Destroy();
    RunFrames(1);
    EXPECT_EQ(Values<bool>(M::Call_Net_Error_PopupEnable), std::vector<bool>{true});
    // After a reply nothing is left to mend.
    Open();
    Send(M::Event_Gacha_Multy, 1);
    // Even an empty draw counts as the answer, so the switch has been restored before the window
    // is destroyed.
    SummonReply({});
    recorder->Clear();
    window->Destroy();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_Net_Error_PopupEnable), 0u);
}

// Here the reply does carry ids, but none of them has a row. The screen must end up idle without
// any production to wait for: music faded in, back key released, banners asked for again and the
// player told.
TEST_F(GachaScreenTest, ASummonOfUnknownHeroinesReturnsToIdleAtOnce)
{
    Open();
    Send(M::Event_Gacha_Single, 1);
    recorder->Clear();
    SummonReply({9998, 9999});
    EXPECT_TRUE(Screen()->UI->ActiveSelf());
    EXPECT_FALSE(Screen()->TestGacha->GameObject().ActiveSelf());
    EXPECT_FALSE(Screen()->IsPresenting());
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_BackKey_Unlock), 1u);
    EXPECT_EQ(Values<float>(M::Call_Audio_BGMFadeIn), std::vector<float>{0.5f});
    EXPECT_EQ(Requests(), std::vector<std::string>{"/gacha"});
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Error), 1u) << "the player is told";
}

} // namespace
