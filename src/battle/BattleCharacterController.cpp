/*
 * Keeps the living units of a battle in three lists, one per group, along with records of the dead
 * from which units can be brought back. Messages drive it: a battle result destroys all listed
 * units, and a rebirth call picks a random death record, restores its character data and builds a
 * new unit from it. RemoveCharacter writes the records that RandomRebirth consumes, so a unit can
 * return only after passing through it. Read queries treat the group as a bit mask, while changes
 * need exactly one group constant. With GC_DEV_TOOLS defined, test commands find a living unit by
 * group and slot and act on it directly or through battle messages.
 */
#include "battle/BattleCharacterController.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterTeam.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/BattleUnitTemplates.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "model/Data_Character.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_Team_Heroine.h"

namespace
{

// One shared bit is enough, so a combined mask matches each of its groups, and a group of 0
// matches none.
bool HasBit(int32_t group, int32_t bit)
{
    return (group & bit) != 0;
}

} // namespace

// The five ids registered here are the ones OnMessage has cases for. A new case there needs its id
// added here as well.
void BattleCharacterController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_GameResult_Success);
    AddListener(MessageID::Event_Battle_GameResult_Failure);
    AddListener(MessageID::Call_Battle_RandomRebirthAlly);
    AddListener(MessageID::Call_Battle_RandomRebirthEnemy);
    AddListener(MessageID::Call_Battle_RandomRebirthMonster);
}

void BattleCharacterController::Update()
{
    UpdateImpl();
}

void BattleCharacterController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Battle_GameResult_Success:
    // Either result clears the field the same way. DestroyAllUnits guards itself, so a second
    // result message does no harm.
    case MessageID::Event_Battle_GameResult_Failure: DestroyAllUnits(); break;
    case MessageID::Call_Battle_RandomRebirthAlly:
    case MessageID::Call_Battle_RandomRebirthEnemy:
    case MessageID::Call_Battle_RandomRebirthMonster:
    {
        // The test asks whether the payload holds an int32_t at all, not whether the number is
        // nonzero. A message without one is dropped before any record is touched.
        const auto hp = data.As<int32_t>();
        if (!hp)
            return;
        // Monster is the fallback branch, which is right only because the case labels above let in
        // just these three ids. The result is a single group constant, as RandomRebirth requires.
        const int32_t group = msgID == MessageID::Call_Battle_RandomRebirthAlly    ? CharacterGroupID::Ally
                              : msgID == MessageID::Call_Battle_RandomRebirthEnemy ? CharacterGroupID::Enemy
                                                                                   : CharacterGroupID::Monster;
        RandomRebirth(group, *hp);
        break;
    }
    default: break;
    }
}

// Queries ---------------------------------------------------------------------------------

const BattleCharacterController::UnitList* BattleCharacterController::ListOf(int32_t group) const
{
    // The order of the tests decides what a combined mask yields: with both the Ally and Monster
    // bits set, only the ally list comes back. Callers wanting several groups must ask for each
    // one, or use GetAllCharacterList.
    if (HasBit(group, CharacterGroupID::Ally))
        return &_characterList;
    if (HasBit(group, CharacterGroupID::Enemy))
        return &_enemyList;
    if (HasBit(group, CharacterGroupID::Monster))
        return &_monsterList;
    return nullptr;
}

// Matches the whole value, unlike ListOf, so a combined mask gives null instead of the first group
// that fits. AddCharacter and RemoveCharacter use it so that a unit is never filed under an
// ambiguous group.
BattleCharacterController::UnitList* BattleCharacterController::ListByEquality(int32_t group)
{
    switch (group)
    {
    case CharacterGroupID::Ally: return &_characterList;
    case CharacterGroupID::Enemy: return &_enemyList;
    case CharacterGroupID::Monster: return &_monsterList;
    default: return nullptr;
    }
}

std::vector<BattleCharacterController::DeathCharacterInfo>* BattleCharacterController::DeathListByEquality(
    int32_t group)
{
    // Must accept the same groups as ListByEquality. RemoveCharacter checks only that lookup for
    // null and then dereferences the result of this one.
    switch (group)
    {
    case CharacterGroupID::Ally: return &_deathAllyList;
    case CharacterGroupID::Enemy: return &_deathEnemyList;
    case CharacterGroupID::Monster: return &_deathMonsterList;
    default: return nullptr;
    }
}

