#pragma once
// The card info window beside the hand.

#include <cstdint>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Shows the skill name, the unit's illustration and the skill's description with its current
/// numbers while the player holds a hand card or a filled action slot. A show request plays the
/// pick sound, fills the name and the picture and asks the in-battle skill value service for the
/// description; the window opens only when the service calls back with the finished text. A
/// skill without a description for the card's rank opens nothing. A hide request closes the
/// window and drops the answer of any request still out, so a late answer cannot reopen it.
class UIBattleCardInfo : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> ValkyrieImage;
    engine::Ref<engine::ui::Text> SkillName;
    engine::Ref<engine::ui::Text> SkillExplanationText;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Show(const engine::Payload& data);
    void Hide();

    // Counts show and hide requests; an answer is taken only while its request is the latest.
    uint32_t _request = 0;
};
