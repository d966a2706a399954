// The mailbox: the list and its reloads, the rows' texts and expiry, taking one mail, the
// receive-all run with its failures, and the receive-all button.

#include <gtest/gtest.h>

#include <chrono>

#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Reward.h"
#include "engine/Time.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/RewardFixture.h"
#include "missions/UIMailMessage.h"
#include "missions/UIMailMessageList.h"
#include "missions/UIMailWindow.h"
#include "missions/UIMail_Button_AllReceive.h"
#include "net/Packet_GiftList.h"
#include "net/Packet_GiftReceive.h"
#include "net/Packet_UserCheckDaily.h"
#include "ui/UICommonRewardSlot.h"

namespace
{

using M = MessageID;
using Network::PacketID;
using namespace std::chrono_literals;

// One mail as the server's JSON: by default it lasts a day and carries a single reward of 100. The
// arguments are pasted in without escaping, so a quote or backslash in an id or subject would
// break the document.
std::string Gift(const std::string& id, int expires = 86400, const std::string& rewards = R"([{"type":2,"id":0,"amount":100}])",
                 const std::string& subject = "Hello")
{
    return R"({"_id":")" + id + R"(","subject":")" + subject + R"(","content":"Body","rewards":)" + rewards +
           R"(,"expires":)" + std::to_string(expires) + "}";
}

// Runs the mailbox popup against recorded messages and hand-made replies. A test usually calls
// Open, then List, clears the recorder, acts, and answers the request that went out.
class MailTest : public reward_testing::RewardTest
{
protected:
    MailTest()
    {
        // Expiry follows `now`, so a test ages its mails by adding to it instead of waiting.
        engine::Time::SetUtcClock([this] { return now; });
    }
    // The clock's lambda points into this fixture, so it has to be taken down before the fixture
    // is gone.
    ~MailTest() override { engine::Time::ResetWallClocks(); }

    /// Opens the mailbox; it asks for the list at once.
    void Open()
    {
        Push(UIMailWindow::PopupName);
        ASSERT_NE(Top(), nullptr);
        list = Top()->GetComponentInChildren<UIMailMessageList>(true);
        ASSERT_NE(list, nullptr);
    }
    /// The list reply with `gifts` (JSON objects).
    void List(const std::vector<std::string>& gifts)
    {
        std::string json = R"({"gifts":[)";
        for (size_t i = 0; i < gifts.size(); ++i)
            json += (i ? "," : "") + gifts[i];
        Reply(std::make_shared<Network::Packet_GiftList>(), json + "]}");
    }
    // Compares the rows with the mails behind them, so it fits only lists short enough to be
    // wholly in view; the long-list test reads MailIDs instead.
    std::vector<std::string> Ids() const
    {
        std::vector<std::string> ids;
        for (auto* row : list->Rows())
            ids.push_back(row->MailID);
        EXPECT_EQ(ids, list->MailIDs()) << "every mail of a short list has its row";
        return ids;
    }
    /// The receive requests sent since the recorder was last cleared.
    std::vector<std::shared_ptr<Network::Packet_GiftReceive>> Receives() const
    {
        std::vector<std::shared_ptr<Network::Packet_GiftReceive>> out;
        for (const auto& packet : Sent())
            if (auto receive = std::dynamic_pointer_cast<Network::Packet_GiftReceive>(packet))
                out.push_back(receive);
        return out;
    }
    /// Answers the newest receive request: its reply, or a failure with `error`.
    void Answer(const std::string& json, std::optional<std::string> error = std::nullopt, int32_t code = 0)
    {
        // The reply is put on the very packet the list sent. A run recognises its request by
        // pointer, so an equal but newly made packet would leave it waiting.
        const auto receives = Receives();
        ASSERT_FALSE(receives.empty());
        const auto& packet = receives.back();
        if (error)
        {
            packet->Error = *error;
            packet->ResponseCode = code;
            Reply(packet, "", M::Response_Net_Error);
        }
        else
            Reply(packet, json);
    }
    // A successful receive reply: it names the mail to remove and grants one reward of `gold`.
    std::string Received(const std::string& id, int gold = 100) const
    {
        return R"({"deleted_gift_id":")" + id + R"(","rewards":[{"type":2,"id":0,"amount":)" + std::to_string(gold) +
               "}]}";
    }
    std::vector<std::shared_ptr<Msg_Popup_Reward>> RewardDialogs() const
    {
        std::vector<std::shared_ptr<Msg_Popup_Reward>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_Reward)
                out.push_back(m.data.As<Msg_Popup_Reward>());
        return out;
    }
    // The on and off switches of the network layer's error dialogs, in the order they were sent.
    std::vector<bool> ErrorSwitches() const
    {
        std::vector<bool> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Net_Error_PopupEnable && m.data.As<bool>())
                out.push_back(*m.data.As<bool>());
        return out;
    }
    // The recorder is emptied first, so Receives, RewardDialogs and ErrorSwitches afterwards speak
    // of this run alone. The frames let the message reach the list and the first request go out.
    void ReceiveAll()
    {
        recorder->Clear();
        recorder->SendMessage(M::Call_Post_AllReceive);
        RunFrames(2);
    }

    // A fixed start well past the epoch: the tests do not depend on the machine's clock.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 1000000h;
    UIMailMessageList* list = nullptr;
};

