/*
 * Builds the records that ask for a condition to be put on a battle unit or switched off. Each
 * constructor hands the shared data (name, type, target, caster, start key) up to its base and
 * keeps just the fields its own level adds, so a record's class decides which data it can carry.
 * The bundle record works differently: it is built empty, then Add turns a type and a number into
 * a member record of the matching class, and GetConditions picks members out again by group. Both
 * sides rely on the same type-to-group mapping in GameUtil_Rules. Add copies the bundle's target,
 * caster and turns, so those must be final before it is called.
 */
#include "records/Msg_BattleCharacterCondition.h"

#include <utility>

#include <fmt/format.h>

#include "core/EnumName.h"
#include "engine/Log.h"
#include "model/GameUtil_Rules.h"

using Ref = engine::Ref<BattleCharacter>;

// Target and caster have the same type, so swapping them at a call site compiles without complaint
// and reverses who is affected. Arguments are taken by value and moved into the fields; the
// parameters are spent afterwards, so code added to the body should read the members instead.
Msg_BattleCharacterCondition::Msg_BattleCharacterCondition(std::string name, Type_Condition type, Ref target,
                                                           Ref caster, std::optional<std::string> startKey)
    : ConditionName(std::move(name)), ConditionType(type), Caster(std::move(caster)), Target(std::move(target)),
      StartStringKey(std::move(startKey))
{
}

// The group is worked out from ConditionType on each call and not stored, so a later change of the
// type changes the answer. For a bundle this tests the bundle's own type, not those of its
// members.
bool Msg_BattleCharacterCondition::HasConditionGroup(Type_ConditionGroup group) const
{
    return GameUtil_Rules::ToConditionGroup(ConditionType) == group;
}

