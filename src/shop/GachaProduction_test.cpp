// The summon production (lines, openings and endings by grade, skip) and the reveal popup
// (a slot every 0.1 s, the input released 1 s after the last, duplicates alternating with their
// token, and the guard against a clip too short or a clock standing still).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/Skin.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "shop/GachaFixture.h"
#include "shop/UIGachaReward.h"
#include "shop/UIGachaReward_Slot.h"
#include "ui/UICommonGachaCharacterProduction.h"

namespace
{

using M = MessageID;
using CharInfo = UICommonGachaCharacterProduction::CharInfo;

// A frame of 1/32 s: sums of it are exact, so four frames make 0.125 s and three 0.09375 s.
constexpr double Frame = 1.0 / 32.0;

class GachaProductionTest : public gacha_testing::GachaTest
{
protected:
    Gacha* Production() const { return Screen()->TestGacha.Get(); }
    /// Plays the production of `ids`; the count of end callbacks is kept in `ends`.
    void Play(std::vector<int32_t> ids)
    {
        Production()->GameObject().SetActive(true);
        ASSERT_TRUE(Production()->PlayProduction(ids, [this] { ++ends; }));
        RunFrames(1);
    }
    std::string Animation() const { return Production()->Skeleton()->CurrentAnimationName(); }
    std::vector<std::string> Sounds() const { return Values<std::string>(M::Call_Audio_PlayGacha); }
    int ends = 0;
};

TEST_F(GachaProductionTest, TheBestGradePicksOpeningEndingEffectAndSounds)
{
    struct Case
    {
        std::vector<int32_t> ids;
        const char* opening;
        const char* opened; // the opening's sound
        const char* ending;
        int effect; // Effect_End_N shown after the opening
        const char* light;
    } const cases[] = {
        {{1006}, "start_cat", "ui_gacha_norne_2", "end_grade_3", 3, "ui_gacha_light_once_3"},
        {{1001, 1005, 1002}, "start_cat", "ui_gacha_norne_2", "end_grade_3", 3, "ui_gacha_light_ten_3"},
        {{1003}, "start", "ui_gacha_norne_1", "end_grade_2", 2, "ui_gacha_light_once_2"},
        {{1001, 1002, 1003, 1001, 1002, 1001, 1002, 1001, 1002, 1004},
         "start",
         "ui_gacha_norne_1",
         "end_grade_2",
         2,
         "ui_gacha_light_ten_2"},
        {{1002}, "start", "ui_gacha_norne_1", "end_grade_1", 1, "ui_gacha_light_once_1"},
        {{1001, 1007}, "start", "ui_gacha_norne_1", "end_grade_1", 1, "ui_gacha_light_ten_1"},
    };
    Open();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.light);
        recorder->Clear();
        ends = 0;
        Play(c.ids);
        EXPECT_EQ(Animation(), c.opening);
        EXPECT_EQ(Sounds(), std::vector<std::string>{c.opened});
        EXPECT_TRUE(Production()->Effect_Start->ActiveSelf());
        ASSERT_TRUE(RunUntil(400, [&] { return Animation() != c.opening; }));
        RunFrames(1);
        EXPECT_EQ(Animation(), c.ending);
        EXPECT_FALSE(Production()->Effect_Start->ActiveSelf());
        const engine::Ref<engine::GameObject>* effects[] = {
            &Production()->Effect_End_1, &Production()->Effect_End_2, &Production()->Effect_End_3};
        for (int e = 1; e <= 3; ++e)
            EXPECT_EQ((*effects[e - 1])->ActiveSelf(), e == c.effect) << e;
        EXPECT_EQ(Sounds(), (std::vector<std::string>{c.opened, c.light}));
        EXPECT_EQ(ends, 0);
        ASSERT_TRUE(RunUntil(400, [&] { return ends > 0; }));
        RunFrames(30);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(Production()->GameObject().ActiveSelf());
        EXPECT_FALSE((*effects[c.effect - 1])->ActiveSelf());
    }
}

TEST_F(GachaProductionTest, SkipCallsBackOnceAndTheEndingNotAgain)
{
    Open();
    Play({1003, 1005});
    Production()->OnClickSkip();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Production()->GameObject().ActiveSelf());
    // Shown again (as the window would) the old production has nothing left to end.
    Production()->GameObject().SetActive(true);
    RunFrames(400);
    Production()->OnClickSkip();
    EXPECT_EQ(ends, 1);
}

