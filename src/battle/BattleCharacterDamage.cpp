// The hit roll, the damage roll and the order of effects of one blow on a unit. Every
// operation here acts on the unit it is called on, the target of the blow.

#include <algorithm>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterConditionController.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterSpine.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/BattleRate.h"
#include "battle/CharacterCondition_Kinds.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "core/EnumName.h"
#include "core/LogManager.h"
#include "game/GameDefine.h"
#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Random.h"
#include "model/Data_Projectile_Base.h"
#include "model/Data_Character.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"
#include "tables/Table_Voice.h"

namespace
{

// Blows may come without an attacker, so a missing unit or model gives an empty name and the log
// lines can still be built.
std::string UnitName(const BattleCharacter* unit)
{
    return unit != nullptr && unit->Data() ? unit->Data()->Name() : std::string();
}

/// The enumeration name, or the number for a value without one (as the battle log has it).
template <typename E> std::string EnumText(E value)
{
    const std::string_view name = EnumToString(value);
    return name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
}

std::shared_ptr<Data_Character> ModelOf(const BattleCharacter* unit)
{
    return unit != nullptr ? unit->Data() : nullptr;
}

// A unit without a model counts as having 0 in every stat, so the rolls below need no check of
// their own.
int32_t StatOf(const BattleCharacter& unit, Type_Attribution stat)
{
    return unit.Data() ? unit.Data()->GetCurrentStat(stat) : 0;
}

// Null when the unit has no condition controller or one of another type; callers must test the
// result.
BattleCharacterConditionController* ConditionsOf(const BattleCharacter& unit)
{
    return dynamic_cast<BattleCharacterConditionController*>(unit.ConditionController());
}

void CheckRemoveConditions(const BattleCharacter& unit)
{
    if (auto* conditions = ConditionsOf(unit))
        conditions->CheckRemoveCondition();
}

// Damage over time, reflected and additional damage share one style and ignore the critical flag.
// Types not listed fall back to the plain physical style.
Type_Text Convert_AttackTypeToFontType(Type_Attack attackType, bool critical)
{
    switch (attackType)
    {
    case Type_Attack::Physical: return critical ? Type_Text::PhysicalCriticalDamage : Type_Text::PhysicalDamage;
    case Type_Attack::Magical: return critical ? Type_Text::MagicCriticalDamage : Type_Text::MagicDamage;
    case Type_Attack::Dot:
    case Type_Attack::Refection:
    case Type_Attack::Addition: return Type_Text::DotDamage;
    default: return Type_Text::PhysicalDamage;
    }
}

/// The start event key of the tutorial step now playing, or none.
std::optional<std::string> TutorialEventKey()
{
    const TutorialDataManager& tutorial = TutorialDataManager::Instance();
    if (!tutorial.IsTutorialPlay || !tutorial.CurrentTutorial)
        return std::nullopt;
    return tutorial.CurrentTutorial->start_event_key;
}

} // namespace

// The chance is the attacker's hit divided by hit plus resistance: 300 against 100 gives 300 / 400
// = 0.75, and equal values give 0.5. When both are 0 the method returns before drawing a random
// number.
bool BattleCharacter::IsHit(float attakerHit)
{
    // A resistance lowered below 0 counts as none: the quotient would otherwise divide by 0
    // or turn negative. Both 0 still misses.
    const float resist = std::max(0.0f, static_cast<float>(StatOf(*this, Type_Attribution::Resist)));
    const float hit = std::max(0.0f, attakerHit);
    const float sum = resist + hit;
    if (sum <= 0.0f)
        return false;
    const float chance = std::clamp(hit / sum, 0.0f, 1.0f);
    return engine::Random::Current().Value01() < chance;
}

// The difference between the attacker's rate and this unit's critical defence is measured in
// ten-thousandths: 4000 against 1500 leaves 2500, about one blow in four. With a difference below
// 1 no random number is drawn, so such a blow doesn't advance the random sequence.
bool BattleCharacter::IsCritical(int32_t attackerCriticalNumberRate)
{
    const int32_t d = attackerCriticalNumberRate - StatOf(*this, Type_Attribution::Critical_Defence);
    return d >= 1 && engine::Random::Current().Range(0, 10000) < d;
}

