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
