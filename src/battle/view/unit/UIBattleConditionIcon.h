#pragma once
// The icon of one timed status condition on a unit's info bar.

#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class CharacterCondition_Duration;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Shows the condition's picture, the turns it has left and, as a gauge, the share of its
/// duration that has passed; refreshes itself when its condition counts down or acts.
class UIBattleConditionIcon : public MessageListener
{
public:
    /// Seconds of game time the tutorial highlight stays.
    static constexpr float TutorialFxDuration = 3.0f;

    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Image> TurnGage;
    engine::Ref<engine::ui::Text> Turn;
    engine::Ref<engine::GameObject> TutorialFx;

    const std::shared_ptr<CharacterCondition_Duration>& Condition() const { return _condition; }

    void Set(std::shared_ptr<CharacterCondition_Duration> condition);
    void UpdateInfo();
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<CharacterCondition_Duration> _condition;
};