// Works in a fixed order: defence, then critical, then the luck roll. Types other than physical
// and magical keep a base of 0 and so end at 0. The critical check draws from the random sequence
// before the luck roll does; swapping them would change the outcome for a given seed.
BattleCharacter::DamageInfo BattleCharacter::GetDamage(Type_Attack attackType, int32_t checkValue, int32_t critical,
                                                       int32_t criticalValue, int32_t luck)
{
    int32_t base = 0;
    if (attackType == Type_Attack::Physical)
        base = GameFormula::GetDamage(checkValue, StatOf(*this, Type_Attribution::Physics_Defence));
    else if (attackType == Type_Attack::Magical)
        base = GameFormula::GetDamage(checkValue, StatOf(*this, Type_Attribution::Magic_Defence));

    DamageInfo result;
    result.criticalCheck = IsCritical(critical);
    if (result.criticalCheck)
    {
        // The critical value is a rate that replaces the base instead of being added to it. For
        // magical blows it is applied to a quarter of the base: with a base of 800 the rate works
        // on 200, where a physical blow would use the full 800.
        if (attackType == Type_Attack::Physical)
            base = BattleRate::CeilOf(criticalValue, static_cast<float>(base));
        else if (attackType == Type_Attack::Magical)
            base = BattleRate::CeilOf(criticalValue, 0.25f * static_cast<float>(base));
    }
    const float luckValue = static_cast<float>(luck);
    // Luck is the upper end of the final rate. A luck of 1000 rolls between 900 and 1000, rounded
    // up, so a blow varies by up to a tenth below its best value.
    const int32_t roll = GameFormula::CeilToInt(engine::Random::Current().Range(luckValue * 0.9f, luckValue));
    result.damage = std::max(0, BattleRate::CeilOf(roll, static_cast<float>(base)));
    return result;
}

// The order of the steps decides the result. The attacker's bonus comes first, then the two
// conditions that stop a blow whole, then the split between condition damage and physical or
// magical blows. Only the latter go through the target's modifiers and shields and can cause
// reflection, blood sucking and additional damage.
void BattleCharacter::Damage_Apply(BattleCharacter* attacker, int32_t damage, int32_t multipleHitCount,
                                   int32_t skillChain, bool critical, const std::string& damageFxName,
                                   Type_Attack attackType, Type_AttackMethod attackMethod, bool showText)
{
    if (IsDead)
        return;
    LogManager& log = LogManager::Instance();
    const std::string targetName = UnitName(this);
    const std::string attackerName = UnitName(attacker);
    // A blow without damage is shown as a dodge. It returns before the conditions below, so it
    // uses up no protection.
    if (damage <= 0)
    {
        log.GameLog_Damage_Dodge(targetName, attackerName, attackType, damage);
        ShowFont_DodgeEffect();
        return;
    }
    // Raised before anything else, so the bonus also counts for damage over time, for what the
    // shields must absorb and for what is reflected.
    if (attacker != nullptr && attacker->HasCondition(Type_Condition::hit_damage_up))
    {
        const int32_t value = attacker->GetConditionValue(Type_Condition::hit_damage_up);
        const int32_t before = damage;
        const int32_t increase = BattleRate::CeilOf(value, static_cast<float>(damage));
        damage += increase;
        log.GameLog(LogManager::Tag::CONDITION, fmt::format("{} [주는 대미지 증가]: {} /대미지 증가: {}->{}/증가량 :{}",
                                                            targetName, value, before, damage, increase));
    }
    // Tested before freezing, so a unit with both conditions activates this one alone for the
    // blow.
    if (HasCondition(Type_Condition::shield_devine))
    {
        log.GameLog_Damage_Invincibility(targetName, attackerName, attackType, damage);
        ActivationCondition(Type_Condition::shield_devine);
        return;
    }
    if (HasCondition(Type_Condition::freezing))
    {
        log.GameLog(LogManager::Tag::DAMAGE, fmt::format("{} {} > {}: {} [빙결]", targetName, attackerName,
                                                         EnumText(attackType), GameUtil::ToNumberText(damage)));
        ActivationCondition(Type_Condition::freezing);
        return;
    }

    // The blow with the attacker's bonus but without the target's own modifiers; reflection is
    // computed from this value.
    const int32_t d = damage;
    // Damage over time, reflected and additional damage go straight to the hit points and cause no
    // further effects of their own.
    if (attackType != Type_Attack::Physical && attackType != Type_Attack::Magical)
    {
        Damage_Apply_Condition(attacker, d, damageFxName, attackType, showText);
        CheckRemoveConditions(*this);
        return;
    }

    int32_t r = CheckDamgeUpDown(d);
    // Kept from before the shields, because additional damage is computed from it. A shield that
    // absorbs the whole blow therefore doesn't hold back the additional part.
    const int32_t r1 = r;
    // Any physical or magical blow that gets this far ends the condition, even if the shields then
    // absorb all of it.
    if (HasCondition(Type_Condition::hax))
        RemoveCondition(Type_Condition::hax);
    // The shields work one after another, each on what the previous one let through: if the first
    // leaves 150 of 250, the second is given 150. What the last one leaves goes on to the hit
    // points.
    if (auto* conditions = ConditionsOf(*this))
        if (const auto shields = conditions->GetShield(Type_Condition::shield_damage))
            for (const auto& shield : *shields)
                r = shield->Damage_Shiled(attackerName, attackType, r).unableDefendValue;

    // Must be read before the hit point step. Blood sucking uses the hit points really lost, which
    // can differ from r when shields or tutorial rules change the damage.
    const int32_t hpBefore = CurrentHp();
    Damage_Apply_Normal(attacker, r, multipleHitCount, skillChain, critical, damageFxName, attackType, attackMethod,
                        showText);
    // Blows of an awaken skill are not reflected. For the others the value before the shields
    // counts, so a fully absorbed blow is still reflected.
    if (attackMethod != Type_AttackMethod::AwakenSkill)
        CheckReflectDamage(attacker, d);
    // Reflection has just run and may have taken the attacker's last hit points. The check keeps
    // blood sucking from bringing such an attacker back.
    if (attacker != nullptr && attacker->CurrentHp() >= 1)
        CheckBloodsucking(attacker, hpBefore - CurrentHp());
    CheckAdditionDamage(attacker, r1);

    auto info = std::make_shared<Msg_BattleDamgeInfo>();
    info->AttackType = attackType;
    info->Target = this;
    // This is the damage handed to the hit point step. Tutorial rules inside that step change
    // their own copy, so their value doesn't show up here.
    info->Damage = r;
    SendMessageImmediate(MessageID::Event_Battle_CharacterSkillDamage, engine::Payload(info));
    CheckRemoveConditions(*this);
}

