/*
 * Shows the effects of one battle unit by sending spawn and despawn messages to the shared effect
 * player. Set builds a small node tree, and _effectPosDic maps effect names to anchors in it.
 * Condition messages enter at OnMessage, pass the Handles filter, have their references split into
 * name and index, and end in RemoveConditionFx or PlayFx_Condition. No effect object is kept here:
 * an effect is found again as a child of its anchor. Set has to run first, since new anchors hang
 * under the nodes it makes.
 */
#include "battle/view/fx/BattleCharacterConditionFxController.h"

#include <charconv>
#include <memory>
#include <vector>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/BattleCharacterSpine.h"
#include "battle/CharacterCondition_Base.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "core/MessageManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "model/Data_Skill.h"

namespace
{
engine::GameObject* Node(const char* name, engine::GameObject* parent, engine::Vector3 localPosition)
{
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->Transform().SetLocalPosition(localPosition);
    return node;
}

// Picks the conditions whose lasting effects are hidden during an awakening skill; the value
// becomes awakenOff in AppliedCondition. The scale lock itself is read from the condition's
// IsScaleLock.
bool IsScaleLockedBy(Type_Condition type)
{
    return type == Type_Condition::shield_damage || type == Type_Condition::reflect ||
           type == Type_Condition::provocation;
}
} // namespace

void BattleCharacterConditionFxController::AddMessageListener()
{
    AddListener(MessageID::Event_Battle_ConditionAppy);
    AddListener(MessageID::Event_Battle_ConditionActivation);
    AddListener(MessageID::Event_Battle_ConditionUnapplied);
    AddListener(MessageID::Event_Battle_ActionSkill);
    AddListener(MessageID::Event_Battle_SkillActionEnd);
}

void BattleCharacterConditionFxController::Set(BattleCharacter* character, engine::GameObject* /*characterRoot*/,
                                               float conditionFxScale)
{
    _character = character;
    engine::GameObject* characterNode = character != nullptr ? character->CharacterTransform() : nullptr;
    if (characterNode == nullptr && character != nullptr)
        characterNode = &character->GameObject();
    _characterTransform = characterNode;
    constexpr engine::Vector3 nearer{0.0f, 0.0f, -0.01f};
    _bodyTransform = Node("Fx_Body", characterNode, nearer);
    _headTransform = Node("Fx_Head", characterNode, nearer);
    _rootTransform = Node("Fx_Root", characterNode, nearer);
    // Made after the body node because it hangs there and moves with the body bone.
    engine::GameObject* common = Node(EffectTransform_Common, _bodyTransform.Get(), {});
    // Hit effects on monsters are mirrored and drawn well in front of the figure.
    const bool monster = dynamic_cast<BattleCharacterMonster*>(character) != nullptr;
    engine::GameObject* hit = Node(EffectTransform_Hit, _bodyTransform.Get(), monster ? engine::Vector3{0, 0, -5.0f} : nearer);
    if (monster)
        hit->Transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    // These two names share the map with the condition effects, so GetConditionTransform finds
    // them by name and does not look at the index.
    _effectPosDic[EffectTransform_Common] = common;
    _effectPosDic[EffectTransform_Hit] = hit;
    if (auto* spine = dynamic_cast<BattleCharacterSpine*>(character))
    {
        // A skeleton without the bone gets an empty name, which PrepareDraw skips, so the node
        // keeps its place under the figure.
        _boneBody = {_bodyTransform, spine->GetBone(BattleCharacterSpine::Bone_Body) ? BattleCharacterSpine::Bone_Body : ""};
        _boneHead = {_headTransform, spine->GetBone(BattleCharacterSpine::Bone_Head) ? BattleCharacterSpine::Bone_Head : ""};
    }
    _conditionFxScale = conditionFxScale;
}

void BattleCharacterConditionFxController::LateUpdate()
{
    BattleCharacter* character = _character.Get();
    if (character == nullptr)
        return;
    // PrepareDraw places nothing while this reference is empty, so the lookup is repeated until
    // the unit has a figure node.
    if (!_characterTransform)
        _characterTransform = character->CharacterTransform();
}

void BattleCharacterConditionFxController::PrepareDraw()
{
    BattleCharacter* character = _character.Get();
    if (character == nullptr || !_characterTransform)
        return;
    auto* spine = dynamic_cast<BattleCharacterSpine*>(character);
    if (spine == nullptr)
        return;
    // The root node is not among the followers and keeps the offset given in Set. World positions
    // are written, so the nodes' own parents need no extra arithmetic.
    for (const Follower* follower : {&_boneBody, &_boneHead})
        if (engine::GameObject* node = follower->node.Get(); node != nullptr && !follower->bone.empty())
            node->Transform().SetPosition(spine->GetBoneWorldPosition(follower->bone));
}

