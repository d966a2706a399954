/*
 * Turns short presses into the player's choice of an enemy target and keeps that choice and its
 * mark in line with the battle's messages. Update times the press, TappedUnit finds the unit under
 * it, and Choose moves or clears the choice and announces it. OnMessage sets the flags that open
 * and close choosing, and drops or overrides the choice on deaths, provocation, sneak and
 * automatic play. Hiding the marks and forgetting the choice are separate steps, so a hidden
 * choice can be marked and sent again at the next ally team turn.
 */
#include "battle/BattleCharacterTargetController.h"

#include <memory>
#include <string_view>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterSpine.h"
#include "battle/CharacterCondition_Base.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleSkill.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Time.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Tutorial.h"

using ID = MessageID;

void BattleCharacterTargetController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // The mark is a reference filled in from outside and may be empty, so each use of it is
    // guarded.
    if (Target)
        Target->SetActive(false);
}

void BattleCharacterTargetController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Battle_CreatedAlly, ID::Event_Battle_BeginTeamTurn, ID::Event_Battle_BeginTurn,
                  ID::Event_Battle_BeginTeamAction, ID::Event_Battle_EndTeamTurn, ID::Event_Battle_ConditionAppy,
                  ID::Event_Battle_ConditionUnapplied, ID::Event_Battle_DeadAlly, ID::Event_Battle_DeadMonster,
                  ID::Event_Battle_DeadEnemy, ID::Event_Battle_AutoPlay, ID::Call_Tutorial_SetTarget,
                  ID::Event_BattleDetail_Show, ID::Event_BattleDetail_Hide})
        AddListener(id);
}

void BattleCharacterTargetController::Update()
{
    MessageListener::Update();
    // Choosing opens at the ally BeginTeamTurn and closes at an ally's BeginTurn, at a
    // BeginTeamAction or at the ally EndTeamTurn. An enemy's provocation, automatic play and the
    // detail view close it as well. The base update above runs whatever these flags say.
    if (!_enable || !_targetSettingMode || _provocationMode || _turnPlay || _autoPlay)
        return;
    if (engine::Input::GetPointerDown())
    {
        _timeCheck = true;
        _timeCheckSecond = engine::Time::UnscaledDeltaTime();
        return;
    }
    if (!_timeCheck)
        return;
    if (engine::Input::PointerHeld())
    {
        _timeCheckSecond += engine::Time::UnscaledDeltaTime();
        return;
    }
    _timeCheck = false;
    // Reached once per press, on the frame of the release, which adds no time itself. The limit is
    // inclusive: a total of 0.5 still chooses, 0.51 does not.
    if (_timeCheckSecond > TapSeconds || !TutorialAllowsTap())
        return;
    if (BattleCharacter* unit = TappedUnit())
        Choose(unit);
}

// Outside the tutorial taps are free. Inside it the current step must carry one of four keys, so a
// step with "stage1_attack" refuses the tap, and so does a tutorial without a current step.
bool BattleCharacterTargetController::TutorialAllowsTap()
{
    const TutorialDataManager& tutorial = TutorialDataManager::Instance();
    if (!tutorial.IsTutorialPlay)
        return true;
    if (!tutorial.CurrentTutorial)
        return false;
    const std::string_view key = tutorial.CurrentTutorial->start_event_key;
    return key == "stage2_attack1" || key == "stage2_attack2" || key == "stage3_attack1" || key == "stage3_attack2";
}

BattleCharacter* BattleCharacterTargetController::TappedUnit()
{
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr)
        return nullptr;
    const engine::Vector2 screen = engine::Input::PointerPosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // The ray runs upward for RayLength, so a tap at y = 1.0 can reach a collider that starts as
    // high as y = 1.1.
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast({world.x, world.y}, {0.0f, 1.0f}, RayLength);
    if (!hit)
        return nullptr;
    // The collider may sit on a child object, so the unit is looked up through the parents. Null
    // comes back for a collider that belongs to no unit, and Choose ignores it.
    return hit.collider->GameObject().GetComponentInParent<BattleCharacter>();
}

