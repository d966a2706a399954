// The skill card widget: press, hold, drag and tap, rank changes, locks and destruction.

#include <gtest/gtest.h>

#include "battle/cards/CardTemplates.h"
#include "battle/cards/CardTestSupport.h"
#include "records/Msg_BattleFX.h"
#include "resources/testing/BundleFolder.h"
#include "engine/ui/Image.h"
#include "tables/Table_Character.h"
#include "game/Audio.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "model/Data_Skill.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;

// Fixture for tests that drive one card widget directly and judge it by the messages it sends.
// Frames are run by hand, and Count reads how many messages of an id the recorder has taken since
// the last Clear.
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
        // Each call makes a new unit and hand, so two cards of the same kind still belong to
        // different units, which IsEquals tells apart.
        BattleCharacter* unit = Unit(id);
        UIBattleCardController* hand = Hand({unit});
        UISkillCard* card = Put(hand, 0, unit, rank, type);
        card->SetEnable(true);
        return card;
    }
    size_t Count(ID id) const { return recorder->Count(id); }
};

// Each case presses a fresh card, runs frames at 60 a second, releases it and compares message
// counts. A gesture gives exactly one of selection, info and drag, while the hide-info message
// comes once in every case, even when no info was shown.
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
    // The cases sit around the widget's limits: a hold of 0.5 s passes CardInfoShowDelay (0.3) and
    // shows the info, one of 0.3 s does not yet; 0.05 of the width passes MoveSelectionMoveXCheck
    // (0.03) and starts a drag, while a vertical travel of 0.2 still ends as a tap because it
    // leaves x unchanged.
    for (const Case& c : {Case{"tap", 0.05, 0, 0, 1, 0, 0}, Case{"hold", 0.5, 0, 0, 0, 1, 0},
                          Case{"just under the hold", 0.3, 0, 0, 1, 0, 0},
                          Case{"drag", 0.3, 0.05f, 0, 0, 0, 1}, Case{"vertical move", 0.3, 0, 0.2f, 1, 0, 0}})
    {
        recorder->Clear();
        UISkillCard* card = Card();
        // A tap makes the card leave its hand, after which the raw pointer may dangle; the Ref
        // reads null once the card is destroyed, and the cleanup below then skips it.
        engine::Ref<UISkillCard> guard(card);
        RunFrames(12); // past the new card's move-start delay
        const float width = static_cast<float>(engine::Application::ScreenWidth());
        engine::Input::PushPointerMove({100.0f, 100.0f});
        RunFrames(1);
        card->OnPress();
        EXPECT_EQ(Count(ID::Event_Battle_SkillCardPress), 1u) << c.what;
        // The cast cuts off the fraction, so adding 0.5 rounds to the nearest frame: 0.05 s gives
        // 3 frames, 0.3 s gives 18 and 0.5 s gives 30.
        const int frames = static_cast<int>(c.holdSeconds * 60.0 + 0.5);
        for (int f = 0; f < frames; ++f)
        {
            // Nine frames have run here, 0.15 s after the press and so past MoveStartDelay (0.1).
            // The tap case lasts 3 frames and never gets here.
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

// The press count is not cleared on the way, so it works as a running total: the first press makes
// it 1, the three refused ones leave it there, and the last one makes it 2.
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

// The lock and the enable state are separate: a locked card still reports its press, but the
// release sends no selection, and enabling it does not take the overlay away. Once the lock is
// lifted, the enabled card loses its overlay.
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
    // Pairs of requested level and resulting rank: 0 is raised to 1 and 5 is cut to 3, since an
    // active card's rank stays within 1 to 3.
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
    // Expects the sound to be the last message recorded; the fallback is a different sound, so a
    // message that carries no sound value fails the comparison too.
    EXPECT_EQ(recorder->Messages().back().data.ValueOr(Audio::ingame_card_move),
              Audio::cd_sound_ui_skill_rank_up);

    BattleCharacter* unit = Unit(3);
    UIBattleCardController* hand = Hand({unit});
    UISkillCard* a = Put(hand, 0, unit, 1);
    UISkillCard* b = Put(hand, 1, unit, 2);
    UISkillCard* w = Put(hand, 2, unit, 1, Type_Skill::Awaken);
    // Ranks 1 and 2 of one unit's skill are equal, so rank plays no part in the comparison. An
    // awakening card does not even equal itself, and the kind 3 card made earlier belongs to
    // another unit object.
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

// The recorder is not cleared between the two hands, so the final effect count of 1 covers both:
// the card dealt at once adds nothing to it.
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
    // Effects hang under FxParent, or under the card's own object when that is unset as here, so
    // two plain children stand in for two running effects.
    engine::GameObject::Create("fx1", &card->GameObject());
    engine::GameObject::Create("fx2", &card->GameObject());
    card->SetDestroy(0.0f);
    // Read without running a frame: the despawn calls must go out inside SetDestroy itself, one
    // for each child.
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
    // SetEnable(false) above shuts off presses; this opens them again without changing the enable
    // state, so a refused press would point to a lock left by the ready message.
    card->SetButtonEnable(true);
    card->OnPress();
    EXPECT_EQ(Count(ID::Event_Battle_SkillCardPress), 1u); // the ready message did not lock it
}

// While the step whose start event key is stage2_dragcard is current, the widget filters presses
// by unit kind and rank. The card that does answer still gives neither of the usual results:
// holding it for 40 frames, about 0.67 s, shows no info, and releasing it selects nothing.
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

// The faction effect of a heroine's awakening card, and none for a monster or a faction
// without one; every awakening card also gets the effect that stays on it.
TEST_F(SkillCardTest, AwakeningCardsOfHeroinesShowTheirFaction)
{
    tables.Set<Table_Character>("id,image_key,else_sd_key,else_sd_key_2,name,affiliation\n"
                                "30,hero,,,hero_30,1\n"
                                "31,hero,,,hero_31,2\n"
                                "32,hero,,,hero_32,3\n"
                                "33,hero,,,hero_33,4\n"
                                "34,hero,,,hero_34,5\n"
                                "35,hero,,,hero_35,6\n");
    tables.Load();
    struct Case
    {
        int32_t heroine; // 0: a monster's awakening card
        const char* factionFx;
    };
    for (const Case& c : {Case{30, "fx_ui_ingame_cardawaken_appear_rosemary"},
                          Case{31, "fx_ui_ingame_cardawaken_appear_volkslock"},
                          Case{32, "fx_ui_ingame_cardawaken_appear_fairysong"},
                          Case{33, "fx_ui_ingame_cardawaken_appear_zwaensara"},
                          Case{34, "fx_ui_ingame_cardawaken_appear_asirian"}, Case{35, nullptr},
                          Case{0, nullptr}})
    {
        recorder->Clear();
        BattleCharacter* unit = c.heroine != 0 ? static_cast<BattleCharacter*>(Heroine(c.heroine)) : Unit(3);
        // The hand has to be an animated one, since an awakening card dealt into a still hand
        // spawns no effect. The faction follows the unit in the card's data, not the unit the hand
        // was made with.
        UIBattleCardController* hand = Hand({Unit(3)}, true);
        auto data = std::make_shared<Data_Card>(
            unit, std::make_shared<Data_Skill>(unit->Data()->ID(), Type_Skill::Awaken, 109, 2, 1, nullptr));
        hand->CreateCard(0, data, 0.0f, false, true, false);
        RunFrames(1);
        std::vector<std::pair<std::string, bool>> effects; // name, auto destroy
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Call_Battle_SpawnFx)
                if (auto fx = m.data.As<Msg_BattleFX>())
                    effects.emplace_back(fx->FXName, fx->AutoDestroy);
        // The whole list is compared, so order and number matter too: the faction effect first,
        // which destroys itself, then the standing one, which does not.
        std::vector<std::pair<std::string, bool>> expected;
        if (c.factionFx != nullptr)
            expected.emplace_back(c.factionFx, true);
        expected.emplace_back("fx_ui_ingame_cardawaken", false);
        EXPECT_EQ(effects, expected) << c.heroine;
        engine::GameObject::Destroy(&hand->GameObject());
    }
}

