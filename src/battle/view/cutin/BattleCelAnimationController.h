#pragma once
// Full-screen cut-in videos over the battle.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Image;
class RawImage;
}
namespace engine::video
{
class VideoPlayer;
}

/// Plays the clip that `Call_Battle_PlayCelAnimation` names (its file is the data folder,
/// "/", the name and ".mp4") over an opaque backdrop, one at a time, at the battle speed, and
/// reports its begin and end: `Event_Battle_CelAnimation_Begin` and `_End` (posted, with the
/// name) and `Event_BattleSound_SkillCelAniBegin` and `_End` (at once). A clip that fails
/// (missing, undecodable, or a name that could leave the data folder) ends 2 real seconds
/// after its error; one that neither starts nor fails ends after `StartTimeout` real seconds,
/// so a skill waiting for the end never hangs the battle. States: 0 idle, 1 preparing, 2
/// playing.
class BattleCelAnimationController : public MessageListener
{
public:
    static constexpr float ErrorWaitSeconds = 2.0f;
    static constexpr float DefaultStartTimeout = 5.0f;

    engine::Ref<engine::ui::Image> Back;
    engine::Ref<engine::ui::RawImage> CelAnimationImage;
    /// Real seconds a clip may take to start playing or to fail; new controllers take the
    /// client's setting (`SetStartTimeoutSetting`).
    float StartTimeout = _startTimeoutSetting;

    /// The start time-out of controllers made from now on (the client's settings file).
    static void SetStartTimeoutSetting(float seconds) { _startTimeoutSetting = seconds > 0.0f ? seconds : DefaultStartTimeout; }

    /// A clip name that names a file directly in the data folder: not empty, without a path
    /// separator, "..", or a control character.
    static bool IsSafeClipName(std::string_view name);

    int32_t State() const { return _state; }
    const std::string& CurrentAniName() const { return _currentAniName; }
    engine::video::VideoPlayer* Player() const { return _currentVideoPlayer.Get(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void PlayStreamingClip(const std::string& name);
    void ErrorEventHandler(const std::string& message);
    /// Hides image, player and backdrop, goes idle and sends the end messages.
    void EndClip();

    engine::Ref<engine::video::VideoPlayer> _currentVideoPlayer;
    std::string _currentAniName;
    int32_t _state = 0;
    float _waited = 0.0f; // real seconds in the current wait (for the start, or after an error)
    bool _failed = false;
    static inline float _startTimeoutSetting = DefaultStartTimeout;
};
