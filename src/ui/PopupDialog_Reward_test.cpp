// The reward dialog on the dialog service: batches, growth of the grid, the input lock,
// grade effects and the tutorial step.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ID_Currency.h"
#include "core/Msg_Popup_Reward.h"
#include "game/testing/GameTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/PopupDialog_Reward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/DialogServiceTest.h"

namespace
{

using M = MessageID;
using G = UICommonRewardSlot::Type_FxGrade;

// Opens the dialog through the popup service with a message, as a requester would, and keeps its
// own clock: RunTo advances frame by frame to a moment measured from the last Open, so the tests
// can look between two reveal steps. What the dialog sends is read back from recorder.
class RewardDialogTest : public ui_testing::DialogServiceTest
{
protected:
    RewardDialogTest()
    {
        RegisterCommonWidgetTemplates();
        UseTexts({{"KO", "ui_reward\t보상\n"}});
        // Only these ids are looked at by the tests; the recorder keeps their order, which some
        // checks rely on.
        recorder = Record({M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock, M::Call_Tutorial_Next,
                           M::Event_Popup_CloseRewardDialog, M::Call_Audio_PlayFX});
    }

    // Returns the dialog at the back of the pop list, or null when nothing opened. The rewards are
    // Gold with counts 100, 101 and so on, which need no table row.
    PopupDialog_Reward* Open(int count, std::string title = {})
    {
        auto request = std::make_shared<Msg_Popup_Reward>();
        request->Title = std::move(title);
        for (int i = 0; i < count; ++i)
            request->Rewards.push_back({ID_Currency::Gold, 0, 100 + i});
        Send(M::Call_Popup_ShowDialog_Reward, request);
        // Makes the present moment the zero point for RunTo. Frames run directly with RunFrames
        // are not added to _elapsed, which does no harm because each Open takes a new base.
        _base = _elapsed;
        const auto list = popups->PopList();
        return list.empty() ? nullptr : list.back()->GetComponent<PopupDialog_Reward>();
    }