// Cards drawn from the template: the face or back frame of the rank or of an awakening
// card, the mark on active faces only, the art only when the skill's picture is found, and
// the overlay that follows the enable state and the lock.
class DrawnCardTest : public SkillCardTest
{
protected:
    DrawnCardTest()
    {
        // The rows cover the three picture cases: 101 and 109 name pictures written into the blob
        // bundle below, 201 names one that is written to neither bundle, and 209 names none.
        tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,generate_value,"
                                     "skill_card_image\n"
                                     "101,1#1#1,1#1#1,1#1#1,1000,card_blob_101\n"
                                     "109,1#1#1,1#1#1,101#101#101,0,card_blob_109\n"
                                     "201,2#2#2,2#2#2,2#2#2,1000,card_blob_missing\n"
                                     "209,2#2#2,2#2#2,102#102#102,0,\n"
                                     "301,1#1#1,4#4#4,6#6#6,1000,\n302,3#3#3,1#1#1,1#1#1,1000,\n");
        tables.Load();
        bundles.Write("icons", {{"ui_card_type_attack.png", boot_testing::PngHeader(64, 64)}});
        AssetBundleManager::Instance().Init({});
        bundles.Write("blob", {{"card_blob_101.png", boot_testing::PngHeader(78, 104)},
                               {"card_blob_109.png", boot_testing::PngHeader(78, 104)}});
        RegisterCardTemplates();
    }
    UISkillCard* Drawn(BattleCharacter* unit, int32_t rank, Type_Skill type, bool back)
    {
        UIBattleCardController* hand = Hand({unit});
        // Must be set before CreateCard, which builds the widget from it; without the template the
        // drawn parts stay unset and ShownFrame would read through empty refs.
        hand->SkillCardObject = SkillCardTemplate;
        auto data = std::make_shared<Data_Card>(unit, unit->Data()->GetSkillDataByType(type).at(0));
        data->Rank = rank;
        UISkillCard* card = hand->CreateCard(0, data, 0.0f, back, true, false);
        card->SetLink(rank);
        card->UpdateFrameImage();
        return card;
    }
    /// The shown frame as "face N", "back N" (N: rank, or 4 for awakening), or "none".
    static std::string ShownFrame(const UISkillCard& card)
    {
        // Looks at the face, awakening and back frames and counts those switched on, so a frame
        // left on from an earlier state turns the answer into "several" and fails a comparison
        // with a single name.
        std::string shown = "none";
        int found = 0;
        for (size_t i = 0; i < card.ActiveSkillFrameList.size(); ++i)
            if (card.ActiveSkillFrameList[i]->ActiveSelf())
                shown = "face " + std::to_string(i + 1), ++found;
        if (card.AwakenSkillFrame->ActiveSelf())
            shown = "face 4", ++found;
        for (size_t i = 0; i < card.BackList.size(); ++i)
            if (card.BackList[i]->ActiveSelf())
                shown = "back " + std::to_string(i + 1), ++found;
        return found > 1 ? "several" : shown;
    }
    boot_testing::BundleFolder bundles{"drawn_skill_card"};
};

