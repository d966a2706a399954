#pragma once
// All sound of the game: music, voices and effects on bus requests.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/EnumName.h"
#include "core/MessageListener.h"
#include "game/Data_Option.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

class ObjectSpawnPool;

// clang-format off
#define GC_LIST_AudioController_Type_Audio(X) \
    X(Skill, 0) \
    X(FX, 1) \
    X(Voice, 2) \
    X(Voice_One, 3) \
    X(Voice_Logo, 4) \
    X(Voice_LastOne, 5) \
    X(Condition, 6) \
    X(BGM, 7) \
    X(BGM_Local, 8) \
    X(Gacha, 9)
// clang-format on

/// The one player of the game's sounds, for the whole run. It owns the music source (its
/// object's own audio source), a pool of effect sources, three dedicated sources (one-at-a-
/// time voices, last-one voices, gacha sounds) and a cache of clips by name, applies the
/// sound options, and is driven only by Call_Audio_* messages; it answers the length of a
/// last-one voice. Until Call_Audio_Ready arrives it ignores every request except readiness,
/// no-overlap names, the logo voice, the local music and the options; ignored requests are
/// lost, not kept.
///
/// Clean-ups after a clip (returning a pooled source, freeing the voice line, the no-overlap
/// and current-skill-sound marks) run on real time, as do the music fades.
class AudioController : public MessageListener
{
public:
    GC_NESTED_ENUM(Type_Audio, GC_LIST_AudioController_Type_Audio);

    static constexpr float BaseVolum_BGM = 0.3f;
    static constexpr float BaseVolum_FX = 1.0f;
    static constexpr float BaseVolum_VOICE = 0.8f;
    static constexpr float OneVoiceDelay = 0.3f;
    static constexpr std::string_view AudioSourceObjectName = "AudioSource";
    static constexpr int SOUND_PLAY_LIMIT_COUNT = 50;

    using Clip = std::shared_ptr<const engine::audio::AudioClip>;
    /// Loads the clip of a sound of a kind by name; null when there is none. The default
    /// reads the built-in music ("BGM/", "BGM_Local/") and logo voices ("Audios_Logo/");
    /// the kinds that come from downloaded bundles find nothing until the client installs
    /// a loader that reaches them.
    using ClipLoader = std::function<Clip(Type_Audio type, const std::string& name)>;
    static void SetClipLoader(ClipLoader loader);
    static Clip DefaultClipLoader(Type_Audio type, const std::string& name);

    /// Plays one sound; its length in seconds, or 0 when it did not play.
    float PlayFX(const std::string& audio, bool loop, Type_Audio auditoType, float volume, float pitch, bool force,
                 bool muteForce, bool runtimeLoad);
    void PreLoadAudio(const std::string& audio, Type_Audio auditoType);
    /// Starts the music start routine (one frame later) and keeps it as a pending start.
    void PlayBGM(std::string bgm, bool muteForce, bool local);
    /// Makes the music source play its clip.
    void PlayBGM();
    void StopBGM();
    void PauseBGM();
    void UnPauseBGM();
    void StopAllFX();
    void StopFX();
    void SetSoundOption(const Data_Option& optionData);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    // Read-only views for screens and tests.
    const std::string& CurrentBGM() const { return _currentBGM; }
    bool IsReady() const { return _ready; }
    engine::audio::AudioSource* MusicSource() const { return _bgmClip.Get(); }
    ObjectSpawnPool* SpawnPool() const { return _spawnPool.Get(); }
    size_t CachedClipCount() const { return _audioDic.size(); }
    /// The scene dump names the track playing, so play-throughs can tell which one it is.
    std::string DebugText() const override { return "bgm=" + _currentBGM; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::Routine PlayBGM_Routine(std::string bgm, bool muteForce, bool local, uint64_t ticket);
    engine::Routine ClearOneVoiceAfter(float seconds);
    engine::Routine ClearNoDuplicationAfter(std::string name, float seconds);
    engine::Routine ClearSkillSoundAfter(float seconds);

    void CancelPendingBGM();
    void PlaySkillSound(const class Msg_BattlePlaySound& sound);
    engine::audio::AudioSource* DedicatedSource(engine::Ref<engine::audio::AudioSource>& slot);
    void FadeBGM(float target, float seconds, std::function<void()> done);
    bool IsMusicHandled(MessageID msgID) const;

    engine::Ref<ObjectSpawnPool> _spawnPool;
    Data_Option _optionData;
    engine::Ref<engine::audio::AudioSource> _currentAudioSource;
    engine::Ref<engine::audio::AudioSource> _bgmClip;
    std::string _currentBGM = "None";
    std::unordered_map<std::string, Clip> _audioDic;
    std::set<std::string, std::less<>> _audioNoDuplicationCheck;
    std::set<std::string, std::less<>> _audioNoDuplications;
    bool _currentOneVoice = false;
    int32_t _currentSkillAudioType = 0;
    std::string _currentSkillAudioFile;
    bool _ready = false;
    float _bgmVolume = 0.0f;
    engine::Ref<engine::audio::AudioSource> _gachafxSource;
    engine::Ref<engine::audio::AudioSource> _voiceLastOnefxSource;
    engine::Ref<engine::audio::AudioSource> _voiceOnefxSource;
    /// Every music start still waiting for its frame, so that a new request can cancel all.
    std::vector<std::pair<uint64_t, engine::RoutineHandle>> _bgmStartRoutine;
    uint64_t _nextBgmTicket = 0;
    engine::tween::Tween _bgmFade;
};
