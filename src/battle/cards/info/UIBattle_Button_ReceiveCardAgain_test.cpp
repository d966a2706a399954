// The redeal button: its limit of three a battle, the turn's blocking flags, the automatic-play
// cover, the item or diamond payment, the tutorial redeal and the replies it acts on. The
// request queue and the hand are stood in for by the recorder's reactions here; the real queue
// and server are in ReceiveCardAgain_Standin_test.cpp.

#include "battle/cards/info/UIBattle_Button_ReceiveCardAgain.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/CharacterGroupID.h"
#include "battle/cards/info/CardInfoTemplates.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/BattleTestSupport.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Item.h"
#include "core/Msg_Popup.h"
#include "core/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "model/Data_User.h"
#include "net/Packet_ItemUse.h"

namespace
{

using ID = MessageID;
using Button = UIBattle_Button_ReceiveCardAgain;

constexpr int32_t Redeal = ID_Item::IngameSkillCardAgain;

// Puts one button into a ready battle at the ally's turn begin, with items and diamonds in stock,
// so a test can tap at once. Tests read the outcome from the recorded messages and from the
// button's own state.
class ReceiveCardAgainTest : public battle_testing::BattleTest
{
protected:
    ReceiveCardAgainTest()
    {
        // Short texts let a test recognise a notice or dialog by its wording, which also proves
        // that the key was looked up.
        tables.UseTexts("ui_ok\tOK\nui_cancel\tCancel\n"
                        "ui_ingame_receivecardagain_notice1\tselected\n"
                        "ui_ingame_receivecardagain_notice2\tconfirm\n"
                        "ui_ingame_receivecardagain_notice3\tnone left\n");
        RegisterCardInfoTemplates();
        // These are the six messages the button's own code sends.
        Record({ID::Call_Popup_ShowToast, ID::Call_Popup_ShowDialog_YesNo, ID::Call_Popup_ShowDialog_LackDiamond,
                ID::Request_Net_Packet, ID::Event_Battle_ResetCardList, ID::Call_Battle_ReceiveCardAgain});
        // The queue answers each request a frame later, the hand ends each redeal a frame later.
        recorder->SetReaction([this](BusRecorder&, const BusRecorder::Received& m) {
            // The payload goes back unchanged, so the reply carries the very packet the button
            // kept and passes its pointer comparison.
            if (m.id == ID::Request_Net_Packet && answer)
                MessageManager::SendMessage(*answer, m.data);
            if (m.id == ID::Call_Battle_ReceiveCardAgain)
                MessageManager::SendMessage(ID::Event_Battle_ReceiveCardAgainEnd);
        });
        user = std::make_shared<Data_User>();
        user->SetItem(Redeal, 5);
        user->SetDiamond(10);
        button = engine::Templates::Instantiate(ReceiveCardAgainTemplate)->GetComponent<Button>();
        // Sent after the button is built, since only then is there a listener to take the user
        // data.
        Send(ID::Event_Info_UserData, engine::Payload(user));
        Send(ID::Call_Battle_Stage_Ready);
        // This frame lets Start run and hide the button. If the turn began first, Start would hide
        // it again afterwards.
        RunFrames(1);
        Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(int32_t{CharacterGroupID::Ally}));
    }
    // The analytics manager is shared between tests and Request writes an item id into it, so the
    // id is put back to 0 here.
    ~ReceiveCardAgainTest() override { GameAnalyticsManager::Instance().Request_ItemID = 0; }

    /// A tap, then past the button's repeat guard with the replies delivered.
    void Tap()
    {
        button->OnClick();
        // With an automatic answer, the request, the reply, the hand's call and the end message
        // follow one another a frame apart, so 24 frames leave the button no longer waiting.
        RunFrames(24);
    }
    size_t Count(ID id) const { return recorder->Count(id); }
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_Popup_ShowToast)
                out.push_back(*m.data.As<std::string>());
        return out;
    }
    // Returns the first dialog in the recorder, so a test that opens several has to clear the
    // recorder between them.
    std::shared_ptr<Msg_Popup> Dialog() const
    {
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_Popup_ShowDialog_YesNo)
                return m.data.As<Msg_Popup>();
        return nullptr;
    }
    /// Which of the used marks show.
    std::vector<bool> Marks() const
    {
        std::vector<bool> out;
        for (size_t i = 0; i < button->Count->ChildCount(); ++i)
            out.push_back(button->Count->GetChild(i)->GetChild(0)->ActiveSelf());
        return out;
    }
    bool Shown() const { return button->GameObject().ActiveSelf(); }
    // The button only counts blank marks and does not read this payload, so the slot number has no
    // bearing on the result.
    static engine::Payload Blank(int32_t slot)
    {
        auto mark = std::make_shared<Msg_BattleSelectionBlankCardSlot>();
        mark->GroupID = CharacterGroupID::Ally;
        mark->SlotIndex = slot;
        return engine::Payload(mark);
    }

    // The message that answers each request. When empty, requests stay unanswered, so a test can
    // hold the button in its wait or deliver a reply by hand.
    std::optional<ID> answer = ID::Response_Net_Packet;
    std::shared_ptr<Data_User> user;
    Button* button = nullptr;
};