// Both conditions are netted into one rate before rounding: 3000 up and 1000 down act as 2000 up.
// Equal values cancel out and leave no log line. If the reduction is larger, the extra part is
// negative, and a result below 1 is ignored by the hit point step.
int32_t BattleCharacter::CheckDamgeUpDown(int32_t damage)
{
    const int32_t up = GetConditionValue(Type_Condition::damage_up);
    const int32_t down = GetConditionValue(Type_Condition::damage_down);
    if (up == down)
        return damage;
    const int32_t extra = BattleRate::CeilOf(up - down, static_cast<float>(damage));
    LogManager::Instance().GameLog(LogManager::Tag::CONDITION,
                                   fmt::format("{} [대미지 증가/감소]: {} / 최종 피해%: {}", UnitName(this), extra,
                                               GameUtil::ToPercent(up - down)));
    return damage + extra;
}

namespace
{

/// The HP step of damage that skips the modifiers and shields; `reflected` damage changes the
/// state only to Die, and only for damage over time (reflection never makes a unit flinch).
void ApplyConditionDamage(BattleCharacter& unit, BattleCharacter* attacker, int32_t resultDamage,
                          const std::string& damageFxName, Type_Attack attackType, bool showText, bool reflected)
{
    // Tested here again because the callers come straight to this step with computed values, which
    // may be 0 or meet a unit that an earlier part of the same blow has killed.
    if (unit.IsDead || resultDamage < 1)
        return;
    using State = BattleCharacter::State;
    const int32_t hpBefore = unit.CurrentHp();
    unit.AddHP(-resultDamage, ModelOf(attacker));
    LogManager::Instance().GameLog_Damage_Value(UnitName(&unit), UnitName(attacker), attackType, resultDamage,
                                                hpBefore, unit.CurrentHp());
    // Only damage over time settles death on the spot. Additional damage puts the unit into Damage
    // even at 0 hit points, and reflected damage of the reflection type leaves its state alone.
    if (attackType == Type_Attack::Dot)
    {
        if (unit.CheckDead())
            unit.ChangeState(State::Die);
        else if (!reflected)
            unit.ChangeState(State::Damage);
    }
    else if (!reflected)
    {
        unit.ChangeState(State::Damage);
    }
    if (BattleUnitFx* fx = unit.FxController())
        fx->PlayFx_Damage(damageFxName);
    unit.SetColor(GameDefine::Instance().SDCharacter_DamageColor, 0.1f);
    if (showText)
        unit.ShowFont_Damage(resultDamage, attackType, 1, false);
    // Sent after the hit points and the state have changed, so listeners that read the unit see
    // the outcome.
    unit.SendMessageImmediate(MessageID::Event_Battle_CharacterConditionDamage, BattleCharacter::ToPayload(&unit));
}

} // namespace

