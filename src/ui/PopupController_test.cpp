// The dialog service: message, error and currency dialogs, closing by button, back key and
// all at once, the lack dialogs, the arena ticket purchase and toasts.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Navigation.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Charge.h"
#include "game/GameDefine.h"
#include "game/ObjectSpawnPool.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_User.h"
#include "net/PacketID.h"
#include "ui/PopupController.h"
#include "ui/PopupDialog_Error.h"
#include "ui/PopupDialog_Normal.h"
#include "ui/PopupToast.h"
#include "ui/testing/DialogServiceTest.h"

namespace
{

using engine::GameObject;

// Holds one call of a request's callback. The defaulted equality lets a test compare a whole
// vector of answers at once, so a missing, extra or misordered answer fails as well as a wrong
// value.
struct Answer
{
    bool yes;
    int32_t index;
    bool operator==(const Answer&) const = default;
};

// A dialog of a feature, as far as the service drives it: it keeps its request record.
template <typename Record> class TestFeatureDialog : public PopupDialogBase
{
public:
    // Stands in for a dialog class that reads its own record. The callback has to be in
    // `_callBack` before the dialog is used, because the inherited button handlers answer through
    // it.
    void ShowRequest(const engine::Payload& request) override
    {
        Request = request.As<Record>();
        // `As` can give null when the payload holds another type; the dialog then opens without a
        // callback, and the tests catch it with ASSERT_TRUE on `Request`.
        _callBack = Request ? Request->CallBack : nullptr;
        PopupDialogBase::Show();
    }
    // Kept so that a test can look at what the service handed over, which may differ from what was
    // sent: the service fills in the title, the button texts and, for an unlock, the body.
    std::shared_ptr<Record> Request;
};
using TestChargeDialog = TestFeatureDialog<Msg_Popup_Charge>;
using TestCompleteDialog = TestFeatureDialog<Msg_Popup>;

// Fixture of all the tests here. The service under test, the canvas, the user, the server and the
// helpers that send messages and advance time come from the base class; this class adds the texts,
// two feature templates, a bus recorder and the list of answers. GoogleTest builds a new fixture
// for each test, so answers and recorded messages do not carry over.
class PopupTest : public ui_testing::DialogServiceTest
{
protected:
    PopupTest()
    {
        // Each entry is a key, a tab and its text, ended by a newline. The expected strings in the
        // tests come from here: `ui_pvpticket_purchase` with 1 bought and a limit of 3 gives
        // "Bought 1 of 3". Changing a text means changing the tests that compare it.
        UseTexts({{"KO", "ui_ok\tOK\nui_cancel\tCancel\nui_information\tInfo\nui_popup_lackgold\tNo gold\n"
                         "ui_popup_lackdia\tNo diamonds\nui_popup_lackkey\tNo keys\n"
                         "ui_popup_lackpdia_buy\tBuy comets?\nui_pvpticket_purchase\tBought {0} of {1}\n"
                         "ui_exceeded_daily_purchases\tOnly {0} a day\nui_popup_unlock_dia\tUnlock now?\n"}});
        // The path is "UI/SubUI/" plus the name constant of the controller. Templates have to be
        // registered before a message asks for the dialog, since the service finds them by that
        // path when it spawns one.
        engine::Templates::Register("UI/SubUI/UIPopDialog_Charge",
                                    [](GameObject& root) { root.AddComponent<TestChargeDialog>(); });
        engine::Templates::Register("UI/SubUI/UIPopDialog_ImmediatelyComplete",
                                    [](GameObject& root) { root.AddComponent<TestCompleteDialog>(); });
        holder = popupHolder;
        // Messages outside this list are not recorded. The stamina test compares the complete list
        // of recorded ids, so an id added here may have to be added to its expectation too.
        bus = Record({MessageID::Call_BackKey_Register, MessageID::Call_BackKey_Unregister,
                      MessageID::Call_Navigation_Goto, MessageID::Call_UI_Push_Popup,
                      MessageID::Call_UI_MessageAfterPush, MessageID::Call_Audio_PlayFX});
    }

