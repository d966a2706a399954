/*
 * Keeps the conditions (buffs, debuffs, shields, immunities and the like) on one battle unit and
 * turns them into the stat values of its model. Bus messages enter through OnMessage; SetCondition
 * filters a request by immunity, CreateCondition builds the object, and AddCondition or
 * AddSubCondition registers and starts it. Registered conditions sit in three containers that must
 * agree: by name, by input order and by type. CheckRemoveCondition takes ended ones out of all
 * three, and UpdateCharacterStat rebuilds the stats. Maze buffs and guild raid values are stored
 * apart, so turn ends and sweeps pass them by.
 */
#include "battle/BattleCharacterConditionController.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterSpine.h"
#include "battle/BattleRate.h"
#include "battle/CharacterCondition_Kinds.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Log.h"
#include "model/Data_Character.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/GameUtil_Rules.h"
#include "model/ModelMath.h"
#include "tables/Table_Condition_info.h"
#include "tables/Table_Guild_buff_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"

namespace
{

using ConditionPtr = BattleCharacterConditionController::ConditionPtr;

bool IsGroup(Type_Condition type, Type_ConditionGroup group)
{
    return GameUtil_Rules::ToConditionGroup(type) == group;
}

/// The stat a raising (10-17, 71, and the single-hit critical 53) or lowering (18-25)
/// condition changes; none for other types.
std::optional<Type_Attribution> BuffStat(Type_Condition type)
{
    using A = Type_Attribution;
    switch (type)
    {
    case Type_Condition::attack_up:
    case Type_Condition::private_veltranatsuha_attack_up:
        return A::Attack;
    case Type_Condition::critical_up:
    case Type_Condition::atk_crtical_value:
        return A::Critical;
    case Type_Condition::critical_value_up:
        return A::Critical_Value;
    case Type_Condition::defence_physical_up:
        return A::Physics_Defence;
    case Type_Condition::defence_magic_up:
        return A::Magic_Defence;
    case Type_Condition::defence_critical_up:
        return A::Critical_Defence;
    case Type_Condition::focus_up:
        return A::Focus;
    case Type_Condition::resist_up:
        return A::Resist;
    default:
        return std::nullopt;
    }
}

// The counterpart of BuffStat for lowering types. The two are kept apart because
// UpdateCharacterStat sums buffs itself but hands each debuff to the model singly. No type appears
// in both switches, so one condition can't count as a raise and a cut at once.
std::optional<Type_Attribution> DebuffStat(Type_Condition type)
{
    using A = Type_Attribution;
    switch (type)
    {
    case Type_Condition::attack_down:
        return A::Attack;
    case Type_Condition::critical_down:
        return A::Critical;
    case Type_Condition::critical_value_down:
        return A::Critical_Value;
    case Type_Condition::defence_physical_down:
        return A::Physics_Defence;
    case Type_Condition::defence_magic_down:
        return A::Magic_Defence;
    case Type_Condition::defence_critical_down:
        return A::Critical_Defence;
    case Type_Condition::focus_down:
        return A::Focus;
    case Type_Condition::resist_down:
        return A::Resist;
    default:
        return std::nullopt;
    }
}

/// What a buff condition adds to its stat's sum: a switched-on stat raise, or the
/// single-hit critical whatever its switch.
std::optional<std::pair<Type_Attribution, int32_t>> BuffOf(const CharacterCondition_Base& condition)
{
    if (const auto* stat = dynamic_cast<const CharacterCondition_Stat*>(&condition))
    {
        const auto buff = BuffStat(condition.ConditionType());
        // A switched-off stat condition adds nothing though it may still be registered. The
        // single-hit critical is shut out of this branch, so it counts only when an attack
        // condition carries it, where no switch is asked for.
        if (stat->IsOn() && buff && condition.ConditionType() != Type_Condition::atk_crtical_value)
            return std::pair{*buff, stat->Value()};
    }
    else if (const auto* attack = dynamic_cast<const CharacterCondition_Attack*>(&condition))
    {
        if (condition.ConditionType() == Type_Condition::atk_crtical_value)
            return std::pair{Type_Attribution::Critical, attack->Value()};
    }
    return std::nullopt;
}

/// The value GetConditionValue sums for one condition, read by its kind.
int32_t ValueOf(const CharacterCondition_Base& condition)
{
    // The ranges are the numeric values of Type_Condition, so renumbering that enum changes which
    // class is looked for here. A type outside them gives 0 even if its condition holds a value:
    // 16 or 24, for example, adds nothing to GetConditionValue.
    const int32_t t = static_cast<int32_t>(condition.ConditionType());
    if ((t >= 10 && t <= 15) || (t >= 18 && t <= 23) || t == 71)
    {
        // The cast guards against a condition whose class doesn't fit its type number; it then
        // counts as 0. The other ranges below follow the same pattern.
        const auto* stat = dynamic_cast<const CharacterCondition_Stat*>(&condition);
        return stat != nullptr ? stat->Value() : 0;
    }
    if (t >= 39 && t <= 44)
    {
        const auto* additive = dynamic_cast<const CharacterCondition_Additive*>(&condition);
        return additive != nullptr ? additive->Value() : 0;
    }
    if (t == 45)
    {
        const auto* posture = dynamic_cast<const CharacterCondition_Posture*>(&condition);
        return posture != nullptr ? posture->Value() : 0;
    }
    if (t == 54)
    {
        const auto* attack = dynamic_cast<const CharacterCondition_Attack*>(&condition);
        return attack != nullptr ? attack->Value() : 0;
    }
    if (t >= 66 && t <= 69)
    {
        const auto* rule = dynamic_cast<const CharacterCondition_Rule*>(&condition);
        return rule != nullptr ? rule->Value() : 0;
    }
    return 0;
}

/// The value a member request of a mode buff carries (0 for groups without one).
int32_t MemberValue(const Msg_BattleCharacterCondition& member)
{
    // The classes are tried in turn and the first match supplies the value. ApplyMazeBuff uses
    // this to refresh a running maze buff without building new condition objects.
    if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Stat*>(&member))
        return r->Value;
    if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Additive*>(&member))
        return r->Value;
    if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Dot*>(&member))
        return r->Value;
    if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Attack*>(&member))
        return r->Value;
    if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Change*>(&member))
        return r->Value;
    return 0;
}

} // namespace

// The name map ------------------------------------------------------------------------------

ConditionPtr BattleCharacterConditionController::NameMap::Find(const std::string& name) const
{
    // An unknown name gives null, which AddCondition takes to mean that the name is free.
    const auto it = _index.find(name);
    return it == _index.end() ? nullptr : _slots[it->second];
}