// The name is looked up before the index, so an effect keeps its first anchor even if a later
// reference names another index. An entry whose object is gone is replaced by a new anchor.
engine::GameObject* BattleCharacterConditionFxController::GetConditionTransform(const std::string& fxName,
                                                                                int positionIndex)
{
    if (const auto it = _effectPosDic.find(fxName); it != _effectPosDic.end() && it->second)
        return it->second.Get();
    engine::GameObject* parent = nullptr;
    switch (positionIndex)
    {
    case RootTransform_Index_Head: parent = _headTransform.Get(); break;
    case RootTransform_Index_Body: parent = _bodyTransform.Get(); break;
    case RootTransform_Index_Root: parent = _rootTransform.Get(); break;
    // The anchor is still created and stored, so the error is not repeated for this name while
    // that anchor lives.
    default: engine::Log::Error("GetConditionTransform PositionIndex:" + std::to_string(positionIndex)); break;
    }
    engine::GameObject* anchor = engine::GameObject::Create(fxName, parent);
    _effectPosDic[fxName] = anchor;
    return anchor;
}

// Fills in the local values alone. BattleEffectController::PlayFx applies them when Parent holds a
// node; without one it places the effect by the record's Position, Rotation and Scale, which are
// not set here.
void BattleCharacterConditionFxController::SpawnAt(const std::string& fxName, engine::GameObject* parent,
                                                   engine::Vector3 localPosition, engine::Vector3 localScale,
                                                   bool autoDestroy)
{
    auto msg = std::make_shared<Msg_BattleFX>();
    msg->FXName = fxName;
    msg->Parent = parent;
    msg->LocalPosition = localPosition;
    msg->LocalScale = localScale;
    msg->AutoDestroy = autoDestroy;
    SendMessage(MessageID::Call_Battle_SpawnFx, engine::Payload(msg));
}

// The effect is spawned by message, so there is no effect object to return. Callers get the anchor
// and can hide or empty that.
engine::GameObject* BattleCharacterConditionFxController::PlayFx_Condition(const std::string& fxName,
                                                                           int positionIndex, bool autoDestroy,
                                                                           bool scaleLock)
{
    engine::GameObject* anchor = GetConditionTransform(fxName, positionIndex);
    engine::Vector3 scale = engine::Vector3::One();
    if (!scaleLock)
    {
        // The same world size on every unit, whatever the unit's own scale.
        const float worldY = GameObject().Transform().LossyScale().y;
        // With _conditionFxScale 1 and a unit scaled to 2, s is 0.5 and the effect shows at world
        // size 1. The Y scale decides for all three axes, and a Y of 0 falls back to the plain
        // scale instead of dividing by zero.
        const float s = worldY != 0.0f ? _conditionFxScale / worldY : _conditionFxScale;
        scale = {s, s, s};
    }
    SpawnAt(fxName, anchor, {}, scale, autoDestroy);
    return anchor;
}

// The anchor stays in _effectPosDic for the next use. The loop walks the live child list by index,
// so the children must not leave while it runs; OnDestroyImpl, which sends immediately, copies the
// list first for that reason.
void BattleCharacterConditionFxController::RemoveConditionFx(const std::string& fxName)
{
    if (const auto it = _effectPosDic.find(fxName); it != _effectPosDic.end())
        if (engine::GameObject* anchor = it->second.Get())
            for (size_t i = 0; i < anchor->ChildCount(); ++i)
                SendMessage(MessageID::Call_Battle_DespawnFx,
                            engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(anchor->GetChild(i))));
    _awakenSkillOffFxs.erase(fxName);
}

void BattleCharacterConditionFxController::PlayFx(const std::string& fxName, float x, float y)
{
    // The offsets come in hundredths of a local unit: an x of 50 becomes 0.5.
    SpawnAt(fxName, _effectPosDic[EffectTransform_Common].Get(), {x * 0.01f, y * 0.01f, 0.0f},
            engine::Vector3::One(), true);
}

void BattleCharacterConditionFxController::PlayFx_Damage(const std::string& damageFxName)
{
    if (damageFxName.empty())
        return;
    SpawnAt(damageFxName, _effectPosDic[EffectTransform_Hit].Get(), {}, engine::Vector3::One(), true);
}

// Cuts at the first '#' and requires the whole rest to be a number. "fx_aura#3" gives "fx_aura"
// and 3; "fx_aura#3b" stops at the b and "fx_aura#" has no digits, so both are refused. The range
// of the index is left to GetConditionTransform.
std::optional<std::pair<std::string, int>> BattleCharacterConditionFxController::SplitReference(
    const std::string& reference)
{
    const size_t hash = reference.find('#');
    int index = 0;
    if (hash != std::string::npos)
    {
        const char* begin = reference.data() + hash + 1;
        const char* end = reference.data() + reference.size();
        const auto [ptr, ec] = std::from_chars(begin, end, index);
        if (ec == std::errc() && ptr == end && begin != end)
            return std::make_pair(reference.substr(0, hash), index);
    }
    engine::Log::Error("condition effect without an anchor: " + reference);
    return std::nullopt;
}

