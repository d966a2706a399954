#pragma once
// The player's choice of the enemy the allies aim at, and its mark.

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleCharacter;

namespace engine
{
class GameObject;
}

/// Lets the player tap the enemy that the ally team's attacks aim at and marks it; keeps the
/// choice in step with provocation and sneak, automatic play, deaths and the turn flow, and
/// announces every change with Event_Battle_SetTarget. A tap is a press shorter than
/// TapSeconds of real time, so battle speed and pause do not change what counts as one.
class BattleCharacterTargetController : public MessageListener
{
public:
    static constexpr float TapSeconds = 0.5f;
    static constexpr float RayLength = 0.1f;

    engine::Ref<engine::GameObject> Target; // the mark; hidden when the component is created

    /// Flags the unit, shows the mark and puts it at the unit's "root" bone, once.
    void ShowTarget(BattleCharacter* target);
    BattleCharacter* EnemyTarget() const { return _lastEnemyTarget.Get(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    /// The unit whose collider a tap at a screen point reaches, or null.
    static BattleCharacter* TappedUnit();
    static bool TutorialAllowsTap();
    /// Choosing a unit: an ally or a sneaking unit is refused; the current target again
    /// clears the choice.
    void Choose(BattleCharacter* unit);
    void HideMarks();
    void ClearEnemyTarget();
    void SendTarget(int32_t groupID, bool provocation, BattleCharacter* target);
    void OnCondition(MessageID msgID, const engine::Payload& data);

    engine::Ref<BattleCharacter> _lastAllyTarget;
    engine::Ref<BattleCharacter> _lastEnemyTarget;
    int32_t _enemyGroupID = 0;
    bool _targetSettingMode = false;
    bool _provocationMode = false;
    bool _turnPlay = false;
    bool _autoPlay = false;
    bool _enable = true;
    bool _timeCheck = false;
    float _timeCheckSecond = 0.0f;
};