// Stores a condition under a name. A known name keeps its slot and only the pointer changes; a new
// name takes the most recently freed slot, or a fresh one at the end. Values() therefore runs in
// slot order, not in order of arrival: with A, B, C in slots 0 to 2, removing B and adding D
// yields A, D, C. Code that needs arrival order uses _conditionInputOrderList.
void BattleCharacterConditionController::NameMap::Set(const std::string& name, ConditionPtr condition)
{
    if (const auto it = _index.find(name); it != _index.end())
    {
        _slots[it->second] = std::move(condition);
        return;
    }
    size_t slot = _slots.size();
    if (!_free.empty())
    {
        slot = _free.back();
        _free.pop_back();
        _slots[slot] = std::move(condition);
    }
    else
    {
        _slots.push_back(std::move(condition));
    }
    _index.emplace(name, slot);
}

// Removes the entry only if the name still leads to this very object. A condition that was
// replaced under its name can be removed late without taking its successor out of the map.
void BattleCharacterConditionController::NameMap::Remove(const std::string& name,
                                                         const CharacterCondition_Base* condition)
{
    const auto it = _index.find(name);
    if (it == _index.end() || _slots[it->second].get() != condition)
        return;
    // The slot is emptied rather than erased, because erasing would shift the later slots and
    // spoil the positions stored in _index. Values() skips the null until Set reuses the slot.
    _slots[it->second] = nullptr;
    _free.push_back(it->second);
    _index.erase(it);
}

void BattleCharacterConditionController::NameMap::Clear()
{
    _slots.clear();
    _free.clear();
    _index.clear();
}

// Returns a copy of shared pointers, so callers can end, remove or add conditions inside their
// loop without breaking the iteration or losing the object in hand.
std::vector<ConditionPtr> BattleCharacterConditionController::NameMap::Values() const
{
    std::vector<ConditionPtr> values;
    values.reserve(_index.size());
    for (const ConditionPtr& condition : _slots)
        if (condition)
            values.push_back(condition);
    return values;
}

// Construction ------------------------------------------------------------------------------

BattleCharacterConditionController::BattleCharacterConditionController() = default;
BattleCharacterConditionController::~BattleCharacterConditionController() = default;

// Gives an empty string for a missing unit or one without data, so the log lines built from it
// need no check of their own.
std::string BattleCharacterConditionController::UnitName(const BattleCharacter* unit)
{
    return unit != nullptr && unit->Data() ? unit->Data()->Name() : std::string();
}

// Must run before messages can have an effect: until the unit is set, OnMessage returns right
// after the base class has had its turn.
void BattleCharacterConditionController::Set(BattleCharacter* character,
                                             BattleCharacterController* characterController)
{
    _character = character;
    _characterController = characterController;
}

void BattleCharacterConditionController::AwakeImpl()
{
    BattleConditionHost::AwakeImpl();
    BuildConditionTable();
}

// Indexes the condition rows by type. SetCondition refuses a type that has no row here, so the
// table has to be built before requests arrive.
void BattleCharacterConditionController::BuildConditionTable()
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Condition_info>())
    {
        // The try block sits inside the loop, so an exception from one row costs only that row and
        // the rest still load.
        try
        {
            const Type_Condition key = GameUtil::StringToConditionType(row->condition_enum_name);
            // The first row of a type wins. If two rows convert to the same type, the second is
            // logged and dropped.
            if (_conditionTableDataDic.ContainsKey(key))
            {
                engine::Log::Error("condition : " + row->condition_enum_name);
                continue;
            }
            _conditionTableDataDic.Add(key, row);
        }
        catch (const std::exception& e)
        {
            engine::Log::Error(fmt::format("condition : {}/{}", row->condition_enum_name, e.what()));
        }
    }
}

// Subscribes to the messages handled in OnMessage. The two lists belong together: an id added here
// needs a case there, and a case there stays silent unless its id is registered here or by the
// base class.
void BattleCharacterConditionController::AddMessageListener()
{
    BattleConditionHost::AddMessageListener();
    for (MessageID id :
         {MessageID::Call_Battle_SetCharacterContition, MessageID::Call_Battle_SetCharacterContition_Off,
          MessageID::Call_PvPBattle_BuffApply, MessageID::Call_Battle_GuildRaid_ApplyBuff,
          MessageID::Call_Battle_Maze_ApplyBuff, MessageID::Event_Battle_Maze_SelectBuff,
          MessageID::Event_Battle_BeginTeamTurn, MessageID::Event_Battle_UpdateTurn,
          MessageID::Event_Battle_StagePhaseEnd, MessageID::Event_Battle_DeadAlly,
          MessageID::Event_Battle_DeadEnemy, MessageID::Event_Battle_DeadMonster,
          MessageID::Event_Battle_ConditionOverlapCheck, MessageID::Event_Battle_CharacterSkillDamage,
          MessageID::Event_Battle_SkillActionEnd, MessageID::Call_Battle_ActionReadyLeaderSkill,
          MessageID::Event_Battle_ActionLeaderSkill, MessageID::Event_Battle_LeaderSkillCharacter,
          MessageID::Call_Battle_ShowConditionText})
        AddListener(id);
}

// Queries -----------------------------------------------------------------------------------

bool BattleCharacterConditionController::HasCondition(Type_Condition type) const
{
    // A switch condition that is on counts even if it reports itself ended; anything else counts
    // until it has ended. The lookup goes through the type list, so a member still inside its
    // Start call in AddSubCondition isn't found yet.
    if (const auto* list = _conditionListDic.Find(type))
        for (const ConditionPtr& c : *list)
            if ((c->IsOn() && c->IsSwitchType()) || !c->IsEnd())
                return true;
    // Maze members count by type alone, with no look at their switch or end state.
    return std::any_of(_mazeConditions.begin(), _mazeConditions.end(),
                       [type](const ConditionPtr& c) { return c->ConditionType() == type; });
}

bool BattleCharacterConditionController::HasConditionKind(Type_ConditionKind kind) const
{
    // Ended conditions still count here until a sweep removes them, whereas GetConditionByKind
    // leaves them out. Maze conditions are in neither result.
    for (const ConditionPtr& c : _conditionDic.Values())
        if (c->ConditionKind() == kind)
            return true;
    return false;
}

// Collects the unended conditions of a type, first the named ones in slot order and then the maze
// members. The result is a copy, so callers may end or remove what they get while looping over it.
std::vector<ConditionPtr> BattleCharacterConditionController::GetConditionByType(Type_Condition type) const
{
    std::vector<ConditionPtr> found;
    for (const ConditionPtr& c : _conditionDic.Values())
        if (c->ConditionType() == type && !c->IsEnd())
            found.push_back(c);
    for (const ConditionPtr& c : _mazeConditions)
        if (c->ConditionType() == type && !c->IsEnd())
            found.push_back(c);
    return found;
}

std::vector<ConditionPtr>
BattleCharacterConditionController::GetConditionByKind(Type_ConditionKind kind) const
{
    std::vector<ConditionPtr> found;
    for (const ConditionPtr& c : _conditionDic.Values())
        if (c->ConditionKind() == kind && !c->IsEnd())
            found.push_back(c);
    return found;
}

