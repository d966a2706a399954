/*
 * Implements the operations that a unit's graphs call to pick targets, read unit facts, move
 * units, wait and finish. Set binds the component to its unit and asks for the card lists, whose
 * answers come back through OnMessage and feed GetTargetInfo. Target lists flow from one operation
 * into the next as shared pointers, and most single-unit operations act on the unit FirstOf finds.
 * Dashes, run-backs and delays end by raising an event on the own object through RaiseOwn, with
 * counters kept for those still pending. RegisterOperations binds the C++ functions to the names
 * and parameter names offered to graphs.
 */
#include "battle/cards/graph/BoltMacro_Func.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterController.h"
#include "battle/BattleCharacterValkyrie.h"
#include "battle/BattleCharacterValkyrieSub.h"
#include "battle/cards/UIBattleCardSlot_Valkyrie.h"
#include "battle/cards/UISkillCard.h"
#include "battle/cards/graph/BattleCharacterSkillController.h"
#include "battle/cards/graph/BoltMacro_Listener.h"
#include "records/Msg_BattleSkill.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/graph/GraphRuntime.h"
#include "engine/graph/OperationRegistry.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Card.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/GameUtil_Rules.h"
#include "model/UIStateInfoManager.h"

namespace
{
using Target = BoltMacro_Data_Target::Ptr;

Target NewList(BattleCharacter* unit)
{
    return std::make_shared<BoltMacro_Data_Target>(unit);
}

// Folds a null list and a list without a unit into one null result, so callers need a single
// check.
BattleCharacter* FirstOf(const Target& target)
{
    return target ? target->Character() : nullptr;
}

/// The node a tween move moves: a sub-model's drawn character, else the unit's own object.
engine::GameObject* TweenNode(BattleCharacter* unit)
{
    // A sub-model without a drawn character falls through to the unit's own object. The unit
    // itself must not be null, because the last line dereferences it; the tween operations check
    // that before calling.
    if (auto* sub = dynamic_cast<BattleCharacterValkyrieSub*>(unit))
        if (engine::GameObject* node = sub->CharacterTransform())
            return node;
    return &unit->GameObject();
}
} // namespace

// This list and the switch in OnMessage belong together: a case added there also needs its message
// ID subscribed here.
void BoltMacro_Func::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Response_Battle_CardList);
    AddListener(MessageID::Response_Battle_CardSlotList);
    AddListener(MessageID::Event_Battle_CharacterAttackDashEnd);
    AddListener(MessageID::Event_Battle_CelAnimation_End);
}

// Has to run before the operations that depend on the own unit or the controller are of use; until
// then they take their null branches. Calling it again rebinds the component and empties the order
// list, but leaves the move counter, open pauses and stored card lists as they are.
void BoltMacro_Func::Set(BoltMacro_Listener* boltMacroListener, BattleCharacterController* characterController,
                         BattleCharacterSkillController* characterSkillController, BattleCharacter* character)
{
    _boltMacroListener = boltMacroListener;
    _characterController = characterController;
    _characterSkillController = characterSkillController;
    _character = character;
    _orderModifyList.clear();
    // Without a unit the requests go out for group 0. The members are assigned before the
    // requests, so an answer handled during the send already meets the new binding.
    const int32_t group = character != nullptr ? character->GroupID : 0;
    SendMessage(MessageID::Requset_Battle_CardList, engine::Payload(group));
    SendMessage(MessageID::Requset_Battle_CardSlotList, engine::Payload(group));
}