const std::vector<BattleCharacterController::DeathCharacterInfo>& BattleCharacterController::DeathList(
    int32_t group) const
{
    // Gives unknown groups something to refer to. Being static, it outlives the call, so the
    // returned reference stays valid.
    static const std::vector<DeathCharacterInfo> none;
    // The cast lets the const query reuse the non-const lookup. The list is only read here and
    // leaves as a const reference.
    auto* self = const_cast<BattleCharacterController*>(this);
    const auto* list = self->DeathListByEquality(group);
    return list != nullptr ? *list : none;
}

std::optional<BattleCharacterController::CharacterList> BattleCharacterController::GetCharacterList(
    int32_t group) const
{
    const UnitList* list = ListOf(group);
    // An empty optional means the mask names no group, while a known group without units gives an
    // empty list. IsAllDead and FindTestUnit depend on being able to tell a missing list apart
    // before they use it.
    if (list == nullptr)
        return std::nullopt;
    CharacterList out;
    // References that no longer hold a unit are skipped, so the result can be shorter than the
    // stored list. It is a separate vector, so a caller can go through it while units are added or
    // removed, but the raw pointers do not keep the units alive.
    for (const auto& unit : *list)
        if (unit)
            out.push_back(unit.Get());
    return out;
}

BattleCharacterController::CharacterList BattleCharacterController::GetAllCharacterList() const
{
    // Units come out in a fixed order: allies, then enemies, then monsters.
    CharacterList out;
    for (const UnitList* list : {&_characterList, &_enemyList, &_monsterList})
        for (const auto& unit : *list)
            if (unit)
                out.push_back(unit.Get());
    return out;
}

engine::Vector3 BattleCharacterController::GetTeamPos(int32_t group) const
{
    const BattleCharacterTeam* team = nullptr;
    // Uses the same precedence as ListOf, so a combined mask gets the position of the same group
    // whose units it would get.
    if (HasBit(group, CharacterGroupID::Ally))
        team = Ally.Get();
    else if (HasBit(group, CharacterGroupID::Enemy))
        team = Enemy.Get();
    else if (HasBit(group, CharacterGroupID::Monster))
        team = Monster.Get();
    // A missing team or root yields a default Vector3, which a caller cannot tell apart from a
    // team that really stands at that position.
    if (team == nullptr || !team->TeamRoot)
        return {};
    return team->TeamRoot->Transform().Position();
}

bool BattleCharacterController::IsAllDead(int32_t group) const
{
    const auto list = GetCharacterList(group);
    // A group that does not exist counts as dead, and so does an empty list, since all_of is true
    // for no elements. With three units of which two are dead the answer is false; once
    // RemoveCharacter has taken out the last unit it is true.
    if (!list)
        return true;
    return std::all_of(list->begin(), list->end(), [](const BattleCharacter* unit) { return unit->IsDead; });
}

// Changes ---------------------------------------------------------------------------------

void BattleCharacterController::AddCharacter(int32_t group, BattleCharacter* character)
{
    // A null unit or a group that is not exactly one constant is ignored silently. Duplicates are
    // not checked: a unit added twice is listed twice, and RemoveCharacter then drops both
    // entries.
    if (UnitList* list = ListByEquality(group); list != nullptr && character != nullptr)
        list->emplace_back(character);
}