// Condition messages are not addressed to one unit, so the target decides whose controller reacts.
// The null test keeps a condition without a target from matching an empty _character.
bool BattleCharacterConditionFxController::Handles(const CharacterCondition_Base& condition) const
{
    return condition.Target() != nullptr && condition.Target() == _character.Get() && !condition.IsSubCondition() &&
           !condition.IsSwitchType();
}

// The start effect goes after its own duration, while the two play effects stay until
// UnappliedCondition takes them off.
void BattleCharacterConditionFxController::AppliedCondition(const CharacterCondition_Base& condition)
{
    if (!Handles(condition))
        return;
    const bool scaleLock = condition.IsScaleLock();
    const auto show = [&](const std::string& reference, bool autoDestroy, bool awakenOff) {
        if (reference.empty())
            return;
        const auto split = SplitReference(reference);
        if (!split)
            return;
        // Clearing the anchor first keeps a condition that is applied again from stacking a second
        // copy of its effect.
        RemoveConditionFx(split->first);
        engine::GameObject* anchor = PlayFx_Condition(split->first, split->second, autoDestroy, scaleLock);
        // RemoveConditionFx has just taken the name off this list, so the entry must be made after
        // that call or it would be lost.
        if (awakenOff && !_awakenSkillOffFxs.contains(split->first))
            _awakenSkillOffFxs[split->first] = anchor;
    };
    const bool awakenOff = IsScaleLockedBy(condition.ConditionType());
    show(condition.Resource_start_name(), true, false);
    show(condition.Resource_play_name(), false, awakenOff);
    show(condition.Resource_play_name_2(), false, awakenOff);
}

// Plays the Resource_end_timming effect as a one-shot when the condition activates, replacing a
// copy that is still showing.
void BattleCharacterConditionFxController::ActivationCondition(const CharacterCondition_Base& condition)
{
    if (!Handles(condition) || condition.Resource_end_timming().empty())
        return;
    if (const auto split = SplitReference(condition.Resource_end_timming()))
    {
        RemoveConditionFx(split->first);
        PlayFx_Condition(split->first, split->second, true, condition.IsScaleLock());
    }
}

// The start and activation effects are spawned with autoDestroy, so just the two play effects are
// taken off here. Empty references are skipped before SplitReference, which would log an error for
// them.
void BattleCharacterConditionFxController::UnappliedCondition(const CharacterCondition_Base& condition)
{
    if (!Handles(condition))
        return;
    for (const std::string* reference : {&condition.Resource_play_name(), &condition.Resource_play_name_2()})
        if (!reference->empty())
            if (const auto split = SplitReference(*reference))
                RemoveConditionFx(split->first);
    if (!condition.Resource_end_name().empty())
        if (const auto split = SplitReference(condition.Resource_end_name()))
        {
            RemoveConditionFx(split->first);
            PlayFx_Condition(split->first, split->second, true, condition.IsScaleLock());
        }
}

void BattleCharacterConditionFxController::OnMessage(MessageID msgID, MessageListener* /*sender*/,
                                                     const engine::Payload& data)
{
    switch (msgID)
    {
    case MessageID::Event_Battle_ConditionAppy:
        if (const auto condition = data.As<CharacterCondition_Base>())
            AppliedCondition(*condition);
        break;
    case MessageID::Event_Battle_ConditionActivation:
        if (const auto condition = data.As<CharacterCondition_Base>())
            ActivationCondition(*condition);
        break;
    case MessageID::Event_Battle_ConditionUnapplied:
        if (const auto condition = data.As<CharacterCondition_Base>())
            UnappliedCondition(*condition);
        break;
    case MessageID::Event_Battle_ActionSkill:
        // The test of _character itself matters: without it, an empty unit would match a skill
        // message whose Character is empty too.
        if (const auto skill = data.As<Msg_BattleSkill>();
            skill && skill->Character.Get() == _character.Get() && _character && skill->SkillData &&
            skill->SkillData->Type == Type_Skill::Awaken)
            for (auto& [name, anchor] : _awakenSkillOffFxs)
                if (anchor)
                    anchor->SetActive(false);
        break;
    case MessageID::Event_Battle_SkillActionEnd:
        // The message is not matched to a unit or skill, so the end of another action also shows
        // the listed anchors again.
        for (auto& [name, anchor] : _awakenSkillOffFxs)
            if (anchor)
                anchor->SetActive(true);
        break;
    default: break;
    }
}

// The effects are pool instances that merely hang under this unit's anchors, so they go back to
// the pool before the anchors are lost with the unit.
void BattleCharacterConditionFxController::OnDestroyImpl()
{
    // Each hand-back takes the effect out of its anchor, so the children are listed first.
    std::vector<engine::Ref<engine::GameObject>> effects;
    for (auto& [name, anchor] : _effectPosDic)
        if (engine::GameObject* node = anchor.Get())
            for (size_t i = 0; i < node->ChildCount(); ++i)
                effects.emplace_back(node->GetChild(i));
    for (const auto& effect : effects)
        if (effect)
            MessageManager::SendMessageImmediate(MessageID::Call_Battle_DespawnFx,
                                                 engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(effect)));
    _awakenSkillOffFxs.clear();
}