// With A chosen, choosing B unflags A, flags B and sends B; choosing B again unflags it, hides the
// mark and sends a null target. Call_Tutorial_SetTarget enters here directly, past Update's flags
// and the tutorial's key check, so sending it twice for one unit also clears the choice.
void BattleCharacterTargetController::Choose(BattleCharacter* unit)
{
    if (unit == nullptr || unit->GroupID == CharacterGroupID::Ally || unit->HasCondition(Type_Condition::sneak))
        return;
    if (unit == _lastEnemyTarget.Get())
    {
        unit->SetShowTarget(false);
        _lastEnemyTarget = nullptr;
    }
    else
    {
        if (_lastEnemyTarget)
            _lastEnemyTarget->SetShowTarget(false);
        _lastEnemyTarget = unit;
    }
    if (_lastEnemyTarget)
        ShowTarget(_lastEnemyTarget.Get());
    else
        HideMarks();
    SendTarget(_enemyGroupID, false, _lastEnemyTarget.Get());
}

void BattleCharacterTargetController::ShowTarget(BattleCharacter* target)
{
    if (target == nullptr)
        return;
    target->SetShowTarget(true);
    if (!Target)
        return;
    Target->SetActive(true);
    // A unit that is not a BattleCharacterSpine gets the mark switched on but not moved.
    if (auto* spine = dynamic_cast<BattleCharacterSpine*>(target))
        Target->Transform().SetPosition(spine->GetBoneWorldPosition("root"));
}

// Keeps both references, which lets a later ally team turn mark the same enemy again. Code that
// wants the choice gone must reset the reference itself, after this call, since the flag is taken
// off through it.
void BattleCharacterTargetController::HideMarks()
{
    if (_lastEnemyTarget)
        _lastEnemyTarget->SetShowTarget(false);
    if (_lastAllyTarget)
        _lastAllyTarget->SetShowTarget(false);
    if (Target)
        Target->SetActive(false);
}

// Forgets the choice without announcing it; the callers send the null target themselves.
void BattleCharacterTargetController::ClearEnemyTarget()
{
    if (_lastEnemyTarget)
        _lastEnemyTarget->SetShowTarget(false);
    _lastEnemyTarget = nullptr;
    if (Target)
        Target->SetActive(false);
}

// The group is the side the target stands on, not the side that attacks. BattleCharacterTeam takes
// a message whose group differs from its own, so one sent for Ally steers the opposing team. A
// null target withdraws the earlier one.
void BattleCharacterTargetController::SendTarget(int32_t groupID, bool provocation, BattleCharacter* target)
{
    SendMessageImmediate(ID::Event_Battle_SetTarget,
                         engine::Payload(std::make_shared<Msg_BattleTarget>(
                             groupID, provocation ? Msg_BattleTarget::Type::Provocation : Msg_BattleTarget::Type::Normal,
                             engine::Ref<BattleCharacter>(target))));
}

