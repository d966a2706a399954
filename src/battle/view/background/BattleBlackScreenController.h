#pragma once
// The black screen's fade.

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
class SpriteRenderer;
}

/// Fades the full-screen black sprite `BlackScreen` to the opacity of each
/// Call_Battle_BlackScreenFadeInOut over its duration of game time, from wherever it stands.
/// The sprite is switched on for a fade and off again when a fade to 0 (or below) ends.
class BattleBlackScreenController : public MessageListener
{
public:
    engine::Ref<engine::SpriteRenderer> BlackScreen;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Fade(float rate, float duration);
};
