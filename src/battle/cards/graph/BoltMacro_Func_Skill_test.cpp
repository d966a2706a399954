// The damage operations: rolls, hits and misses, projectiles, the single-target choice and
// death checks.

#include <gtest/gtest.h>

#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "game/Audio.h"
#include "engine/Random.h"
#include "model/Data_Projectile_Base.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;
using Target = BoltMacro_Data_Target;
using S = BoltMacro_Func_Skill;
using AT = Type_SkillEditor_AttackType;
using AA = Type_SkillEditor_Attackattribution;

// A graph with no event handlers: the tests here call the operations on the component directly,
// and no step of a graph runs beside them.
constexpr std::string_view NoGraph = R"({"format": 1, "events": {}})";

// Fixture for the damage, targeting and death tests. It builds the units whose HP rate and awaken
// gauge decide the choice of GetTarget.
class DamageTest : public SkillGraphTest
{
protected:
    // The order of the units is kept and matters: the damage operations act on the first one, the
    // rest are there to show that they are left alone.
    static Target::Ptr List(std::vector<BattleCharacter*> units) { return std::make_shared<Target>(units); }
    /// A monster of the player's side at `hp` of 100 with `gauge` awaken points.
    BattleCharacter* At(int32_t hp, int32_t gauge = 0)
    {
        BattleCharacter* unit = Unit(3, CharacterGroupID::Ally);
        // With an HP stat of 100 the value of `hp` reads as a percentage. Writing CurrentHp on the
        // model does not set IsDead, so a test that needs a dead unit sets that flag itself.
        unit->Data()->SetCurrentStat(Type_Attribution::HP, 100);
        unit->Data()->CurrentHp = hp;
        unit->SetMaxAwakenGage(10);
        if (gauge > 0)
            unit->AddAwakenPoint(gauge);
        return unit;
    }
};

TEST_F(DamageTest, HitsMissesAndNegativeDamage)
{
    BattleCharacter* caster = Unit(3, CharacterGroupID::Monster);
    S* func = GraphObject<S>(NoGraph, caster);
    BattleCharacter* target = At(100);

    // Without focus the hit roll always misses: damage 0, no critical.
    int32_t damage = -1;
    // Both outputs start at values the roll must replace (-1 and true), so the checks also prove
    // that a miss writes them.
    bool critical = true;
    func->GetDamageInfo(List({target}), AT::AttackType_Phsical, 500, damage, critical);
    EXPECT_EQ(damage, 0);
    EXPECT_FALSE(critical);

    Record({ID::Event_BattleSound_SkillHit, ID::Call_Audio_PlayFX});
    const struct
    {
        int32_t damage;
        bool hit;      // the hit sound's flag
        bool missSound;
        int32_t hpAfter;
    } cases[] = {{0, false, true, 100}, {-5, true, false, 100}, {30, true, false, 70}};
    // A damage of 0 is the miss: the sound's flag is false and HP stays at 100. A damage of -5
    // still counts as a hit for the sound, but HP ends at 100. A damage of 30 leaves 100 - 30 =
    // 70.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.damage);
        recorder->Clear();
        // The same target serves every case, so its HP goes back to 100 before `hpAfter` is
        // compared.
        target->Data()->CurrentHp = 100;
        BattleCharacter* other = At(100);
        func->Damage_Target(List({target, other}), c.damage, 1, false, AT::AttackType_Phsical,
                            AA::Attackattribution_Active);
        // No frame has run yet, so the hit sound event goes out at once. The miss sound is a
        // second message that is not there until the next frame. The assert also guards the index
        // used below.
        ASSERT_EQ(recorder->Ids(), std::vector<ID>{ID::Event_BattleSound_SkillHit});
        EXPECT_EQ(recorder->Messages()[0].data.As<Msg_BattleSoundSkillHit>()->Hit, c.hit);
        RunFrames(1);
        EXPECT_EQ(recorder->Count(ID::Call_Audio_PlayFX), c.missSound ? 1u : 0u);
        // The payload is the Audio enum here, whereas PlaySound of BoltMacro_Func sends a string
        // under the same id.
        if (c.missSound)
            EXPECT_EQ(*recorder->Messages().back().data.As<Audio>(), Audio::hit_miss);
        EXPECT_EQ(target->CurrentHp(), c.hpAfter);
        EXPECT_EQ(other->CurrentHp(), 100); // the first unit only
    }
    target->IsDead = true;
    recorder->Clear();
    // A first unit that is already dead takes no hit, and not even the hit sound event is sent.
    func->Damage_Target(List({target}), 30, 1, false, AT::AttackType_Phsical, AA::Attackattribution_Active);
    EXPECT_TRUE(recorder->Messages().empty());
}

