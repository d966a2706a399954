// The automatic rune study popup: the choices by mode and rune level, runs that end on the
// target, at level 7 or on a server error, and the produced-heroine line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Msg_DeliveryData.h"
#include "engine/ui/Text.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIWorkshopValkyriePieceSlot.h"
#include "workshop/UIWorkshopAffiliation_AutoStudy_Button_Number.h"
#include "workshop/UIWorkshopAffiliation_AutoStudy_Window.h"
#include "workshop/WorkshopFixture.h"

namespace
{

using M = MessageID;
using Window = UIWorkshopAffiliation_AutoStudy_Window;
using Type = Window::AutoStudyType;

// Plays both the window stack and the server for the popup. OpenPopup builds the popup and hands
// it the rune, Serve installs the replies, and Run starts the study and lets the time pass; the
// expectations then read the recorder and the player's model.
class WorkshopAutoStudyTest : public workshop_testing::WorkshopTest
{
protected:
    /// Opens the research tab on rune 11 at `level` and asks for the automatic study; the
    /// popup is built as the window stack would build it and handed the rune.
    void OpenPopup(int level)
    {
        builder.Rune(11, level);
        OpenResearch();
        Select(11);
        // Cleared before the click, so the loop below replays only deliveries that the click
        // itself caused.
        recorder->Clear();
        Send(M::Event_Workshop_Affiliation_Click_AutoStudy);
        popup = engine::Templates::Instantiate("UI/UIWorkshopAffiliation_AutoStudy_Window", canvasObject);
        ASSERT_NE(popup, nullptr);
        RunFrames(1);
        // A delivery wraps the message meant for the new window. It is unwrapped and sent only
        // now, because the popup has to exist before it can receive its rune.
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_MessageAfterPush)
                if (auto delivery = m.data.As<Msg_DeliveryData>())
                    recorder->SendMessage(delivery->SendMessageID, delivery->SendMessageData);
        RunFrames(3);
    }
    Window* Popup() const { return popup->GetComponentInChildren<Window>(true); }
    std::vector<UIWorkshopAffiliation_AutoStudy_Button_Number*> Buttons() const
    {
        return popup->GetComponentsInChildren<UIWorkshopAffiliation_AutoStudy_Button_Number>(true);
    }
    /// Answers every study request as the server and the reply applier would: a success
    /// raises the rune by one; the request numbered `failAt` (from 1) fails with an error.
    void Serve(std::vector<bool> results, int failAt = 0)
    {
        // The recorder calls a copy of its reaction, so the count lives outside it.
        auto count = std::make_shared<int>(0);
        // This takes the place of the reaction set in the fixture's constructor, so the event list
        // has to be answered here as well.
        recorder->SetReaction(
            [this, results, failAt, count](BusRecorder& self, const BusRecorder::Received& message)
            {
                if (message.id == M::Request_GameEvent_List)
                    self.SendMessageImmediate(M::Response_GameEvent_List, gameEvents);
                if (message.id != M::Request_Net_Packet)
                    return;
                // Counted from 1 to match failAt, hence the n - 1 when reading results.
                const int n = ++*count;
                if (n == failAt)
                {
                    // The failing request is counted too, but it leaves the rune's level alone and
                    // sends no study result.
                    self.SendMessage(M::Response_Net_Error, message.data);
                    return;
                }
                // Requests beyond the end of results count as failed studies, so an empty list
                // makes all of them fail.
                const bool success = static_cast<size_t>(n - 1) < results.size() && results[static_cast<size_t>(n - 1)];
                // The level goes up before the result message is sent, so whoever handles the
                // result already reads the new level.
                if (success)
                    player->SetRuneLevel(11, Rune(11)->Level + 1);
                self.SendMessage(M::Event_Workshop_Affiliation_RuneUpgradeResult, success);
                self.SendMessage(M::Response_Net_Packet, message.data);
            });
    }
    void Run(int seconds)
    {
        Send(M::Event_Workshop_Affiliation_AutoStudy_Click_Start);
        // Twenty frames of 0.05 seconds make one second, so Run(4) plays 80 frames.
        RunFrames(seconds * 20, 0.05);
    }
    size_t Count(const std::string& toast) const
    {
        size_t n = 0;
        for (const auto& t : Toasts())
            n += t == toast ? 1 : 0;
        return n;
    }

    engine::GameObject* popup = nullptr;
};

TEST_F(WorkshopAutoStudyTest, TheTargetModeOffersOnlyLevelsAboveTheRune)
{
    OpenPopup(6);
    // At level 6 the target 7 is the one choice left, so the popup opens on it and three of the
    // four buttons are disabled.
    EXPECT_EQ(Popup()->SelectionType(), Type::Type1);
    EXPECT_EQ(Popup()->SelectionNumber(), 7);
    std::vector<bool> disabled;
    for (auto* button : Buttons())
        disabled.push_back(button->IsDisabled());
    EXPECT_EQ(disabled, (std::vector<bool>{true, true, true, false}));

    // Choices are remembered per mode while the popup is open.
    Send(M::Event_Workshop_Affiliation_AutoStudy_Click_Type, Type::Type2);
    // The second mode starts from its own default and does not take over the 7 of the first.
    EXPECT_EQ(Popup()->SelectionNumber(), 5);
    Send(M::Event_Workshop_Affiliation_AutoStudy_Click_Number, 15);
    Send(M::Event_Workshop_Affiliation_AutoStudy_Click_Type, Type::Type1);
    EXPECT_EQ(Popup()->SelectionNumber(), 7);
    Send(M::Event_Workshop_Affiliation_AutoStudy_Click_Type, Type::Type2);
    EXPECT_EQ(Popup()->SelectionNumber(), 15);
}