TEST_F(MailTest, ASubjectWiderThanItsLineIsCutWithAnEllipsisOnACharacterBoundary)
{
    Open();
    const std::string longAscii = "<size=60>Welcome to the spring festival of the whole realm!</size>";
    const std::string longKorean = "\xEB\xB4\x84\xEC\xB6\x95\xEC\xA0\x9C \xEB\xB3\xB4\xEC\x83\x81 \xEC\x95\x88\xEB\x82\xB4 "
                                   "\xEB\xB4\x84\xEC\xB6\x95\xEC\xA0\x9C \xEB\xB3\xB4\xEC\x83\x81 \xEC\x95\x88\xEB\x82\xB4 "
                                   "\xEB\xB4\x84\xEC\xB6\x95\xEC\xA0\x9C \xEB\xB3\xB4\xEC\x83\x81";
    // The mails carry no rewards, as only their subjects matter here.
    List({Gift("a", 100, "[]", "Hi"), Gift("b", 100, "[]", longAscii), Gift("c", 100, "[]", longKorean)});
    ASSERT_EQ(list->Rows().size(), 3u);
    const struct
    {
        size_t row;
        std::string subject;
        bool cut;
    } cases[] = {{0, "Hi", false}, {1, longAscii, true}, {2, longKorean, true}};
    for (const auto& c : cases)
    {
        engine::ui::Text* title = list->Rows()[c.row]->Title.Get();
        ASSERT_NE(title, nullptr);
        const std::string shown = title->GetText();
        const float box = title->RectTransform().Size().x;
        // Holds for the short subject as well: whatever is shown has to fit its box.
        EXPECT_LE(title->PreferredWidth(), box) << c.subject;
        if (!c.cut)
        {
            EXPECT_EQ(shown, c.subject);
            continue;
        }
        const std::string ellipsis = "\xE2\x80\xA6";
        ASSERT_GT(shown.size(), ellipsis.size()) << "some of the subject is kept: " << c.subject;
        EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << c.subject;
        // Whatever stands before the ellipsis must be an unchanged start of the subject, tags
        // included, because rich text is off.
        const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
        EXPECT_EQ(c.subject.compare(0, kept.size(), kept), 0) << "the start of the subject, as typed: " << shown;
        // Cut between characters: the next byte of the subject starts one.
        EXPECT_NE(static_cast<unsigned char>(c.subject[kept.size()]) & 0xC0, 0x80) << shown;
    }
}

