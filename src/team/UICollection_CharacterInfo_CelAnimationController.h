#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class RawImage;
} // namespace ui
namespace video
{
class VideoPlayer;
}
} // namespace engine

/// Plays one clip at a time over an opaque backdrop with input locked, at the game's time
/// scale (at 1 while the game is paused at scale 0, so the clip still runs). The lock is
/// released once: at the clip's end, 2 real seconds after an error, or when a clip neither
/// starts nor fails within `StartTimeout` real seconds.
class UICollection_CharacterInfo_CelAnimationController : public MessageListener
{
public:
    enum class State
    {
        None = 0,
        Ready = 1,
        Play = 2,
        End = 3,
    };
    static constexpr float ErrorWaitSeconds = 2.0f;
    static constexpr float DefaultStartTimeout = 5.0f;

    engine::Ref<engine::ui::Image> Back;
    engine::Ref<engine::ui::RawImage> CelAnimationImage;
    float StartTimeout = _startTimeoutSetting;

    /// The start time-out of players made from now on (the client's settings file).
    static void SetStartTimeoutSetting(float seconds)
    {
        _startTimeoutSetting = seconds > 0.0f ? seconds : DefaultStartTimeout;
    }

    State CurrentState() const { return _state; }
    engine::video::VideoPlayer* Player() const { return _currentVideoPlayer.Get(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void Play(const std::string& name);
    void ErrorEventHandler(const std::string& message);
    void EndClip();

    State _state = State::None;
    engine::Ref<engine::video::VideoPlayer> _currentVideoPlayer;
    std::string _currentAniName;
    float _waited = 0.0f;
    bool _failed = false;
    static inline float _startTimeoutSetting = DefaultStartTimeout;
};
