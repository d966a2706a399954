// The number pad, the NPC speech balloon, the review request, the special reward popup and
// the reward information popup, on their templates.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ID_Currency.h"
#include "core/MessageManager.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "core/SaveManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/SmallPopupTemplates.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSpeechNPC.h"
#include "ui/UICommonTemplates.h"
#include "ui/UIEvaluation.h"
#include "ui/UINumberPad.h"
#include "ui/UINumberPad_Buttons.h"
#include "ui/UIRewardInfo.h"
#include "ui/UIButtonExit.h"
#include "ui/UISpecialReward.h"
#include "engine/testing/EngineFixture.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

class SmallPopupsTest : public ui_testing::UIFrameworkTest
{
protected:
    SmallPopupsTest()
    {
        // The special reward popup builds its cells from a common widget template, so the common
        // widgets have to be registered as well.
        RegisterCommonWidgetTemplates();
        RegisterSmallPopupTemplates();
        // Only the listed messages are recorded. Tests that compare the whole list of ids rely on
        // this, so adding an id here can break them.
        recorder = Record({M::Event_NumberPad_InputNumber, M::Call_UI_Pop, M::Call_InputEvent_Lock,
                           M::Call_InputEvent_Unlock, M::Call_Audio_Voice_LastOne, M::Call_Audio_Stop_Voice_LastOne,
                           M::Event_NumberPad_Click_Number});
    }

    // Instantiates a template below the canvas and runs one frame so that the popup is ready for
    // messages. The result is null when the template cannot be created or its root lacks the
    // component, which is why callers assert on it.
    template <class T> T* Make(const std::string& name)
    {
        engine::GameObject* o = engine::Templates::Instantiate("UI/" + name, canvasObject);
        RunFrames(1);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }

    // Delivers the message at once, so a test can read the popup's texts right afterwards without
    // running a frame.
    static void Send(MessageID id, engine::Payload data = {})
    {
        MessageManager::Instance().SendImmediate(id, nullptr, data);
    }

    // Types `keys` (digits; -1 delete, -2 reset) on the pad.
    static void Type(const std::vector<int>& keys)
    {
        for (int key : keys)
        {
            if (key == -1)
                Send(M::Event_NumberPad_Click_Delete);
            else if (key == -2)
                Send(M::Event_NumberPad_Click_Reset);
            else
                Send(M::Event_NumberPad_Click_Number, key);
        }
    }

    BusRecorder* recorder = nullptr;
};

TEST_F(SmallPopupsTest, NumberPadValues)
{
    struct Case
    {
        engine::Payload start; // nothing: a fresh pad
        std::vector<int> keys;
        const char* shown;
        int value;
    };
    // A start value is shown without commas and is replaced by the first typed digit: 1500
    // followed by 7 reads 7. Typed digits are grouped and leading zeros vanish. A start above
    // seven digits is capped at 9999999. Start texts are trimmed, and one that is no whole number
    // from zero up counts as 0, yet "0012" keeps its zeros on display while its value is 12.
    const Case cases[] = {
        {1500, {}, "1500", 1500},
        {1500, {7}, "7", 7},
        {{}, {0, 0, 5}, "5", 5},
        {{}, {1, 2, 3, 4, 5, 6, 7, 8}, "1,234,567", 1234567}, // the eighth digit is ignored
        {{}, {4, -1}, "0", 0},
        {{}, {4, 2, -1}, "4", 4},
        {1500, {3, 3, -2}, "0", 0},
        {123456789, {}, "9999999", 9999999},
        {std::string(" 42 "), {}, "42", 42},
        {std::string("-5"), {}, "0", 0},
        {std::string("1.5"), {}, "0", 0},
        {std::string("abc"), {}, "0", 0},
        {std::string("0012"), {}, "0012", 12},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.shown << " " << c.keys.size());
        auto* pad = Make<UINumberPad>("UINumberPad");
        ASSERT_NE(pad, nullptr);
        // Without a start value nothing is sent, which tests the pad in the state its template
        // leaves it in.
        if (!c.start.IsEmpty())
            Send(M::Call_NumberPad_SetNumber, c.start);
        Type(c.keys);
        EXPECT_EQ(pad->Number->GetText(), c.shown);
        // Typing has recorded digit messages; they must go, because the whole list is compared
        // below.
        recorder->Clear();
        Send(M::Event_NumberPad_Click_Enter);
        RunFrames(1);
        // The number has to be sent before the request to close, and each exactly once.
        ASSERT_EQ(recorder->Ids(), (std::vector<MessageID>{M::Event_NumberPad_InputNumber, M::Call_UI_Pop}));
        EXPECT_EQ(*recorder->Messages()[0].data.As<int32_t>(), c.value);
        // A pad left over from this case would answer the next case's messages too and send a
        // second number. The extra frame lets the destruction take effect.
        engine::GameObject::Destroy(&pad->GameObject());
        RunFrames(1);
    }
}