    // Builds a request whose answer lands in `answers`. Empty button texts are meaningful: they
    // make the service fall back to the common OK and Cancel texts. Fields for costs, items and
    // error codes are left for the test to set.
    std::shared_ptr<Msg_Popup> Request(std::string title, std::string text, std::string yes = {},
                                       std::string no = {})
    {
        auto request = std::make_shared<Msg_Popup>();
        request->Title = std::move(title);
        request->Text = std::move(text);
        request->YesText = std::move(yes);
        request->NoText = std::move(no);
        // Captures the fixture by pointer, so the request must not be answered after the test has
        // ended. All requests made here share one list; a test that has to tell two dialogs apart
        // replaces the callback of one of them.
        request->CallBack = [this](bool y, int32_t i) { answers.push_back({y, i}); };
        return request;
    }

    // Relies on PopList being ordered oldest first. The result is null when no dialog is open and
    // also when the newest one is of another class, such as the charge dialog; the ticket test
    // uses this to see that no message dialog followed.
    PopupDialog_Normal* Newest() const
    {
        const auto list = popups->PopList();
        return list.empty() ? nullptr : list.back()->GetComponent<PopupDialog_Normal>();
    }

    bool DimShown() const { return popups->Window->ActiveSelf(); }
    // Hands the user to the service, which needs it for the ticket purchase. Send it after setting
    // the counters and diamonds and before the message that opens the dialog.
    void UseUser()
    {
        Send(MessageID::Event_Info_UserData, user->User);
    }

    // The object under which dialogs and toasts are spawned. It also carries the pool component,
    // and its last child is drawn on top.
    GameObject* holder = nullptr;
    BusRecorder* bus = nullptr;
    // Answers in the order they were given, across all dialogs of the test, so loops either clear
    // the list or look at its last entry.
    std::vector<Answer> answers;
};

// Covers the choices made from the request: an empty title hides the title area, an empty button
// text takes the common one, and the message id decides between the one-button row with a close
// button and the two-button row without it.
TEST_F(PopupTest, APlainDialogShowsItsTextsAndButtons)
{
    struct Case
    {
        MessageID message;
        const char* title;
        const char* yes;
        const char* no;
        // Expected: title area, one-button row, two-button row, close button, button texts.
        bool titleShown, okMode, yesNoMode, closeShown;
        const char* okText;
        const char* yesText;
        const char* noText;
    };
    const Case cases[] = {
        {MessageID::Call_Popup_ShowDialog_OK, "", "", "", false, true, false, true, "OK", "", ""},
        {MessageID::Call_Popup_ShowDialog_OK, "Notice", "Fine", "", true, true, false, true, "Fine", "", ""},
        {MessageID::Call_Popup_ShowDialog_YesNo, "Sure?", "", "", true, false, true, false, "", "OK", "Cancel"},
        {MessageID::Call_Popup_ShowDialog_YesNo, "", "Go", "Stay", false, false, true, false, "", "Go", "Stay"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.title) + "/" + c.yes);
        Send(c.message, Request(c.title, "Body", c.yes, c.no));
        PopupDialog_Normal* dialog = Newest();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Text->GetText(), "Body");
        EXPECT_EQ(dialog->TitleWindow->ActiveSelf(), c.titleShown);
        EXPECT_EQ(dialog->OKMode->ActiveSelf(), c.okMode);
        EXPECT_EQ(dialog->YesNoMode->ActiveSelf(), c.yesNoMode);
        EXPECT_EQ(dialog->CloseButton->GameObject().ActiveSelf(), c.closeShown);
        // Just the texts of the visible row are compared. The texts of the hidden row are not part
        // of the contract, which is why the table leaves them empty.
        if (c.okMode)
            EXPECT_EQ(dialog->OkText->GetText(), c.okText);
        else
        {
            EXPECT_EQ(dialog->YesText->GetText(), c.yesText);
            EXPECT_EQ(dialog->NoText->GetText(), c.noText);
        }
        // Closes the dialog without an answer, so that the next case starts with an empty list and
        // `Newest` finds its own dialog.
        Send(MessageID::Call_Popup_HideAllPopup);
    }
}