// Adds the turn count, stored as given with no range check. Records derived straight from the root
// have no Turn at all.
Msg_BattleCharacterCondition_Duration::Msg_BattleCharacterCondition_Duration(std::string name, Type_Condition type,
                                                                             Ref target, Ref caster, int32_t turn,
                                                                             std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition(std::move(name), type, std::move(target), std::move(caster), std::move(startKey)),
      Turn(turn)
{
}

// The flag comes before the turn count here. Since bool and int32_t convert into each other
// implicitly, swapped arguments can compile: a turn count of 3 would become true and the flag
// would become 0 or 1 turns.
Msg_BattleCharacterCondition_Switch::Msg_BattleCharacterCondition_Switch(std::string name, Type_Condition type,
                                                                         Ref target, Ref caster, bool isSwitch,
                                                                         int32_t turn,
                                                                         std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition_Duration(std::move(name), type, std::move(target), std::move(caster), turn,
                                            std::move(startKey)),
      Switch(isSwitch)
{
}

// Has the same parameter shape as the Switch record but is a sibling of it, so a cast to one does
// not match the other.
Msg_BattleCharacterCondition_Overlap::Msg_BattleCharacterCondition_Overlap(std::string name, Type_Condition type,
                                                                           Ref target, Ref caster, bool overlap,
                                                                           int32_t turn,
                                                                           std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition_Duration(std::move(name), type, std::move(target), std::move(caster), turn,
                                            std::move(startKey)),
      Overlap(overlap)
{
}

// The number comes first, then the flag and the turns: value 20, isSwitch false, turn 3 gives
// Value 20, Switch false, Turn 3.
Msg_BattleCharacterCondition_Stat::Msg_BattleCharacterCondition_Stat(std::string name, Type_Condition type,
                                                                     Ref target, Ref caster, int32_t value,
                                                                     bool isSwitch, int32_t turn,
                                                                     std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition_Switch(std::move(name), type, std::move(target), std::move(caster), isSwitch, turn,
                                          std::move(startKey)),
      Value(value)
{
}

// Takes the same arguments as the Stat record and stores them the same way, but neither derives
// from the other. Code that handles both must test for both classes.
Msg_BattleCharacterCondition_Additive::Msg_BattleCharacterCondition_Additive(std::string name, Type_Condition type,
                                                                             Ref target, Ref caster, int32_t value,
                                                                             bool isSwitch, int32_t turn,
                                                                             std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition_Switch(std::move(name), type, std::move(target), std::move(caster), isSwitch, turn,
                                          std::move(startKey)),
      Value(value)
{
}

// Type is the immunity condition itself, while targetCondition is the kind it guards against. The
// two share an enum, so their order matters and the compiler cannot check it.
Msg_BattleCharacterCondition_Immun::Msg_BattleCharacterCondition_Immun(std::string name, Type_Condition type,
                                                                       Ref target, Ref caster, bool isSwitch,
                                                                       int32_t turn, Type_Condition targetCondition,
                                                                       std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition_Switch(std::move(name), type, std::move(target), std::move(caster), isSwitch, turn,
                                          std::move(startKey)),
      TargetCondition(targetCondition)
{
}

// Passes a fixed 0 as the turn count to the base. The last number is therefore the value, not the
// turns as in the Switch record: isSwitch true and value 5 give Switch true, Turn 0, Value 5.
Msg_BattleCharacterCondition_Rule::Msg_BattleCharacterCondition_Rule(std::string name, Type_Condition type,
                                                                     Ref target, Ref caster, bool isSwitch,
                                                                     int32_t value,
                                                                     std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition_Switch(std::move(name), type, std::move(target), std::move(caster), isSwitch, 0,
                                          std::move(startKey)),
      Value(value)
{
}

// Derives from the Overlap record, so it holds a Switch field of its own; a cast to the Switch
// record fails even though the field has the same name. The two flags sit side by side, overlap
// first, and can be swapped unnoticed.
Msg_BattleCharacterCondition_Dot::Msg_BattleCharacterCondition_Dot(std::string name, Type_Condition type, Ref target,
                                                                   Ref caster, int32_t value, bool overlap,
                                                                   bool isSwitch, int32_t turn,
                                                                   std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition_Overlap(std::move(name), type, std::move(target), std::move(caster), overlap, turn,
                                           std::move(startKey)),
      Value(value), Switch(isSwitch)
{
}

// The shield amount precedes the turn count, and both are int32_t: shieldHp 500 and turn 2 must be
// passed in that order.
Msg_BattleCharacterCondition_Shield::Msg_BattleCharacterCondition_Shield(std::string name, Type_Condition type,
                                                                         Ref target, Ref caster, int32_t shieldHp,
                                                                         int32_t turn,
                                                                         std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition_Duration(std::move(name), type, std::move(target), std::move(caster), turn,
                                            std::move(startKey)),
      ShieldHp(shieldHp)
{
}

Msg_BattleCharacterCondition_Posture::Msg_BattleCharacterCondition_Posture(std::string name, Type_Condition type,
                                                                           Ref target, Ref caster, int32_t value,
                                                                           int32_t turn,
                                                                           std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition_Duration(std::move(name), type, std::move(target), std::move(caster), turn,
                                            std::move(startKey)),
      Value(value)
{
}

// Leaves ConditionDataList empty; members come in later through Add. Despite the three overlap
// strings this is a Duration record, so it has neither an Overlap nor a Switch flag.
Msg_BattleCharacterCondition_Mix::Msg_BattleCharacterCondition_Mix(std::string name, Type_Condition type, Ref target,
                                                                   Ref caster, int32_t turn, std::string overlapName,
                                                                   std::string overlapInfo, std::string overlapIcon,
                                                                   std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition_Duration(std::move(name), type, std::move(target), std::move(caster), turn,
                                            std::move(startKey)),
      OverlapName(std::move(overlapName)), OverlapInfo(std::move(overlapInfo)), OverlapIcon(std::move(overlapIcon))
{
}

// Reads Target, Caster and Turn at the moment of the call; changing them on the bundle later does
// not reach members already added. Nothing is merged, so adding the same condition twice gives two
// members. In a bundle with Turn 3, adding a type of the Stat group with value 20 appends a Stat
// record with Value 20, Switch false and Turn 3.
void Msg_BattleCharacterCondition_Mix::Add(Type_Condition condition, int32_t value)
{
    // Members carry no name and no start key: the bundle names and announces them.
    const std::string name;
    const std::optional<std::string> key;
    std::shared_ptr<Msg_BattleCharacterCondition> member;
    // The group picks the record class and so the meaning of the value: it becomes Value or
    // ShieldHp, and is dropped for Control, Immun and Clear, which have no field for it.
    switch (GameUtil_Rules::ToConditionGroup(condition))
    {
    // The Control record inherits the Switch record's constructor, so the arguments are the flag
    // and then the turns.
    case Type_ConditionGroup::Control:
        member = std::make_shared<Msg_BattleCharacterCondition_Control>(name, condition, Target, Caster, false, Turn,
                                                                        key);
        break;
    case Type_ConditionGroup::Stat:
        member = std::make_shared<Msg_BattleCharacterCondition_Stat>(name, condition, Target, Caster, value, false,
                                                                     Turn, key);
        break;
    case Type_ConditionGroup::Shield:
        member = std::make_shared<Msg_BattleCharacterCondition_Shield>(name, condition, Target, Caster, value, Turn,
                                                                       key);
        break;
    case Type_ConditionGroup::Immun:
        // The bundle names no kind to be immune to: the value is not one.
        member = std::make_shared<Msg_BattleCharacterCondition_Immun>(name, condition, Target, Caster, false, Turn,
                                                                      Type_Condition::none, key);
        break;
    // Clear, Change and Attack derive straight from the root, so the bundle's turns are not passed
    // on to them.
    case Type_ConditionGroup::Clear:
        member = std::make_shared<Msg_BattleCharacterCondition_Clear>(name, condition, Target, Caster,
                                                                      Type_Condition::none, key);
        break;
    case Type_ConditionGroup::Change:
        member = std::make_shared<Msg_BattleCharacterCondition_Change>(name, condition, Target, Caster, value, key);
        break;
    case Type_ConditionGroup::Addition:
        member = std::make_shared<Msg_BattleCharacterCondition_Additive>(name, condition, Target, Caster, value, false,
                                                                         Turn, key);
        break;
    case Type_ConditionGroup::Posture:
        member = std::make_shared<Msg_BattleCharacterCondition_Posture>(name, condition, Target, Caster, value, Turn,
                                                                        key);
        break;
    // The two false arguments are overlap and then switch: a member added here does not stack and
    // is not switch-driven.
    case Type_ConditionGroup::Dot:
        member = std::make_shared<Msg_BattleCharacterCondition_Dot>(name, condition, Target, Caster, value, false,
                                                                    false, Turn, key);
        break;
    case Type_ConditionGroup::Attack:
        member = std::make_shared<Msg_BattleCharacterCondition_Attack>(name, condition, Target, Caster, value, key);
        break;
    default:
        engine::Log::Error(fmt::format("Condition Error:{}", EnumToString(condition)));
        // Returning here, not breaking, keeps the null pointer out of the list. GetConditions
        // dereferences every member without a check, so a null entry would crash it. The caller
        // gets no signal beyond the log line.
        return;
    }
    ConditionDataList.push_back(std::move(member));
}

// The returned list is new but shares its records with the bundle, so editing a member through it
// changes the bundle's member too. With no match, or before any Add, the list is empty.
std::vector<std::shared_ptr<Msg_BattleCharacterCondition>> Msg_BattleCharacterCondition_Mix::GetConditions(
    Type_ConditionGroup group) const
{
    std::vector<std::shared_ptr<Msg_BattleCharacterCondition>> out;
    for (const auto& member : ConditionDataList)
        if (member->HasConditionGroup(group))
            out.push_back(member);
    return out;
}

Msg_BattleCharacterCondition_Attack::Msg_BattleCharacterCondition_Attack(std::string name, Type_Condition type,
                                                                         Ref target, Ref caster, int32_t value,
                                                                         std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition(std::move(name), type, std::move(target), std::move(caster), std::move(startKey)),
      Value(value)
{
}

Msg_BattleCharacterCondition_Change::Msg_BattleCharacterCondition_Change(std::string name, Type_Condition type,
                                                                         Ref target, Ref caster, int32_t value,
                                                                         std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition(std::move(name), type, std::move(target), std::move(caster), std::move(startKey)),
      Value(value)
{
}

// Here targetCondition names what to remove, while type is the clearing condition itself; both are
// the same enum, so keep the order.
Msg_BattleCharacterCondition_Clear::Msg_BattleCharacterCondition_Clear(std::string name, Type_Condition type,
                                                                       Ref target, Ref caster,
                                                                       Type_Condition targetCondition,
                                                                       std::optional<std::string> startKey)
    : Msg_BattleCharacterCondition(std::move(name), type, std::move(target), std::move(caster), std::move(startKey)),
      TargetCondition(targetCondition)
{
}

// Takes no type, turns or start key: the name is what identifies the condition to end, so it has
// to equal the ConditionName used when that condition was set.
Msg_BattleCharacterCondition_Off::Msg_BattleCharacterCondition_Off(std::string name, Ref target, Ref caster)
    : Msg_BattleCharacterCondition(std::move(name), Type_Condition::none, std::move(target), std::move(caster),
                                   std::nullopt)
{
}