TEST_F(ReceiveCardAgainTest, ThreeRedealsABattleAreAcceptedAndTheFourthTapOnlyShowsTheNotice)
{
    // The fixture's five items outnumber MaxCount, so it is the count and not the stock that stops
    // the fourth tap.
    for (int i = 0; i < Button::MaxCount; ++i)
        Tap();
    EXPECT_EQ(Count(ID::Request_Net_Packet), 3u);
    EXPECT_EQ(Count(ID::Event_Battle_ResetCardList), 3u);
    EXPECT_EQ(Count(ID::Call_Battle_ReceiveCardAgain), 3u);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(button->Enable());

    Tap();
    EXPECT_EQ(Count(ID::Request_Net_Packet), 3u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"none left"});

    // The next battle starts its count afresh.
    Send(ID::Call_Battle_Maze_Ready);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
    Tap();
    // The recorder still holds the three requests of the first battle, so one more makes four.
    EXPECT_EQ(Count(ID::Request_Net_Packet), 4u);
    EXPECT_EQ(button->UsedCount(), 1);
}

TEST_F(ReceiveCardAgainTest, TheRequestUsesOneRedealItemAndTheResetReachesTheUnitsBeforeTheHand)
{
    // Without an automatic answer the packet can be examined first and each later step watched
    // frame by frame.
    answer.reset();
    button->OnClick();
    // Posted, not yet delivered.
    EXPECT_EQ(Count(ID::Request_Net_Packet), 0u);
    RunFrames(1);
    ASSERT_EQ(Count(ID::Request_Net_Packet), 1u);
    // The request is the last message recorded, because nothing has answered it yet.
    const auto packet = recorder->Messages().back().data.As<Network::Packet_ItemUse>();
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->ItemId, Redeal);
    EXPECT_EQ(packet->WebPath, "/items/3000");
    EXPECT_EQ(packet->RequestData()->quantity, 1);
    EXPECT_EQ(GameAnalyticsManager::Instance().Request_ItemID, Redeal);
    EXPECT_TRUE(button->Requesting());

    // The pointer is converted to Packet_Base first, the type OnMessage asks the payload for when
    // it compares packets.
    Send(ID::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
    // The reset is immediate; the hand's call comes a frame later.
    EXPECT_EQ(Count(ID::Event_Battle_ResetCardList), 1u);
    EXPECT_EQ(Count(ID::Call_Battle_ReceiveCardAgain), 0u);
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_Battle_ReceiveCardAgain), 1u);
    // Waiting until the hand has dealt afresh.
    EXPECT_TRUE(button->Requesting());
    // The recorder reacted to the hand's call by posting the end message, which this frame
    // delivers.
    RunFrames(1);
    EXPECT_FALSE(button->Requesting());
}

TEST_F(ReceiveCardAgainTest, AChosenOrMovedCardOrABlankMarkBlocksTheRedealUntilClearedOrANewTurn)
{
    using Step = std::function<void()>;
    const Step select = [] { Send(ID::Event_Battle_SelectionCard); };
    const Step move = [] { Send(ID::Event_Battle_MoveCard); };
    const Step blankOn = [] { Send(ID::Event_Battle_SelectionBlankSlot_On, Blank(0)); };
    const Step blankOff = [] { Send(ID::Event_Battle_SelectionBlankSlot_Off, Blank(0)); };
    const Step reset = [] { Send(ID::Call_Battle_SelectionCardReset); };
    const Step myTurn = [] { Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(int32_t{CharacterGroupID::Ally})); };
    const Step theirTurn = [] {
        Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(int32_t{CharacterGroupID::Monster}));
    };
    // Each case plays its steps on a fresh ally turn and taps once. A blocked case must give one
    // notice and no request, any other case the reverse.
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        bool blocked;
    } cases[] = {
        {"a chosen card", {select}, true},
        {"a moved card", {move}, true},
        {"a blank mark", {blankOn}, true},
        {"every blank mark removed", {blankOn, blankOn, blankOff, blankOff}, false},
        {"one of two blank marks removed", {blankOn, blankOn, blankOff}, true},
        {"a chosen card, then the slots reset", {select, blankOn, reset}, false},
        {"a chosen card, then the player's next turn", {select, myTurn}, false},
        {"a chosen card, then the monsters' turn", {select, theirTurn}, true},
    };
    for (const Case& c : cases)
    {
        // Clears what the previous case left behind: two marks set and one removed, for example,
        // leave _lockCard at 1.
        myTurn();
        // The recorder is not cleared between cases, so each case compares the growth of the
        // counts.
        const size_t requests = Count(ID::Request_Net_Packet);
        const size_t toasts = Toasts().size();
        for (const Step& step : c.steps)
            step();
        Tap();
        EXPECT_EQ(Count(ID::Request_Net_Packet) - requests, c.blocked ? 0u : 1u) << c.what;
        ASSERT_EQ(Toasts().size() - toasts, c.blocked ? 1u : 0u) << c.what;
        if (c.blocked)
            EXPECT_EQ(Toasts().back(), "selected") << c.what;
        // Three unblocked cases come before the last one and each uses a redeal. Without the reset
        // the last toast would read "none left" instead of "selected".
        Send(ID::Call_Battle_Stage_Ready); // keep redeals left for the next case
    }
}