void BoltMacro_Func::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_Battle_CardList:
        // try_emplace keeps the first list stored for a group; a later answer for the same group
        // changes nothing.
        if (const auto list = data.As<Msg_BattleCardList>())
            _skillCards.try_emplace(list->GroupID, list->CardList);
        break;
    case MessageID::Response_Battle_CardSlotList:
        if (const auto slots = data.As<Msg_BattleCardSlotList>())
        {
            // Empty lists are skipped because try_emplace would let them occupy the group's entry
            // and shut out a filled list arriving later.
            if (!slots->ValyrieCardSlotList.empty())
                _valyrieCardSlots.try_emplace(slots->GroupID, slots->ValyrieCardSlotList);
            if (!slots->MonsterCardSlotList.empty())
                _monsterCardSlots.try_emplace(slots->GroupID, slots->MonsterCardSlotList);
        }
        break;
    case MessageID::Event_Battle_CharacterAttackDashEnd:
        // Only the own unit's moves: a graph that dashes another unit cannot wait for it.
        if (const auto end = data.As<Msg_BattleCharacterAttackDashEnd>())
            if (_character && end->Character == _character.Get() && !end->BoltEndTrigger.empty())
            {
                // The key is dropped before the event is raised, so a handler that runs inside the
                // raise and reads PendingRaises no longer sees this dash as pending.
                std::erase(_pendingMoveKeys, end->BoltEndTrigger);
                RaiseOwn(end->BoltEndTrigger);
            }
        break;
    case MessageID::Event_Battle_CelAnimation_End: OnCelAnimationEnd(data); break;
    default:
        break;
    }
}

// Only the pauses are undone here. Delays and tweens already started are not cancelled; their
// callbacks hold Refs and check them before use.
void BoltMacro_Func::OnDisable()
{
    ClosePauses();
}

void BoltMacro_Func::RaiseOwn(const std::string& eventName, std::vector<engine::graph::Value> args)
{
    engine::graph::GraphRuntime::Raise(&GameObject(), eventName, std::move(args));
}

// A missing controller and a group it does not know both give an empty list. Entries can be null,
// so callers test them directly or through dynamic_cast, which yields null for null.
std::vector<BattleCharacter*> BoltMacro_Func::Roster(int32_t group) const
{
    if (_characterController == nullptr)
        return {};
    return _characterController->GetCharacterList(group).value_or(std::vector<BattleCharacter*>{});
}

// ---- Target lists ----

Target BoltMacro_Func::Get_TargetData(Type_SkillEditor_Target target) const
{
    BattleCharacter* own = _character.Get();
    auto list = std::make_shared<BoltMacro_Data_Target>();
    // The own unit is returned without the death check that the two team targets apply below.
    if (target == Type_SkillEditor_Target::Target_Me)
        return NewList(own);
    // Besides Target_Me only the own team (Target_Each) and the opposing team (Target_Enemy) are
    // resolved; other values give an empty list, not null.
    if (own == nullptr ||
        (target != Type_SkillEditor_Target::Target_Each && target != Type_SkillEditor_Target::Target_Enemy))
        return list;
    const int32_t group = target == Type_SkillEditor_Target::Target_Each ? own->GroupID : own->EnemyGroupIDFlag;
    for (BattleCharacter* unit : Roster(group))
        if (unit != nullptr && !unit->IsDead)
            list->Add(unit);
    return list;
}

Target BoltMacro_Func::Get_TargetData_Me() const
{
    return NewList(_character.Get());
}

Target BoltMacro_Func::Get_TargetData_MeSub() const
{
    return NewList(_character ? _character->SubCharacter1() : nullptr);
}

Target BoltMacro_Func::Get_TargetData_MeSub2() const
{
    return NewList(_character ? _character->SubCharacter2() : nullptr);
}

// Finds the own side's Valkyrie in the given slot: index 1 matches SlotIndex 0, index 3 matches
// SlotIndex 2. Dead units are not filtered out, unlike in the affiliation search, and an index
// nobody holds gives an empty list.
Target BoltMacro_Func::Get_TargetData_AllySlot(int32_t index) const
{
    auto list = std::make_shared<BoltMacro_Data_Target>();
    if (!_character)
        return list;
    // Graph slot numbers count from 1.
    for (BattleCharacter* unit : Roster(_character->GroupID))
        if (dynamic_cast<BattleCharacterValkyrie*>(unit) != nullptr && unit->SlotIndex == index - 1)
        {
            list->Add(unit);
            break;
        }
    return list;
}