TEST_F(DamageTest, ProjectilesCarryTheHitAndReportTheirWait)
{
    BattleCharacter* caster = Unit(3, CharacterGroupID::Monster);
    BattleCharacter* target = At(100);
    // The units stand 5 world units apart, which fixes the flight time checked below.
    caster->GameObject().Transform().SetLocalPosition({0, 0, 0});
    target->GameObject().Transform().SetLocalPosition({5, 0, 0});
    S* func = GraphObject<S>(NoGraph, caster);
    Record({ID::Call_Battle_ShotArrow});
    const struct
    {
        Type_Skill type;
        Type_AttackMethod method;
    } cases[] = {{Type_Skill::Active, Type_AttackMethod::ActiveSkill},
                 {Type_Skill::Awaken, Type_AttackMethod::AwakenSkill},
                 {Type_Skill::Leader, Type_AttackMethod::ActiveSkill},
                 {Type_Skill::Passive, Type_AttackMethod::ActiveSkill}};
    // Awaken is the one kind here with its own attack method; Leader and Passive fall back to
    // ActiveSkill.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(EnumToString(c.type));
        recorder->Clear();
        // The kind has to be set before the shot, because the projectile's attack method is
        // derived from it.
        func->SetBattleBlockSkill(c.type, 1, 2);
        float wait = 0.0f;
        // The blob figures have no UI_Body bone (asked for by None) and no Projectile_Pos_1: the
        // flight runs between the units' own positions, never from the far-away sentinel.
        func->Damage_Projectile_Target(List({target}), AT::AttackType_Magic, 40, true, Type_CharacterBone::Projectile_Pos_1,
                                       "arrow", 1000, 0.25f, engine::tween::Ease::Linear, Type_CharacterBone::None,
                                       50, wait);
        ASSERT_EQ(recorder->Messages().size(), 1u); // sent at once
        const auto shot = recorder->Messages()[0].data.As<Msg_BattleShotArrow>();
        const auto projectile = std::dynamic_pointer_cast<Data_Projectile_Target>(shot->ProjectileData);
        ASSERT_TRUE(projectile);
        EXPECT_EQ(shot->ObjectName, "arrow");
        EXPECT_EQ(projectile->AttackMethod, c.method);
        EXPECT_EQ(projectile->AttackType, Type_Attack::Magical);
        EXPECT_EQ(projectile->Damage, 40);
        // At 100 px per world unit, 5 units are 500 px, and 500 / 1000 px per second gives 0.5 s
        // of flight. The graph waits longer than that: 0.5 + 0.05 padding + 0.25 destroy delay =
        // 0.8 s.
        EXPECT_NEAR(projectile->Duration, 0.5f, 1e-3);
        EXPECT_NEAR(wait, 0.5f + 0.05f + 0.25f, 1e-3);
        EXPECT_NEAR(projectile->EndPosition.x, 5.0f, 1e-4);
        // The arc height is converted from pixels as well: 50 px become 0.5 world units.
        EXPECT_NEAR(projectile->ArcHeight, 0.5f, 1e-6);
    }
    EXPECT_EQ(target->CurrentHp(), 100); // the projectile applies the hit on arrival
}