void BattleCharacterController::RemoveCharacter(int32_t group, BattleCharacter* character)
{
    if (character == nullptr)
        return;
    // Logged before the group is checked, so a call with an unknown group still leaves a log entry
    // although no list changes. A unit without data is logged under an empty name.
    LogManager::Instance().GameLog_Dead(character->Data() ? character->Data()->Name() : std::string());
    UnitList* list = ListByEquality(group);
    if (list == nullptr)
        return;
    // Everything a rebirth needs is copied out of the unit here, because the new unit is built
    // from the record alone and never looks at the old object.
    DeathCharacterInfo info;
    info.Index = character->SlotIndex;
    info.PositionX = character->SlotX;
    info.PositionY = character->SlotY;
    info.EnemyGroupID = character->EnemyGroupIDFlag;
    // If the cast in either branch fails, the record is still stored, but without character data.
    // For a monster, RebirthMonster later turns such a record away.
    if (group == CharacterGroupID::Monster)
    {
        if (auto* monster = dynamic_cast<BattleCharacterMonster*>(character))
        {
            info.CharacterData = monster->MonsterData();
            info.BossType = monster->BossType;
            info.RewardGold = monster->RewardGold;
            info.RewardBoxGrade = monster->RewardBoxGrade;
            info.TurnEndMacro = monster->TurnEndMacro;
            info.TeamTurnEndMacro = monster->TeamTurnEndMacro;
        }
    }
    else if (auto* heroine = dynamic_cast<BattleCharacterValkyrie*>(character))
    {
        info.CharacterData = heroine->Data_Valkyrie();
        // Only an ally's leadership is read from the unit. An enemy record keeps the value Leader
        // starts with, and that is what RebirthEnemy receives.
        if (group == CharacterGroupID::Ally)
            info.Leader = character->IsLeader;
    }
    // The dereference relies on the early return above: a group with a unit list also has a death
    // list.
    DeathListByEquality(group)->push_back(std::move(info));
    std::erase_if(*list, [character](const engine::Ref<BattleCharacter>& u) { return u.Get() == character; });
}

// The group must be exactly one of the three constants, because the death list is dereferenced
// without a check. OnMessage guarantees this for the calls it makes.
void BattleCharacterController::RandomRebirth(int32_t group, int32_t hp)
{
    std::vector<DeathCharacterInfo>& deaths = *DeathListByEquality(group);
    if (deaths.empty())
        return;
    // The bound is the size itself, so the code counts on Range leaving out its upper end. With
    // three records, pick has to be 0, 1 or 2 to index the vector.
    const int32_t pick = engine::Random::Current().Range(0, static_cast<int32_t>(deaths.size()));
    // A copy, not a reference: the erase below destroys the element, and the fields are still
    // needed afterwards to build the unit.
    const DeathCharacterInfo record = deaths[static_cast<size_t>(pick)];
    if (record.CharacterData)
    {
        // The HP is set last so that the requested value is applied after the stats have been
        // rebuilt and the data reset.
        record.CharacterData->ResetFormationAllStat();
        record.CharacterData->UpdateStat();
        record.CharacterData->Reset();
        record.CharacterData->SetCurrentHp(hp);
    }
    // The record leaves its list before the new unit's messages can reach anyone.
    deaths.erase(deaths.begin() + pick);
    // The final branch can only mean Monster, since any other value would have had no death list
    // above.
    if (group == CharacterGroupID::Ally)
        RebirthAlly(record.CharacterData, record.EnemyGroupID, record.Index, record.PositionX, record.PositionY,
                    record.Leader);
    else if (group == CharacterGroupID::Enemy)
        RebirthEnemy(record.CharacterData, record.EnemyGroupID, record.Index, record.PositionX, record.PositionY,
                     record.Leader);
    else
        RebirthMonster(record);
}

// Passes on a null from Instantiate, so callers must check the object before asking it for a
// component.
engine::GameObject* BattleCharacterController::CreateUnitObject(const char* templateName, const std::string& name)
{
    engine::GameObject* object = engine::Templates::Instantiate(templateName);
    if (object != nullptr)
        object->SetName(name);
    return object;
}

// Calls create once per filled slot. The index is the seat in the team, not a running count: with
// seats {A, empty, C} the calls carry 0 and 2. The leader is found by comparing pointers, so a
// team without one flags nobody.
void BattleCharacterController::ForEachTeamSlot(const Data_Team_Heroine& team, const SlotCreate& create)
{
    const auto valkyries = team.Valkyries();
    const auto leader = team.Leader();
    for (size_t a = 0; a < valkyries.size(); ++a)
    {
        if (!valkyries[a])
            continue;
        // Without a formation, or without a place for this seat, the unit gets position 0, 0. The
        // formation's Z is handed over as the second slot coordinate.
        const auto place = team.Formation ? team.Formation->GetPlaceInfo(static_cast<int32_t>(a)) : nullptr;
        create(valkyries[a], static_cast<int32_t>(a), place ? place->X : 0, place ? place->Z : 0,
               leader && leader == valkyries[a]);
    }
}