// Follows the list request through each of its triggers, clearing the recorder in between so that
// every step counts only its own request.
TEST_F(MailTest, TheListIsAskedForOnOpeningOnFocusAndAfterTheDailyResync)
{
    Open();
    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]->PacketID, PacketID::GiftList);
    // Before the first reply the list holds no mails, so the empty mark is already showing.
    EXPECT_TRUE(list->NoMail->ActiveSelf());

    List({Gift("a"), Gift("b", 100, "[]", "<size=60>Big</size>")});
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(list->NoMail->ActiveSelf());
    // Two rows of 120 each: the half step the list adds to its content height brings it to exactly
    // 240.
    EXPECT_EQ(list->ContentWindow->SizeDelta().y, 240.0f);
    auto* second = list->Rows()[1];
    // Wider than its line, the subject is cut with "…"; what is kept is as typed.
    EXPECT_EQ(second->Title->GetText().rfind("<size=60>Big", 0), 0u) << "a subject is shown as typed";
    EXPECT_FALSE(second->Title->SupportRichText());
    EXPECT_FALSE(second->Content->SupportRichText());

    recorder->Clear();
    // Losing the focus must not ask for the list; only regaining it does.
    Top()->GetComponent<UIMailWindow>()->OnApplicationFocus(false);
    RunFrames(2);
    EXPECT_TRUE(Sent().empty());
    Top()->GetComponent<UIMailWindow>()->OnApplicationFocus(true);
    RunFrames(2);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]->PacketID, PacketID::GiftList);

    recorder->Clear();
    Reply(std::make_shared<Network::Packet_UserCheckDaily>(), "");
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0]->PacketID, PacketID::GiftList);

    // A new list replaces the rows.
    List({Gift("c")});
    RunFrames(1);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"c"}));
    // The height shrinks with the shorter list: one row, 120.
    EXPECT_EQ(list->ContentWindow->SizeDelta().y, 120.0f);
}

// Checks the time text at the edges of its branches, then one row with more rewards than slots.
TEST_F(MailTest, ARowShowsItsRewardsAndTheTimeLeftInDaysAndHours)
{
    struct Case
    {
        int32_t expires;
        const char* text;
    };
    // 86400 is not above the day limit and reads 24h, while 86401 reads 1d 0h. 3601 / 3600 drops
    // its remainder and stays at 1h, and 0 and -5 are shown as 1h too.
    const Case cases[] = {
        {0, "Left 1h"},        {3600, "Left 1h"},       {3601, "Left 1h"},      {7200, "Left 2h"},
        {86400, "Left 24h"},   {86401, "Left 1d 0h"},   {90000, "Left 1d 1h"},  {-5, "Left 1h"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIMailMessage::RemainingText(c.expires), c.text) << c.expires;

    Open();
    // Six rewards for five slots, the second with an amount of 0.
    List({Gift("five", 86401,
               R"([{"type":2,"id":0,"amount":1},{"type":1,"id":0,"amount":0},{"type":6,"id":110,"amount":3},)"
               R"({"type":2,"id":0,"amount":4},{"type":1,"id":0,"amount":5},{"type":1,"id":0,"amount":6}])")});
    auto* row = list->Rows()[0];
    EXPECT_EQ(row->TimeRemaining->GetText(), "Left 1d 0h");
    ASSERT_EQ(row->RewardInfos.size(), 5u);
    std::vector<std::string> counts;
    // A hidden slot would read "-". The zero reward reads as an empty count instead, which shows
    // that its slot is on and that the later rewards do not move up.
    for (auto& slot : row->RewardInfos)
        counts.push_back(slot->GameObject().ActiveSelf() ? slot->Count->GetText() : "-");
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "", "3", "4", "5"})) << "the sixth reward has no slot";
}

// The same click takes two paths: the first mail is requested from the server, the second has
// expired and is dropped locally.
TEST_F(MailTest, TakingOneMailShowsItsRewardsAndAnExpiredOneLeavesWithoutARequest)
{
    Open();
    List({Gift("a"), Gift("b", 10)});
    recorder->Clear();
    list->Rows()[0]->OnClickReceive();
    RunFrames(2);
    ASSERT_EQ(Receives().size(), 1u);
    EXPECT_EQ(Receives()[0]->WebPath, "/gifts/a");
    Answer(Received("a", 250));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"b"}));
    ASSERT_EQ(RewardDialogs().size(), 1u);
    EXPECT_EQ(RewardDialogs()[0]->Rewards.size(), 1u);
    // The amount comes from the reply's 250, not from the 100 listed with the mail.
    EXPECT_EQ(RewardDialogs()[0]->Rewards[0].Count, 250);

    // Mail "b" was listed with 10 seconds, so 11 seconds later its clock has run out.
    now += 11s;
    recorder->Clear();
    list->Rows()[0]->OnClickReceive();
    RunFrames(3);
    EXPECT_TRUE(Receives().empty());
    EXPECT_TRUE(Ids().empty());
    EXPECT_TRUE(list->NoMail->ActiveSelf());
}