// Collects the living Valkyries of the own side with this affiliation, the own unit included if it
// fits. The data cast is checked separately because the affiliation is stored in the character
// data, not in the unit.
Target BoltMacro_Func::Get_AllyTargetDataFromAffiliation(Type_Affiliation type) const
{
    auto list = std::make_shared<BoltMacro_Data_Target>();
    if (!_character)
        return list;
    for (BattleCharacter* unit : Roster(_character->GroupID))
    {
        if (dynamic_cast<BattleCharacterValkyrie*>(unit) == nullptr || unit->IsDead)
            continue;
        const auto heroine = std::dynamic_pointer_cast<Data_Character_Valkyrie>(unit->Data());
        if (heroine && heroine->AffiliationType() == type)
            list->Add(unit);
    }
    return list;
}

// Builds a new list, so neither input changes when the result is later sorted or cut. Units of the
// second list are appended only if not yet present: [A, B] and [B, C] give [A, B, C]. Null inputs
// count as empty.
Target BoltMacro_Func::Sum_Target(Target target1, Target target2)
{
    auto sum = target1 ? std::make_shared<BoltMacro_Data_Target>(*target1) : std::make_shared<BoltMacro_Data_Target>();
    if (target2)
        for (const auto& unit : target2->CharacterList())
            if (!sum->IsExistence(unit.Get()))
                sum->Add(unit.Get());
    return sum;
}

// Sorts in place and returns the same pointer, so whoever else holds this list sees the new order
// too. To keep the old order, pass in a copy, for example one made by Sum_Target with a null
// second list.
Target BoltMacro_Func::SetTargetSort(Type_SkillEditor_SortType sortType, Target target)
{
    if (target)
        target->Sort(sortType);
    return target;
}

Target BoltMacro_Func::SetTargetLimitCount(Target target, int32_t count)
{
    // Cuts the list in place. With five units and count 2, removal starts at index 2 and the first
    // two stay; with count -1 the start is clamped to 0. A list already short enough is left
    // alone.
    if (target && target->Count() > count)
        target->RemoveRange(std::max(count, 0));
    return target;
}

// Wraps one unit in a list of its own, leaving the source list untouched. A bad index gives a null
// pointer instead of an empty list, which the other operations here accept as having no unit.
Target BoltMacro_Func::GetTargetData(Target target, int32_t index)
{
    if (!target || index < 0 || index >= target->Count())
        return nullptr;
    return NewList(target->GetCharacter(index));
}

// Hands the list through unchanged so that a graph can chain on it, with the count as a second
// output.
Target BoltMacro_Func::GetTargetCount(Target target, int32_t& count)
{
    count = target ? target->Count() : 0;
    return target;
}

// ---- Unit facts ----

Type_Affiliation BoltMacro_Func::Get_TargetAffiliation(Target target)
{
    BattleCharacter* unit = FirstOf(target);
    if (unit == nullptr)
        return Type_Affiliation::None;
    const auto heroine = std::dynamic_pointer_cast<Data_Character_Valkyrie>(unit->Data());
    return heroine ? heroine->AffiliationType() : Type_Affiliation::None;
}

Type_Stage BoltMacro_Func::GetStageType()
{
    // As yields null when the store holds no value of this type, which is why the pointer is
    // tested before it is read.
    const engine::Payload stored = UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::StageType);
    const Type_Stage* stage = stored.As<Type_Stage>();
    return stage != nullptr ? *stage : Type_Stage::None;
}

