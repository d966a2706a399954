// The opposing sides: the monster hand's limits, allowance and turn requests, the PvP hand's
// first selection, and the monster and PvP bars.

#include <gtest/gtest.h>

#include <optional>

#include "battle/CharacterCondition_Base.h"
#include "battle/cards/CardTemplates.h"
#include "battle/cards/CardTestSupport.h"
#include "battle/cards/UIBattleCardController_Enemy.h"
#include "battle/cards/UIBattleCardController_Monster.h"
#include "battle/cards/UIBattleCardSlotController_Enemy.h"
#include "battle/cards/UIBattleCardSlotController_Monster.h"
#include "battle/cards/UIBattleCardSlotGroup_Monster.h"
#include "battle/cards/UIBattleCardSlot_Monster.h"
#include "records/Msg_BattleSkill.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "core/Type_Condition.h"
#include "model/Data_Skill.h"
#include "tables/Table_Condition_info.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;

// Records the messages by which the hand and the bars speak to the rest of the battle, so the
// tests can count them.
class OpposingSidesTest : public CardTest
{
protected:
    OpposingSidesTest()
    {
        Record({ID::Call_Battle_NextTurnCheck, ID::Event_Battle_SelectAllSkillCards, ID::Event_Battle_FullAwakenPoint,
                ID::Event_Battle_RemoveMonsterSlotCard, ID::Request_Battle_GetEmptyCardSlot});
    }
    // The static_cast relies on Unit creating a BattleCharacterMonster for the Monster group.
    // BossType must be set before the unit is announced, since the hand reads it while handling
    // that message.
    BattleCharacterMonster* Monster(int32_t id, bool boss = false)
    {
        auto* unit = static_cast<BattleCharacterMonster*>(Unit(id, CharacterGroupID::Monster));
        if (boss)
            unit->BossType = Type_Boss::Normal;
        return unit;
    }
    // The component has to exist before the units are announced, because it learns of them only
    // through Event_Battle_CreatedMonster.
    UIBattleCardController_Monster* MonsterHand(const std::vector<BattleCharacterMonster*>& units)
    {
        auto* hand = engine::GameObject::Create("MonsterHand")->AddComponent<UIBattleCardController_Monster>();
        hand->BlockRoot = engine::GameObject::Create("BlockRoot");
        for (BattleCharacterMonster* unit : units)
            Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(unit));
        // No deal has run yet, so the limits are computed here by hand.
        hand->UpdateCardCount();
        return hand;
    }
    // Templates are registered before the bar is instantiated from one, and the bar too learns its
    // units from the creation messages. No hand is created, so a test sends the card choices
    // itself.
    UIBattleCardSlotController_Monster* MonsterBar(const std::vector<BattleCharacterMonster*>& units)
    {
        RegisterCardTemplates();
        auto* bar =
            engine::Templates::Instantiate(MonsterSlotBarTemplate)->GetComponent<UIBattleCardSlotController_Monster>();
        for (BattleCharacterMonster* unit : units)
            Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(unit));
        return bar;
    }
    // Makes a new card of the unit's first skill of that type; at(0) throws if the unit has none.
    static std::shared_ptr<Data_Card> CardOf(BattleCharacter* unit, Type_Skill type = Type_Skill::Active)
    {
        return std::make_shared<Data_Card>(unit, unit->Data()->GetSkillDataByType(type).at(0));
    }
    /// The cards of the last hand-over, or none when no hand-over came.
    std::optional<std::vector<std::shared_ptr<Data_Card>>> HandedOver() const
    {
        // An empty optional means that no hand-over came, which differs from one that carried no
        // cards. Later messages overwrite earlier ones, so the last wins.
        std::optional<std::vector<std::shared_ptr<Data_Card>>> out;
        for (const auto& m : recorder->Messages())
            if (m.id == ID::Event_Battle_SelectAllSkillCards)
                out = m.data.As<Msg_BattleSeletAllSkillCards>()->SelectionCardList;
        return out;
    }
};