std::optional<std::vector<std::shared_ptr<CharacterCondition_Shield>>>
BattleCharacterConditionController::GetShield(Type_Condition type) const
{
    // No value means that the type has no list at all, while an empty vector means that the list
    // exists but holds no shield object. Ended shields that haven't been swept yet are included.
    const auto* list = _conditionListDic.Find(type);
    if (list == nullptr)
        return std::nullopt;
    std::vector<std::shared_ptr<CharacterCondition_Shield>> shields;
    for (const ConditionPtr& c : *list)
        if (auto shield = std::dynamic_pointer_cast<CharacterCondition_Shield>(c))
            shields.push_back(std::move(shield));
    return shields;
}

// Adds up the values of the unended conditions of a type, maze members included: two attack_up
// conditions of 10 and 15 give 25. Unlike UpdateCharacterStat it doesn't ask whether a switch
// condition is on, and the result is the raw value, not yet applied to a stat.
int32_t BattleCharacterConditionController::GetConditionValue(Type_Condition type) const
{
    int32_t sum = 0;
    for (const ConditionPtr& c : GetConditionByType(type))
        sum += ValueOf(*c);
    return sum;
}

BattleConditionHost::ShieldValue
BattleCharacterConditionController::GetConditionValue_Shield(Type_Condition type) const
{
    ShieldValue value;
    // Shields aren't summed; each one overwrites the previous, so with several the last in
    // GetConditionByType order is reported. Without a shield the default-built value is returned.
    for (const ConditionPtr& c : GetConditionByType(type))
        if (const auto* shield = dynamic_cast<const CharacterCondition_Shield*>(c.get()))
            value = {shield->ShieldHp(), shield->ShieldMaxHp()};
    return value;
}

std::optional<std::string> BattleCharacterConditionController::HasAllImmunity() const
{
    // The name returned is that of the first match in slot order. SetCondition uses it only for
    // its log line; having a value at all is what blocks the request.
    for (const ConditionPtr& c : _conditionDic.Values())
        if (!c->IsEnd() && c->IsAllImmunity())
            return c->ConditionName();
    return std::nullopt;
}

std::optional<std::string> BattleCharacterConditionController::HasPartImmunity() const
{
    for (const ConditionPtr& c : _conditionDic.Values())
        if (!c->IsEnd() && c->IsPartImmunity())
            return c->ConditionName();
    return std::nullopt;
}

std::shared_ptr<const Table_Condition_info>
BattleCharacterConditionController::GetConditionTableData(Type_Condition type) const
{
    // A type without a row gives null, so callers must test the result before reading from it.
    return _conditionTableDataDic.TryGetValue(type).value_or(nullptr);
}

// Builds the name given to conditions that arrive without one, such as 1001_attack_up for unit
// 1001. It depends only on unit and type, so a second unnamed request of the same type meets the
// first in AddCondition and follows the rules for a taken name.
std::string BattleCharacterConditionController::GetCreateConditionName(Type_Condition type) const
{
    const BattleCharacter* unit = _character.Get();
    return fmt::format("{}_{}", unit != nullptr ? unit->CharacterID() : 0, std::string(EnumToString(type)));
}

std::string BattleCharacterConditionController::GetCreateSubConditionName(Type_Condition type)
{
    const BattleCharacter* unit = _character.Get();
    // The counter makes each member name new, so members of the same type never displace one
    // another. AddCondition draws on the same counter for the names of overlapping conditions.
    ++_index;
    return fmt::format("sub_{}_{}_{}", unit != nullptr ? unit->CharacterID() : 0,
                       std::string(EnumToString(type)), _index);
}

// Removal -----------------------------------------------------------------------------------

void BattleCharacterConditionController::ActivationCondition(Type_Condition type)
{
    for (const ConditionPtr& c : GetConditionByType(type))
        c->Activation();
}

// Ends every named condition of the type at once, ended or not. Maze members of that type stay.
void BattleCharacterConditionController::RemoveCondition(Type_Condition type)
{
    for (const ConditionPtr& c : _conditionDic.Values())
        if (c->ConditionType() == type)
            _conditionRemoveList.push_back(c);
    CheckRemoveCondition();
}

// Only queues the condition. It remains in the containers until the next CheckRemoveCondition, so
// a caller that needs it gone immediately must run that as well.
void BattleCharacterConditionController::RemoveCondition(const ConditionPtr& condition)
{
    _conditionRemoveList.push_back(condition);
}

// The one place where conditions leave the containers singly. It queues whatever has ended by
// itself next to what callers queued, then ends each entry, unregisters it and refreshes the stats
// where needed. It may be called at any time and does nothing when there is nothing to remove.
void BattleCharacterConditionController::CheckRemoveCondition()
{
    if (!_conditionDic.Empty())
    {
        _conditionUpdateList = _conditionInputOrderList;
        // Conditions already queued by a caller are skipped, so that this pass doesn't queue them
        // a second time.
        for (const ConditionPtr& c : _conditionUpdateList)
            if (c->IsEnd() && std::find(_conditionRemoveList.begin(), _conditionRemoveList.end(), c) ==
                                  _conditionRemoveList.end())
                _conditionRemoveList.push_back(c);
    }
    if (_conditionRemoveList.empty())
        return;
    // Ending a condition sends its events, whose listeners may queue more or run this again:
    // the queue is read by index as it grows, and emptied once at the end.
    for (size_t i = 0; i < _conditionRemoveList.size(); ++i)
    {
        // The pointer is copied, not referenced: queue growth can move the elements, and the
        // erasures below may drop the other owners while the object is still in use.
        const ConditionPtr condition = _conditionRemoveList[i];
        condition->ForceEndCondition(false);
        // Passing the object along with the name leaves the entry alone if another condition has
        // taken the name meanwhile.
        _conditionDic.Remove(condition->ConditionName(), condition.get());
        std::erase(_conditionInputOrderList, condition);
        if (auto* list = _conditionListDic.Find(condition->ConditionType()))
        {
            std::erase(*list, condition);
            // Only stat and attack conditions feed UpdateCharacterStat, so removing another kind
            // needs no rebuild. The rebuild runs after the condition has left the name map, as it
            // would otherwise be counted once more.
            const bool statChange = dynamic_cast<CharacterCondition_Stat*>(condition.get()) != nullptr ||
                                    dynamic_cast<CharacterCondition_Attack*>(condition.get()) != nullptr;
            const bool empty = list->empty();
            if (statChange)
                UpdateCharacterStat();
            // Empty lists are dropped so that a type with no conditions has no key, which
            // GetShield reports as no value.
            if (empty)
                _conditionListDic.Remove(condition->ConditionType());
        }
    }
    _conditionRemoveList.clear();
}