BattleCharacter* BattleCharacterController::RebirthAlly(std::shared_ptr<Data_Character> characterData,
                                                        int32_t enemyGroupID, int32_t index, int32_t positionX,
                                                        int32_t positionY, bool leader)
{
    return RebirthValkyrie(CharacterGroupID::Ally, std::move(characterData), enemyGroupID, index, positionX,
                           positionY, leader);
}

BattleCharacter* BattleCharacterController::RebirthEnemy(std::shared_ptr<Data_Character> characterData,
                                                         int32_t enemyGroupID, int32_t index, int32_t positionX,
                                                         int32_t positionY, bool leader)
{
    return RebirthValkyrie(CharacterGroupID::Enemy, std::move(characterData), enemyGroupID, index, positionX,
                           positionY, leader);
}

// Shared by allies and enemies, which differ only in group, object name and the creation message.
// Returns null, with nothing listed and nothing announced, if the object or its component is
// missing.
BattleCharacter* BattleCharacterController::RebirthValkyrie(int32_t group, std::shared_ptr<Data_Character> characterData,
                                                            int32_t enemyGroupID, int32_t index, int32_t positionX,
                                                            int32_t positionY, bool leader)
{
    const bool ally = group == CharacterGroupID::Ally;
    // The name joins side and slot index, so an ally in slot 2 becomes "Ally2".
    engine::GameObject* object = CreateUnitObject(BattleUnitTemplates::Valkyrie_Base,
                                                  (ally ? "Ally" : "Enemy") + std::to_string(index));
    auto* unit = object != nullptr ? object->GetComponent<BattleCharacterValkyrie>() : nullptr;
    if (unit == nullptr)
        return nullptr;
    // characterData is moved from here and must not be used further down.
    unit->Set(group, enemyGroupID, std::move(characterData), this, leader, 1.0f);
    unit->SetSlotInfo(index, positionX, positionY);
    // The unit is listed and standing before its creation is announced, so a listener that queries
    // the controller finds it there.
    AddCharacter(group, unit);
    unit->ChangeState(BattleCharacter::State::Stand);
    SendMessage(ally ? MessageID::Event_Battle_CreatedAlly : MessageID::Event_Battle_CreatedEnemy,
                BattleCharacter::ToPayload(unit));
    RebirthValkyrieImpl(unit);
    // Sent for every valkyrie reborn, whether or not it is the leader. These two carry no unit,
    // while the passive check below names the new one.
    SendMessage(MessageID::Call_Battle_ActionReadyLeaderSkill);
    SendMessage(MessageID::Call_Battle_ActionLeaderSkill);
    SendMessage(MessageID::Call_Battle_RebirthValkyriePassiveCheck, BattleCharacter::ToPayload(unit));
    return unit;
}

BattleCharacter* BattleCharacterController::RebirthMonster(const DeathCharacterInfo& record)
{
    // Rejects both a record without data and one whose data is not a monster's, before any object
    // is created. The caller has already removed the record, so it is not tried again.
    auto model = std::dynamic_pointer_cast<Data_Character_Monster>(record.CharacterData);
    if (!model)
        return nullptr;
    // Index 3 at position 1, 0 gives "3 Monster[3]_1_0".
    const std::string name = std::to_string(record.Index) + " Monster[" + std::to_string(record.Index) + "]_" +
                             std::to_string(record.PositionX) + "_" + std::to_string(record.PositionY);
    engine::GameObject* object = CreateUnitObject(BattleUnitTemplates::Monster_Base, name);
    auto* unit = object != nullptr ? object->GetComponent<BattleCharacterMonster>() : nullptr;
    if (unit == nullptr)
        return nullptr;
    unit->SetSlotInfo(record.Index, record.PositionX, record.PositionY);
    // The opposing group is fixed to Ally here, so the record's EnemyGroupID plays no part for
    // monsters.
    unit->Set(CharacterGroupID::Monster, CharacterGroupID::Ally, model, this, false, model->ConditionScale());
    // Rewards, boss type and macros come from the record, so a reborn monster carries the same
    // ones as the unit that died.
    unit->SetMonsterInfo(record.RewardGold, record.RewardBoxGrade, record.BossType, record.TurnEndMacro,
                         record.TeamTurnEndMacro);
    const float scale = model->Scale();
    object->Transform().SetLocalScale({scale, scale, scale});
    // The tag shows positions counted from 1 but the index as stored: X 0, Y 2 and index 5 give
    // "_1/3_5". Bosses are left without this tag.
    if (record.BossType == Type_Boss::None)
        model->SetNameTag("_" + std::to_string(record.PositionX + 1) + "/" + std::to_string(record.PositionY + 1) +
                          "_" + std::to_string(record.Index));
    // Sent before the monster joins the list, whereas Event_Battle_CreatedMonster follows after it
    // has joined and is standing. Moving either one changes what a listener can find through the
    // controller.
    SendMessage(MessageID::Call_Battle_CreateMonsterInfoMacro, BattleCharacter::ToPayload(unit));
    AddCharacter(CharacterGroupID::Monster, unit);
    unit->ChangeState(BattleCharacter::State::Stand);
    unit->SetReadyMonster();
    SendMessage(MessageID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(unit));
    StartRoutine(ShowMonsterFx(engine::Ref<BattleCharacterController>(this), engine::Ref<BattleCharacterMonster>(unit)));
    RebirthMonsterImpl(unit);
    SendMessage(MessageID::Call_Battle_RebirthValkyriePassiveCheck, BattleCharacter::ToPayload(unit));
    return unit;
}