// Plays whole runs of three mails with different failures and checks what is left, which dialog
// closes the run and how often the network dialogs were switched.
TEST_F(MailTest, ARunTakesTheMailsOneByOneAndEndsInOneMergedDialog)
{
    struct Case
    {
        const char* name;
        std::vector<std::optional<std::string>> failures; // per mail: none, or its error text
        std::vector<std::string> left;                    // the rows left
        size_t rewardEntries;                             // entries of the one reward dialog, 0: none
        int32_t gold;                                     // the summed gold of the dialog
        const char* error;                                // the error dialog's text, or none
    };
    // Each mail taken gives 100, so three make 300 and two make 200, merged into one entry. When
    // some succeed, the failure is not reported. In the last case the first failure has an empty
    // text, and the later texts do not take its place.
    const Case cases[] = {
        {"all taken, equal gold merged", {std::nullopt, std::nullopt, std::nullopt}, {}, 1, 300, nullptr},
        {"the second fails", {std::nullopt, "full", std::nullopt}, {"b"}, 1, 200, nullptr},
        {"all fail: the first failure", {"first", "second", "third"}, {"a", "b", "c"}, 0, 0, "first"},
        {"all fail without a text", {"", "second", "third"}, {"a", "b", "c"}, 0, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Open();
        List({Gift("a"), Gift("b"), Gift("c")});
        ReceiveAll();
        EXPECT_TRUE(list->AllReceiveMode());
        const char* ids[] = {"a", "b", "c"};
        for (size_t i = 0; i < 3; ++i)
        {
            // The count grows by one per answer: the next request may go out only after the
            // previous one was answered or failed.
            ASSERT_EQ(Receives().size(), i + 1) << "one request at a time";
            EXPECT_EQ(Receives().back()->Id, ids[i]);
            // Codes run -200, -201, -202, so a dialog showing -200 proves that the first failure
            // was kept.
            if (c.failures[i])
                Answer("", c.failures[i], -200 - static_cast<int32_t>(i));
            else
                Answer(Received(ids[i]));
        }
        // The dialogs are switched back on by an ordinary message rather than an immediate one, so
        // a few frames pass before the checks.
        RunFrames(2);
        EXPECT_FALSE(list->AllReceiveMode());
        // Failed mails stay in the list; those the replies named are gone.
        EXPECT_EQ(Ids(), c.left);
        const auto dialogs = RewardDialogs();
        ASSERT_EQ(dialogs.size(), c.rewardEntries ? 1u : 0u);
        if (c.rewardEntries)
        {
            ASSERT_EQ(dialogs[0]->Rewards.size(), c.rewardEntries);
            EXPECT_EQ(dialogs[0]->Rewards[0].Count, c.gold);
        }
        size_t errors = 0;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_Popup_ShowDialog_Error)
            {
                ++errors;
                const auto popup = m.data.As<Msg_Popup>();
                ASSERT_NE(popup, nullptr);
                EXPECT_EQ(popup->Text, c.error);
                ASSERT_NE(popup->Value1.As<std::string>(), nullptr);
                EXPECT_EQ(*popup->Value1.As<std::string>(), "code:-200");
            }
        EXPECT_EQ(errors, c.error ? 1u : 0u);
        EXPECT_EQ(ErrorSwitches(), (std::vector<bool>{false, false, false, true}))
            << "the network layer's dialogs are off for each request and on at the end";
        // The popup is closed after each case so that the next one starts with a new list and no
        // leftover run state.
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
        ASSERT_EQ(Top(), nullptr);
    }
}