void BattleCharacterConditionController::RemoveAllConditions()
{
    // Switch conditions survive this; the rest are ended and queued. They stay registered until
    // the next CheckRemoveCondition, which also brings the stats up to date.
    for (const ConditionPtr& c : _conditionDic.Values())
        if (!c->IsSwitchType())
        {
            c->ForceEndCondition(false);
            _conditionRemoveList.push_back(c);
        }
}

// Requests ----------------------------------------------------------------------------------

void BattleCharacterConditionController::SetCondition(
    const std::shared_ptr<Msg_BattleCharacterCondition>& request)
{
    // A request for a dead unit, one without hit points or one aimed at another unit is dropped
    // without a log entry.
    BattleCharacter* unit = _character.Get();
    if (!request || unit == nullptr || unit->IsDead || unit->CurrentHp() < 1 || request->Target.Get() != unit)
        return;
    LogManager& log = LogManager::Instance();
    const std::string name = UnitName(unit);
    // The row decides below whether the request is a debuff and is passed on to the condition
    // object, so a type without a row can't be applied.
    const auto row = GetConditionTableData(request->ConditionType);
    if (!row)
    {
        log.GameLog(LogManager::Tag::ERROR, name + " 테이블 데이터 없음" + request->ConditionName);
        return;
    }
    // A request with its switch flag set skips the whole immunity and clear block below and goes
    // straight to creation.
    const auto* switchRequest = dynamic_cast<const Msg_BattleCharacterCondition_Switch*>(request.get());
    const bool isSwitch = switchRequest != nullptr && switchRequest->Switch;

    // The first request that gets this far during a leader skill shows the skill's name, and the
    // flag keeps later ones from repeating it. The text is forced because ShowText otherwise stays
    // mute while _leaderSkillApplying is set. A leader without a name key gets the general
    // activation text.
    if (_leaderSkillApplying && !_leaderSkillTextShowed)
    {
        ShowText(_leaderSkillNameKey.empty() ? std::string("ui_leader_skill_activation")
                                             : _leaderSkillNameKey,
                 unit, true);
        SendMessage(MessageID::Event_Battle_ShowTextLeaderSkill);
        _leaderSkillTextShowed = true;
    }

    // Clears are told apart early because they pass the partial immunity, and because they have to
    // do their work before anything new is added.
    const bool isClear = IsGroup(request->ConditionType, Type_ConditionGroup::Clear);
    const auto* mixRequest = dynamic_cast<const Msg_BattleCharacterCondition_Mix*>(request.get());
    if (!isSwitch)
    {
        // This shield stops every non-switch request, clears included, and leaves only a log
        // entry: no text and no effect, unlike the immunities below.
        if (HasCondition(Type_Condition::shield_devine))
        {
            log.GameLog(LogManager::Tag::CONDITION_READY, name + " [무적]");
            return;
        }
        // Full immunity blocks clears too; the partial one that follows lets them through.
        if (const auto immunity = HasAllImmunity())
        {
            log.GameLog(LogManager::Tag::CONDITION_READY, name + " [상태이상면역(전체)(" + *immunity + ")]");
            ShowResistFx();
            ShowText("immun_condition", Type_Text::Immun, -1, unit, false);
            return;
        }
        if (const auto immunity = HasPartImmunity(); immunity && !isClear)
        {
            log.GameLog(LogManager::Tag::CONDITION_READY, name + " [상태이상면역(일반)(" + *immunity + ")]");
            ShowResistFx();
            ShowText("immun_condition", Type_Text::Immun, -1, unit, false);
            return;
        }
        if (row->condition_type == static_cast<int32_t>(Type_ConditionKind::Debuff))
        {
            // A general debuff immunity absorbs the request and is activated in return. One that
            // isn't a switch is preferred, and a switch immunity is activated only when there is
            // no other. With a switch immunity first and an ordinary one second, the second is
            // chosen.
            const std::vector<ConditionPtr> general = GetConditionByType(Type_Condition::immun_condition);
            if (!general.empty())
            {
                ConditionPtr immunity;
                for (const ConditionPtr& c : general)
                    if (!c->IsSwitchType())
                    {
                        immunity = c;
                        break;
                    }
                if (!immunity)
                    immunity = general.front();
                immunity->Activation();
                log.GameLog(LogManager::Tag::CONDITION_READY, name + " [상태이상저항]");
                // Activation may have ended the immunity, so it is swept at once instead of
                // lingering for the next request.
                CheckRemoveCondition();
                return;
            }
            // Only an immunity to exactly this type stops the request; without one the
            // debuff goes on.
            for (const ConditionPtr& c : GetConditionByType(Type_Condition::immun_condition_specific))
            {
                const auto* specific = dynamic_cast<const CharacterCondition_Immun*>(c.get());
                if (specific == nullptr || specific->TargetCondition() != request->ConditionType)
                    continue;
                c->Activation();
                log.GameLog(LogManager::Tag::CONDITION_READY,
                            name + " [상태이상저항](" + std::string(EnumToString(request->ConditionType)) +
                                ")");
                CheckRemoveCondition();
                return;
            }
        }
        if (isClear)
        {
            // The clear runs before the new conditions are created, so it can't hit what the same
            // request brings. A mix runs each of its clear members as a separate sub condition; a
            // plain clear is registered like any other condition.
            if (mixRequest != nullptr)
            {
                for (const auto& memberRequest : mixRequest->GetConditions(Type_ConditionGroup::Clear))
                    if (ConditionPtr member = CreateCondition(*memberRequest))
                    {
                        member->SetSubCondition(true);
                        AddSubCondition(member);
                    }
            }
            else if (ConditionPtr clear = CreateCondition(*request))
            {
                AddCondition(clear, request->StartStringKey);
            }
            // Conditions ended by the clear leave the containers here, which frees their names
            // before AddCondition looks them up below.
            CheckRemoveCondition();
        }
    }

    // For a plain clear this object is discarded by the group check further down; for a non-switch
    // request its work was already done in the block above.
    ConditionPtr condition = CreateCondition(*request);
    if (mixRequest != nullptr)
    {
        if (condition)
        {
            // The mix is registered and started before its members, and each member is then known
            // twice: to the mix, and as an entry of its own in the containers. That second entry
            // is what lets the stat rebuild and the turn handling see it.
            AddCondition(condition, request->StartStringKey);
            auto mix = std::static_pointer_cast<CharacterCondition_Mix>(condition);
            for (const auto& memberRequest : mixRequest->ConditionDataList)
            {
                // Clear members never join the mix. They run only in the block above, when the
                // mix's own type is a clear.
                if (memberRequest->HasConditionGroup(Type_ConditionGroup::Clear))
                    continue;
                if (ConditionPtr member = CreateCondition(*memberRequest))
                {
                    mix->AddSubCondition(member);
                    AddSubCondition(member);
                }
            }
            // One rebuild after the loop covers all members, since adding a member doesn't touch
            // the stats by itself.
            UpdateCharacterStat();
        }
    }
    else if (condition && condition->ConditionGroup() != Type_ConditionGroup::Clear)
    {
        // The stats are rebuilt even if AddCondition merely refreshed an existing switch
        // condition, because its value or switch may have changed.
        AddCondition(condition, request->StartStringKey);
        UpdateCharacterStat();
    }
    // Catches conditions that ended while the new ones were starting.
    CheckRemoveCondition();
}