TEST_F(GachaProductionTest, TenHeroinesTakeTenDifferentLinesOfTheirGrade)
{
    engine::Random::Presentation().Seed(7);
    Open();
    Play({1001, 1002, 1003, 1004, 1005, 1006, 1007, 1001, 1002, 1003});
    const std::vector<std::string>& names = Production()->MixSkinNames();
    ASSERT_EQ(names.size(), 10u);
    std::set<int> lines;
    const int grades[] = {1, 1, 2, 2, 3, 3, 1, 1, 1, 2};
    for (size_t i = 0; i < names.size(); ++i)
    {
        const int line = std::stoi(names[i].substr(4));
        lines.insert(line);
        EXPECT_EQ(names[i], Gacha::LineSkinName(line, grades[i]));
    }
    EXPECT_EQ(lines.size(), 10u);
    // Each line's slot shows its variant in the combined skin.
    const engine::skeleton::Skin* skin = Production()->Skeleton()->GetSkeleton()->GetSkin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Name(), "mixSkin");
    EXPECT_EQ(skin->Attachments().size(), 10u);
    // The same seed gives the same lines.
    const std::vector<std::string> first = names;
    engine::Random::Presentation().Seed(7);
    Production()->OnClickSkip();
    Play({1001, 1002, 1003, 1004, 1005, 1006, 1007, 1001, 1002, 1003});
    EXPECT_EQ(Production()->MixSkinNames(), first);
    EXPECT_EQ(Gacha::LineSkinName(3, 2), "line3/line03_2");
}

class GachaRevealTest : public gacha_testing::GachaTest
{
protected:
    void OpenReveal(std::vector<CharInfo> list, float clip = 0.4f)
    {
        Open();
        recorder->Clear();
        popup = engine::Templates::Instantiate("UI/UIGachaReward", canvasObject);
        ASSERT_NE(popup, nullptr);
        reward = popup->GetComponent<UIGachaReward>();
        clipLength = clip;
        RunFrames(1);
        Send(M::Call_InputEvent_Unlock); // the window stack, once the popup is shown
        // Delivered after the frame's updates: the reveal's time starts with the next frame.
        recorder->SendMessage(M::Event_Gacha_Reward,
                              engine::Payload(std::make_shared<std::vector<CharInfo>>(std::move(list))));
        RunFrames(1, Frame);
        if (clip != 0.4f)
            for (const auto& slot : reward->Slots())
                slot->Animation_GachaIntro->AddState(
                    UIGachaReward_Slot::IntroState,
                    engine::skeleton::AnimationClip{"GachaIntro", clip, false, {}});
    }
    static CharInfo Info(int32_t id, bool isNew)
    {
        return {Table_Manager::Instance().GetData<Table_Character>(id), isNew};
    }
    engine::GameObject* popup = nullptr;
    UIGachaReward* reward = nullptr;
    float clipLength = 0.4f;
};

TEST_F(GachaRevealTest, TenSlotsRevealEveryTenthOfASecondAndReleaseTheInputASecondLater)
{
    std::vector<CharInfo> list;
    for (int i = 0; i < 10; ++i)
        list.push_back(Info(1001 + i % 7, true));
    OpenReveal(list);
    ASSERT_EQ(reward->Slots().size(), 10u);
    // The popup locked the input when created and again when the window stack unlocked it.
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 2u);
    // 0.1 s steps at 1/32 s a frame: a new slot every fourth frame.
    for (int slot = 1; slot < 10; ++slot)
    {
        EXPECT_FALSE(
            reward->Slots()[static_cast<size_t>(slot)]->Animation_GachaIntro->GameObject().ActiveSelf());
        RunFrames(3, Frame);
        EXPECT_EQ(reward->CurrentAnimationIndex(), slot - 1);
        RunFrames(1, Frame);
        EXPECT_EQ(reward->CurrentAnimationIndex(), slot);
        EXPECT_TRUE(
            reward->Slots()[static_cast<size_t>(slot)]->Animation_GachaIntro->GameObject().ActiveSelf());
    }
    RunFrames(4, Frame);
    EXPECT_EQ(reward->CurrentAnimationIndex(), 10);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
    // One second of game time after the last reveal.
    RunFrames(31, Frame);
    EXPECT_FALSE(reward->IsReleased());
    RunFrames(1, Frame);
    EXPECT_TRUE(reward->IsReleased());
    RunFrames(1, Frame);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 2u);
    EXPECT_EQ(recorder->Count(M::Event_Gacha_RewardWindowAction), 1u);
    EXPECT_EQ(Values<std::string>(M::Call_Audio_PlayFX).size(), 10u);
}

TEST_F(GachaRevealTest, GradesShowTheirEffects)
{
    OpenReveal({Info(1006, true), Info(1005, true), Info(1003, true), Info(1002, true)});
    RunFrames(30, 0.02);
    struct Case
    {
        bool ur, ssr, r;
        int once;
    } const cases[] = {
        {true, false, false, 2}, {false, true, false, 1}, {false, false, true, 0}, {false, false, false, -1}};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const UIGachaReward_Slot& slot = *reward->Slots()[i];
        EXPECT_EQ(slot.FX_UR->ActiveSelf(), cases[i].ur) << i;
        EXPECT_EQ(slot.FX_SSR->ActiveSelf(), cases[i].ssr) << i;
        EXPECT_EQ(slot.FX_R->ActiveSelf(), cases[i].r) << i;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(slot.FX_Once[static_cast<size_t>(k)]->ActiveSelf(), k == cases[i].once) << i << k;
    }
}