void BattleCharacter::Damage_Apply_Condition(BattleCharacter* attacker, int32_t resultDamage,
                                             const std::string& damageFxName, Type_Attack attackType, bool showText)
{
    ApplyConditionDamage(*this, attacker, resultDamage, damageFxName, attackType, showText, false);
}

// Differs from the plain version in its last flag alone, which keeps the attacker from flinching
// under its own reflected blow.
void BattleCharacter::Damage_Apply_Condition_Reflect(BattleCharacter* attacker, int32_t resultDamage,
                                                     const std::string& damageFxName, Type_Attack attackType,
                                                     bool showText)
{
    ApplyConditionDamage(*this, attacker, resultDamage, damageFxName, attackType, showText, true);
}

// Has no attacker, so modifiers, shields and blood sucking play no part, and neither a hit effect
// nor a number is shown. It checks for death itself and announces the loss with a message of its
// own.
void BattleCharacter::Damage_Apply_PvPDot(int32_t resultDamage)
{
    if (resultDamage < 1 || IsDead)
        return;
    const int32_t hpBefore = CurrentHp();
    AddHP(-resultDamage, nullptr);
    LogManager::Instance().GameLog_Damage_Value(UnitName(this), "PvP Dot", Type_Attack::Dot, resultDamage, hpBefore,
                                                CurrentHp());
    ChangeState(CheckDead() ? State::Die : State::Damage);
    SetColor(GameDefine::Instance().SDCharacter_DamageColor, 0.1f);
    SendMessageImmediate(MessageID::Event_Battle_CharacterPvPBuffDamage, ToPayload(this));
}

// Runs on the unit that was hit and strikes back at the attacker. The reflected part goes directly
// to the attacker's hit points, past Damage_Apply, so its shields don't help and two reflecting
// units can't bounce a blow back and forth. The condition is activated even when the reflected
// amount comes to 0.
void BattleCharacter::CheckReflectDamage(BattleCharacter* attacker, int32_t damage)
{
    if (attacker == nullptr || !HasCondition(Type_Condition::reflect))
        return;
    const int32_t value = GetConditionValue(Type_Condition::reflect);
    const int32_t reflected = BattleRate::CeilOf(value, static_cast<float>(damage));
    attacker->Damage_Apply_Condition_Reflect(this, reflected, DamageFxName(), Type_Attack::Refection, true);
    ActivationCondition(Type_Condition::reflect);
    LogManager::Instance().GameLog(LogManager::Tag::CONDITION,
                                   fmt::format("{} [대미지반사({})] /증가율: {} /반사된대미지: {}", UnitName(this),
                                               UnitName(attacker), value, reflected));
}

// Runs on the target but reads the conditions of the attacker and heals the attacker. If it has
// both kinds, suck_blood alone counts; the two rates are not added. A blow that took no hit points
// heals nothing.
void BattleCharacter::CheckBloodsucking(BattleCharacter* attacker, int32_t hpValue)
{
    if (attacker == nullptr || hpValue < 1)
        return;
    Type_Condition type = Type_Condition::none;
    if (attacker->HasCondition(Type_Condition::suck_blood))
        type = Type_Condition::suck_blood;
    else if (attacker->HasCondition(Type_Condition::atk_suck_blood))
        type = Type_Condition::atk_suck_blood;
    else
        return;
    const int32_t value = attacker->GetConditionValue(type);
    if (value < 1)
        return;
    const int32_t healed = BattleRate::CeilOf(value, static_cast<float>(hpValue));
    LogManager::Instance().GameLog(LogManager::Tag::CONDITION,
                                   fmt::format("{} [흡혈({}/{})]: {} /감소된HP: {} /흡혈량: {}", UnitName(this),
                                               UnitName(attacker), EnumText(type), value, hpValue, healed));
    attacker->Recovery(attacker->Data(), healed, true);
}