TEST_F(OpposingSidesTest, MonsterLimitsAllowancesAndTheBossMinimum)
{
    struct Case
    {
        const char* what;
        std::vector<bool> bosses; // one monster each
        int32_t limit, allowance;
    };
    // A hand holds two cards per unit and its allowance is the unit count plus two: three monsters
    // give 6 and 5, a lone one 2 and 3. The boss minimum lifts only the lone boss's limit, from 2
    // to 3; boss and monster together have 4 and 4, above the threshold.
    for (const Case& c : {Case{"three monsters", {false, false, false}, 6, 5}, Case{"a lone boss", {true}, 3, 3},
                          Case{"a lone monster", {false}, 2, 3}, Case{"boss and monster", {true, false}, 4, 4}})
    {
        std::vector<BattleCharacterMonster*> units;
        for (bool boss : c.bosses)
            units.push_back(Monster(3, boss));
        UIBattleCardController_Monster* hand = MonsterHand(units);
        EXPECT_EQ(hand->MaxSkillCardCount(), c.limit) << c.what;
        EXPECT_EQ(hand->MaxSkillIssueCardCount(), c.allowance) << c.what;
        // The old hand must be gone before the next case, or it would also receive the next case's
        // creation messages.
        engine::GameObject::Destroy(&hand->GameObject());
        RunFrames(1);
    }
    // Once the boss is dead the minimum no longer holds.
    BattleCharacterMonster* boss = Monster(3, true);
    BattleCharacterMonster* other = Monster(4);
    UIBattleCardController_Monster* hand = MonsterHand({boss, other});
    // The death both removes a unit from the count and clears the boss flag. One living monster
    // then gives 1 x 2 = 2; were the flag still set, the limit would be raised to 3.
    Send(ID::Event_Battle_DeadMonster, BattleCharacter::ToPayload(boss));
    EXPECT_FALSE(hand->BossEnable());
    hand->UpdateCardCount(); // as every deal does first
    EXPECT_EQ(hand->MaxSkillCardCount(), 2);
}

TEST_F(OpposingSidesTest, ARegularMonsterDealSpendsTheAllowance)
{
    UIBattleCardController_Monster* hand = MonsterHand({Monster(3), Monster(4), Monster(6)});
    // 8 is the monsters' group id; the message starts a regular deal for that side.
    Send(ID::Event_Battle_BeginCardIssue, engine::Payload(8));
    RunFrames(2);
    // Three units allow five weighted cards against a limit of six, so the allowance runs out
    // before the hand is full.
    EXPECT_EQ(hand->MaxSkillIssueCardCount(), 0);
    // Five were dealt, but neighbours may have merged, so the final number can be lower.
    EXPECT_LE(Cards(hand).size(), 5u);
    EXPECT_GE(hand->GetCardBarEmptyIndex(), 0); // the sixth place stays free
    for (const auto& card : hand->ActiveCardList())
        if (card)
            EXPECT_FALSE(card->FrontShown());
}

// The monsters' merges are reported like every side's, but earn their unit no awaken point;
// the same merge on the player's side does.
TEST_F(OpposingSidesTest, MonsterMergesEarnNoAwakenPoint)
{
    Record({ID::Event_Battle_IssueSkillCardSum});
    BattleCharacterMonster* monster = Monster(3);
    UIBattleCardController_Monster* monsters = MonsterHand({monster});
    // Two rank 1 cards of one unit and skill side by side are the smallest hand that merges; the
    // allied hand below gets the same pair.
    Put(monsters, 0, monster, 1);
    Put(monsters, 1, monster, 1);
    BattleCharacter* heroineSide = Unit(3, CharacterGroupID::Ally);
    UIBattleCardController* allies = Hand({heroineSide});
    Put(allies, 0, heroineSide, 1);
    Put(allies, 1, heroineSide, 1);
    monsters->CheckLink(nullptr, false);
    allies->CheckLink(nullptr, false);
    // The recorder sees the merge reports only after a frame has run.
    RunFrames(1);
    // Cards lists each card as skill id and rank: skill 101, now at rank 2.
    EXPECT_EQ(Cards(monsters), (std::vector<std::string>{"101:2"}));
    EXPECT_EQ(recorder->Count(ID::Event_Battle_IssueSkillCardSum), 2u);
    EXPECT_EQ(monster->AwakenGage(), 0);
    EXPECT_EQ(heroineSide->AwakenGage(), 1);
}