// The references are taken by value so that the coroutine owns its copies. Reference parameters
// would point at the caller's temporaries, which are gone once the routine is suspended.
engine::Routine BattleCharacterController::ShowMonsterFx(engine::Ref<BattleCharacterController> self,
                                                         engine::Ref<BattleCharacterMonster> monster)
{
    // Controller and monster may both be destroyed during the frame waited here, so they are
    // tested again before use. If either is gone, the info bar message is skipped along with the
    // effect.
    co_await engine::NextFrame();
    if (!self || !monster)
        co_return;
    auto fx = std::make_shared<Msg_BattleFX>();
    fx->FXName = "cd_fx_common_rebirth_timming_target";
    // Read after the wait, so the effect appears where the monster stands now and not where it was
    // created.
    fx->Position = monster->Transform().Position();
    self->SendMessage(MessageID::Call_Battle_SpawnFx, engine::Payload(fx));
    self->SendMessage(MessageID::Call_Battle_ShowCharacterInfoBar);
}

void BattleCharacterController::DestroyAllUnits()
{
    // Nothing in this code clears the flag again, so the teardown runs once per controller, and
    // units added after it are not destroyed by a later result message.
    if (_destroyed)
        return;
    for (UnitList* list : {&_characterList, &_enemyList, &_monsterList})
        for (const auto& unit : *list)
            if (unit)
                engine::GameObject::Destroy(&unit->GameObject());
    // The lists go with the units: queries after the result answer empty, not with units
    // that are being destroyed.
    _characterList.clear();
    _enemyList.clear();
    _monsterList.clear();
    _destroyed = true;
}

// Developer commands ----------------------------------------------------------------------

#ifdef GC_DEV_TOOLS

BattleCharacter* BattleCharacterController::FindTestUnit(int32_t groupID, int32_t slot) const
{
    const auto list = GetCharacterList(groupID);
    if (!list)
        return nullptr;
    // The first unit with the slot number settles the answer. If it is dead the result is null,
    // and the search does not go on to another unit in the same slot.
    for (BattleCharacter* unit : *list)
        if (unit->SlotIndex == slot)
            return unit->IsDead ? nullptr : unit;
    return nullptr;
}

// Common path of the condition commands. make runs only once a living unit is found, so the
// builders can use their pointer unchecked, and a command aimed at an empty slot neither logs nor
// sends anything.
void BattleCharacterController::TestCondition(
    int32_t groupID, int32_t slot, const char* label, const std::string& text, bool immediate,
    const std::function<std::shared_ptr<Msg_BattleCharacterCondition>(BattleCharacter*)>& make)
{
    BattleCharacter* unit = FindTestUnit(groupID, slot);
    if (unit == nullptr)
        return;
    unit->DebugLog(label, text);
    const engine::Payload payload(make(unit));
    // Among the callers, only Test_Purify and Test_DotHeal ask for the immediate send.
    if (immediate)
        SendMessageImmediate(MessageID::Call_Battle_SetCharacterContition, payload);
    else
        SendMessage(MessageID::Call_Battle_SetCharacterContition, payload);
}