// Builds the condition object for a request and does nothing else: registering, starting and stats
// are up to the caller. The maze and PvP paths come here without SetCondition's table check, so
// the row can be null. Null is returned for a group without a class or a request of the wrong
// class, and callers must expect that.
ConditionPtr BattleCharacterConditionController::CreateCondition(const Msg_BattleCharacterCondition& request)
{
    const auto row = GetConditionTableData(request.ConditionType);
    const Type_ConditionGroup group = GameUtil_Rules::ToConditionGroup(request.ConditionType);
    BattleCharacter* target = request.Target.Get();
    BattleCharacter* caster = request.Caster.Get();
    const std::string& name = request.ConditionName;

    // A mix is recognised by its request class before the group is looked at, since no case below
    // builds one. Maze mixes, for instance, carry the type none.
    if (const auto* mix = dynamic_cast<const Msg_BattleCharacterCondition_Mix*>(&request))
    {
        auto condition =
            std::make_shared<CharacterCondition_Mix>(name, this, row, group, target, caster, mix->Turn);
        condition->SetOverlap(mix->OverlapName, mix->OverlapInfo, mix->OverlapIcon);
        return condition;
    }
    // The request's class is its group's (the records build it so); a mismatch makes nothing.
    switch (group)
    {
    case Type_ConditionGroup::Control:
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Control*>(&request))
            return std::make_shared<CharacterCondition_Control>(name, this, row, group, target, caster,
                                                                r->Switch, r->Turn);
        break;
    case Type_ConditionGroup::Stat:
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Stat*>(&request))
            return std::make_shared<CharacterCondition_Stat>(name, this, row, group, target, caster,
                                                             r->Switch, r->Value, r->Turn);
        break;
    case Type_ConditionGroup::Shield:
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Shield*>(&request))
            return std::make_shared<CharacterCondition_Shield>(name, this, row, group, target, caster,
                                                               r->ShieldHp, r->Turn);
        break;
    case Type_ConditionGroup::Immun:
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Immun*>(&request))
            return std::make_shared<CharacterCondition_Immun>(name, this, row, group, target, caster,
                                                              r->Switch, r->Turn, r->TargetCondition);
        break;
    case Type_ConditionGroup::Clear:
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Clear*>(&request))
            return std::make_shared<CharacterCondition_Clear>(name, this, row, group, target, caster,
                                                              r->TargetCondition);
        break;
    case Type_ConditionGroup::Change:
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Change*>(&request))
            return std::make_shared<CharacterCondition_Change>(name, this, row, group, target, caster,
                                                               r->Value);
        break;
    case Type_ConditionGroup::Addition:
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Additive*>(&request))
            return std::make_shared<CharacterCondition_Additive>(name, this, row, group, target, caster,
                                                                 r->Switch, r->Value, r->Turn);
        break;
    case Type_ConditionGroup::Posture:
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Posture*>(&request))
            return std::make_shared<CharacterCondition_Posture>(name, this, row, group, target, caster,
                                                                r->Value, r->Turn);
        break;
    case Type_ConditionGroup::Dot:
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Dot*>(&request))
            return std::make_shared<CharacterCondition_Dot>(name, this, row, group, target, caster,
                                                            r->Overlap, r->Value, r->Switch, r->Turn);
        break;
    case Type_ConditionGroup::Attack:
        // Attack conditions get no turn count. They last for one skill action and are ended by
        // Event_Battle_SkillActionEnd.
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Attack*>(&request))
            return std::make_shared<CharacterCondition_Attack>(name, this, row, group, target, caster,
                                                               r->Value);
        break;
    case Type_ConditionGroup::PvPDot:
        // Uses the same request class as Dot but passes only the value on; overlap, switch and
        // turn are left unread.
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Dot*>(&request))
            return std::make_shared<CharacterCondition_PvPDot>(name, this, row, group, target, caster,
                                                               r->Value);
        break;
    case Type_ConditionGroup::Rule:
        if (const auto* r = dynamic_cast<const Msg_BattleCharacterCondition_Rule*>(&request))
            return std::make_shared<CharacterCondition_Rule>(name, this, row, group, target, caster,
                                                             r->Switch, r->Value);
        break;
    default:
        // An unknown group goes to the game log, while a request whose class doesn't fit its group
        // falls out of the switch to the engine log below.
        LogManager::Instance().GameLog(LogManager::Tag::ERROR,
                                       std::string("Condition Error:") +
                                           std::string(EnumToString(request.ConditionType)));
        return nullptr;
    }
    engine::Log::Error(fmt::format("condition : {} request of another group",
                                   std::string(EnumToString(request.ConditionType))));
    return nullptr;
}

// Registers and starts a condition, first settling what happens if its name is taken. An ended
// holder is swept away; a switch condition refreshes the holder and the new object is dropped; an
// overlapping one gets a name of its own and runs beside the holder; any other form replaces the
// holder. The stats aren't touched here, so callers whose condition affects them must call
// UpdateCharacterStat.
void BattleCharacterConditionController::AddCondition(ConditionPtr condition,
                                                      const std::optional<std::string>& startStringKey)
{
    // Null is accepted because the PvP handler passes the result of CreateCondition straight in.
    if (!condition)
        return;
    if (condition->ConditionName().empty())
        condition->SetConditionName(GetCreateConditionName(condition->ConditionType()));
    if (ConditionPtr holder = _conditionDic.Find(condition->ConditionName()))
    {
        if (holder->IsEnd())
        {
            RemoveCondition(holder);
            CheckRemoveCondition();
        }
        else if (condition->ConditionForm() == Type_ConditionForm::Switch)
        {
            // The old state must be read before SetOn, as it decides whether the start text is
            // shown. A holder that was off with value 10 and is requested again with 10 counts as
            // changed; one that was already on with 10 does not.
            const bool wasOn = holder->IsOn();
            holder->SetOn(true);
            bool changed = !wasOn;
            switch (GameUtil_Rules::ToConditionGroup(holder->ConditionType()))
            {
            case Type_ConditionGroup::Stat:
                if (auto* h = dynamic_cast<CharacterCondition_Stat*>(holder.get()))
                    if (const auto* n = dynamic_cast<const CharacterCondition_Stat*>(condition.get()))
                    {
                        // The values are compared before the new one is written, since afterwards
                        // they would always be equal.
                        changed = changed || h->Value() != n->Value();
                        h->SetValue(n->Value());
                    }
                break;
            case Type_ConditionGroup::Addition:
                if (auto* h = dynamic_cast<CharacterCondition_Additive*>(holder.get()))
                    if (const auto* n = dynamic_cast<const CharacterCondition_Additive*>(condition.get()))
                    {
                        changed = changed || h->Value() != n->Value(); // as read, now on
                        h->SetValue(n->Value());
                    }
                break;
            case Type_ConditionGroup::Dot:
                if (auto* h = dynamic_cast<CharacterCondition_Dot*>(holder.get()))
                    if (const auto* n = dynamic_cast<const CharacterCondition_Dot*>(condition.get()))
                    {
                        changed = changed || h->Value() != n->Value();
                        h->SetValue(n->Value());
                    }
                break;
            default:
                break;
            }
            // A request that repeats the current state stays silent, so renewing a switch again
            // and again doesn't flood the screen with texts.
            if (changed)
                holder->ShowStartText();
            return;
        }
        else if (condition->ConditionForm() == Type_ConditionForm::Overlap)
        {
            // The name joins the holder's name, the running counter and the holder's overlap
            // count: a holder named burn with counter 4 and count 2 gives burn_4_2. The counter
            // alone makes it differ from earlier names built on the same holder.
            ++_index;
            condition->SetConditionName(
                fmt::format("{}_{}_{}", holder->ConditionName(), _index, holder->GetOverlapCount()));
        }
        else
        {
            // The holder is ended and swept before the new condition takes the name, so the
            // removal frees the slot and the type list never contains both.
            holder->ForceEndCondition_Overlap();
            RemoveCondition(holder);
            CheckRemoveCondition();
        }
    }
    // All three containers are filled before Start, so anything that Start sets off already finds
    // the condition by name, order and type. The start text key is set first as well, so it is in
    // place when Start runs.
    _conditionDic.Set(condition->ConditionName(), condition);
    _conditionInputOrderList.push_back(condition);
    if (auto* list = _conditionListDic.Find(condition->ConditionType()))
        list->push_back(condition);
    else
        _conditionListDic.Add(condition->ConditionType(), {condition});
    condition->SetStartStringKey(startStringKey);
    condition->Start();
}