int32_t BoltMacro_Func::GetTargetInfo(Target target, Type_SkillEditor_CharacterInfo infoType) const
{
    // The figure is defined for exactly one unit, so an empty list or one of several units answers
    // -1. That differs from a rank sum of 0, which means one unit without matching cards.
    if (!target || target->Count() != 1 || target->Character() == nullptr)
        return -1;
    // The rank sum is worked out here because it needs the card lists this component collected;
    // other facts come from the target list's own static function.
    if (infoType != Type_SkillEditor_CharacterInfo::CharacterInfo_SkillRankSum)
        return BoltMacro_Data_Target::GetInfo(target, infoType);
    BattleCharacter* unit = target->Character();
    // A card is the unit's when its unit has the same character model.
    const auto ofUnit = [unit](const std::shared_ptr<Data_Card>& card)
    { return card && card->Character && card->Character->Data() == unit->Data(); };
    // Dereferences the card without a check, so it may only run after ofUnit has returned true, as
    // the order of the conditions below ensures.
    const auto active = [](const std::shared_ptr<Data_Card>& card)
    { return card->SkillData && card->SkillData->Type == Type_Skill::Active; };
    // Adds up three sources for the unit's group: skill cards, Valkyrie card slots and monster
    // card slots. Active cards of rank 1 and 2 plus a slotted active card of rank 3 give 6. The
    // first two sources count active skills only, while monster cards count whatever their skill
    // type. A group whose lists have not arrived adds nothing.
    int32_t sum = 0;
    if (const auto it = _skillCards.find(unit->GroupID); it != _skillCards.end())
        for (const auto& card : it->second)
            if (card && ofUnit(card->CardData()) && active(card->CardData()))
                sum += card->CardData()->Rank;
    if (const auto it = _valyrieCardSlots.find(unit->GroupID); it != _valyrieCardSlots.end())
        for (const auto& slot : it->second)
            if (slot && ofUnit(slot->CardData()) && active(slot->CardData()))
                sum += slot->CardData()->Rank;
    if (const auto it = _monsterCardSlots.find(unit->GroupID); it != _monsterCardSlots.end())
        for (const auto& card : it->second)
            if (ofUnit(card))
                sum += card->Rank;
    return sum;
}

Target BoltMacro_Func::GetCurrentAnimationName(Target target, std::string& animationName)
{
    // Cleared first so that a missing unit, or one that is not a BattleCharacterSpine, leaves an
    // empty name and not the one from an earlier call.
    animationName.clear();
    if (auto* spine = dynamic_cast<BattleCharacterSpine*>(FirstOf(target)))
        animationName = spine->CurrentAnimationName;
    return target;
}

Target BoltMacro_Func::DebugLog_Target(Target target, std::string tag, std::string text)
{
    if (BattleCharacter* unit = FirstOf(target))
        unit->DebugLog(tag, text);
    return target;
}

// ---- Animation ----

void BoltMacro_Func::Play_SDAnimation(Type_SkillEditor_SDAnimation animationName)
{
    // The enumerator's name doubles as the animation's name, so renaming one changes which
    // animation is requested.
    if (_character)
        _character->PlayAnimation(std::string(EnumToString(animationName)), false);
}

void BoltMacro_Func::Pause_CurrentSDAnimation()
{
    if (_character)
        _character->PauseCurrentAnimation();
}

void BoltMacro_Func::Resume_CurrentSDAnimation()
{
    if (_character)
        _character->ResumeCurrentAnimation();
}

// ---- Motion ----

std::string BoltMacro_Func::NextMoveKey(const char* prefix)
{
    // The counter is shared by all prefixes and goes up before use: a dash, then a run-back, get
    // character_dash_key1 and character_move_key2. Keys of one component therefore do not repeat,
    // and each end event can be told from earlier ones.
    return fmt::format("{}{}", prefix, ++_moveIndex);
}

// Common path of the four message-based moves, which differ in message ID, target unit and slot
// position. The component moves nothing itself; it fills one request and sends it.
std::string BoltMacro_Func::MoveRequest(MessageID msgID, Target target, Type_MoveAnimationType animationType,
                                        float pxPerSecond, engine::tween::Ease moveEase, BattleCharacter* toTarget,
                                        float distanceFromTarget, engine::Vector3 slotPos)
{
    std::string key;
    // Only the two dash types get an end key. For other types the key stays empty, the graph
    // receives an empty name, and OnMessage ignores an end report with an empty trigger.
    if (animationType == Type_MoveAnimationType::Dash || animationType == Type_MoveAnimationType::DashRun)
    {
        key = NextMoveKey("character_dash_key");
        // The extra test of _character matters when both sides are null: they would compare equal
        // and a key would be noted for no unit. The key is noted before the request is sent, so an
        // end reported during the send finds it.
        if (FirstOf(target) == _character.Get() && _character)
            _pendingMoveKeys.push_back(key);
    }
    auto msg = std::make_shared<Msg_BattleCharacterMoveToTarget>();
    msg->AnimationType = animationType;
    msg->MoveCharacter = FirstOf(target);
    msg->TargetCharacter = toTarget;
    msg->PxPerSecond = pxPerSecond;
    msg->MoveEase = moveEase;
    msg->BoltEndTrigger = key;
    msg->DistanceFromTarget = distanceFromTarget;
    msg->TargetSlotPos = slotPos;
    SendMessage(msgID, engine::Payload(msg));
    return key;
}