// Follows a dialog from the tap to its return to the pool: the answer comes at the tap, while
// leaving the list, the dim background and the back-key stack waits for the end of the hide clip.
TEST_F(PopupTest, ButtonsAnswerOnceAndTheDialogClosesAfterItsHideClip)
{
    struct Case
    {
        MessageID message;
        const char* button;
        Answer answer;
    };
    // The close button of a one-button dialog counts as a confirmation and answers true, the same
    // as OK. This differs from a force close, which answers false for either kind of dialog.
    const Case cases[] = {
        {MessageID::Call_Popup_ShowDialog_OK, "OKButton", {true, 0}},
        {MessageID::Call_Popup_ShowDialog_OK, "CloseButton", {true, 0}},
        {MessageID::Call_Popup_ShowDialog_YesNo, "YesButton", {true, 0}},
        {MessageID::Call_Popup_ShowDialog_YesNo, "NoButton", {false, 0}},
    };
    // With game time stopped, the clip can only finish if it runs on real time. Dialogs must stay
    // usable while the game is paused.
    engine::Time::SetTimeScale(0.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.button);
        answers.clear();
        // Clears the recorder for each case, so that the counts below belong to a single dialog.
        bus->Clear();
        Send(c.message, Request("", "Body"));
        PopupDialog_Normal* dialog = Newest();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(DimShown());
        engine::ui::Button* button = dialog->GameObject().FindInChildren(c.button)->GetComponent<engine::ui::Button>();
        button->OnClick().Invoke();
        // The second tap falls into the hide clip, when the dialog is still active and its button
        // can still be invoked. It must give neither a second answer nor a second sound.
        button->OnClick().Invoke();
        EXPECT_EQ(answers, std::vector<Answer>{c.answer}) << "two quick taps, one answer";
        EXPECT_EQ(popups->PopupCount(), 1) << "listed while its hide clip plays";
        RunSeconds(0.3f);
        EXPECT_EQ(popups->PopupCount(), 0);
        EXPECT_FALSE(dialog->GameObject().ActiveSelf()) << "back in the pool";
        EXPECT_FALSE(DimShown());
        // Registration and unregistration have to balance. A missing unregister would leave a dead
        // "Popup" entry on the back-key stack, and an extra one could remove the entry of another
        // window.
        EXPECT_EQ(bus->Count(MessageID::Call_BackKey_Register), 1u);
        EXPECT_EQ(bus->Count(MessageID::Call_BackKey_Unregister), 1u);
        EXPECT_EQ(bus->Count(MessageID::Call_Audio_PlayFX), 1u);
    }
    // The time scale is global state, so it goes back to normal for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