void BattleCharacterController::Test_Damage(int32_t groupID, int32_t slot, int32_t value)
{
    BattleCharacter* unit = FindTestUnit(groupID, slot);
    if (unit == nullptr)
        return;
    unit->DebugLog("대미지", std::to_string(value));
    // The unit passes itself as the other party, so the command works without a second unit on the
    // field.
    unit->Damage_Apply(unit, value, 1, 0, true, "fx_common_hit_normal", Type_Attack::Physical,
                       Type_AttackMethod::Normal, true);
}

void BattleCharacterController::Test_Heal(int32_t groupID, int32_t slot, int32_t value)
{
    BattleCharacter* unit = FindTestUnit(groupID, slot);
    if (unit == nullptr)
        return;
    unit->DebugLog("회복", std::to_string(value));
    unit->Recovery(unit->Data(), value, true);
}

// The value is unused, but the parameter keeps the signature in line with the other commands,
// which all take group, slot and one number.
void BattleCharacterController::Test_Death(int32_t groupID, int32_t slot, int32_t /*value*/)
{
    BattleCharacter* unit = FindTestUnit(groupID, slot);
    if (unit == nullptr)
        return;
    unit->DebugLog("죽음", "");
    unit->ForceDeath();
}

namespace
{

using ConditionRequestPtr = std::shared_ptr<Msg_BattleCharacterCondition>;
using C = Type_Condition;

// Returns a builder rather than a request, because the target is not known until TestCondition has
// found it. The arguments are captured by value since the lambda outlives this call. The unit
// fills both unit parameters of the request.
std::function<ConditionRequestPtr(BattleCharacter*)> ControlOf(C type, int32_t turn)
{
    return [type, turn](BattleCharacter* u) -> ConditionRequestPtr {
        return std::make_shared<Msg_BattleCharacterCondition_Control>("", type, u, u, false, turn, std::nullopt);
    };
}

// Builder for one-off changes: it takes an amount and no turn count, unlike ControlOf and StatOf.
std::function<ConditionRequestPtr(BattleCharacter*)> ChangeOf(C type, int32_t value)
{
    return [type, value](BattleCharacter* u) -> ConditionRequestPtr {
        return std::make_shared<Msg_BattleCharacterCondition_Change>("", type, u, u, value, std::nullopt);
    };
}

std::function<ConditionRequestPtr(BattleCharacter*)> StatOf(C type, int32_t value, int32_t turn)
{
    return [type, value, turn](BattleCharacter* u) -> ConditionRequestPtr {
        return std::make_shared<Msg_BattleCharacterCondition_Stat>("", type, u, u, value, false, turn, std::nullopt);
    };
}

std::string Turns(int32_t turn)
{
    // Turns(3) gives "3턴", used only as log text.
    return std::to_string(turn) + "턴";
}

} // namespace