// After the opening deal the monsters fill their slots at once; the answer that finds them
// full asks for a turn, except the first answer after the opening deal.
TEST_F(OpposingSidesTest, TheMonstersAskForATurnWhenTheirSlotsAreFull)
{
    struct Case
    {
        bool firstDeal; // the opening deal just ran
        size_t requests;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 1}})
    {
        // The recorder outlives the cases, so counts left by the previous one must go first.
        recorder->Clear();
        UIBattleCardController_Monster* hand = MonsterHand({Monster(3)});
        if (c.firstDeal)
            Send(ID::Call_Battle_FirstCardIssue);
        auto full = std::make_shared<Msg_BattleEmptySlot>();
        // The hand answers only to its own group, and a negative EmptySlot tells it that no slot
        // is free.
        full->CheckGroupID = 8;
        full->EmptySlot = -1;
        Send(ID::Response_Battle_GetEmptyCardSlot, engine::Payload(full));
        RunFrames(1);
        EXPECT_EQ(recorder->Count(ID::Call_Battle_NextTurnCheck), c.requests) << c.firstDeal;
        // The first answer has used up the exemption, so this one asks in both cases: the totals
        // become 0 + 1 and 1 + 1.
        Send(ID::Response_Battle_GetEmptyCardSlot, engine::Payload(full)); // a later answer asks
        RunFrames(1);
        EXPECT_EQ(recorder->Count(ID::Call_Battle_NextTurnCheck), c.requests + 1) << c.firstDeal;
        engine::GameObject::Destroy(&hand->GameObject());
        RunFrames(1);
    }
}

TEST_F(OpposingSidesTest, ThePvPHandSelectsFromItsFirstTeamTurnOnly)
{
    BattleCharacter* unit = Unit(3, CharacterGroupID::Enemy);
    auto* hand = engine::GameObject::Create("EnemyHand")->AddComponent<UIBattleCardController_Enemy>();
    hand->BlockRoot = engine::GameObject::Create("BlockRoot");
    hand->SetNonAnimation(true);
    // Announced after the component exists, so that the hand takes the unit in.
    Send(ID::Event_Battle_CreatedEnemy, BattleCharacter::ToPayload(unit));
    EXPECT_TRUE(hand->AutoPlayEnable());
    hand->SetEnableAutoPlay(true);
    // The opening deal and the ten frames after it must not start a selection, although auto play
    // is enabled. That is what separates this hand from the monsters', which choose as soon as a
    // deal has ended.
    Send(ID::Call_Battle_FirstCardIssue);
    RunFrames(10);
    EXPECT_EQ(recorder->Count(ID::Request_Battle_GetEmptyCardSlot), 0u);
    EXPECT_FALSE(hand->AutoPlaying());
    // 4 is the group of the PvP opponents. Their own turn releases the selection, and one frame
    // later the hand has asked for a slot exactly once.
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(4));
    RunFrames(1);
    EXPECT_TRUE(hand->AutoPlaying());
    EXPECT_EQ(recorder->Count(ID::Request_Battle_GetEmptyCardSlot), 1u);
}