TEST_F(ReceiveCardAgainTest, TheCoverBlocksTapsInAutomaticPlayButNeverShowsInATutorial)
{
    Send(ID::Event_Battle_AutoPlay, engine::Payload(true));
    EXPECT_TRUE(button->Disable->ActiveSelf());
    Tap();
    EXPECT_EQ(Count(ID::Request_Net_Packet), 0u);
    // A covered button stays silent: the tap gives no notice either.
    EXPECT_TRUE(Toasts().empty());

    Send(ID::Event_Battle_AutoPlay, engine::Payload(false));
    EXPECT_FALSE(button->Disable->ActiveSelf());
    Tap();
    EXPECT_EQ(Count(ID::Request_Net_Packet), 1u);

    // With a tutorial running, the same message that showed the cover above now leaves it hidden.
    SetTutorialStep(1);
    Send(ID::Event_Battle_AutoPlay, engine::Payload(true));
    EXPECT_FALSE(button->Disable->ActiveSelf());
}

TEST_F(ReceiveCardAgainTest, WithoutTheItemThePlayerConfirmsAndNeedsADiamond)
{
    // The last three fields are the expected messages. The answer in yes matters only when a
    // dialog opens, so it has no effect in the first row.
    struct Case
    {
        const char* what;
        int32_t items;
        int32_t diamonds;
        bool yes;
        bool dialog;
        bool lack;
        bool request;
    } cases[] = {
        {"an item is used at once", 1, 0, true, false, false, true},
        {"no item, confirmed with diamonds", 0, 1, true, true, false, true},
        {"no item, declined", 0, 10, false, true, false, false},
        {"no item and no diamond", 0, 0, true, true, true, false},
    };
    for (const Case& c : cases)
    {
        // An empty recorder lets the counts below be absolute, and the ready message takes
        // UsedCount back to 0.
        recorder->Clear();
        Send(ID::Call_Battle_Stage_Ready);
        user->SetItem(Redeal, c.items);
        user->SetDiamond(c.diamonds);
        // A bare OnClick, as the dialog is sent immediately and can be answered before any frame
        // runs.
        button->OnClick();
        if (const auto dialog = Dialog())
        {
            EXPECT_EQ(dialog->Text, "confirm") << c.what;
            EXPECT_EQ(dialog->YesText, "OK") << c.what;
            EXPECT_EQ(dialog->NoText, "Cancel") << c.what;
            // The button ignores the second argument; the first alone decides.
            dialog->CallBack(c.yes, c.yes ? 0 : 1);
        }
        RunFrames(24);
        EXPECT_EQ(Count(ID::Call_Popup_ShowDialog_YesNo), c.dialog ? 1u : 0u) << c.what;
        EXPECT_EQ(Count(ID::Call_Popup_ShowDialog_LackDiamond), c.lack ? 1u : 0u) << c.what;
        EXPECT_EQ(Count(ID::Request_Net_Packet), c.request ? 1u : 0u) << c.what;
        // A redeal is counted only where a request went out and was answered, so a declined dialog
        // or a lack of diamonds leaves 0.
        EXPECT_EQ(button->UsedCount(), c.request ? 1 : 0) << c.what;
    }
}