TEST_F(DrawnCardTest, FramesMarksAndArt)
{
    struct Case
    {
        int32_t unit;
        int32_t rank;
        Type_Skill type;
        bool back;
        const char* frame;
        bool mark;
        bool art;
    };
    // The mark and art columns are read from each object's own active flag, so a face-down card
    // still expects them on although Front is off. Awakening cards have no mark, whichever side is
    // up.
    for (const Case& c : {Case{3, 1, Type_Skill::Active, false, "face 1", true, true},
                          Case{3, 2, Type_Skill::Active, false, "face 2", true, true},
                          Case{3, 3, Type_Skill::Active, false, "face 3", true, true},
                          Case{3, 2, Type_Skill::Active, true, "back 2", true, true},
                          Case{3, 1, Type_Skill::Awaken, false, "face 4", false, true},
                          Case{3, 1, Type_Skill::Awaken, true, "back 4", false, true},
                          Case{4, 1, Type_Skill::Active, false, "face 1", true, false}, // art not found
                          Case{4, 1, Type_Skill::Awaken, false, "face 4", false, false}}) // no art named
    {
        UISkillCard* card = Drawn(Unit(c.unit), c.rank, c.type, c.back);
        const std::string what = std::to_string(c.unit) + "/" + std::to_string(c.rank) + (c.back ? " back" : "");
        EXPECT_EQ(ShownFrame(*card), c.frame) << what;
        EXPECT_EQ(card->CardMark->GameObject().ActiveSelf(), c.mark) << what;
        EXPECT_EQ(card->Front->ActiveSelf(), !c.back) << what;
        EXPECT_EQ(card->Back->ActiveSelf(), c.back) << what;
        EXPECT_EQ(card->CardImage->GameObject().ActiveSelf(), c.art) << what;
        if (c.art)
            EXPECT_EQ(card->CardImage->Sprite(), c.type == Type_Skill::Active ? "card_blob_101" : "card_blob_109");
        // Unit 3's attack mark is in the icon bundle; unit 4's buff mark is not, so its mark
        // stays empty.
        if (c.mark)
            EXPECT_EQ(card->CardMark->Enabled(), c.unit == 3) << what;
        if (c.mark && c.unit == 3)
            EXPECT_EQ(card->CardMark->Sprite(), "ui_card_type_attack") << what;
    }
}