// Two independent extras, both computed from the same damage, so the second doesn't grow with the
// first. One depends on a condition of the attacker, the other on a condition of this unit, which
// is why the electric part also works without an attacker. If the first part kills the unit, the
// check inside the hit point step drops the second.
void BattleCharacter::CheckAdditionDamage(BattleCharacter* attacker, int32_t damage)
{
    if (damage < 1 || IsDead)
        return;
    LogManager& log = LogManager::Instance();
    if (attacker != nullptr && attacker->HasCondition(Type_Condition::damage_addition))
    {
        const int32_t value = attacker->GetConditionValue(Type_Condition::damage_addition);
        const int32_t extra = BattleRate::CeilOf(value, static_cast<float>(damage));
        Damage_Apply_Condition(attacker, extra, DamageFxName(), Type_Attack::Addition, true);
        log.GameLog(LogManager::Tag::CONDITION, fmt::format("{} [고정 피해({})]: {} /고정 대미지: {}", UnitName(this),
                                                            UnitName(attacker), value, extra));
    }
    if (HasCondition(Type_Condition::electric))
    {
        const int32_t value = GetConditionValue(Type_Condition::electric);
        const int32_t extra = BattleRate::CeilOf(value, static_cast<float>(damage));
        Damage_Apply_Condition(attacker, extra, DamageFxName(), Type_Attack::Addition, true);
        log.GameLog(LogManager::Tag::CONDITION, fmt::format("{} [고정 피해(감전)({})]: {} /고정 대미지: {}",
                                                            UnitName(this), UnitName(attacker), value, extra));
    }
}

// The unit's own effect name, used for reflected and additional damage, where no skill supplies
// one.
std::string BattleCharacter::DamageFxName() const
{
    return Data() ? Data()->DamageFxName().value_or(std::string()) : std::string();
}

// The hit count is accepted but not used: the text shows the damage of this one call.
void BattleCharacter::ShowFont_Damage(int32_t damage, Type_Attack attackType, int32_t /*multipleHitCount*/,
                                      bool critical)
{
    if (damage < 1)
        return;
    auto text = std::make_shared<Msg_BattleCharacterText>();
    text->Text1 = std::to_string(damage);
    text->TextType1 = Convert_AttackTypeToFontType(attackType, critical);
    text->Target = this;
    SendMessageImmediate(MessageID::Call_Battle_CharacterText, engine::Payload(text));
}

void BattleCharacter::ShowFont_DodgeEffect()
{
    auto text = std::make_shared<Msg_BattleCharacterText>();
    text->Text1 = TextManager::Instance().GetText("ui_dodge");
    text->TextType1 = Type_Text::Dodge;
    text->Target = this;
    SendMessageImmediate(MessageID::Call_Battle_CharacterText, engine::Payload(text));
    // The effect is placed at the body bone, which only units with a spine have; others show the
    // text alone.
    if (auto* spine = dynamic_cast<BattleCharacterSpine*>(this))
    {
        auto fx = std::make_shared<Msg_BattleFX>();
        fx->FXName = "cd_hit_common_resist";
        fx->Position = spine->GetBoneWorldPosition(BattleCharacterSpine::Bone_Body);
        SendMessage(MessageID::Call_Battle_SpawnFx, engine::Payload(fx));
    }
}

// The HP step of the two unit kinds -----------------------------------------------------------