    static int Shown(const PopupDialog_Reward& dialog)
    {
        int shown = 0;
        engine::GameObject& items = dialog.Items->GameObject();
        for (size_t i = 0; i < items.ChildCount(); ++i)
        {
            auto* slot = items.GetChild(i)->GetComponent<UICommonRewardSlot>();
            // The direct path activates its cells in one go, so an active cell alone proves
            // nothing; its Window must be active too, which happens when its turn in the reveal
            // comes.
            shown += items.GetChild(i)->ActiveSelf() && slot->Window->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    // Counts since the recorder was last cleared, so tests that open several dialogs clear it
    // between them.
    int Unlocks() const
    {
        int n = 0;
        for (MessageID id : recorder->Ids())
            n += id == M::Call_InputEvent_Unlock ? 1 : 0;
        return n;
    }

    // Seconds counted from the end of the show clip (0.2 s).
    void RunTo(float seconds)
    {
        const float target = _base + 0.2f + seconds;
        // Runs a frame only if it still ends by the target, so the clock never overshoots. The
        // small tolerance absorbs rounding: 0.05 s after the clip is 0.25 s or 15 frames, and the
        // sum of fifteen 1/60 steps may come out slightly above that.
        while (_elapsed + 1.0f / 60.0f <= target + 1e-4f)
        {
            RunFrames(1);
            _elapsed += 1.0f / 60.0f;
        }
    }

    float Height(const PopupDialog_Reward& dialog) const { return dialog.Items->SizeDelta().y; }

    // Declared before tables, which is constructed from it; members are initialized in declaration
    // order.
    game_testing::TempResources resources{"reward_dialog"};
    // The character rows differ in their id and in the third value, the grade (5, 3 and 4). Of the
    // item rows, 7 has main_reward 1 and 8 has 0.
    game_testing::FixtureTables tables{
        resources,
        {
            {"Character", "1005,1,5,101,10011,10012,10013,10014,10015,2001,2002,aster,1001,,,hero_name,a,h,w,b,"
                          "bl,st,l1,l2,d1,d2,s,hero_first,cv,nav_token,nav_piece\n"
                          "1003,1,3,101,10011,10012,10013,10014,10015,2001,2002,aster,1001,,,hero_name,a,h,w,b,"
                          "bl,st,l1,l2,d1,d2,s,hero_first,cv,nav_token,nav_piece\n"
                          "1004,1,4,101,10011,10012,10013,10014,10015,2001,2002,aster,1001,,,hero_name,a,h,w,b,"
                          "bl,st,l1,l2,d1,d2,s,hero_first,cv,nav_token,nav_piece\n"},
            {"Item", "7,1,item_name,item_expl,icon_item_7,0,0,0,,,1,1,10\n"
                     "8,1,item_name,item_expl,icon_item_8,0,0,0,,,1,0,10\n"},
        }};
    BusRecorder* recorder = nullptr;

private:
    float _elapsed = 0.0f;
    float _base = 0.0f;
};

// Cells appear at 0.0, 0.1 and so on up to 1.4 s, and input unlocks at 1.5 s. The checks sit
// halfway between steps, where a frame more or less does not matter: at 0.75 s the cells of 0.0 to
// 0.7 s are out, which makes 8.
TEST_F(RewardDialogTest, FifteenRewardsAppearApartWithoutScrollingAndUnlockAfterOneAndAHalfSeconds)
{
    PopupDialog_Reward* dialog = Open(15);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title->GetText(), "보상") << "an empty title shows ui_reward";

    RunTo(0.05f);
    ASSERT_FALSE(recorder->Ids().empty());
    EXPECT_EQ(recorder->Ids().front(), M::Call_Audio_PlayFX) << "the receive sound comes first";
    EXPECT_FALSE(dialog->ScrollView->Enabled());
    EXPECT_EQ(dialog->Items->GameObject().ChildCount(), 15u);
    EXPECT_EQ(Shown(*dialog), 1);
    RunTo(0.75f);
    EXPECT_EQ(Shown(*dialog), 8) << "one more every 0.1 s";
    RunTo(1.45f);
    EXPECT_EQ(Shown(*dialog), 15);
    EXPECT_EQ(Unlocks(), 0);
    RunTo(1.55f);
    EXPECT_EQ(Unlocks(), 1);
    EXPECT_EQ(Height(*dialog), 306.0f);
}

// A five-draw's dialog holds input for half a second after its show clip: its buttons say so
// by being dimmed and off until the lock lifts, then read as ready, and a reused dialog dims
// them again for its next reveal.
TEST_F(RewardDialogTest, ItsButtonsLookNotReadyWhileTheRevealHoldsInput)
{
    // True when both buttons look ready, false when both look dimmed, and no value when they
    // disagree, so a mixed state fails either expectation. A button counts as ready only at full
    // alpha and interactable.
    const auto ready = [](const PopupDialog_Reward& dialog)
    {
        int dim = 0, plain = 0;
        for (const engine::ui::Button* button : {dialog.YesButton.Get(), dialog.CloseButton.Get()})
        {
            const bool on = engine::ui::CanvasGroup::EffectiveAlpha(button->GameObject()) == 1.0f &&
                            button->IsInteractable();
            (on ? plain : dim) += 1;
        }
        return dim == 0 ? std::optional<bool>(true) : plain == 0 ? std::optional<bool>(false) : std::nullopt;
    };
    // The second round finds the canvas groups the first one added, and so checks that a plain
    // button is dimmed again.
    for (int show = 0; show < 2; ++show)
    {
        SCOPED_TRACE(show);
        PopupDialog_Reward* dialog = Open(5);
        ASSERT_NE(dialog, nullptr);
        RunTo(0.05f);
        EXPECT_EQ(ready(*dialog), std::optional<bool>(false)) << "revealing";
        RunTo(0.45f);
        EXPECT_EQ(Unlocks(), 0);
        EXPECT_EQ(ready(*dialog), std::optional<bool>(false)) << "still revealing";
        RunTo(0.55f);
        EXPECT_EQ(Unlocks(), 1);
        EXPECT_EQ(ready(*dialog), std::optional<bool>(true));
        dialog->OnClickYes();
        // Half a second for the dialog to close before the next Open; clearing the recorder then
        // makes Unlocks start from 0.
        RunFrames(30);
        recorder->Clear();
    }
}

// The dialog closed during its reveal, however it is closed (every dialog at once, as each
// lobby move does; the back key; a scene change), gives back the input lock it took, once.
TEST_F(RewardDialogTest, ClosedDuringItsRevealItReleasesTheInputLock)
{
    struct Case
    {
        const char* how;
        MessageID id;
        engine::Payload data;
    };
    const Case cases[] = {
        {"all dialogs closed", M::Call_Popup_HideAllPopup, {}},
        {"the back key", M::Call_BackKey_Back, std::string(PopupController::Popup)},
        {"a scene change", M::Event_SceneChange_Start_ActionEnd, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.how);
        // Twenty rewards reveal for 1.5 + 0.5 + 0.1 = 2.1 s, so closing at 0.5 s falls well inside
        // the first batch.
        PopupDialog_Reward* dialog = Open(20);
        ASSERT_NE(dialog, nullptr);
        RunTo(0.5f);
        ASSERT_EQ(Unlocks(), 0) << "still revealing";
        // Drops the lock messages of the opening, so that the list below holds just what closing
        // causes.
        recorder->Clear();
        Send(c.id, c.data);
        // Longer than the rest of the reveal: a routine that survived the close would send its own
        // unlock within this time and show up as a second entry.
        RunSeconds(3.0f);
        std::vector<MessageID> locks;
        for (MessageID id : recorder->Ids())
            if (id == M::Call_InputEvent_Lock || id == M::Call_InputEvent_Unlock)
                locks.push_back(id);
        EXPECT_EQ(locks, std::vector<MessageID>{M::Call_InputEvent_Unlock});
        EXPECT_TRUE(popups->PopList().empty());
        EXPECT_EQ(engine::ui::CanvasGroup::EffectiveAlpha(dialog->YesButton->GameObject()), 1.0f)
            << "a reused dialog does not open with buttons left dimmed";
        recorder->Clear();
    }
}

TEST_F(RewardDialogTest, LargeListsComeInBatchesThatGrowTheGrid)
{
    struct Case
    {
        int rewards;
        std::vector<int> batches;
        float height;
    };
    // Each batch after the first adds 102 to the starting 306: one more gives 408 for 16 rewards,
    // three more give 612 for 27.
    for (const Case& c : {Case{16, {15, 1}, 408.0f}, Case{27, {15, 5, 5, 2}, 612.0f}})
    {
        SCOPED_TRACE(c.rewards);
        PopupDialog_Reward* dialog = Open(c.rewards, "Title");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Title->GetText(), "Title");
        RunTo(0.05f);
        EXPECT_TRUE(dialog->ScrollView->Enabled());
        float start = 0.0f;
        int shown = 0;
        for (size_t b = 0; b < c.batches.size(); ++b)
        {
            RunTo(start + 0.05f);
            EXPECT_EQ(Height(*dialog), 306.0f + 102.0f * static_cast<float>(b)) << "grown before the batch shows";
            if (b > 0)
                EXPECT_FLOAT_EQ(dialog->ScrollView->VerticalNormalizedPosition(), 0.0f);
            shown += c.batches[b];
            // A batch holds the routine 0.1 s per cell, so this sum is the moment the next batch
            // begins: 1.5, 2.0, 2.5 and 2.7 s for 27 rewards.
            start += 0.1f * static_cast<float>(c.batches[b]);
            RunTo(start - 0.05f);
            EXPECT_EQ(Shown(*dialog), shown);
            EXPECT_EQ(Unlocks(), 0);
        }
        // Past the extra 0.1 s that ShowRewards waits once no batch is left.
        RunTo(start + 0.15f);
        EXPECT_EQ(Unlocks(), 1) << "0.1 s after the last batch's wait";
        EXPECT_EQ(Height(*dialog), c.height);
        EXPECT_EQ(Shown(*dialog), c.rewards) << "cells of an earlier show stay hidden";

        dialog->OnClickYes();
        RunFrames(30);
        recorder->Clear();
    }
}

// The dialog is built by hand without an animation, buttons, title or scroll view, and Show is
// called directly, so times count from that call and not from the end of a clip.
TEST_F(RewardDialogTest, WithoutAShowAnimationTheRewardsStillAppearAndInputUnlocks)
{
    engine::GameObject* root = engine::GameObject::Create("BareReward", canvasObject);
    engine::GameObject* items = engine::GameObject::Create("Items", root);
    engine->BeginBuild();
    auto* dialog = root->AddComponent<PopupDialog_Reward>();
    dialog->Items = &engine::ui::RectTransform::Of(*items);
    dialog->ItemObject = "UI/CommonUI/UICommonRewardSlot";
    engine->EndBuild();
    Msg_Popup_Reward request;
    for (int i = 0; i < 3; ++i)
        request.Rewards.push_back({ID_Currency::Gold, 0, 10});
    dialog->Show(request, {});
    // 15 frames are 0.25 s: the cells of 0.0, 0.1 and 0.2 s are out, the unlock at 0.3 s is still
    // to come. The 8 frames below bring it to about 0.38 s.
    RunFrames(15);
    EXPECT_EQ(Shown(*dialog), 3);
    EXPECT_EQ(Unlocks(), 0);
    RunFrames(8);
    EXPECT_EQ(Unlocks(), 1) << "0.3 s after the display started";
}

TEST_F(RewardDialogTest, GradeEffectsByRewardKind)
{
    struct Case
    {
        int type, id;
        std::optional<G> grade; // none: no appear animation
    };
    const Case cases[] = {
        {ID_Currency::Valkyrie, 1005, G::Epic},
        {ID_Currency::Valkyrie, 1004, G::Unique},
        {ID_Currency::ValkyrieAvatar, 1003, G::Noraml},
        {ID_Currency::Valkyrie, 4242, std::nullopt}, // no character row
        {ID_Currency::Item, 7, G::Epic},             // main_reward 1
        {ID_Currency::Item, 8, G::None},
        {ID_Currency::Item, 4242, G::None}, // no item row
        {ID_Currency::Gold, 0, G::None},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.id);
        EXPECT_EQ(PopupDialog_Reward::FxGradeOf(c.type, c.id), c.grade);
    }
}

