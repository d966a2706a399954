// The skill card widget: press, hold, drag and tap, rank changes, locks and destruction.

#include <gtest/gtest.h>

#include "battle/cards/CardTestSupport.h"
#include "core/game/Audio.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "model/Data_Skill.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;

class SkillCardTest : public CardTest
{
protected:
    SkillCardTest()
    {
        Record({ID::Event_Battle_SkillCardPress, ID::Event_Battle_SkillCardRelease,
                ID::Event_Battle_BeginCardMove, ID::Event_Battle_SelectionCard, ID::Call_Battle_ShowCardInfo,
                ID::Call_Battle_HideCardInfo, ID::Call_Battle_ShowTargetSelection, ID::Call_Battle_SpawnFx,
                ID::Call_Audio_PlayFX, ID::Call_Battle_DespawnFx});
    }
    /// An enabled card of unit kind `id` in a fresh hand at `rank`.
    UISkillCard* Card(int32_t id = 3, int32_t rank = 1, Type_Skill type = Type_Skill::Active)
    {
        BattleCharacter* unit = Unit(id);
        UIBattleCardController* hand = Hand({unit});
        UISkillCard* card = Put(hand, 0, unit, rank, type);
        card->SetEnable(true);
        return card;
    }
    size_t Count(ID id) const { return recorder->Count(id); }
};

TEST_F(SkillCardTest, PressHoldDragAndTap)
{
    struct Case
    {
        const char* what;
        double holdSeconds; // before the release
        float moveX;        // pointer travel, fraction of the screen width, after 0.15 s
        float moveY;
        size_t chosen, infos, drags;
    };
    for (const Case& c : {Case{"tap", 0.05, 0, 0, 1, 0, 0}, Case{"hold", 0.5, 0, 0, 0, 1, 0},
                          Case{"just under the hold", 0.3, 0, 0, 1, 0, 0},
                          Case{"drag", 0.3, 0.05f, 0, 0, 0, 1}, Case{"vertical move", 0.3, 0, 0.2f, 1, 0, 0}})
    {
        recorder->Clear();
        UISkillCard* card = Card();
        engine::Ref<UISkillCard> guard(card);
        RunFrames(12); // past the new card's move-start delay
        const float width = static_cast<float>(engine::Application::ScreenWidth());
        engine::Input::PushPointerMove({100.0f, 100.0f});
        RunFrames(1);
        card->OnPress();
        EXPECT_EQ(Count(ID::Event_Battle_SkillCardPress), 1u) << c.what;
        const int frames = static_cast<int>(c.holdSeconds * 60.0 + 0.5);
        for (int f = 0; f < frames; ++f)
        {
            if (f == 9)
                engine::Input::PushPointerMove({100.0f + c.moveX * width, 100.0f + c.moveY * width});
            RunFrames(1);
        }
        card->OnRelease();
        RunFrames(1);
        EXPECT_EQ(Count(ID::Event_Battle_SelectionCard), c.chosen) << c.what;
        EXPECT_EQ(Count(ID::Call_Battle_ShowCardInfo), c.infos) << c.what;
        EXPECT_EQ(Count(ID::Event_Battle_BeginCardMove), c.drags) << c.what;
        EXPECT_EQ(Count(ID::Call_Battle_HideCardInfo), 1u) << c.what;
        if (guard) // a chosen card has left its hand
            engine::GameObject::Destroy(&guard->GameObject());
    }
}

TEST_F(SkillCardTest, PressesThatAreIgnored)
{
    UISkillCard* other = Card();
    UISkillCard* card = Card();
    other->OnPress();
    card->OnPress(); // another card is pressed
    EXPECT_EQ(Count(ID::Event_Battle_SkillCardPress), 1u);
    other->OnRelease();
    Send(ID::Event_Battle_SeletAllSkillCards_Ready);
    card->OnPress(); // locked from the ready message to the next turn
    EXPECT_EQ(Count(ID::Event_Battle_SkillCardPress), 1u);
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(8));
    card->SetEnable(false);
    card->OnPress();
    EXPECT_EQ(Count(ID::Event_Battle_SkillCardPress), 1u);
    card->SetEnable(true);
    card->OnPress();
    EXPECT_EQ(Count(ID::Event_Battle_SkillCardPress), 2u);
}