namespace
{

/// The HP step shared by both kinds once their own rules have set the damage.
void ApplyHpStep(BattleCharacter& unit, BattleCharacter* attacker, int32_t damage, Type_Attack attackType,
                 int32_t multipleHitCount, bool critical, const std::string& damageFxName, bool showText)
{
    // Read before the change because the log line gives the hit points on both sides of it.
    const int32_t hpBefore = unit.CurrentHp();
    unit.AddHP(-damage, ModelOf(attacker));
    LogManager::Instance().GameLog_Damage_Value(UnitName(&unit), UnitName(attacker), attackType, damage, hpBefore,
                                                unit.CurrentHp());
    // Death is left to the skill's death check after the skill.
    unit.ChangeState(BattleCharacter::State::Damage);
    if (BattleUnitFx* fx = unit.FxController())
        fx->PlayFx_Damage(damageFxName);
    unit.SetColor(GameDefine::Instance().SDCharacter_DamageColor, 0.1f);
    if (showText)
        unit.ShowFont_Damage(damage, attackType, multipleHitCount, critical);
}

} // namespace

void BattleCharacterValkyrie::Damage_Apply_Normal(BattleCharacter* attacker, int32_t damage,
                                                  int32_t multipleHitCount, int32_t /*skillChain*/, bool critical,
                                                  const std::string& damageFxName, Type_Attack attackType,
                                                  Type_AttackMethod /*attackMethod*/, bool showText)
{
    // Comes before the tutorial rules, so a blow that the shields absorbed completely stays
    // without effect even in a scripted step.
    if (IsDead || damage < 1 || !Data())
        return;
    if (const auto key = TutorialEventKey())
    {
        const int32_t maxHp = MaxHp();
        const bool scripted = Data()->ID() == 30;
        // Starts at one above the maximum, so it exceeds even full health: with a maximum of 1000
        // the roll begins at 1001. The random number is drawn only when a scripted blow asks for
        // it, so ordinary battles keep their sequence.
        const auto lethal = [maxHp] {
            return engine::Random::Current().Range(maxHp + 1, 2 * maxHp);
        };
        // In the first step the heroine with id 30 loses four fifths of her current hit points,
        // 400 of 500, and so survives, while the others take a lethal blow. In the second step she
        // alone is struck down and the others take the rolled damage. The scripted value replaces
        // the rolled one entirely.
        if (*key == "stage1_boss")
            damage = scripted ? GameFormula::TruncToInt(static_cast<float>(CurrentHp()) * 0.8f) : lethal();
        else if (*key == "stage1_boss_attack" && scripted)
            damage = lethal();
    }
    ApplyHpStep(*this, attacker, damage, attackType, multipleHitCount, critical, damageFxName, showText);
    // The voice line is picked with the presentation generator, so the choice doesn't advance the
    // sequence that decides hits and damage. A heroine without a voice row stays silent.
    if (const auto voice = Table_Manager::Instance().GetData<Table_Voice>(Data()->ID()))
        SendMessage(MessageID::Call_Audio_Voice_One, engine::Payload(GameUtil::GetRandomText(voice->ingame_hit, engine::Random::Presentation())));
}

void BattleCharacterMonster::Damage_Apply_Normal(BattleCharacter* attacker, int32_t damage, int32_t multipleHitCount,
                                                 int32_t /*skillChain*/, bool critical,
                                                 const std::string& damageFxName, Type_Attack attackType,
                                                 Type_AttackMethod /*attackMethod*/, bool showText)
{
    // During a tutorial this monster can't be hurt. The 0 makes the next check return, so it
    // doesn't flinch, flash or show a number either, and the attacker finds no lost hit points to
    // suck.
    if (TutorialDataManager::Instance().IsTutorialPlay && Data() && Data()->ID() == 90001)
        damage = 0;
    if (damage < 1)
        return;
    ApplyHpStep(*this, attacker, damage, attackType, multipleHitCount, critical, damageFxName, showText);
}

// The target may die or vanish while the shot is in flight, so it is tested on arrival. The damage
// and the critical flag come from the shot, not from a new roll, but the conditions of both units
// are read now. True means the blow was delivered, even if it was then dodged or absorbed; a
// missing attacker is allowed.
bool BattleCharacter::ApplyProjectileHit(const Data_Projectile_Target& shot)
{
    BattleCharacter* target = shot.Target.Get();
    if (target == nullptr || target->IsDead || target->GameObject().IsDestroyPending())
        return false;
    target->Damage_Apply(shot.Attacker.Get(), shot.Damage, 1, 1, shot.Critical, "", shot.AttackType,
                         shot.AttackMethod, true);
    return true;
}