TEST_F(DamageTest, GetTargetChoosesOneUnit)
{
    BattleCharacter* caster = Unit(3, CharacterGroupID::Monster);
    S* func = GraphObject<S>(NoGraph, caster);
    // GetTarget gives its choice twice, as the returned list and as the host's target, so both are
    // checked.
    BattleCharacterSkillController& host = SkillHost(caster);

    BattleCharacter* low = At(30);
    BattleCharacter* high = At(50);
    // 30 of 100 HP is the lower rate. The unit is listed second, so taking the first entry would
    // fail.
    EXPECT_EQ(func->GetTarget(List({high, low}))->Character(), low);
    EXPECT_EQ(host.TargetCharacter(), low);

    BattleCharacter* g5 = At(40, 5);
    BattleCharacter* g8 = At(40, 8);
    g8->Data()->SetCurrentStat(Type_Attribution::HP, 200); // same rate, more HP: the gauge decides
    g8->Data()->CurrentHp = 80;
    // 40 of 100 and 80 of 200 are both 40 percent, so the fuller gauge, 8 against 5, wins.
    EXPECT_EQ(func->GetTarget(List({g5, g8}))->Character(), g8);

    // Provocation wins over HP and hiding; all hidden: chosen among all.
    BattleCharacter* full = At(100);
    BattleCharacter* hidden = At(10);
    hidden->GetComponent<ScriptedConditions>()->Add(Type_Condition::sneak);
    full->GetComponent<ScriptedConditions>()->Add(Type_Condition::provocation);
    // By HP rate alone the hidden unit at 10 would be chosen, and without it the one at 20; the
    // provoking unit wins at full HP.
    EXPECT_EQ(func->GetTarget(List({At(20), hidden, full, At(30)}))->Character(), full);
    BattleCharacter* frozen = At(60);
    frozen->GetComponent<ScriptedConditions>()->Add(Type_Condition::freezing);
    // Freezing hides a unit just as sneak does. Were the frozen one still open to attack, it would
    // be chosen at 60; with both hidden, the lower rate of 10 decides.
    EXPECT_EQ(func->GetTarget(List({frozen, hidden}))->Character(), hidden);

    // Fault: the dead are never chosen; one living unit is chosen even when listed last.
    BattleCharacter* dead = At(0);
    dead->IsDead = true;
    // The dead unit is listed first and has the lowest rate, so either rule would pick it if the
    // dead were not left out beforehand.
    EXPECT_EQ(func->GetTarget(List({dead, high}))->Character(), high);
    BattleCharacter* deadLow = At(0);
    deadLow->IsDead = true;
    EXPECT_NE(func->GetTarget(List({deadLow, dead, high, low}))->Character(), deadLow);
    // None alive: the host's target is none and the list holds one empty entry.
    const auto none = func->GetTarget(List({dead, deadLow}));
    // A count of 1 does not mean there is a unit: a caller has to test Character() as well. A null
    // list is different and comes back as null.
    EXPECT_EQ(none->Count(), 1);
    EXPECT_EQ(none->Character(), nullptr);
    EXPECT_EQ(host.TargetCharacter(), nullptr);
    EXPECT_EQ(func->GetTarget(nullptr), nullptr);
}

TEST_F(DamageTest, EqualCandidatesAreDrawnBelow51ForTheSecond)
{
    S* func = GraphObject<S>(NoGraph, Unit(3, CharacterGroupID::Monster));
    // Same HP rate and same gauge, so nothing but the random draw can separate the two.
    BattleCharacter* a = At(50, 3);
    BattleCharacter* b = At(50, 3);
    // The shared generator and the local reference start from the same seed and must stay in step.
    // GetTarget may therefore draw exactly once per tie; one more draw would shift all later
    // expectations.
    engine::Random::Current().Seed(7);
    engine::Random reference(7);
    int32_t seconds = 0;
    for (int i = 0; i < 100; ++i)
    {
        // A draw of 50 picks the second unit, a draw of 51 the first.
        BattleCharacter* expected = reference.Range(0, 100) < 51 ? b : a;
        BattleCharacter* chosen = func->GetTarget(List({a, b}))->Character();
        EXPECT_EQ(chosen, expected) << i;
        seconds += chosen == b ? 1 : 0;
    }
    // About 51 of 100 are expected. The wide bounds show that both units really get chosen.
    EXPECT_GT(seconds, 30);
    EXPECT_LT(seconds, 70);
}

TEST_F(DamageTest, CheckDeadVisitsEveryUnit)
{
    S* func = GraphObject<S>(NoGraph, Unit(3, CharacterGroupID::Monster));
    BattleCharacter* dead = At(0);
    dead->IsDead = true;
    // At 0 HP but not yet marked dead: this is the unit CheckDead has to move into its Die state.
    BattleCharacter* out = At(0);
    BattleCharacter* alive = At(10);
    bool isDead = false;
    // The unit at 0 HP comes last, behind a living and a dead one, so a loop that stopped early at
    // either would leave it standing.
    func->CheckDead(List({alive, dead, out}), isDead);
    EXPECT_TRUE(isDead);
    EXPECT_EQ(out->CurrentState(), BattleCharacter::State::Die);
    EXPECT_NE(alive->CurrentState(), BattleCharacter::State::Die);
    EXPECT_TRUE(S::DeadCheckTargetList(List({alive, out})));
    EXPECT_FALSE(S::DeadCheckTargetList(List({alive})));
    EXPECT_FALSE(S::DeadCheckTargetList(nullptr));
    // `isDead` is still true from the first call, so the check proves that a null list resets the
    // flag.
    func->CheckDead(nullptr, isDead);
    EXPECT_FALSE(isDead);
}

} // namespace