TEST_F(ReceiveCardAgainTest, ATutorialRedealSendsNothingAndStillCounts)
{
    // Outside a tutorial the command is not taken.
    Send(ID::Call_Tutorial_CardAgain);
    EXPECT_EQ(button->UsedCount(), 0);

    SetTutorialStep(1);
    Send(ID::Call_Tutorial_CardAgain);
    EXPECT_EQ(Count(ID::Event_Battle_ResetCardList), 1u);
    RunFrames(2);
    EXPECT_EQ(Count(ID::Call_Battle_ReceiveCardAgain), 1u);
    EXPECT_EQ(Count(ID::Request_Net_Packet), 0u);
    EXPECT_EQ(button->UsedCount(), 1);

    // The tutorial redeal already took one of the three, so two taps send requests and the third
    // only shows the notice.
    Tap();
    Tap();
    Tap();
    EXPECT_EQ(Count(ID::Request_Net_Packet), 2u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"none left"});
}

TEST_F(ReceiveCardAgainTest, TapsAreIgnoredWhileARequestRunsAndAFailureEndsTheWaitWithoutARedeal)
{
    answer.reset();
    Tap();
    // The first tap is still unanswered, so this one is dropped by _receiveRequest; Tap has
    // already run past the repeat guard.
    Tap();
    ASSERT_EQ(Count(ID::Request_Net_Packet), 1u);
    EXPECT_TRUE(Toasts().empty());

    const auto packet = recorder->Messages().back().data.As<Network::Packet_Base>();
    // Carries the button's own packet, which is what lets the failure end the wait.
    Send(ID::Response_Net_Error, engine::Payload(packet));
    EXPECT_FALSE(button->Requesting());
    EXPECT_EQ(button->UsedCount(), 0);
    EXPECT_EQ(Count(ID::Event_Battle_ResetCardList), 0u);

    Tap();
    EXPECT_EQ(Count(ID::Request_Net_Packet), 2u);
}

TEST_F(ReceiveCardAgainTest, AReplyOrFailureOfAnotherItemUseDoesNothing)
{
    answer.reset();
    const auto potion = std::make_shared<Network::Packet_ItemUse>(ID_Item::MazeRevivalPotion);
    // The same item as the button's own request, so only the pointer comparison can tell the two
    // apart.
    const auto otherTicket = std::make_shared<Network::Packet_ItemUse>(Redeal);
    const auto asBase = [](const std::shared_ptr<Network::Packet_ItemUse>& p) {
        return engine::Payload(std::shared_ptr<Network::Packet_Base>(p));
    };

    // Nothing asked: another screen's item uses give no redeal.
    Send(ID::Response_Net_Packet, asBase(potion));
    Send(ID::Response_Net_Packet, asBase(otherTicket));
    EXPECT_EQ(button->UsedCount(), 0);
    EXPECT_EQ(Count(ID::Event_Battle_ResetCardList), 0u);

    // While this button waits, another failure does not end its wait.
    Tap();
    // The failure belongs to the potion's packet, so both the kept packet and the waiting flag
    // survive it.
    Send(ID::Response_Net_Error, asBase(potion));
    EXPECT_TRUE(button->Requesting());
    Tap();
    EXPECT_EQ(Count(ID::Request_Net_Packet), 1u);

    // Its own reply redeals, once.
    const auto own = recorder->Messages().back().data.As<Network::Packet_Base>();
    // The second delivery finds the kept packet already dropped, so UsedCount stays at 1.
    for (int i = 0; i < 2; ++i)
        Send(ID::Response_Net_Packet, engine::Payload(own));
    EXPECT_EQ(button->UsedCount(), 1);
}

TEST_F(ReceiveCardAgainTest, TheButtonShowsForThePlayersTurnAndHidesWhenCardsPlay)
{
    // Built shown; it hid on its first frame, and the player's turn showed it.
    EXPECT_TRUE(Shown());
    // The handler does not look at the group here, so the monsters' cards hide the button just as
    // the ally's do.
    Send(ID::Event_Battle_BeginTeamAction, engine::Payload(int32_t{CharacterGroupID::Monster}));
    EXPECT_FALSE(Shown());
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(int32_t{CharacterGroupID::Monster}));
    EXPECT_FALSE(Shown());
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(int32_t{CharacterGroupID::Ally}));
    EXPECT_TRUE(Shown());
    Send(ID::Event_Battle_BeginTeamAction, engine::Payload(int32_t{CharacterGroupID::Ally}));
    EXPECT_FALSE(Shown());

    // The fixture's button has already passed its first frame, so a second instance is needed to
    // see the state before and after Start.
    auto* fresh = engine::Templates::Instantiate(ReceiveCardAgainTemplate)->GetComponent<Button>();
    EXPECT_TRUE(fresh->GameObject().ActiveSelf());
    RunFrames(1);
    EXPECT_FALSE(fresh->GameObject().ActiveSelf());
}

} // namespace