// The run works on the ids of all listed mails, not on rows, so mails scrolled out of view have to
// be taken as well.
TEST_F(MailTest, ALongListShowsOnlyTheMailsInViewAndARunStillTakesEveryMail)
{
    constexpr int Mails = 40;
    Open();
    std::vector<std::string> gifts;
    std::vector<std::string> ids;
    for (int i = 0; i < Mails; ++i)
    {
        ids.push_back("m" + std::to_string(i));
        // Id and subject share their number, so a row that changed its mail but kept an old title
        // would show up below.
        gifts.push_back(Gift(ids.back(), 86400, R"([{"type":2,"id":0,"amount":10}])", "Mail " + std::to_string(i)));
    }
    List(gifts);
    EXPECT_EQ(list->MailIDs(), ids);
    // 40 rows of 120 give 4800, although far fewer rows exist.
    EXPECT_EQ(list->ContentWindow->SizeDelta().y, 120.0f * Mails);
    // If the pool held a row for every mail, the rest of the test would prove nothing about
    // recycling.
    ASSERT_LT(list->PoolSize(), Mails) << "rows for the mails in view only";
    auto shown = [this] {
        std::vector<std::string> out;
        for (auto* row : list->Rows())
            out.push_back(row->MailID + ":" + row->Title->GetText());
        return out;
    };
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().front(), "m0:Mail 0");

    // Scrolled down by twenty rows, the rows show the mails from the twentieth on.
    list->ContentWindow->Transform().SetLocalPosition({0, 20 * UIMailMessageList::MailBoxHeight, 0});
    RunFrames(1);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().front(), "m20:Mail 20");
    EXPECT_LE(list->Rows().size(), static_cast<size_t>(list->PoolSize()));

    // The list is still scrolled down here, yet the run has to begin with m0, which no row shows.
    ReceiveAll();
    for (int i = 0; i < Mails; ++i)
    {
        ASSERT_EQ(Receives().size(), static_cast<size_t>(i + 1)) << "one request at a time";
        EXPECT_EQ(Receives().back()->Id, ids[static_cast<size_t>(i)]);
        Answer(Received(ids[static_cast<size_t>(i)], 10));
    }
    RunFrames(2);
    EXPECT_FALSE(list->AllReceiveMode());
    EXPECT_TRUE(list->MailIDs().empty());
    EXPECT_TRUE(list->Rows().empty());
    EXPECT_TRUE(list->NoMail->ActiveSelf());
    ASSERT_EQ(RewardDialogs().size(), 1u);
    // 40 mails of 10 each add up to 400 in one merged entry.
    EXPECT_EQ(RewardDialogs()[0]->Rewards[0].Count, 10 * Mails);
}

// Expired mails are dropped only when the run has something to request; if all have expired, the
// run never starts and nothing changes.
TEST_F(MailTest, ARunOverExpiredMailsOnlyDropsThemAndOneOfOnlyExpiredMailsSendsNothing)
{
    Open();
    List({Gift("old", 5), Gift("new", 500)});
    // Ten seconds put "old", listed with 5, past its end, while "new" has 490 left.
    now += 10s;
    ReceiveAll();
    ASSERT_EQ(Receives().size(), 1u);
    EXPECT_EQ(Receives()[0]->Id, "new");
    EXPECT_EQ(Ids(), (std::vector<std::string>{"new"})) << "the expired mail is dropped without a request";
    // Finishes the first run, so the second part starts with the mode off.
    Answer(Received("new"));

    List({Gift("x", 5), Gift("y", 5)});
    now += 10s;
    ReceiveAll();
    // StartRun returns before it sets the mode or removes a row, so there is no request and no
    // switch of the network dialogs either.
    EXPECT_TRUE(Receives().empty());
    EXPECT_FALSE(list->AllReceiveMode());
    EXPECT_EQ(Ids(), (std::vector<std::string>{"x", "y"})) << "nothing pending: the list is left as it was";
    EXPECT_TRUE(ErrorSwitches().empty());
}

// Two disturbances in one run: a failure that belongs to another call, and a reply that names a
// mail not in the list.
TEST_F(MailTest, ARunCountsOnlyItsOwnFailureAndMovesOnPastAReplyNamingNoRow)
{
    Open();
    List({Gift("a"), Gift("b")});
    ReceiveAll();
    // Another call fails meanwhile: not the first mail's failure.
    auto other = std::make_shared<Network::Packet_GiftList>();
    // The failing packet is not the one the run sent, so it is neither kept as the run's error nor
    // counted as an answer.
    other->Error = "other";
    Reply(other, "", M::Response_Net_Error);
    ASSERT_EQ(Receives().size(), 1u) << "the run still waits for the first mail";
    // The reply names a mail that is not listed: the run still moves on, and does not send
    // the first mail again.
    Answer(R"({"deleted_gift_id":"zzz","rewards":[{"type":2,"id":0,"amount":5}]})");
    ASSERT_EQ(Receives().size(), 2u);
    EXPECT_EQ(Receives()[1]->Id, "b");
    Answer(Received("b"));
    EXPECT_FALSE(list->AllReceiveMode());
    // The reply named "zzz", so nothing took "a" off the list: it left only the run's queue.
    EXPECT_EQ(Ids(), (std::vector<std::string>{"a"}));
    ASSERT_EQ(RewardDialogs().size(), 1u);
    // The rewards of the reply naming an unknown mail still count: 5 from it and 100 from "b" make
    // 105.
    EXPECT_EQ(RewardDialogs()[0]->Rewards[0].Count, 105);
}