TEST_F(SkillCardTest, ALockedCardIsHeldButNotChosenAndKeepsItsOverlay)
{
    UISkillCard* card = Card(); // skill 101, attribution 1
    card->SetLockSkillAttribution({1});
    EXPECT_TRUE(card->IsLock());
    card->SetEnable(true);
    EXPECT_TRUE(card->DisableShown());
    RunFrames(12);
    card->OnPress();
    RunFrames(2);
    card->OnRelease();
    RunFrames(1);
    EXPECT_EQ(Count(ID::Event_Battle_SkillCardPress), 1u);
    EXPECT_EQ(Count(ID::Event_Battle_SelectionCard), 0u);
    card->RemoveLockSkillAttribution({1});
    EXPECT_FALSE(card->IsLock());
    EXPECT_FALSE(card->DisableShown());
}

TEST_F(SkillCardTest, RanksFramesAndEquality)
{
    UISkillCard* card = Card();
    for (const auto& [level, rank] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 1}, {2, 2}, {5, 3}})
    {
        card->SetLevel(level);
        EXPECT_EQ(card->CardLevel(), rank) << level;
    }
    card->UpdateFrameImage();
    EXPECT_EQ(card->FrameShown(), 3);
    recorder->Clear();
    card->SetLevelUpDown(1); // stays at 3, still plays the up effect and sound
    EXPECT_EQ(card->CardLevel(), 3);
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_Battle_SpawnFx), 1u);
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(Audio::ingame_card_move),
              Audio::cd_sound_ui_skill_rank_up);

    BattleCharacter* unit = Unit(3);
    UIBattleCardController* hand = Hand({unit});
    UISkillCard* a = Put(hand, 0, unit, 1);
    UISkillCard* b = Put(hand, 1, unit, 2);
    UISkillCard* w = Put(hand, 2, unit, 1, Type_Skill::Awaken);
    EXPECT_TRUE(a->IsEquals(*b));
    EXPECT_FALSE(a->IsEquals(*w));
    EXPECT_FALSE(w->IsEquals(*w));
    EXPECT_FALSE(a->IsEquals(*card)); // another unit
    EXPECT_EQ(w->FrameShown(), 4);
    recorder->Clear();
    w->SetLevelUpDown(1);
    EXPECT_EQ(w->CardLevel(), 1);
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_Battle_SpawnFx), 0u);
}

TEST_F(SkillCardTest, AwakeningCardsDealtAtOnceStayQuiet)
{
    BattleCharacter* unit = Unit(3);
    UIBattleCardController* still = Hand({unit});
    Put(still, 0, unit, 1, Type_Skill::Awaken);
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_Audio_PlayFX), 0u);
    UIBattleCardController* animated = Hand({unit}, true);
    Put(animated, 0, unit, 1, Type_Skill::Awaken);
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_Audio_PlayFX), 1u);
    EXPECT_EQ(Count(ID::Call_Battle_SpawnFx), 1u);
}

TEST_F(SkillCardTest, DestroyingHandsEveryEffectBack)
{
    UISkillCard* card = Card();
    engine::GameObject::Create("fx1", &card->GameObject());
    engine::GameObject::Create("fx2", &card->GameObject());
    card->SetDestroy(0.0f);
    EXPECT_EQ(Count(ID::Call_Battle_DespawnFx), 2u);
    EXPECT_TRUE(card->ReadyDestroy());
}

TEST_F(SkillCardTest, DisplayOnlyCardsIgnoreMessagesAndKeepTheirOverlay)
{
    UISkillCard* card = Card();
    card->SetOnlyViewer(true);
    card->SetDisableOff();
    card->SetEnable(false);
    EXPECT_FALSE(card->DisableShown());
    Send(ID::Event_Battle_SeletAllSkillCards_Ready);
    card->SetButtonEnable(true);
    card->OnPress();
    EXPECT_EQ(Count(ID::Event_Battle_SkillCardPress), 1u); // the ready message did not lock it
}

TEST_F(SkillCardTest, TheDragTutorialAnswersOnlyTheRankTwoCardOfUnitThree)
{
    tables.Set<Table_Tutorial>("id,tutorial_id,start_event_key\n1,1,stage2_dragcard\n");
    tables.Load();
    SetTutorialStep(1);
    UISkillCard* rankOne = Card(3, 1);
    UISkillCard* other = Card(4, 2);
    UISkillCard* rankTwo = Card(3, 2);
    rankOne->OnPress();
    other->OnPress();
    EXPECT_EQ(Count(ID::Event_Battle_SkillCardPress), 0u);
    rankTwo->OnPress();
    EXPECT_EQ(Count(ID::Event_Battle_SkillCardPress), 1u);
    RunFrames(40);
    rankTwo->OnRelease();
    RunFrames(1);
    EXPECT_EQ(Count(ID::Call_Battle_ShowCardInfo), 0u);
    EXPECT_EQ(Count(ID::Event_Battle_SelectionCard), 0u);
}

} // namespace