TEST_F(SmallPopupsTest, NumberPadWarnsOnceForAStartThatIsNoAmount)
{
    engine::testing::LogRecorder log;
    // Only "-5" may warn: the blanks around 7 are trimmed silently, so two calls give one warning.
    EXPECT_EQ(UINumberPad::StartText("-5"), "0");
    EXPECT_EQ(UINumberPad::StartText(" 7 "), "7");
    EXPECT_EQ(log.Count("UINumberPad", engine::LogType::Warning), 1u);
}

TEST_F(SmallPopupsTest, NumberPadKeysSendTheirMessagesOnEveryQuickTap)
{
    auto* pad = Make<UINumberPad>("UINumberPad");
    ASSERT_NE(pad, nullptr);
    auto* seven = pad->GameObject().FindInChildren("Number_7")->GetComponent<UINumberPad_Click_Number>();
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->NumberText->GetText(), "7");
    // Both taps fall into the same frame and both must count, so the pad reads 77 and not 7.
    seven->OnClick();
    seven->OnClick();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Event_NumberPad_Click_Number), 2u) << "no repeat guard on digit keys";
    EXPECT_EQ(pad->Number->GetText(), "77");
}

TEST_F(SmallPopupsTest, NpcNeverRepeatsTheShownLine)
{
    UseTexts({{"KO", "ui_merchant_line1\tone\nui_merchant_line2\ttwo\nui_merchant_line3\tthree\n"}});
    engine::GameObject* o = engine::GameObject::Create("NPC", canvasObject);
    auto* speech = engine::GameObject::Create("Speech", o)->AddComponent<engine::ui::Text>();
    // The component's fields are filled within the build, because AutoInit makes it pick its first
    // line by itself and it needs the name and the number of lines for that.
    engine->BeginBuild();
    auto* npc = o->AddComponent<UICommonSpeechNPC>();
    npc->TMP_Speech = speech;
    npc->NPCName = "merchant";
    npc->MaxStringKey = 3;
    npc->AutoInit = true;
    engine->EndBuild();
    RunFrames(1);
    const std::set<std::string> lines{"one", "two", "three"};
    EXPECT_TRUE(lines.count(speech->GetText()));
    // Which line comes next is not fixed, so a single tap could differ from the shown line by
    // chance; twenty taps make a repeat likely to show up.
    for (int tap = 0; tap < 20; ++tap)
    {
        const int before = npc->CurrentKeyIndex();
        recorder->Clear();
        npc->SetNPCAction();
        // Ten frames are 0.3 s, when the old line must still stand; after another ten, at 0.6 s,
        // the new one must have replaced it.
        RunFrames(10);
        EXPECT_EQ(npc->CurrentKeyIndex(), before) << "after 0.3 s";
        RunFrames(10);
        EXPECT_NE(npc->CurrentKeyIndex(), before);
        // Line keys count from 1 and the vector from 0: key 3 belongs to element 2, "three", and
        // to the voice name ending in 3.
        EXPECT_EQ(speech->GetText(), std::vector<std::string>({"one", "two", "three"})[npc->CurrentKeyIndex() - 1]);
        ASSERT_EQ(recorder->Count(M::Call_Audio_Voice_LastOne), 1u);
        EXPECT_EQ(*recorder->Messages().back().data.As<std::string>(),
                  "voice_merchant_ui_base_" + std::to_string(npc->CurrentKeyIndex()));
    }
    Send(M::Event_UI_Hide, std::string("UIShop"));
    EXPECT_EQ(recorder->Count(M::Call_Audio_Stop_Voice_LastOne), 1u);
}