TEST_F(OpposingSidesTest, MonsterSlotsAndTheirHandOver)
{
    BattleCharacterMonster* boss = Monster(3, true);
    BattleCharacterMonster* b = Monster(4);
    BattleCharacterMonster* d = Monster(6);
    UIBattleCardSlotController_Monster* bar = MonsterBar({boss, b, d});
    // Three units give three slots, one each.
    EXPECT_EQ(bar->MaxSlotCountNow(), 3); // the hand's boss minimum does not raise the slots
    auto first = CardOf(boss);
    auto second = CardOf(b);
    // The three slots fill in order: the first card, an empty entry for the move, the second card.
    // The card of d then finds no slot, logs the error and leaves the list at three entries.
    Send(ID::Event_Battle_SelectionCard, engine::Payload(first));
    Send(ID::Event_Battle_MoveCard, engine::Payload(8));
    Send(ID::Event_Battle_SelectionCard, engine::Payload(second));
    EXPECT_EQ(bar->GetEmptySlotIndex(), -1);
    Send(ID::Event_Battle_SelectionCard, engine::Payload(CardOf(d)));
    EXPECT_EQ(log.Count("EmptySlotIndex:-1", engine::LogType::Error), 1u);
    ASSERT_EQ(bar->SelectionCardList().size(), 3u);
    EXPECT_EQ(bar->SelectionCardList()[1], nullptr);

    // The backs show over each monster during the other side's turn.
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(2));
    ASSERT_EQ(bar->MonsterSlotGroups().size(), 3u);
    // The boss chose one card and the move added nothing to its group, so a single slot stands
    // over it.
    ASSERT_EQ(bar->MonsterSlotGroups()[0]->Slots().size(), 1u);
    engine::GameObject* shown = bar->MonsterSlotGroups()[0]->Slots()[0].Get();
    EXPECT_EQ(shown->Name(), "slot_Attack");
    auto* slot = shown->GetComponent<UIBattleCardSlot_Monster>();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->Back->ActiveSelf());
    EXPECT_FALSE(slot->Front->ActiveSelf());
    // The third monster's only card was refused above, so its group has nothing to show.
    EXPECT_TRUE(bar->MonsterSlotGroups()[2]->Slots().empty());
    // Each group stands over its monster's head as drawn: with no camera at the world point
    // itself, through the battle camera at the screen point it shows there.
    ASSERT_TRUE(boss->HeadPos);
    // The monster moves after its group was filled, so the group has to follow the head and cannot
    // keep its first position.
    boss->Transform().SetPosition({1.5f, -0.5f, 0.0f});
    RunFrames(1);
    // The position is compared only after PrepareDraw, since the group is placed as part of
    // drawing.
    engine->PrepareDraw();
    const engine::Vector3 head = boss->HeadPos->Transform().Position();
    const engine::Vector3 over = bar->MonsterSlotGroups()[0]->Transform().Position();
    EXPECT_NEAR(over.x, head.x, 1e-4f);
    EXPECT_NEAR(over.y, head.y + UIBattleCardSlotGroup_Monster::HeadOffset, 1e-4f);
    {
        auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->SetMain(true);
        RunFrames(1);
        engine->PrepareDraw();
        // The offset is added in world space before the projection, so the expected point is the
        // projected raised head, not the projected head plus an offset in pixels.
        const engine::Vector3 screen =
            camera->WorldToScreenPoint({head.x, head.y + UIBattleCardSlotGroup_Monster::HeadOffset, head.z});
        const engine::Vector3 shownAt = bar->MonsterSlotGroups()[0]->Transform().Position();
        EXPECT_NEAR(shownAt.x, screen.x, 0.01f);
        EXPECT_NEAR(shownAt.y, screen.y, 0.01f);
        // The camera is removed so that the remaining steps run without one, as the earlier ones
        // did.
        engine::GameObject::Destroy(&camera->GameObject());
    }

    // A rank change stays within 1 to 3.
    first->Rank = 3;
    auto up = std::make_shared<Msg_BattleSkillCardLevelUpDown>();
    up->Character = boss;
    up->AddLevel = 2;
    Send(ID::Call_Battle_SkillCardLevelUpDown, engine::Payload(up));
    EXPECT_EQ(first->Rank, 3);

    // The monsters' own turn triggers the hand-over. The empty entry left by the move is dropped:
    // three entries become two cards, still in the order chosen.
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(8));
    RunFrames(1);
    const auto handed = HandedOver();
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(*handed, (std::vector<std::shared_ptr<Data_Card>>{first, second}));
}

// A slot count raised after the monsters chose (card_select_add) leaves the list short of
// it; the living choices still go, so a buff meant to add actions never takes the turn away.
TEST_F(OpposingSidesTest, AShortListStillHandsOverItsLivingChoices)
{
    BattleCharacterMonster* a = Monster(3);
    BattleCharacterMonster* b = Monster(4);
    UIBattleCardSlotController_Monster* bar = MonsterBar({a, b});
    auto first = CardOf(a);
    auto second = CardOf(b);
    // Two units have two slots, and these two choices fill them before the count changes.
    Send(ID::Event_Battle_SelectionCard, engine::Payload(first));
    Send(ID::Event_Battle_SelectionCard, engine::Payload(second));
    // With b dead the count is one living unit plus two added, 3, while the list still holds only
    // two entries.
    Conditions(a).Add(Type_Condition::card_select_add, 2);
    Send(ID::Event_Battle_DeadMonster, BattleCharacter::ToPayload(b)); // a death recounts at once
    // Set by hand, because the message alone does not mark the unit. The hand-over must find it
    // dead to skip its card.
    b->IsDead = true;
    EXPECT_EQ(bar->MaxSlotCountNow(), 3);
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(8));
    RunFrames(1);
    const auto handed = HandedOver();
    ASSERT_TRUE(handed.has_value());
    EXPECT_EQ(*handed, (std::vector<std::shared_ptr<Data_Card>>{first})); // the dead unit's card skipped
}