void BattleCharacterConditionController::AddSubCondition(const ConditionPtr& member)
{
    // Members always get a fresh name, replacing any they came with. That is why no check for a
    // holder is needed here.
    member->SetConditionName(GetCreateSubConditionName(member->ConditionType()));
    _conditionDic.Set(member->ConditionName(), member);
    _conditionInputOrderList.push_back(member);
    // Start runs before the member enters the type list. During the call GetConditionByType finds
    // it through the name map, but HasCondition and GetShield don't yet.
    member->Start();
    if (auto* list = _conditionListDic.Find(member->ConditionType()))
        list->push_back(member);
    else
        _conditionListDic.Add(member->ConditionType(), {member});
}

// Bus ---------------------------------------------------------------------------------------

void BattleCharacterConditionController::OnMessage(MessageID msgID, MessageListener* sender,
                                                   const engine::Payload& data)
{
    // The base class sees each message first, even before the unit has been set.
    BattleConditionHost::OnMessage(msgID, sender, data);
    BattleCharacter* unit = _character.Get();
    if (unit == nullptr)
        return; // nothing before the unit's Set
    switch (msgID)
    {
    case MessageID::Call_Battle_SetCharacterContition:
        if (auto request = data.As<Msg_BattleCharacterCondition>())
            SetCondition(request);
        break;
    case MessageID::Call_Battle_SetCharacterContition_Off:
        // Only switch conditions react to an off request. The handler turns the condition off
        // without queuing it for removal, and the rebuild then leaves its value out of the stats.
        if (auto request = data.As<Msg_BattleCharacterCondition>(); request && request->Target.Get() == unit)
            if (ConditionPtr c = _conditionDic.Find(request->ConditionName); c && c->IsSwitchType())
            {
                c->SetOn(false);
                UpdateCharacterStat();
            }
        break;
    case MessageID::Call_PvPBattle_BuffApply:
        // This path goes around SetCondition, so neither immunities nor the table check apply and
        // no stat rebuild follows.
        if (auto request = data.As<Msg_BattleCharacterCondition_Dot>();
            request && request->Target.Get() == unit)
            AddCondition(CreateCondition(*request), request->StartStringKey);
        break;
    case MessageID::Call_Battle_GuildRaid_ApplyBuff:
        // Only ally units take guild raid values. Both attributes are stored first and then one
        // rebuild applies them together.
        if (auto buff = data.As<Msg_BattleGuildRaidCondition>();
            buff && buff->Table && unit->GroupID == CharacterGroupID::Ally)
        {
            AddGuildStat(static_cast<Type_Attribution>(buff->Table->attribution1),
                         buff->Table->attribution1_value);
            AddGuildStat(static_cast<Type_Attribution>(buff->Table->attribution2),
                         buff->Table->attribution2_value);
            UpdateCharacterStat();
        }
        break;
    case MessageID::Call_Battle_Maze_ApplyBuff:
        // Applies the buff without starting its mix, whereas choosing a buff in the next case also
        // starts it.
        if (auto buff = data.As<Msg_BattleMazeCondition>();
            buff && buff->Table && unit->GroupID == CharacterGroupID::Ally)
            ApplyMazeBuffRow(*buff->Table, buff->Value, false);
        break;
    case MessageID::Event_Battle_Maze_SelectBuff:
        if (auto row = data.As<Table_Maze_random_buff>(); row && unit->GroupID == CharacterGroupID::Ally)
        {
            // Rows with a group of 1 or more become a maze mix that outlives turns. Rows below
            // that are applied once through SetCondition, with its immunity checks, and only if
            // their type is a change; other types do nothing.
            if (row->condition_group >= 1)
            {
                ApplyMazeBuffRow(*row, row->condition_value, true);
            }
            else
            {
                const Type_Condition type = GameUtil::StringToConditionType(row->condition_id);
                if (IsGroup(type, Type_ConditionGroup::Change))
                    SetCondition(std::make_shared<Msg_BattleCharacterCondition_Change>(
                        std::string(), type, unit, unit, row->condition_value, row->condition_string));
            }
        }
        break;
    case MessageID::Event_Battle_BeginTeamTurn:
        if (const int32_t* group = data.As<int32_t>(); group && *group == unit->GroupID)
        {
            // The copy allows conditions to be added or removed while the loop runs; those added
            // during it aren't started on this turn.
            const auto conditions = _conditionInputOrderList;
            for (const ConditionPtr& c : conditions)
                c->TurnStart();
            CheckRemoveCondition();
        }
        break;
    case MessageID::Event_Battle_UpdateTurn:
        OnTurnEnd();
        break;
    case MessageID::Event_Battle_StagePhaseEnd:
        RemoveAllConditions();
        break;
    case MessageID::Event_Battle_DeadAlly:
    case MessageID::Event_Battle_DeadEnemy:
    case MessageID::Event_Battle_DeadMonster:
        // Which of the three messages arrived makes no difference; OnDead compares the unit in the
        // payload.
        if (BattleCharacter* dead = BattleCharacter::FromPayload(data))
            OnDead(dead);
        break;
    case MessageID::Event_Battle_ConditionOverlapCheck:
        if (auto c = data.As<CharacterCondition_Base>())
        {
            BattleCharacter* target = c->Target();
            // When another unit of the same group gains a provocation, this unit gives up its own,
            // so the newest one in the group prevails. The unit that gained it is excluded, or it
            // would end its own provocation at once.
            if (target != nullptr && target != unit && target->GroupID == unit->GroupID &&
                c->ConditionType() == Type_Condition::provocation)
            {
                for (const ConditionPtr& provocation : GetConditionByType(Type_Condition::provocation))
                    provocation->SetEnd(true, false);
                CheckRemoveCondition();
            }
        }
        break;
    case MessageID::Event_Battle_CharacterSkillDamage:
        // A physical or magical hit on this unit breaks hax; other attack types leave it alone.
        // The conditions are only queued here and go with the next CheckRemoveCondition.
        if (auto info = data.As<Msg_BattleDamgeInfo>();
            info && info->Target.Get() == unit &&
            (info->AttackType == Type_Attack::Physical || info->AttackType == Type_Attack::Magical) &&
            HasCondition(Type_Condition::hax))
            for (const ConditionPtr& hax : GetConditionByType(Type_Condition::hax))
                RemoveCondition(hax);
        break;
    case MessageID::Event_Battle_SkillActionEnd:
        if (BattleCharacter::FromPayload(data) == unit)
        {
            // Attack conditions apply to a single skill action, so they go as soon as this unit's
            // action is over. The sweep rebuilds the stats because attack conditions feed them.
            for (const ConditionPtr& c : _conditionDic.Values())
                if (dynamic_cast<CharacterCondition_Attack*>(c.get()) != nullptr)
                {
                    c->SetEnd(true, false);
                    RemoveCondition(c);
                }
            CheckRemoveCondition();
        }
        break;
    case MessageID::Call_Battle_ActionReadyLeaderSkill:
        if (unit->GroupID != CharacterGroupID::Monster)
        {
            // From here until Event_Battle_ActionLeaderSkill, unforced condition texts are
            // suppressed, and the first accepted request shows the skill name instead.
            _leaderSkillApplying = true;
            _leaderSkillTextShowed = false;
        }
        break;
    case MessageID::Event_Battle_LeaderSkillCharacter:
        if (BattleCharacter* leader = BattleCharacter::FromPayload(data);
            leader && leader->GroupID == unit->GroupID)
        {
            // The key is emptied when the leader isn't a valkyrie or has no leader skill, so a
            // name from an earlier leader can't reappear; SetCondition then uses the general text.
            const auto* heroine = dynamic_cast<const Data_Character_Valkyrie*>(leader->Data().get());
            _leaderSkillNameKey = heroine != nullptr && heroine->LeaderSkill
                                      ? heroine->LeaderSkill->NameKey().value_or(std::string())
                                      : std::string();
        }
        break;
    case MessageID::Event_Battle_ActionLeaderSkill:
        if (BattleCharacter* leader = BattleCharacter::FromPayload(data);
            leader && leader->GroupID == unit->GroupID)
        {
            // Setting the shown flag as well means the name no longer appears if no condition was
            // applied during the skill.
            _leaderSkillApplying = false;
            _leaderSkillTextShowed = true;
        }
        break;
    case MessageID::Call_Battle_ShowConditionText:
        if (auto text = data.As<Msg_BattleConditionText>(); text && text->Target.Get() == unit)
            ShowText(text->StringKey, unit, text->TextType, false);
        break;
    default:
        break;
    }
}