TEST_F(WorkshopAutoStudyTest, RunsEndAtTheTargetAtLevelSevenOrOnAnError)
{
    struct Case
    {
        const char* name;
        int level;
        Type type;
        // The level to reach in Type1, the number of studies in Type2.
        int number;
        std::vector<bool> results;
        int failAt;
        int requests, succeeded, failed, finalLevel;
    };
    // In the third case the rune goes 5, 6, 7 and the run stops after two of its five studies. In
    // the last, two successes bring level 2 and the error ends the run with neither toast for the
    // third request.
    const Case cases[] = {
        {"level 6 to 7: one success", 6, Type::Type1, 7, {true}, 0, 1, 1, 0, 7},
        {"level 6 to 7: a failure sends the next", 6, Type::Type1, 7, {false, true}, 0, 2, 1, 1, 7},
        {"five times from level 5: level 7 after two", 5, Type::Type2, 5, {true, true, true}, 0, 2, 2, 0, 7},
        {"ten failures", 0, Type::Type2, 10, {}, 0, 10, 0, 10, 0},
        {"an error on the third request", 0, Type::Type2, 5, {true, true, true}, 3, 3, 2, 0, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The assignment drops the stock the fixture's constructor put in, so it is filled again.
        // Ten studies at level 0 cost 10000 gold, 10 of item 110 and 20 of item 4, which this
        // stock just covers.
        builder = {};
        builder.Gold(50000).Item(110, 20).Item(4, 20);
        // The windows of the previous case must go first, or they would still be listening when
        // the next case sends its messages.
        if (workshop != nullptr)
            engine::GameObject::Destroy(workshop);
        if (popup != nullptr)
            engine::GameObject::Destroy(popup);
        OpenPopup(c.level);
        Send(M::Event_Workshop_Affiliation_AutoStudy_Click_Type, c.type);
        Send(M::Event_Workshop_Affiliation_AutoStudy_Click_Number, c.number);
        recorder->Clear();
        Serve(c.results, c.failAt);
        // The three extra seconds give a surplus request time to appear and break the count below.
        Run(c.requests + 3);
        EXPECT_EQ(Requests().size(), static_cast<size_t>(c.requests));
        for (const auto& path : Requests())
            EXPECT_EQ(path, "/house/runes/11");
        EXPECT_EQ(Count("succeeded"), static_cast<size_t>(c.succeeded));
        EXPECT_EQ(Count("failed"), static_cast<size_t>(c.failed));
        EXPECT_EQ(Rune(11)->Level, c.finalLevel) << "earlier results stay in the model";
        // The lock is sent again with each request, while a single unlock closes the whole run,
        // also after an error.
        EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), static_cast<size_t>(c.requests));
        EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
        EXPECT_EQ(recorder->Count(M::Event_Workshop_Affiliation_AutoStudy_StudyEnd), 1u);
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
        EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u) << "no single-study result popup during a run";
    }
}

TEST_F(WorkshopAutoStudyTest, AMaxLevelRuneGetsTheToastAndNoPopup)
{
    // No studies are left above level 7, so the click has to end in the toast before anything is
    // pushed.
    builder.Rune(11, 7);
    OpenResearch();
    Select(11);
    recorder->Clear();
    Send(M::Event_Workshop_Affiliation_Click_AutoStudy);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"max level"});
    EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), 0u);
}

TEST_F(WorkshopAutoStudyTest, ThePieceSlotShowsTheHeroineWhenNewElseHerToken)
{
    engine::GameObject* o = engine::GameObject::Create("Line", canvasObject);
    auto* line = o->AddComponent<UIWorkshopValkyriePieceSlot>();
    engine::GameObject* cell = engine::Templates::Instantiate("UI/CommonUI/UICommonRewardSlot", o);
    ASSERT_NE(cell, nullptr);
    line->CharacterSlot = cell->GetComponent<UICommonRewardSlot>();
    line->Value = engine::GameObject::Create("Value", o)->AddComponent<engine::ui::Text>();
    RunFrames(1);
    // Both passes use the same line, so the second also shows that the heroine of the first gives
    // way to her token.
    for (const bool fresh : {true, false})
    {
        UIWorkshopValkyriePieceSlot::SlotInfo info;
        info.ValkyrieID = 3;
        info.ValkyrieName = "Corra";
        info.New = fresh;
        line->Set(info);
        EXPECT_EQ(line->Value->GetText(), "Corra 1");
        EXPECT_EQ(line->CharacterSlot->ShownCurrencyID(), fresh ? 999 : 9) << fresh;
    }
}

} // namespace