// A reply without rewards ends alike for a single mail and for a run: no reward dialog, one error
// dialog, one log entry and one new list request.
TEST_F(MailTest, AReceiveThatGrantsNothingTellsThePlayerAndAsksTheMailboxAgain)
{
    struct Case
    {
        const char* name;
        bool run;          // receive-all, else one mail
        const char* reply; // the reply of every receive
    };
    // Missing, null and empty rewards must all read as nothing granted. The run's case also checks
    // that the report comes once, from the end of the run.
    const Case cases[] = {
        {"one mail, no rewards member", false, R"({"deleted_gift_id":"a"})"},
        {"one mail, null rewards", false, R"({"deleted_gift_id":"a","rewards":null})"},
        {"one mail, empty reply", false, "{}"},
        {"a run, every reply empty", true, R"({"rewards":[]})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Open();
        List({Gift("a")});
        // Clearing drops the list request made on opening, so the one counted at the end can only
        // come from the report.
        recorder->Clear();
        if (c.run)
            ReceiveAll();
        else
        {
            list->Rows()[0]->OnClickReceive();
            RunFrames(2);
        }
        // Created just before the answer, so that it catches the log of this reply.
        engine::testing::LogRecorder log;
        Answer(c.reply);
        RunFrames(2);
        EXPECT_TRUE(RewardDialogs().empty());
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Error), 1u);
        EXPECT_EQ(log.Count("UIMail receive: the reply carries no result", engine::LogType::Error), 1u);
        size_t lists = 0;
        for (const auto& packet : Sent())
            if (std::dynamic_pointer_cast<Network::Packet_GiftList>(packet))
                ++lists;
        EXPECT_EQ(lists, 1u) << "the mailbox is asked again";
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
        ASSERT_EQ(Top(), nullptr);
    }
}

// The run still waits for its first reply when the popup goes, so EndRun is never reached; the
// list's destruction has to switch the dialogs back on.
TEST_F(MailTest, ClosingThePopupMidRunSwitchesTheNetworkDialogsBackOn)
{
    Open();
    List({Gift("a"), Gift("b")});
    ReceiveAll();
    ASSERT_EQ(ErrorSwitches(), (std::vector<bool>{false}));
    recorder->SendMessage(M::Call_UI_Pop);
    RunFrames(6);
    ASSERT_EQ(Top(), nullptr);
    // One off for the single request sent and one on from the closing, with no second request for
    // "b".
    EXPECT_EQ(ErrorSwitches(), (std::vector<bool>{false, true}));
}

// Covers the edge between the two looks: 0 shows the disabled one, while 1 and 3 show the enabled
// one.
TEST_F(MailTest, TheReceiveAllButtonLooksEnabledWhileGiftsWait)
{
    for (const int32_t count : {0, 1, 3})
    {
        // The count is set before opening, since the button takes its look when the user data
        // reaches it.
        player->SetGiftCount(count);
        Open();
        auto* button = Top()->GetComponentInChildren<UIMail_Button_AllReceive>(true);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Enable->ActiveSelf(), count > 0) << count;
        EXPECT_EQ(button->Disable->ActiveSelf(), count < 1) << count;
        // The click does not check the count: with nothing listed the run ends at once.
        recorder->Clear();
        button->OnClick();
        RunFrames(2);
        // The list request is never answered here, so even with a count of 3 there are no mails to
        // request.
        EXPECT_TRUE(Receives().empty());
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
    }
}

} // namespace