// Ticks every condition in order of arrival and sweeps afterwards. One that runs out early in the
// loop is therefore still registered while the later ones tick.
void BattleCharacterConditionController::OnTurnEnd()
{
    // A copy: conditions added by a tick's listeners wait for the next turn end.
    const auto conditions = _conditionInputOrderList;
    for (const ConditionPtr& c : conditions)
        c->TurnEnd();
    CheckRemoveCondition();
}

void BattleCharacterConditionController::OnDead(BattleCharacter* dead)
{
    if (dead == _character.Get())
    {
        // Unlike RemoveAllConditions, death ends switch conditions too. The containers are then
        // cleared directly instead of through the sweep, so no stat rebuild follows.
        for (const ConditionPtr& c : _conditionDic.Values())
            c->ForceEndCondition(false);
        // Maze buffs and guild raid values stay; a revived unit is a new unit.
        _conditionDic.Clear();
        _conditionInputOrderList.clear();
        _conditionListDic.Clear();
        _conditionRemoveList.clear();
        return;
    }
    // When another unit dies, the conditions it cast on this unit end with it, whatever turns they
    // had left.
    for (const ConditionPtr& c : _conditionDic.Values())
        if (c->Caster() == dead)
            c->SetEnd(true, false);
    CheckRemoveCondition();
}

// Texts and effects -------------------------------------------------------------------------

void BattleCharacterConditionController::ShowText(const std::string& key, BattleCharacter* target, bool force)
{
    ShowText(key, target, Type_Text::Condition, force);
}

void BattleCharacterConditionController::ShowText(const std::string& key, BattleCharacter* target,
                                                  Type_Text valueTextType, bool force)
{
    // Unforced texts are dropped while a leader skill is being applied, not held back for later.
    if ((_leaderSkillApplying && !force) || key.empty())
        return;
    std::string text = TextManager::Instance().GetText(key);
    if (text.empty())
        return;
    auto message = std::make_shared<Msg_BattleCharacterText>();
    message->Text1 = std::move(text);
    message->TextType1 = valueTextType;
    message->Target = target;
    SendMessageImmediate(MessageID::Call_Battle_CharacterText, engine::Payload(message));
}

// Builds one of three texts. An empty key shows just the number; a key with a negative value shows
// just the text, which is how the immunity notices pass -1; a key with a value from 0 up shows
// both, so 120 becomes the first text and the looked-up string the second. A key without text
// sends nothing.
void BattleCharacterConditionController::ShowText(const std::string& key, Type_Text valueTextType,
                                                  int32_t value, BattleCharacter* target, bool force)
{
    if (_leaderSkillApplying && !force)
        return;
    auto message = std::make_shared<Msg_BattleCharacterText>();
    message->Target = target;
    message->TextType1 = valueTextType;
    if (key.empty())
    {
        message->Text1 = std::to_string(value);
    }
    else
    {
        std::string text = TextManager::Instance().GetText(key);
        if (text.empty())
            return;
        if (value < 0)
        {
            message->Text1 = std::move(text);
        }
        else
        {
            message->Text1 = std::to_string(value);
            message->Text2 = std::move(text);
            message->TextType2 = Type_Text::Condition;
        }
    }
    SendMessageImmediate(MessageID::Call_Battle_CharacterText, engine::Payload(message));
}

