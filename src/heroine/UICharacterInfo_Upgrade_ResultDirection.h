#pragma once

#include <cstdint>

#include "game/Audio.h"
#include "ui/UIBase.h"

namespace engine::skeleton
{
class Animator;
} // namespace engine::skeleton

/// The result screens' star sequence: when the screen has shown it locks input, waits a
/// frame, sets the trigger "star" + level, plays its sound and unlocks after `DirectionDelay`
/// real seconds. Until then every unlock that reaches the screen is answered with a new
/// lock. In development builds the key A replays the sequence.
class UICharacterInfo_Upgrade_ResultDirection : public UIBase
{
public:
    static constexpr float DirectionDelay = 2.0f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    bool AnimationEnded() const { return _animationEnded; }

protected:
    void AddMessageListener() override;
    void Update() override;
    virtual const char* ScreenName() const = 0;
    virtual engine::skeleton::Animator* StarAnimator() const = 0;
    virtual int32_t StarLevel() const = 0;
    virtual Audio StarSound() const = 0;

private:
    void PlayStars();

    bool _running = false;
    bool _animationEnded = false;
};