// Covers both ways to a force close, the back key and the HideLastPopup message. They close one
// dialog per call, starting with the newest, and answer (false, 0).
TEST_F(PopupTest, TheBackKeyForceClosesTheNewestDialog)
{
    Send(MessageID::Call_Popup_ShowDialog_OK, Request("", "Older"));
    auto newer = Request("", "Newer");
    std::vector<Answer> newerAnswers;
    // A separate list shows which dialog answered. With the shared one, an answer from the older
    // dialog would look the same.
    newer->CallBack = [&newerAnswers](bool y, int32_t i) { newerAnswers.push_back({y, i}); };
    Send(MessageID::Call_Popup_ShowDialog_YesNo, newer);
    ASSERT_EQ(popups->PopupCount(), 2);
    GameObject* newest = &Newest()->GameObject();
    EXPECT_EQ(holder->GetChild(holder->ChildCount() - 1), newest) << "the newest dialog is on top";

    Send(MessageID::Call_BackKey_Back, std::string("UILobby_01_4"));
    EXPECT_EQ(popups->PopupCount(), 2) << "another name leaves the dialogs alone";

    Send(MessageID::Call_BackKey_Back, std::string("Popup"));
    // A force close takes the dialog off the list at once, unlike a button, which leaves it listed
    // until the hide clip has ended. The object itself turns inactive later, which is checked
    // after the wait.
    EXPECT_EQ(popups->PopupCount(), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(newerAnswers, (std::vector<Answer>{Answer{false, 0}}));
    EXPECT_FALSE(newest->ActiveSelf());
    EXPECT_TRUE(DimShown()) << "the older dialog is still open";
    EXPECT_TRUE(answers.empty());

    Send(MessageID::Call_Popup_HideLastPopup);
    RunSeconds(0.3f);
    EXPECT_EQ(answers, (std::vector<Answer>{Answer{false, 0}}));
    EXPECT_FALSE(DimShown());
    // With no dialog open the message does nothing, and the count stays at 0 instead of becoming
    // negative.
    Send(MessageID::Call_Popup_HideLastPopup);
    EXPECT_EQ(popups->PopupCount(), 0);
}

TEST_F(PopupTest, HideAllClosesEveryDialogWithoutAnswers)
{
    Send(MessageID::Call_Popup_ShowDialog_OK, Request("", "A"));
    Send(MessageID::Call_Popup_ShowDialog_YesNo, Request("", "B"));
    auto error = Request("", "C");
    // The error dialog takes its code from `Value1`, here a string payload, and shows it apart
    // from the message text.
    error->Value1 = std::string("code:7");
    Send(MessageID::Call_Popup_ShowDialog_Error, error);
    ASSERT_EQ(popups->PopupCount(), 3);
    auto* errorDialog = popups->PopList().back()->GetComponent<PopupDialog_Error>();
    ASSERT_NE(errorDialog, nullptr);
    EXPECT_EQ(errorDialog->ErrorCode->GetText(), "code:7");
    EXPECT_EQ(errorDialog->OkText->GetText(), "OK");
    EXPECT_FALSE(errorDialog->TitleWindow->ActiveSelf());

    Send(MessageID::Call_Popup_HideAllPopup);
    RunSeconds(0.3f);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(popups->PopupCount(), 0);
    EXPECT_TRUE(popups->PopList().empty());
    EXPECT_FALSE(DimShown());
    // The recorder was not cleared in this test, so 3 is one unregister for each of the three
    // dialogs, the error dialog included.
    EXPECT_EQ(bus->Count(MessageID::Call_BackKey_Unregister), 3u);
}

// A dialog still playing its hide clip when every dialog was closed reports its end late;
// that report used to pool it again, drive the count below 0, hide the background of a
// newer dialog and take another window's back-key entry.
TEST_F(PopupTest, ALateHideReportOfAClosedDialogChangesNothing)
{
    // The tap starts the hide clip and HideAllPopup then closes the same dialog while the clip is
    // still running, which is the state in which a late report can arrive.
    Send(MessageID::Call_Popup_ShowDialog_OK, Request("", "Hiding"));
    PopupDialog_Normal* hiding = Newest();
    hiding->OnClickYes();
    Send(MessageID::Call_Popup_HideAllPopup);
    RunFrames(1);
    // Drops the unregister caused by closing everything, so that the count of 0 below speaks for
    // the late report alone.
    bus->Clear();
    auto* pool = holder->GetComponent<ObjectSpawnPool>();
    const int spawned = pool->SpawnCount();

    // Sends by hand the report a dialog makes at the end of its hide clip. The payload is a shared
    // engine reference to the dialog's object.
    Send(MessageID::Call_Popup_HidePopup, engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(
                                              &hiding->GameObject())));
    RunFrames(1);
    EXPECT_EQ(popups->PopupCount(), 0);
    EXPECT_EQ(pool->SpawnCount(), spawned);
    EXPECT_EQ(bus->Count(MessageID::Call_BackKey_Unregister), 0u);

    Send(MessageID::Call_Popup_ShowDialog_OK, Request("", "Newer"));
    // A child of the same holder that was never opened as a dialog. Being on the list, not the
    // place in the hierarchy, decides whether a report closes something, so the count, the
    // background and this object must stay as they are.
    GameObject* other = GameObject::Create("Other", holder);
    Send(MessageID::Call_Popup_HidePopup, engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(other)));
    EXPECT_EQ(popups->PopupCount(), 1);
    EXPECT_TRUE(DimShown());
    EXPECT_TRUE(other->ActiveSelf()) << "an object that is no dialog of the list is not pooled";
}