void BattleCharacterConditionController::ShowResistFx()
{
    // The effect is placed on a bone, so units that aren't spine characters show none.
    auto* spine = dynamic_cast<BattleCharacterSpine*>(_character.Get());
    if (spine == nullptr)
        return;
    auto fx = std::make_shared<Msg_BattleFX>();
    fx->FXName = "cd_hit_common_resist";
    fx->Position = spine->GetBoneWorldPosition(BattleCharacterSpine::Bone_Body);
    SendMessage(MessageID::Call_Battle_SpawnFx, engine::Payload(fx));
}

// Stats and mode buffs ------------------------------------------------------------------------

void BattleCharacterConditionController::UpdateCharacterStat()
{
    // Rebuilds the condition part of the model's stats from nothing: reset, then buffs, debuffs,
    // maze buffs and guild raid values, then one final recalculation. Nothing is carried over from
    // the previous run, so it can be called after any change, and a removed condition loses its
    // effect simply by not being found.
    BattleCharacter* unit = _character.Get();
    Data_Character* model = unit != nullptr ? unit->Data().get() : nullptr;
    if (model == nullptr)
        return;
    // Must come first. Otherwise a stat whose last buff is gone would keep its old value, since
    // the loops below write only stats that still have a condition.
    model->ResetAllConditions();
    const auto rated = [model](Type_Attribution stat, int32_t rate)
    {
        return BattleRate::CeilOf(rate, static_cast<float>(model->GetInGameStat(stat)));
    };
    // Buffs are rounded up per condition, then summed per stat.
    std::map<Type_Attribution, int32_t> buffs;
    // Rounding before adding matters: two buffs worth 10.2 each give 11 + 11 = 22, while rounding
    // their sum would give 21.
    for (const ConditionPtr& c : _conditionDic.Values())
        if (!c->IsEnd())
            if (const auto buff = BuffOf(*c))
                buffs[buff->first] += rated(buff->first, buff->second);
    for (const auto& [stat, sum] : buffs)
        model->SetBuffConditionValue(stat, sum);
    // Debuffs go to the model raw; it applies each rate in turn.
    for (const ConditionPtr& c : _conditionDic.Values())
        if (const auto* stat = dynamic_cast<const CharacterCondition_Stat*>(c.get());
            stat && !c->IsEnd() && c->IsOn())
            if (const auto debuff = DebuffStat(c->ConditionType()))
                model->SetDebuffConditionValue(*debuff, stat->Value());
    std::map<Type_Attribution, int32_t> maze;
    // Maze members are summed apart from the ordinary buffs because the model holds them in a
    // separate value. Their end state isn't checked, but a stat member must still be switched on.
    for (const ConditionPtr& c : _mazeConditions)
        if (const auto buff = BuffOf(*c))
            maze[buff->first] += rated(buff->first, buff->second);
    for (const auto& [stat, sum] : maze)
        model->SetMazeConditionValue(stat, sum);
    // The stored values are raw rates, turned into amounts on each rebuild so that they follow the
    // unit's in-game stat.
    for (const auto& [stat, value] : _guildStatValues)
        model->SetGuildRaidConditionValue(stat, rated(stat, value));
    // Comes last because the current stats are to reflect all of the values set above.
    model->UpdateAllCurrentStat();
}

void BattleCharacterConditionController::AddGuildStat(Type_Attribution attribution, int32_t value)
{
    // The first value for an attribute stays. Receiving the same guild buff twice doesn't add up:
    // after 10, another 10 leaves 10.
    if (!_guildStatValues.ContainsKey(attribution))
        _guildStatValues.Add(attribution, value);
}

void BattleCharacterConditionController::ApplyMazeBuffRow(const Table_Maze_random_buff& row, int32_t value,
                                                          bool start)
{
    BattleCharacter* unit = _character.Get();
    // The name comes from the group number alone, such as maze3, so a later row of the same group
    // updates the running buff instead of adding a second one.
    const std::string name = "maze" + std::to_string(row.condition_group);
    Msg_BattleCharacterCondition_Mix request(name, Type_Condition::none, unit, unit, -1, name,
                                             row.condition_string, row.condition_resource,
                                             row.condition_string);
    // One row can name several types separated by #, and each becomes a member with the same
    // value: a#b with 20 makes two members of 20.
    for (std::string_view piece : ModelMath::Split(row.condition_id, '#'))
        request.Add(GameUtil::StringToConditionType(piece), value);
    const auto mix = ApplyMazeBuff(request);
    // The effect name has to be set before Start, so that it is already in place when the mix
    // begins.
    mix->SetResourceStartName(row.condition_fx);
    if (start)
        mix->Start();
}

// Creates the mix for a maze group the first time and afterwards only updates its member values.
// Neither the mix nor its members enter the name map, so sweeps, turn ends, the end of a phase and
// the unit's death don't remove them.
std::shared_ptr<CharacterCondition_Mix>
BattleCharacterConditionController::ApplyMazeBuff(const Msg_BattleCharacterCondition_Mix& request)
{
    std::shared_ptr<CharacterCondition_Mix> mix;
    if (const auto it = _mazeMixConditions.find(request.ConditionName); it != _mazeMixConditions.end())
    {
        mix = it->second;
        // Only groups whose requests MemberValue can read are updated; any other type is logged
        // and keeps what it had. No members are added or removed here, so the set stays as it was
        // first created.
        for (const auto& member : request.ConditionDataList)
        {
            const Type_Condition type = member->ConditionType;
            switch (GameUtil_Rules::ToConditionGroup(type))
            {
            case Type_ConditionGroup::Stat:
            case Type_ConditionGroup::Change:
            case Type_ConditionGroup::Addition:
            case Type_ConditionGroup::Dot:
            case Type_ConditionGroup::Attack:
                mix->SetSubConditionValue(type, MemberValue(*member));
                break;
            default:
                LogManager::Instance().GameLog(LogManager::Tag::ERROR, std::string("Mix SetSubCondition:") +
                                                                           std::string(EnumToString(type)));
                break;
            }
        }
    }
    else
    {
        // The static cast holds because CreateCondition returns a mix object for every mix
        // request.
        mix = std::static_pointer_cast<CharacterCondition_Mix>(CreateCondition(request));
        for (const auto& memberRequest : request.ConditionDataList)
        {
            if (memberRequest->HasConditionGroup(Type_ConditionGroup::Clear))
                continue;
            if (ConditionPtr member = CreateCondition(*memberRequest))
            {
                member->SetSubCondition(true);
                mix->AddSubCondition(member);
                // The list shares the member with the mix, so it is the same object that
                // UpdateCharacterStat and the type queries read.
                _mazeConditions.push_back(member);
            }
        }
        _mazeMixConditions.emplace(request.ConditionName, mix);
    }
    // Needed on both paths, as a changed member value alters the stats just as a new member does.
    UpdateCharacterStat();
    return mix;
}
