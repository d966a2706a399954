#pragma once
// The total damage of one unit's action.

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace engine
{
class GameObject;
namespace ui
{
class Text;
} // namespace ui
} // namespace engine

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