TEST_F(RewardDialogTest, ConfirmingPostsTheCloseEventAndAdvancesTutorialStepThree)
{
    // Step 3 is the one that moves the tutorial on; step 4 shows that another step, though the
    // tutorial is playing, sends the close event alone.
    for (int step : {3, 4})
    {
        SCOPED_TRACE(step);
        tutorial.SetStep(step, "key");
        tutorial.SetPlaying(true);
        PopupDialog_Reward* dialog = Open(2);
        // Two rewards unlock after 0.2 s, so the reveal is over and its messages are cleared
        // before the click.
        RunTo(0.5f);
        recorder->Clear();
        dialog->OnClickYes();
        RunFrames(2);
        std::vector<MessageID> expected;
        if (step == 3)
            expected.push_back(M::Call_Tutorial_Next);
        expected.push_back(M::Event_Popup_CloseRewardDialog);
        std::vector<MessageID> got;
        // Leaves out the sounds and input messages that are recorded too. The order is kept, so
        // the tutorial message must come before the close event.
        for (MessageID id : recorder->Ids())
            if (id == M::Call_Tutorial_Next || id == M::Event_Popup_CloseRewardDialog)
                got.push_back(id);
        EXPECT_EQ(got, expected);
        RunFrames(30);
    }
}

} // namespace