std::string BoltMacro_Func::MoveToTarget(Target target, Target toTarget, Type_MoveAnimationType animationType,
                                         float distanceFromTarget, float pxPerSecond, engine::tween::Ease moveEase)
{
    return MoveRequest(MessageID::Call_Battle_CharacterMoveToTarget, std::move(target), animationType, pxPerSecond,
                       moveEase, FirstOf(toTarget), distanceFromTarget, {});
}

std::string BoltMacro_Func::MoveToCenter(Target target, Type_MoveAnimationType animationType, float pxPerSecond,
                                         engine::tween::Ease moveEase)
{
    return MoveRequest(MessageID::Call_Battle_CharacterMoveToCenter, std::move(target), animationType, pxPerSecond,
                       moveEase, nullptr, 0.0f, {});
}

std::string BoltMacro_Func::MoveToOriginalSpot(Target target, Type_MoveAnimationType animationType,
                                               float pxPerSecond, engine::tween::Ease moveEase)
{
    return MoveRequest(MessageID::Call_Battle_CharacterMoveToOriginalSpot, std::move(target), animationType,
                       pxPerSecond, moveEase, nullptr, 0.0f, {});
}

std::string BoltMacro_Func::MoveToSlot(Target target, Type_MoveAnimationType animationType, int32_t slotX,
                                       int32_t slotY, float pxPerSecond, engine::tween::Ease moveEase)
{
    // The slot numbers go through unchanged, unlike GetSlotPos's.
    return MoveRequest(MessageID::Call_Battle_CharacterMoveToSlot, std::move(target), animationType, pxPerSecond,
                       moveEase, nullptr, 0.0f, GameUtil_Rules::GetCharacterLocalPosition(slotX, slotY));
}

// Adds the slot's formation offset to the position of the chosen team. Slot (1, 1) becomes (0, 0)
// for the formation lookup. Without an own unit the result is a default vector, and without a
// controller the team position is.
engine::Vector3 BoltMacro_Func::GetSlotPos(bool myTeamBase, int32_t slotX, int32_t slotY) const
{
    BattleCharacter* own = _character.Get();
    if (own == nullptr)
        return {};
    const int32_t group = myTeamBase ? own->GroupID : own->EnemyGroupIDFlag;
    const engine::Vector3 teamPos =
        _characterController != nullptr ? _characterController->GetTeamPos(group) : engine::Vector3{};
    engine::Vector3 offset = GameUtil_Rules::GetCharacterLocalPosition(slotX - 1, slotY - 1);
    const float scaleX = own->GameObject().Transform().LossyScale().x;
    // The facing is read from the own unit's world scale, and the opposing side is taken to face
    // the other way. With an x offset of 2 and a team at x 5, a positive scale gives 7 on the own
    // side and 3 on the opposing one; a negative scale swaps the two.
    if ((myTeamBase && scaleX < 0.0f) || (!myTeamBase && scaleX >= 0.0f))
        offset.x = -offset.x;
    return {teamPos.x + offset.x, teamPos.y + offset.y, teamPos.z + offset.z};
}

namespace
{
void TweenToward(engine::GameObject& node, engine::Vector3 goal, float duration, float distanceRate,
                 engine::tween::Ease ease)
{
    // Ends tweens already running on the node, so that an earlier move does not keep writing the
    // same position. The start point is read afterwards, wherever that move had got to.
    engine::tween::KillTarget(engine::tween::Target(node));
    const engine::Vector3 from = node.Transform().Position();
    // distanceRate is the share of the way to cover: from x 2 to goal 6, a rate of 0.5 ends at 4
    // and 1 ends at 6. Nothing clamps it, so a rate above 1 passes the goal.
    const engine::Vector3 end{from.x + (goal.x - from.x) * distanceRate, from.y + (goal.y - from.y) * distanceRate,
                              from.z + (goal.z - from.z) * distanceRate};
    engine::tween::Move(node.Transform(), end, duration).SetEase(ease);
}
} // namespace