void BattleCharacterTargetController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_CreatedAlly:
        // Choose announces its targets under this group, so an ally must have been created before
        // the first tap.
        if (BattleCharacter* ally = BattleCharacter::FromPayload(data))
            _enemyGroupID = ally->EnemyGroupIDFlag;
        break;
    case ID::Event_Battle_BeginTeamTurn:
        if (data.ValueOr<int32_t>(0) != CharacterGroupID::Ally)
            break;
        _turnPlay = false;
        _targetSettingMode = true;
        // The action hid the mark but kept the choice, so it is shown and announced afresh. A
        // provoker is left out: it was announced when its provocation began and carries no mark.
        if (!_provocationMode && _lastEnemyTarget)
        {
            ShowTarget(_lastEnemyTarget.Get());
            SendTarget(_lastEnemyTarget->GroupID, false, _lastEnemyTarget.Get());
        }
        break;
    case ID::Event_Battle_BeginTurn:
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data); unit && unit->GroupID == CharacterGroupID::Ally)
        {
            HideMarks();
            _targetSettingMode = false;
        }
        break;
    case ID::Event_Battle_EndTeamTurn:
        if (data.ValueOr<int32_t>(0) == CharacterGroupID::Ally)
        {
            HideMarks();
            _targetSettingMode = false;
        }
        break;
    case ID::Event_Battle_BeginTeamAction:
        HideMarks();
        // Set for either side's action and reset just by the ally BeginTeamTurn, so taps stay
        // closed through the opposing turn.
        _turnPlay = true;
        break;
    case ID::Event_Battle_ConditionAppy:
    case ID::Event_Battle_ConditionUnapplied: OnCondition(msgID, data); break;
    case ID::Event_Battle_DeadAlly:
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data); unit && unit == _lastAllyTarget.Get())
        {
            unit->SetShowTarget(false);
            _lastAllyTarget = nullptr;
            if (Target)
                Target->SetActive(false);
            SendTarget(CharacterGroupID::Ally, false, nullptr);
        }
        break;
    case ID::Event_Battle_DeadMonster:
    case ID::Event_Battle_DeadEnemy:
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data); unit && unit == _lastEnemyTarget.Get())
        {
            const int32_t group = unit->GroupID;
            ClearEnemyTarget();
            SendTarget(group, false, nullptr);
        }
        break;
    case ID::Event_Battle_AutoPlay:
        if (const bool* on = data.As<bool>())
        {
            _autoPlay = *on;
            if (!*on)
                break;
            // Must come before the reference is reset below, or the unit's own flag would stay on.
            // A provoking enemy stays the target under automatic play, and switching automatic
            // play off restores no earlier choice.
            HideMarks();
            if (!_provocationMode && _lastEnemyTarget)
            {
                SendTarget(_lastEnemyTarget->GroupID, false, nullptr);
                _lastEnemyTarget = nullptr;
            }
        }
        break;
    case ID::Call_Tutorial_SetTarget: Choose(BattleCharacter::FromPayload(data)); break;
    case ID::Event_BattleDetail_Show:
        _enable = false;
        // Drops a press that began before the view opened, so its release is not taken as a tap
        // once the view closes.
        _timeCheck = false;
        break;
    case ID::Event_BattleDetail_Hide: _enable = true; break;
    default: break;
    }
}

void BattleCharacterTargetController::OnCondition(MessageID msgID, const engine::Payload& data)
{
    const auto condition = data.As<CharacterCondition_Base>();
    BattleCharacter* unit = condition ? condition->Target() : nullptr;
    if (unit == nullptr)
        return;
    const bool applied = msgID == ID::Event_Battle_ConditionAppy;
    const bool ally = unit->GroupID == CharacterGroupID::Ally;
    switch (condition->ConditionType())
    {
    case Type_Condition::provocation:
        if (applied && ally)
        {
            _lastAllyTarget = unit;
            SendTarget(CharacterGroupID::Ally, true, unit);
        }
        else if (applied)
        {
            // The old choice is unmarked before the provoker replaces it, as HideMarks reaches the
            // old unit through _lastEnemyTarget.
            HideMarks();
            _provocationMode = true;
            _lastEnemyTarget = unit;
            SendTarget(unit->GroupID, true, unit);
        }
        else if (ally)
        {
            _lastAllyTarget = nullptr;
            SendTarget(CharacterGroupID::Ally, true, nullptr);
        }
        else
        {
            _lastEnemyTarget = nullptr;
            SendTarget(unit->GroupID, true, nullptr);
            _provocationMode = false;
        }
        break;
    case Type_Condition::sneak:
        // The end of sneak restores nothing: a choice dropped when it began has to be made again.
        if (!applied)
            break;
        if (unit == _lastAllyTarget.Get())
        {
            SendTarget(unit->GroupID, false, nullptr);
        }
        else if (unit == _lastEnemyTarget.Get())
        {
            SendTarget(unit->GroupID, false, nullptr);
            ClearEnemyTarget();
        }
        break;
    default: break;
    }
}
