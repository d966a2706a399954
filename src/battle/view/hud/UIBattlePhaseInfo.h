#pragma once
// The turn and phase HUD: the phase counter, the two turn indicators, the damage counter and the
// loot counter. Each piece only listens; none sends a message or changes the battle.

#include <cstdint>
#include <map>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// "Phase n/m": shown at phase 1 at once, for a later phase only once its monsters are met,
/// and never again after the main boss phase has begun.
class UIBattlePhaseInfo : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> Phase;

    void UpdatePhaseInfo();
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    int32_t _phaseNumber = 0;
    int32_t _phaseCount = 0;
};

/// Lights up for its side's team turns and dims for the other side's; hidden between phases.
/// The my-turn indicator takes its group from the heroines, the enemy-turn indicator from the
/// monsters or the PvP enemies.
class UIBattle_TurnInfo_MyTurn : public MessageListener
{
public:
    static constexpr float OriginAlpha = 1.0f;
    static constexpr float DisableAlpha = 0.5f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    virtual bool IsEnemyIndicator() const { return false; }

private:
    int32_t _checkGroupID = 0;
};

class UIBattle_TurnInfo_EnemyTurn : public UIBattle_TurnInfo_MyTurn
{
protected:
    bool IsEnemyIndicator() const override { return true; }
};

/// Sums the damage one unit's action deals to the other side and counts the shown number up to
/// the sum.
class UIBattleTotalDamage : public MessageListener
{
public:
    float DamgeChangeDuration = 0.3f;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> TotalDamage;
    bool Enemy = false;

    int32_t Total() const { return _totalDamage; }
    int32_t Shown() const { return _currentDamage; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::tween::Tween _damageChangeTween;
    int32_t _totalDamage = 0;
    int32_t _currentDamage = 0;
};

/// The gold and drop boxes of the monsters killed so far; each box grade takes the next free
/// slot at its first drop.
class UIBattleRewardInfo : public MessageListener
{
public:
    struct RewardBoxInfo
    {
        engine::Ref<engine::ui::Text> CountText;
        int32_t Count = 0;
    };

    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> GoldValue;
    std::vector<engine::Ref<engine::ui::Image>> BoxList;

    int32_t Gold() const { return _gold; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    int32_t _gold = 0;
    std::map<int32_t, RewardBoxInfo> _rewardBoxInfoDic;
};