void BoltMacro_Func::MoveToTarget_Tween(Target target, Target toTarget, float distanceFromTarget, float duration,
                                        float distanceRate, engine::tween::Ease moveEase)
{
    BattleCharacter* unit = FirstOf(target);
    BattleCharacter* to = FirstOf(toTarget);
    if (unit == nullptr || to == nullptr)
        return;
    const engine::Transform& toTransform = to->GameObject().Transform();
    // The distance comes in pixels: 150 becomes 1.5 world units. It is negated when the target is
    // mirrored, so the mover ends on the same side relative to the target's facing.
    float d = distanceFromTarget * PixelToWorldValue;
    if (toTransform.LossyScale().x < 0.0f)
        d = -d;
    const engine::Vector3 p = toTransform.Position();
    // The small z offset keeps the goal from having exactly the target's depth.
    TweenToward(*TweenNode(unit), {p.x + d, p.y, p.z - 0.02f}, duration, distanceRate, moveEase);
}

void BoltMacro_Func::MoveToSlot_Tween(Target target, int32_t slotX, int32_t slotY, float duration,
                                      float distanceRate, engine::tween::Ease moveEase)
{
    // Slots are those of the side opposing the own unit, numbered from 1, whichever unit is being
    // moved. The goal is a world position, as TweenToward expects.
    if (BattleCharacter* unit = FirstOf(target))
        TweenToward(*TweenNode(unit), GetSlotPos(false, slotX, slotY), duration, distanceRate, moveEase);
}

void BoltMacro_Func::MoveToOriginalSpot_Tween(Target target, float duration, engine::tween::Ease moveEase)
{
    BattleCharacter* unit = FirstOf(target);
    if (unit == nullptr)
        return;
    engine::GameObject* node = TweenNode(unit);
    engine::tween::KillTarget(engine::tween::Target(*node));
    // The goal has to suit the node: a sub-model's drawn character returns to its stored local
    // position, while a unit's own object returns to its formation slot. Both are local
    // coordinates, hence LocalMove and not Move.
    const engine::Vector3 goal = node != &unit->GameObject()
                                     ? unit->SDLocalPosition()
                                     : GameUtil_Rules::GetCharacterLocalPosition(unit->SlotX, unit->SlotY);
    engine::tween::LocalMove(node->Transform(), goal, duration).SetEase(moveEase);
}

// Places the unit at once, measured from its formation slot and not from where it stands, so
// repeated calls do not add up. With pxX 50 and pxZ -20 it stands 0.5 and -0.2 units off the slot.
Target BoltMacro_Func::MoveToPixel(Target target, int32_t pxX, int32_t pxZ)
{
    if (BattleCharacter* unit = FirstOf(target))
    {
        const engine::Vector3 slot = GameUtil_Rules::GetCharacterLocalPosition(unit->SlotX, unit->SlotY);
        unit->GameObject().Transform().SetLocalPosition(
            {slot.x + static_cast<float>(pxX) * PixelToWorldValue, slot.y,
             slot.z + static_cast<float>(pxZ) * PixelToWorldValue});
    }
    return target;
}