void BattleCharacterController::Test_Purify(int32_t groupID, int32_t slot, int32_t /*value*/)
{
    TestCondition(groupID, slot, "정화", "", true, [](BattleCharacter* u) -> ConditionRequestPtr {
        return std::make_shared<Msg_BattleCharacterCondition_Clear>("", C::clear_debuff, u, u, C::none, std::nullopt);
    });
}
void BattleCharacterController::Test_Freeze(int32_t g, int32_t s, int32_t turn)
{
    TestCondition(g, s, "빙결", Turns(turn), false, ControlOf(C::freezing, turn));
}
void BattleCharacterController::Test_Stun(int32_t g, int32_t s, int32_t turn)
{
    TestCondition(g, s, "스턴", Turns(turn), false, ControlOf(C::stun, turn));
}
void BattleCharacterController::Test_Hax(int32_t g, int32_t s, int32_t turn)
{
    TestCondition(g, s, "변이", Turns(turn), false, ControlOf(C::hax, turn));
}
void BattleCharacterController::Test_Defile(int32_t g, int32_t s, int32_t turn)
{
    TestCondition(g, s, "부패", Turns(turn), false, ControlOf(C::block_recovery_value, turn));
}
void BattleCharacterController::Test_BlockAttack(int32_t g, int32_t s, int32_t turn)
{
    TestCondition(g, s, "공격 스킬 봉쇄", Turns(turn), false, ControlOf(C::block_attack, turn));
}
void BattleCharacterController::Test_BlockRecovery(int32_t g, int32_t s, int32_t turn)
{
    TestCondition(g, s, "회복 스킬 봉쇄", Turns(turn), false, ControlOf(C::block_recovery, turn));
}
void BattleCharacterController::Test_BlockAwaken(int32_t g, int32_t s, int32_t turn)
{
    TestCondition(g, s, "필살기 봉쇄", Turns(turn), false, ControlOf(C::block_awaken, turn));
}
void BattleCharacterController::Test_Devine(int32_t g, int32_t s, int32_t turn)
{
    TestCondition(g, s, "무적", Turns(turn), false, [turn](BattleCharacter* u) -> ConditionRequestPtr {
        return std::make_shared<Msg_BattleCharacterCondition_Shield>("", C::shield_devine, u, u, 0, turn,
                                                                     std::nullopt);
    });
}
void BattleCharacterController::Test_DotHeal(int32_t g, int32_t s, int32_t turn)
{
    // Uses a fixed 100 where Test_DotFire draws a random amount. The request otherwise has the
    // same shape.
    TestCondition(g, s, "도트 회복", Turns(turn), true, [turn](BattleCharacter* u) -> ConditionRequestPtr {
        return std::make_shared<Msg_BattleCharacterCondition_Dot>("", C::recovery_dot, u, u, 100, false, false, turn,
                                                                  std::nullopt);
    });
}
void BattleCharacterController::Test_DotFire(int32_t g, int32_t s, int32_t turn)
{
    // TestCondition looks the unit up again anyway. Checking first means that a command with no
    // target does not draw from the shared random generator.
    if (FindTestUnit(g, s) == nullptr)
        return;
    // Drawn once and captured, so the logged number is the one sent. With turn 2 and r 73 the log
    // text is "2턴73".
    const int32_t r = engine::Random::Current().Range(50, 100);
    TestCondition(g, s, "화상", Turns(turn) + std::to_string(r), false, [turn, r](BattleCharacter* u) -> ConditionRequestPtr {
        return std::make_shared<Msg_BattleCharacterCondition_Dot>("", C::burn_dot, u, u, r, false, false, turn,
                                                                  std::nullopt);
    });
}
void BattleCharacterController::Test_AttackUp(int32_t g, int32_t s, int32_t turn)
{
    if (FindTestUnit(g, s) == nullptr)
        return;
    const int32_t r = engine::Random::Current().Range(0, 10000);
    // A draw of 1500 for 3 turns is logged as "1500값 3턴".
    TestCondition(g, s, "공격력 Up", std::to_string(r) + "값 " + Turns(turn), false, StatOf(C::attack_up, r, turn));
}
void BattleCharacterController::Test_AttackDown(int32_t g, int32_t s, int32_t turn)
{
    if (FindTestUnit(g, s) == nullptr)
        return;
    const int32_t r = engine::Random::Current().Range(0, 10000);
    TestCondition(g, s, "공격력 Down", std::to_string(r) + "값 " + Turns(turn), false,
                  StatOf(C::attack_down, r, turn));
}
void BattleCharacterController::Test_AwakeGageUp(int32_t g, int32_t s, int32_t value)
{
    // Here the number is an amount and not a duration, as it also is for the card rank commands
    // below.
    TestCondition(g, s, "궁극 게이지 Up", std::to_string(value) + "갯수", false, ChangeOf(C::awaken_gage_up, value));
}
void BattleCharacterController::Test_AwakeGageDown(int32_t g, int32_t s, int32_t value)
{
    TestCondition(g, s, "궁극 게이지 Down", std::to_string(value) + "갯수", false,
                  ChangeOf(C::awaken_gage_down, value));
}
void BattleCharacterController::Test_CardRankUp(int32_t g, int32_t s, int32_t value)
{
    TestCondition(g, s, "카드랭크 Up", std::to_string(value) + "등급", false, ChangeOf(C::skill_rank_up, value));
}
void BattleCharacterController::Test_CardRankDown(int32_t g, int32_t s, int32_t value)
{
    TestCondition(g, s, "카드랭크 Down", std::to_string(value) + "등급", false, ChangeOf(C::skill_rank_down, value));
}
void BattleCharacterController::Test_ImmunCondition(int32_t g, int32_t s, int32_t turn)
{
    TestCondition(g, s, "디버프 면역", Turns(turn), false, [turn](BattleCharacter* u) -> ConditionRequestPtr {
        return std::make_shared<Msg_BattleCharacterCondition_Immun>("", C::immun_condition, u, u, false, turn,
                                                                    C::none, std::nullopt);
    });
}