// Dialogs without a show/hide clip used to leave the finish callback of Show uncalled.
TEST_F(PopupTest, ADialogWithoutClipsFinishesAtOnce)
{
    // Replaces the normal dialog by one with nothing but its component: no clips, texts or
    // buttons. The service and the dialog must cope with parts that are not there.
    engine::Templates::Register("UI/SubUI/UIPopDialog",
                                [](GameObject& root)
                                {
                                    auto* dialog = root.AddComponent<PopupDialog_Normal>();
                                    (void)dialog;
                                });
    Send(MessageID::Call_Popup_ShowDialog_OK, Request("", "Plain"));
    PopupDialog_Normal* dialog = Newest();
    ASSERT_NE(dialog, nullptr);
    int finished = 0;
    // The cast makes the lookup of `Show` start in the base class, where the overload with a
    // finish callback is. Without a clip there is no end to wait for, so the callback has to run
    // inside this call.
    static_cast<PopupDialogBase*>(dialog)->Show([&finished] { ++finished; });
    EXPECT_EQ(finished, 1);

    // No time is advanced after the tap. Without a hide clip, the answer, the removal from the
    // list and the hiding of the background all happen before the handler returns.
    dialog->OnClickYes();
    EXPECT_EQ(answers, (std::vector<Answer>{Answer{true, 0}}));
    EXPECT_EQ(popups->PopupCount(), 0) << "closed in the same call";
    EXPECT_FALSE(DimShown());
}

// The first three dialogs only inform and have one button. The fourth asks whether to buy, and its
// yes leads to the shop.
TEST_F(PopupTest, LackDialogsShowTheirTexts)
{
    struct Case
    {
        MessageID message;
        const char* text;
        bool okMode;
    };
    const Case cases[] = {
        {MessageID::Call_Popup_ShowDialog_LackGold, "No gold", true},
        {MessageID::Call_Popup_ShowDialog_LackDiamond, "No diamonds", true},
        {MessageID::Call_Popup_ShowDialog_LackKey, "No keys", true},
        {MessageID::Call_Popup_ShowDialog_LackPDiamond, "Buy comets?", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Send(c.message);
        PopupDialog_Normal* dialog = Newest();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Text->GetText(), c.text);
        EXPECT_FALSE(dialog->TitleWindow->ActiveSelf());
        EXPECT_EQ(dialog->OKMode->ActiveSelf(), c.okMode);
        dialog->OnClickYes();
        RunSeconds(0.3f);
    }
    // Yes was pressed in all four dialogs, so exactly one navigation message proves that the three
    // informing ones just close.
    ASSERT_EQ(bus->Count(MessageID::Call_Navigation_Goto), 1u);
    for (const auto& m : bus->Messages())
        if (m.id == MessageID::Call_Navigation_Goto)
        {
            auto target = m.data.As<Msg_Navigation>();
            ASSERT_TRUE(target);
            EXPECT_EQ(static_cast<int32_t>(target->Navigation), 4) << "the diamond shop";
        }
}

// Both messages open the same template. Instant completion keeps the text of the request, while an
// unlock replaces it with its own; title and button texts are filled in for both.
TEST_F(PopupTest, InstantCompletionAndUnlockShowTheCostDialog)
{
    struct Case
    {
        MessageID message;
        const char* text;
    };
    const Case cases[] = {
        {MessageID::Call_Popup_ShowDialog_ImmediatelyComplete, "Finish now?"},
        {MessageID::Call_Popup_ShowDialog_Unlock, "Unlock now?"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Both cases send the same text, so "Unlock now?" in the second can only have come from
        // the service.
        auto request = Request("", "Finish now?");
        request->CurrenchID = 1;
        request->ItemID = 7;
        request->Value1 = int32_t{120};
        Send(c.message, request);
        auto* dialog = popups->PopList().back()->GetComponent<TestCompleteDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->Request);
        EXPECT_EQ(dialog->Request->Title, "Info");
        EXPECT_EQ(dialog->Request->Text, c.text);
        EXPECT_EQ(dialog->Request->YesText, "OK");
        EXPECT_EQ(dialog->Request->NoText, "Cancel");
        EXPECT_EQ(dialog->Request->ItemID, 7);
        // The fallback 0 is returned if the value is missing or of another type, so 120 shows that
        // the cost arrived as the integer that was sent.
        EXPECT_EQ(dialog->Request->Value1.ValueOr<int32_t>(0), 120);
        dialog->OnClickNo();
        EXPECT_EQ(answers.back(), (Answer{false, 0}));
        Send(MessageID::Call_Popup_HideAllPopup);
    }
}