std::string BoltMacro_Func::MoveToOriginalSpot_Move(Target target, float pxPerSecond, engine::tween::Ease moveEase)
{
    const std::string key = NextMoveKey("character_move_key");
    auto* unit = dynamic_cast<BattleCharacterSpine*>(FirstOf(target));
    if (unit == nullptr)
        return key;
    // Remembered before the run animation replaces it, so that the end callback can put it back.
    const std::string previous = unit->CurrentAnimationName;
    unit->PlayAnimation("Run", false);
    engine::Transform& transform = unit->GameObject().Transform();
    const engine::Vector3 slot = GameUtil_Rules::GetCharacterLocalPosition(unit->SlotX, unit->SlotY);
    const engine::Vector3 at = transform.LocalPosition();
    const float distance =
        std::sqrt((slot.x - at.x) * (slot.x - at.x) + (slot.y - at.y) * (slot.y - at.y) + (slot.z - at.z) * (slot.z - at.z));
    // A speed of 0 or less would divide by zero or run backwards in time: it arrives at once.
    const float speed = pxPerSecond * PixelToWorldValue;
    // Example: 3 units to go at 600 pixels per second is a speed of 6 units per second, so the run
    // takes 0.5 seconds.
    const float duration = speed > 0.0f ? distance / speed : 0.0f;
    // The tween can outlast the unit or this component, so the callback holds Refs and tests each
    // on its own: the animation is restored even if the component is gone, and the event is raised
    // even if the unit is.
    engine::Ref<BattleCharacterSpine> mover(unit);
    engine::Ref<BoltMacro_Func> self(this);
    ++_pendingDelays;
    engine::tween::LocalMove(transform, slot, duration)
        .SetEase(moveEase)
        .OnComplete(
            [mover, self, previous, key]
            {
                if (mover)
                    mover->PlayAnimation(previous, false);
                if (self)
                {
                    // Lowered before the raise, so handlers running inside it see a count without
                    // this run-back.
                    --self->_pendingDelays;
                    self->RaiseOwn(key);
                }
            });
    return key;
}

// ---- Waits and ends ----

void BoltMacro_Func::SetDelay(int32_t index, float delayTime)
{
    // Index 0 is refused with a warning; no delay starts and no event follows.
    if (index == 0)
    {
        engine::Log::Warning("SetDelay 0");
        return;
    }
    engine::Ref<BoltMacro_Func> self(this);
    ++_pendingDelays;
    engine::tween::DelayedCall(delayTime,
                               [self, index]
                               {
                                   if (!self)
                                       return;
                                   --self->_pendingDelays;
                                   // Every delay raises the same event name and is told apart only
                                   // by the index it carries. Two running delays with the same
                                   // index look alike to the graph.
                                   self->RaiseOwn("delay_trigger", {engine::graph::Value(index)});
                               });
}

void BoltMacro_Func::Pause_InGame()
{
    ++_openPauses;
    TimeManager::Pause();
}

void BoltMacro_Func::Resume_InGame()
{
    // The guard keeps the count from going negative; otherwise a later pause would only bring it
    // back to 0 and ClosePauses would miss it. The resume is passed to TimeManager even when no
    // own pause is open.
    if (_openPauses > 0)
        --_openPauses;
    TimeManager::Resume();
}

void BoltMacro_Func::ClosePauses()
{
    if (_openPauses <= 0)
        return;
    engine::Log::Warning(fmt::format("{}: {} game time pause(s) left open by its graph closed", GameObject().Name(),
                                     _openPauses));
    // One Resume per open pause, mirroring the one Pause made for each; the count ends at 0, so a
    // second call does nothing.
    for (; _openPauses > 0; --_openPauses)
        TimeManager::Resume();
}

// Ends a skill graph. The camera zoom and shake are wound down before the listener is told, so
// whatever it does next comes after those requests. The listener is held by Ref and may be gone,
// in which case only the clean-up happens.
void BoltMacro_Func::EndBolt()
{
    ZoomRestore_Camera(0.0f, SkillEnd_CamreaRestoreDuration, engine::tween::Ease::Linear);
    SendMessage(MessageID::Call_Battle_CameraShake_Stop);
    _orderModifyList.clear();
    if (BoltMacro_Listener* listener = _boltMacroListener.Get())
        listener->EndBolt();
}

// Ends a turn-end check: the check's message goes out first, then the listener is told through the
// same EndBolt as for a skill. Camera and order list are left alone, unlike in this class's own
// EndBolt.
void BoltMacro_Func::EndTurn()
{
    SendMessage(MessageID::Event_Battle_EndTurnCheckMacroEnd);
    if (BoltMacro_Listener* listener = _boltMacroListener.Get())
        listener->EndBolt();
}

void BoltMacro_Func::EndTeamTurn()
{
    SendMessage(MessageID::Event_Battle_EndTeamTurnCheckMacroEnd);
    if (BoltMacro_Listener* listener = _boltMacroListener.Get())
        listener->EndBolt();
}