void BattleCharacterController::TestSkill(int32_t groupID, int32_t slot, int32_t index, int32_t value)
{
    BattleCharacter* unit = FindTestUnit(groupID, slot);
    if (unit == nullptr)
        return;
    // The index counts from 0 and the label from 1, so Test_Skill1 passes 0 and logs "스킬1".
    unit->DebugLog("스킬" + std::to_string(index + 1), std::to_string(value) + "랭크");
    auto skill = std::make_shared<Msg_BattleSkill>();
    skill->Character = unit;
    const auto& skills = unit->Data()->SkillList();
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    // When the index is out of range SkillData is not assigned, yet the message still goes out.
    if (static_cast<size_t>(index) < skills.size())
        skill->SkillData = skills[static_cast<size_t>(index)];
    skill->CardRank = value;
    SendMessage(MessageID::Event_Battle_ActionSkill, engine::Payload(skill));
}
void BattleCharacterController::Test_Skill1(int32_t g, int32_t s, int32_t value) { TestSkill(g, s, 0, value); }
void BattleCharacterController::Test_Skill2(int32_t g, int32_t s, int32_t value) { TestSkill(g, s, 1, value); }
void BattleCharacterController::Test_Skill3(int32_t g, int32_t s, int32_t value) { TestSkill(g, s, 2, value); }

void BattleCharacterController::Test_Sacrifice(int32_t groupID, int32_t slot, int32_t /*value*/)
{
    BattleCharacter* caster = FindTestUnit(groupID, slot);
    if (caster == nullptr)
        return;
    // Healing goes to allies whatever group the caster is in. The caster is taken out so that it
    // does not pay to heal itself; if it is not an ally, the erase finds nothing.
    CharacterList others = GetCharacterList(CharacterGroupID::Ally).value_or(CharacterList{});
    std::erase(others, caster);
    // What is left of the caster's HP as each wounded ally takes its share.
    float pool = static_cast<float>(caster->CurrentHp());
    std::vector<BattleCharacter*> hurt;
    for (BattleCharacter* unit : others)
    {
        const float rate = unit->CurrentHpRate();
        if (rate >= 1.0f)
            continue;
        // Each share is taken from what remains, not from the starting HP, and is rounded up. With
        // 1000 HP and allies at rates 0.5 and 0.75, the pool drops by 500 to 500, then by 125 to
        // 375.
        pool -= std::ceil((1.0f - rate) * pool);
        hurt.push_back(unit);
    }
    // With nobody wounded, the caster pays nothing and no message is sent.
    if (hurt.empty())
        return;
    // Each ally is healed by all it lacks, 200 for one at 300 of 500. The pool has no influence on
    // this amount; it only sets what the caster pays.
    for (BattleCharacter* unit : hurt)
        SendMessageImmediate(MessageID::Call_Battle_SetCharacterContition,
                             engine::Payload(std::make_shared<Msg_BattleCharacterCondition_Change>(
                                 "", C::recovery, unit, caster, unit->MaxHp() - unit->CurrentHp(), std::nullopt)));
    // The cost is the caster's current HP minus the pool: 1000 - 375 = 625 in the example above.
    // It is sent after the heals, and the HP is read again at this point.
    SendMessageImmediate(MessageID::Call_Battle_SetCharacterContition,
                         engine::Payload(std::make_shared<Msg_BattleCharacterCondition_Change>(
                             "", C::sacrifice, caster, caster,
                             caster->CurrentHp() - static_cast<int32_t>(pool), std::nullopt)));
}

#endif