// Two causes share one overlay: it shows while the card is disabled or locked, so enabling a
// locked card leaves it on and unlocking the enabled card takes it off.
TEST_F(DrawnCardTest, TheOverlayFollowsEnableAndLock)
{
    UISkillCard* card = Drawn(Unit(3), 1, Type_Skill::Active, false);
    card->SetEnable(false);
    EXPECT_TRUE(card->Disable->ActiveSelf());
    card->SetEnable(true);
    EXPECT_FALSE(card->Disable->ActiveSelf());
    card->SetLockSkillAttribution({1}); // skill 101 attacks at rank 1
    EXPECT_TRUE(card->Disable->ActiveSelf());
    card->SetEnable(true);
    EXPECT_TRUE(card->Disable->ActiveSelf());
    card->RemoveLockSkillAttribution({1});
    EXPECT_FALSE(card->Disable->ActiveSelf());
    card->SetDisableOff();
    EXPECT_FALSE(card->Disable->ActiveSelf());
}

// The display-only forms: from plain values (the art shown only when found), and a copy of
// another widget, face or back.
TEST_F(DrawnCardTest, DisplayOnlyFormsFromValuesAndFromAnotherCard)
{
    engine::GameObject* info = engine::Templates::Instantiate(SkillCardTemplate);
    auto* shown = info->GetComponent<UISkillCard>();
    shown->Set(Type_Skill::Active, "card_blob_101", "icon_skill_ui_attack_2", 2);
    shown->SetOnlyViewer(true);
    shown->SetDisableOff();
    EXPECT_EQ(ShownFrame(*shown), "face 2");
    EXPECT_TRUE(shown->CardImage->GameObject().ActiveSelf());
    EXPECT_TRUE(shown->CardMark->GameObject().ActiveSelf());
    EXPECT_FALSE(shown->Disable->ActiveSelf());
    shown->SetEnable(false); // a display-only card keeps its overlay off
    EXPECT_FALSE(shown->Disable->ActiveSelf());
    // Reuses the widget, so Set must also undo the earlier state: the rank 2 frame and the picture
    // that was found before have to go off.
    shown->Set(Type_Skill::Awaken, "card_blob_missing", "", 1);
    EXPECT_EQ(ShownFrame(*shown), "face 4");
    EXPECT_FALSE(shown->CardImage->GameObject().ActiveSelf());

    for (bool back : {false, true})
    {
        UISkillCard* source = Drawn(Unit(3), 3, Type_Skill::Active, back);
        shown->Set(*source);
        // Compares the shared pointers: both widgets hold the same card data, so a later rank
        // change reaches both.
        EXPECT_EQ(shown->CardData(), source->CardData());
        EXPECT_EQ(ShownFrame(*shown), back ? "back 3" : "face 3");
    }
}

TEST_F(DrawnCardTest, MoveTweensOrPlacesAndReportsArrival)
{
    for (bool nonAnimation : {true, false})
    {
        UISkillCard* card = Drawn(Unit(3), 1, Type_Skill::Active, false);
        int arrived = 0;
        // Both forms return the duration, 0.2, without the delay; a placed card has run its
        // callback before Move returns.
        const float result = card->Move({100.0f, 20.0f, 0.0f}, 0.2f, 0.1f, [&arrived] { ++arrived; }, nonAnimation);
        EXPECT_FLOAT_EQ(result, 0.2f);
        if (!nonAnimation)
        {
            EXPECT_EQ(arrived, 0);
            // Arrival is due after delay plus duration, 0.1 + 0.2 = 0.3 s or 18 frames: 12 frames
            // fall short of it, and the 8 that follow bring the total to 20.
            RunFrames(12); // 0.2 s: still under way
            EXPECT_EQ(arrived, 0);
            RunFrames(8);
        }
        EXPECT_EQ(arrived, 1) << nonAnimation;
        EXPECT_FLOAT_EQ(card->Transform().LocalPosition().x, 100.0f);
        EXPECT_FLOAT_EQ(card->Transform().LocalPosition().y, 20.0f);
    }
}

} // namespace