TEST_F(SmallPopupsTest, ReviewStoresItsAnswerAndCloses)
{
    auto* review = Make<UIEvaluation>("UIEvaluation");
    ASSERT_NE(review, nullptr);
    SaveManager::SetString(SaveManager::Key::UserID, "12345");
    // Clears the flag first, so that the 1 expected below can only come from the click.
    SaveManager::SetInt(SaveManager::Key::EvaluationComplete, 0);
    review->OnClickEvaluation();
    RunFrames(1);
    EXPECT_EQ(SaveManager::GetInt(SaveManager::Key::EvaluationComplete, 0), 1);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
}

// The prompt lies over a screen whose buttons sit outside its frame: a tap there stays on the
// prompt (a tap on the summon screen's "<" under it closed the prompt, not the screen), and
// its request and both buttons say something.
TEST_F(SmallPopupsTest, ReviewTakesTheTapsMeantForTheScreenBelowAndSaysWhatItAsks)
{
    UseTexts({{"KO", "ui_evaluation_text\tReview?\nui_evaluation_later\tLater\nui_evaluation_review\tReview\n"}});
    auto* review = Make<UIEvaluation>("UIEvaluation");
    ASSERT_NE(review, nullptr);
    // At 1280 by 720 the centred 560 by 320 frame covers x from 360 to 920 and y from 200 to 520,
    // so both points lie outside it and can only hit the backdrop.
    for (const engine::Vector2 outsideFrame : {engine::Vector2{80, 48}, engine::Vector2{1240, 680}})
    {
        const engine::GameObject* hit = engine::Input::Raycast(outsideFrame);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit == &review->GameObject() || hit->IsChildOf(&review->GameObject()));
    }
    for (const engine::ui::Button* button : {review->Button_Exit.Get(), review->Button_Eavaluation.Get()})
    {
        ASSERT_NE(button, nullptr);
        const auto* caption = button->GameObject().GetComponentInChildren<engine::ui::Text>();
        ASSERT_NE(caption, nullptr);
        EXPECT_FALSE(caption->GetText().empty()) << button->GameObject().Name();
    }
    // Relies on the request being the first label found, as the template creates it before the two
    // buttons.
    const auto* request = review->GameObject().GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->GetText().empty());
}

TEST_F(SmallPopupsTest, SpecialRewardRevealsAsManyAsItHasCellsAfterItsOpening)
{
    auto* popup = Make<UISpecialReward>("UISpecialReward");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->RewardSlots.size(), 5u);
    auto rewards = std::make_shared<Msg_Popup_Reward>();
    // Seven rewards meet five cells; their amounts run from 10 to 16, so each can be told apart.
    for (int i = 0; i < 7; ++i)
        rewards->Rewards.push_back({ID_Currency::Gold, 0, 10 + i});
    Send(M::Event_SpecialReward_Infos, rewards);
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 1u);
    RunFrames(30); // the opening clip ends with EndedShowAnimation, then 0.1 s
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
    int shown = 0;
    for (const auto& slot : popup->RewardSlots)
        shown += slot->GameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 5);
    // Cell 4 shows the fifth reward, 10 + 4 = 14; the amounts 15 and 16 have no cell.
    EXPECT_EQ(popup->RewardSlots[4]->Count->GetText(), "14");

    // Its own button closes it.
    engine::GameObject* close = popup->GameObject().Find("Frame/Button_Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<UIButtonExit>()->OnClick();
    RunFrames(1);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
}

TEST_F(SmallPopupsTest, RewardInfoScrollsOnlyPastTwelve)
{
    // 12 is the largest count that must not scroll and 13 the smallest that must.
    for (int count : {12, 13})
    {
        SCOPED_TRACE(count);
        auto* info = Make<UIRewardInfo>("UIRewardInfo");
        ASSERT_NE(info, nullptr);
        // Read before Show, since the height has to stay as it was for 12 rewards.
        const float height = info->Items->SizeDelta().y;
        Msg_RewardInfo data;
        for (int i = 0; i < count; ++i)
            data.Rewards.push_back({ID_Currency::Gold, 0, i + 1});
        info->Show(data);
        EXPECT_EQ(info->ScrollView->Vertical(), count > 12);
        EXPECT_EQ(info->Items->SizeDelta().y, count > 12 ? 345.0f : height);
        EXPECT_EQ(info->GridLayoutGroup->ChildAlignment(),
                  count > 12 ? engine::ui::TextAnchor::UpperCenter : engine::ui::TextAnchor::MiddleCenter);
        EXPECT_EQ(static_cast<int>(info->Items->GameObject().ChildCount()), count);
        engine::GameObject::Destroy(&info->GameObject());
        RunFrames(1);
    }
}

} // namespace