TEST_F(GachaRevealTest, ADuplicateAlternatesPictureAndToken)
{
    OpenReveal({Info(1002, true), Info(1003, false)});
    const UIGachaReward_Slot& fresh = *reward->Slots()[0];
    const UIGachaReward_Slot& duplicate = *reward->Slots()[1];
    EXPECT_FALSE(fresh.Image_Token->GameObject().ActiveSelf());
    EXPECT_TRUE(duplicate.IsPiece());
    const auto token = [&]
    {
        return duplicate.Image_Token->GetColor().a;
    };
    const auto picture = [&]
    {
        return duplicate.Image_Illust->GetColor().a;
    };
    // The last slot has started by 0.25 s; 1 s later the fades begin and take 0.5 s.
    RunFrames(38, Frame);
    EXPECT_FLOAT_EQ(token(), 0.0f);
    RunFrames(22, Frame);
    EXPECT_FLOAT_EQ(token(), 1.0f);
    EXPECT_FLOAT_EQ(picture(), 0.0f);
    // A 2 s hold, then back over 0.5 s.
    RunFrames(55, Frame);
    EXPECT_FLOAT_EQ(token(), 1.0f);
    RunFrames(25, Frame);
    EXPECT_FLOAT_EQ(token(), 0.0f);
    EXPECT_FLOAT_EQ(picture(), 1.0f);
    // A new heroine keeps her picture.
    EXPECT_FALSE(fresh.Image_Token->GameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(fresh.Image_Illust->GetColor().a, 1.0f);
}

TEST_F(GachaRevealTest, AClipShorterThanTheDelayDoesNotHaltTheChain)
{
    std::vector<CharInfo> list(5, Info(1002, true));
    OpenReveal(list, 0.05f);
    RunFrames(20, Frame);
    EXPECT_EQ(reward->CurrentAnimationIndex(), 5);
    RunFrames(60, 0.02);
    EXPECT_TRUE(reward->IsReleased());
    EXPECT_EQ(recorder->Count(M::Event_Gacha_RewardWindowAction), 1u);
}

TEST_F(GachaRevealTest, AStoppedClockReleasesTheInputAfterTheGuard)
{
    OpenReveal({Info(1002, true), Info(1003, true)});
    reward->RevealGuard = 3.0f;
    engine::Time::SetTimeScale(0.0f);
    RunFrames(100, 0.02);
    EXPECT_FALSE(reward->IsReleased());
    RunFrames(60, 0.02);
    EXPECT_TRUE(reward->IsReleased());
    EXPECT_EQ(recorder->Count(M::Event_Gacha_RewardWindowAction), 1u);
    engine::Time::SetTimeScale(1.0f);
    RunFrames(100, 0.02);
    EXPECT_EQ(recorder->Count(M::Event_Gacha_RewardWindowAction), 1u);
}

// The introduction widget stays under the reveal until the popup closes: the popup's backdrop
// hides its skip buttons and takes the taps at their place.
TEST_F(GachaRevealTest, TheBackdropCoversTheIntroductionsSkipButtons)
{
    OpenReveal({Info(1002, false)});
    auto* intro = window->GetComponentInChildren<UICommonGachaCharacterProduction>(true);
    ASSERT_NE(intro, nullptr);
    intro->GameObject().SetActive(true);
    intro->SkipOld->SetActive(true);
    RunFrames(1);
    auto* backdrop = popup->GetComponent<engine::ui::Image>();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->GetColor().a, 1.0f);
    for (engine::GameObject* skip : {&intro->Button_SKip->GameObject(), intro->SkipOld.Get()})
    {
        SCOPED_TRACE(skip->Name());
        const engine::Rect rect = engine::ui::RectTransform::Of(*skip).ScreenRect();
        EXPECT_EQ(engine::ui::UiSystem::Raycast({rect.x + rect.width / 2, rect.y + rect.height / 2}), popup);
    }
}

TEST_F(GachaRevealTest, TheExitButtonClosesThePopup)
{
    OpenReveal({Info(1002, true)});
    RunFrames(1);
    recorder->Clear();
    reward->Button_Exit->OnClick().Invoke();
    RunFrames(1);
    EXPECT_EQ(Values<std::string>(M::Call_Audio_PlayFX), std::vector<std::string>{"ui_button"});
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
}

} // namespace