TEST_F(PopupTest, AnElementMovedToThePopupCanvasShowsAboveTheDialogs)
{
    Send(MessageID::Call_Popup_ShowDialog_OK, Request("", "Below"));
    GameObject* holderOfElement = GameObject::Create("Window", canvasObject);
    GameObject* element = GameObject::Create("Tooltip", holderOfElement);
    // A position other than zero shows that the local position survives the change of parent; y
    // has to be 34 before and after it.
    element->Transform().SetLocalPosition({12, 34, 0});
    Send(MessageID::Call_Popup_ToPopuppCanvas, engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(element)));
    EXPECT_EQ(element->Parent(), holder);
    EXPECT_EQ(holder->GetChild(holder->ChildCount() - 1), element);
    EXPECT_FLOAT_EQ(element->Transform().LocalPosition().y, 34.0f);
}

// This lack message differs from the others: it opens no dialog but pushes a lobby window and then
// posts a message to be delivered to it.
TEST_F(PopupTest, LackOfStaminaOpensTheExchangeWindowOnItsStaminaPage)
{
    Send(MessageID::Call_Popup_ShowDialog_LackHeart);
    RunFrames(1);
    EXPECT_EQ(popups->PopupCount(), 0) << "no dialog";
    // The order matters as well as the content: the window is pushed first, and the delivery that
    // selects its page follows.
    ASSERT_EQ(bus->Ids(), (std::vector<MessageID>{MessageID::Call_UI_Push_Popup, MessageID::Call_UI_MessageAfterPush}));
    EXPECT_EQ(bus->Messages()[0].data.ValueOr<std::string>({}), "UILobby_Trade");
    auto delivery = bus->Messages()[1].data.As<Msg_DeliveryData>();
    ASSERT_TRUE(delivery);
    EXPECT_EQ(delivery->SendMessageID, MessageID::Event_Lobby_TradePopUp_Enter);
    // The fallback -1 makes a missing or wrongly typed page number fail instead of passing for a
    // page.
    EXPECT_EQ(delivery->SendMessageData.ValueOr<int32_t>(-1), 1);
}

// The charge dialog opens in every case, even at the limit. The limit and the diamonds are checked
// after yes, and the outcome is either a message dialog or one purchase request, never both.
TEST_F(PopupTest, TheTicketPurchaseChecksTheLimitAndTheDiamonds)
{
    GameDefine::Instance().ServerSetting.ticket_purchasable_count = 3;
    GameDefine::Instance().ServerSetting.ticket_price_cash = 50;
    struct Case
    {
        MessageID message;
        int32_t boughtToday;
        int32_t diamonds;
        // Expected: the follow-up dialog's text (empty: none) and the posted purchase.
        const char* followUp;
        std::optional<Network::PacketID> purchase;
    };
    // With a limit of 3 and a price of 50, 3 bought is refused even with 500 diamonds, 1 bought
    // with 49 diamonds falls one short, and 2 bought with exactly 50 goes through. So buying needs
    // a count below the limit and diamonds of at least the price.
    const Case cases[] = {
        {MessageID::Call_Popup_ShowDialog_LackPvPTicket, 3, 500, "Only 3 a day", std::nullopt},
        {MessageID::Call_Popup_ShowDialog_LackPvPTicket, 1, 49, "No diamonds", std::nullopt},
        {MessageID::Call_Popup_ShowDialog_LackPvPTicket, 2, 50, "", Network::PacketID::ArenaTicket},
        {MessageID::Call_Popup_ShowDialog_LackPvP3vs3Ticket, 3, 500, "Only 3 a day", std::nullopt},
        {MessageID::Call_Popup_ShowDialog_LackPvP3vs3Ticket, 0, 10, "No diamonds", std::nullopt},
        {MessageID::Call_Popup_ShowDialog_LackPvP3vs3Ticket, 0, 50, "", Network::PacketID::GroupArenaTicket},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.boughtToday) + "/" + std::to_string(c.diamonds));
        server->Requests.clear();
        const bool group = c.message == MessageID::Call_Popup_ShowDialog_LackPvP3vs3Ticket;
        // The single and the group arena have separate counters. The one not under test is set to
        // 0, so reading the wrong one shows as "Bought 0 of 3" where 3 was expected.
        user->User->SetDailyArenaTicketPurchase(group ? 0 : c.boughtToday);
        user->User->PvP3vs3Data()->PvPDailyTicketPurchaseCount = group ? c.boughtToday : 0;
        user->User->SetDiamond(c.diamonds);
        UseUser();

        Send(c.message);
        auto* charge = popups->PopList().back()->GetComponent<TestChargeDialog>();
        ASSERT_NE(charge, nullptr);
        ASSERT_TRUE(charge->Request);
        EXPECT_EQ(charge->Request->Title, "Info");
        EXPECT_EQ(charge->Request->Text, "Bought " + std::to_string(c.boughtToday) + " of 3");
        EXPECT_EQ(charge->Request->CurrencyID, 1);
        EXPECT_EQ(charge->Request->Cost, 50);

        charge->OnClickYes();
        // Gives the service time to open the follow-up dialog or to post the request before either
        // is looked at.
        RunFrames(2);
        PopupDialog_Normal* followUp = Newest();
        EXPECT_EQ(followUp != nullptr ? followUp->Text->GetText() : std::string(), c.followUp);
        if (!c.purchase)
            EXPECT_TRUE(server->Requests.empty());
        else
        {
            ASSERT_EQ(server->Requests.size(), 1u);
            EXPECT_EQ(server->Requests[0]->PacketID, *c.purchase);
        }
        Send(MessageID::Call_Popup_HideAllPopup);
    }
    // The server settings live in a singleton, so they are reset for later tests.
    GameDefine::Instance().ServerSetting = {};
}