// Static functions are registered with Free, members with Method. Parameter names are listed in
// the order of the C++ parameters, so a changed signature needs its list changed too;
// SetTargetSort, for instance, takes the sort type before the target.
void BoltMacro_Func::RegisterOperations(engine::graph::OperationRegistry& registry)
{
    using F = BoltMacro_Func;
    registry.Method("Get_TargetData", &F::Get_TargetData, {"target"});
    registry.Method("Get_TargetData_Me", &F::Get_TargetData_Me, {});
    registry.Method("Get_TargetData_MeSub", &F::Get_TargetData_MeSub, {});
    registry.Method("Get_TargetData_MeSub2", &F::Get_TargetData_MeSub2, {});
    registry.Method("Get_TargetData_AllySlot", &F::Get_TargetData_AllySlot, {"index"});
    registry.Method("Get_AllyTargetDataFromAffiliation", &F::Get_AllyTargetDataFromAffiliation, {"type"});
    registry.Free("Sum_Target", &F::Sum_Target, {"target1", "target2"});
    registry.Free("SetTargetSort", &F::SetTargetSort, {"sortType", "target"});
    registry.Free("SetTargetLimitCount", &F::SetTargetLimitCount, {"target", "count"});
    registry.Free("GetTargetData", &F::GetTargetData, {"target", "index"});
    registry.Free("GetTargetCount", &F::GetTargetCount, {"target", "count"});
    registry.Free("Get_TargetAffiliation", &F::Get_TargetAffiliation, {"target"});
    registry.Method("GetTargetInfo", &F::GetTargetInfo, {"target", "infoType"});
    registry.Free("GetStageType", &F::GetStageType, {});
    registry.Free("GetCurrentAnimationName", &F::GetCurrentAnimationName, {"target", "animationName"});
    registry.Free("DebugLog_Target", &F::DebugLog_Target, {"target", "tag", "text"});
    registry.Method("Play_SDAnimation", &F::Play_SDAnimation, {"animationName"});
    registry.Method("Pause_CurrentSDAnimation", &F::Pause_CurrentSDAnimation, {});
    registry.Method("Resume_CurrentSDAnimation", &F::Resume_CurrentSDAnimation, {});
    registry.Method("MoveToTarget", &F::MoveToTarget,
                    {"target", "toTarget", "animationType", "distanceFromTarget", "pxPerSecond", "moveEase"});
    registry.Method("MoveToCenter", &F::MoveToCenter, {"target", "animationType", "pxPerSecond", "moveEase"});
    registry.Method("MoveToOriginalSpot", &F::MoveToOriginalSpot,
                    {"target", "animationType", "pxPerSecond", "moveEase"});
    registry.Method("MoveToSlot", &F::MoveToSlot,
                    {"target", "animationType", "slotX", "slotY", "pxPerSecond", "moveEase"});
    registry.Method("MoveToTarget_Tween", &F::MoveToTarget_Tween,
                    {"target", "toTarget", "distanceFromTarget", "duration", "distanceRate", "moveEase"});
    registry.Method("MoveToSlot_Tween", &F::MoveToSlot_Tween,
                    {"target", "slotX", "slotY", "duration", "distanceRate", "moveEase"});
    registry.Method("MoveToOriginalSpot_Tween", &F::MoveToOriginalSpot_Tween, {"target", "duration", "moveEase"});
    registry.Free("MoveToPixel", &F::MoveToPixel, {"target", "pxX", "pxZ"});
    registry.Method("MoveToOriginalSpot_Move", &F::MoveToOriginalSpot_Move, {"target", "pxPerSecond", "moveEase"});
    registry.Method("SetDelay", &F::SetDelay, {"index", "delayTime"});
    registry.Method("Pause_InGame", &F::Pause_InGame, {});
    registry.Method("Resume_InGame", &F::Resume_InGame, {});
    registry.Method("EndBolt", &F::EndBolt, {});
    registry.Method("EndTurn", &F::EndTurn, {});
    registry.Method("EndTeamTurn", &F::EndTeamTurn, {});
    // The camera, black screen and text operations are added from here, so a caller of this
    // function need not register them separately.
    RegisterPresentationOperations(registry);
}