TEST_F(OpposingSidesTest, ABlockedAwakeningCardLeavesANullEntryAndGivesItsPointBack)
{
    // The condition blocks skill type 5. The rows below give skill 109 that type at each rank and
    // leave 101 at type 1, so of the two cards chosen only the awakening one is hit.
    tables.Set<Table_Condition_info>("condition_enum_name,condition_type,immun_condition,block_condition_skill_type\n"
                                     "block_awaken,2,0,5\n");
    // Skill 109 as an awakening attribution at every rank.
    tables.Set<Table_Skill_info>("id,skill_type,condition_type,ai_condition_type,generate_value\n"
                                 "101,1#1#1,1#1#1,1#1#1,1000\n109,5#5#5,1#1#1,101#101#101,0\n"
                                 "201,2#2#2,2#2#2,2#2#2,1000\n209,5#5#5,2#2#2,102#102#102,0\n"
                                 "301,1#1#1,4#4#4,6#6#6,1000\n302,3#3#3,1#1#1,1#1#1,1000\n");
    // Loaded before the units are made, so that they are built on the changed skill rows.
    tables.Load();
    BattleCharacterMonster* a = Monster(3);
    UIBattleCardSlotController_Monster* bar = MonsterBar({a, Monster(4)});
    auto active = CardOf(a);
    auto awaken = CardOf(a, Type_Skill::Awaken);
    // Both slots go to the same monster: the active card takes entry 0, the awakening card entry
    // 1.
    Send(ID::Event_Battle_SelectionCard, engine::Payload(active));
    Send(ID::Event_Battle_SelectionCard, engine::Payload(awaken));
    auto condition = std::make_shared<CharacterCondition_Base>(
        "block_awaken", nullptr, Table_Manager::Instance().GetDataList<Table_Condition_info>().front(),
        Type_ConditionGroup::None, a, a, false, false);
    Send(ID::Event_Battle_ConditionAppy, engine::Payload(condition));
    RunFrames(1);
    // The blocked card's entry becomes null and is not erased, so the list keeps its length and
    // the active card its index.
    ASSERT_EQ(bar->SelectionCardList().size(), 2u);
    EXPECT_EQ(bar->SelectionCardList()[0], active);
    EXPECT_EQ(bar->SelectionCardList()[1], nullptr);
    // The returned point is seen as one Event_Battle_FullAwakenPoint, and the card's removal from
    // the slots as one message of its own.
    EXPECT_EQ(recorder->Count(ID::Event_Battle_FullAwakenPoint), 1u);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_RemoveMonsterSlotCard), 1u);
}

TEST_F(OpposingSidesTest, TheEnemyBarKeepsItsSmallerCountAfterADeath)
{
    RegisterCardTemplates();
    auto* bar = engine::Templates::Instantiate(EnemySlotBarTemplate)->GetComponent<UIBattleCardSlotController_Enemy>();
    std::vector<BattleCharacter*> units;
    for (int i = 0; i < 3; ++i)
    {
        units.push_back(Unit(3, CharacterGroupID::Enemy));
        Send(ID::Event_Battle_CreatedEnemy, BattleCharacter::ToPayload(units.back()));
    }
    // The slots are brought up to date at the start of the side's own turn, so each change below
    // is followed by another such message.
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(4));
    EXPECT_EQ(bar->ActiveSlots().size(), 3u);
    Send(ID::Event_Battle_DeadEnemy, BattleCharacter::ToPayload(units[0]));
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(4));
    EXPECT_EQ(bar->ActiveSlots().size(), 2u);
    // Two living units plus three added make a count of 5. Only the number grows; the two slots
    // left after the death remain the only active ones.
    Conditions(units[1]).Add(Type_Condition::card_select_add, 3);
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(4));
    EXPECT_EQ(bar->MaxSlotCountNow(), 5);
    EXPECT_EQ(bar->ActiveSlots().size(), 2u); // never added back
}

} // namespace