// Walks through the life of a toast with game time stopped: faded in after 0.25 s, fading out and
// risen at 1.25 s, gone from the list and inactive at 1.65 s.
TEST_F(PopupTest, AToastFadesInRisesAndLeavesAlsoWhilePaused)
{
    engine::Time::SetTimeScale(0.0f);
    Send(MessageID::Call_Popup_ShowToast, std::string("Saved"));
    ASSERT_EQ(popups->ToastList().size(), 1u);
    PopupToast* toast = popups->ToastList()[0];
    // Taken before time advances, as the reference for the rise and for the reset of a reused
    // toast.
    const float startY = toast->MoveTransform->Transform().LocalPosition().y;
    EXPECT_EQ(toast->Text->GetText(), "Saved");
    EXPECT_FLOAT_EQ(toast->Text->Alpha(), 0.0f);
    RunSeconds(0.25f);
    EXPECT_NEAR(toast->Text->Alpha(), 1.0f, 1e-4f);
    // The backdrop ends its fade-in at 0.75 and stays translucent, while the text becomes fully
    // opaque.
    EXPECT_NEAR(toast->Dialog->Alpha(), 0.75f, 1e-4f);
    EXPECT_FALSE(toast->IsHide());
    RunSeconds(1.0f);
    EXPECT_TRUE(toast->IsHide());
    EXPECT_LT(toast->Text->Alpha(), 1.0f);
    EXPECT_GT(toast->MoveTransform->Transform().LocalPosition().y, startY);
    RunSeconds(0.4f);
    EXPECT_TRUE(popups->ToastList().empty());
    EXPECT_FALSE(toast->GameObject().ActiveSelf());
    EXPECT_FALSE(DimShown()) << "a toast is no dialog";
    EXPECT_EQ(bus->Count(MessageID::Call_BackKey_Register), 0u);

    Send(MessageID::Call_Popup_ShowToast);
    ASSERT_EQ(popups->ToastList().size(), 1u);
    EXPECT_EQ(popups->ToastList()[0]->Text->GetText(), "") << "no payload, no text";
    EXPECT_FLOAT_EQ(popups->ToastList()[0]->MoveTransform->Transform().LocalPosition().y, startY)
        << "a reused toast starts from its place";
    engine::Time::SetTimeScale(1.0f);
}

// Covers what a new toast does to the older ones. Below the limit, the oldest starts to fade
// unless it is fading already; at the limit, the oldest is removed quickly and the next one is not
// hurried in its place.
TEST_F(PopupTest, ANewToastHurriesTheOldest)
{
    engine::Time::SetTimeScale(0.0f);
    Send(MessageID::Call_Popup_ShowToast, std::string("1"));
    RunSeconds(0.3f);
    Send(MessageID::Call_Popup_ShowToast, std::string("2"));
    std::vector<PopupToast*> toasts = popups->ToastList();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_TRUE(toasts[0]->IsHide()) << "the oldest starts its fade at once";
    EXPECT_FALSE(toasts[1]->IsHide());
    RunSeconds(0.2f);
    Send(MessageID::Call_Popup_ShowToast, std::string("3"));
    EXPECT_EQ(popups->ToastList().size(), 3u) << "a fading toast stays listed";
    EXPECT_FALSE(popups->ToastList()[1]->IsHide()) << "fading already: nothing more happens";
    // Together with the 0.2 s above this is 0.55 s after the second toast came, just past the 0.5
    // s the hurried first one needs to leave.
    RunSeconds(0.35f);
    toasts = popups->ToastList();
    ASSERT_EQ(toasts.size(), 2u) << "the first left 0.5 s after the second came";
    EXPECT_EQ(toasts[0]->Text->GetText(), "2");

    // Five listed: the sixth removes the oldest quickly and leaves the others' timing.
    Send(MessageID::Call_Popup_ShowToast, std::string("4"));
    // After "4" to "6" the list is 2, 3, 4, 5, 6, which is the maximum. "7" then pushes out "2",
    // and the list becomes 3 to 7.
    Send(MessageID::Call_Popup_ShowToast, std::string("5"));
    Send(MessageID::Call_Popup_ShowToast, std::string("6"));
    ASSERT_EQ(popups->ToastList().size(), 5u);
    PopupToast* oldest = popups->ToastList()[0];
    PopupToast* second = popups->ToastList()[1];
    Send(MessageID::Call_Popup_ShowToast, std::string("7"));
    EXPECT_EQ(popups->ToastList().size(), 5u);
    // Tweens start in the frame after they are made: 0.05 s is three frames after that.
    RunFrames(4);
    EXPECT_FALSE(oldest->GameObject().ActiveSelf()) << "gone within 0.05 s";
    // "3" is now the oldest, but it must keep its own timing: it is neither fading out nor dimmed.
    EXPECT_FALSE(second->IsHide());
    EXPECT_NEAR(second->Text->Alpha(), 1.0f, 1e-4f);
    engine::Time::SetTimeScale(1.0f);
}

// Six toasts in one frame leave five listed. With a step of 64 and a height of 56, neighbours have
// a gap of 8, and the oldest stands 4 * 64 = 256 above the newest.
TEST_F(PopupTest, ToastsSentTogetherStandOneAboveTheOther)
{
    // A tool reporting six steps in one frame: the five listed toasts must all be readable.
    for (const char* text : {"1", "2", "3", "4", "5", "6"})
        Send(MessageID::Call_Popup_ShowToast, std::string(text));
    RunFrames(2);
    const std::vector<PopupToast*> toasts = popups->ToastList();
    ASSERT_EQ(toasts.size(), 5u);
    std::vector<engine::Rect> rects;
    for (PopupToast* toast : toasts)
        rects.push_back(engine::ui::RectTransform::Of(toast->Dialog->GameObject()).ScreenRect());
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
        {
            // Two toasts are apart when the top of one is at or below the bottom of the other.
            // Only the vertical extent is compared, since they stand in one column.
            const bool apart = rects[i].y + rects[i].height <= rects[j].y || rects[j].y + rects[j].height <= rects[i].y;
            EXPECT_TRUE(apart) << toasts[i]->Text->GetText() << " and " << toasts[j]->Text->GetText() << " overlap";
        }
    // The newest stands lowest, on the toast's own place; each older one above the newer.
    for (size_t i = 0; i + 1 < rects.size(); ++i)
        EXPECT_GT(rects[i].y, rects[i + 1].y) << "screen y grows upwards";
    EXPECT_EQ(engine::ui::RectTransform::Of(toasts.back()->GameObject()).AnchoredPosition().y, 0.0f);

    // A reused toast, alone again, is back on the toast's place.
    RunSeconds(2.0f);
    ASSERT_TRUE(popups->ToastList().empty());
    Send(MessageID::Call_Popup_ShowToast, std::string("again"));
    ASSERT_EQ(popups->ToastList().size(), 1u);
    // The stack offset belongs to the pooled object, so it has to be cleared on reuse; otherwise a
    // lone toast would appear at the height it had in the earlier stack.
    EXPECT_EQ(engine::ui::RectTransform::Of(popups->ToastList()[0]->GameObject()).AnchoredPosition().y, 0.0f);
}

} // namespace
