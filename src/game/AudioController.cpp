/*
 * Plays music, effects and voices in answer to bus messages. OnMessage turns each payload into
 * names and hands them to PlayBGM or PlayFX, which share one clip cache filled through
 * PreLoadAudio and a replaceable loader. Music runs on a single source on the controller's own
 * object and starts a frame after the request, so a pending start can still be cancelled; the
 * other sounds take sources from a spawn pool. Until Call_Audio_Ready has arrived, most messages
 * are dropped. Timed routines clear the marks that keep certain sounds from overlapping.
 */
#include "game/AudioController.h"

#include <algorithm>

#include "game/Audio.h"
#include "game/Msg_BattlePlaySound.h"
#include "game/ObjectSpawnPool.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/audio/AudioBackend.h"
#include "engine/tween/Tweening.h"

namespace
{
// The loader is a function-local static, so it exists from its first use on and is shared by the
// whole process rather than held by one controller.
AudioController::ClipLoader& Loader()
{
    static AudioController::ClipLoader loader = &AudioController::DefaultClipLoader;
    return loader;
}

AudioController::Clip LoadBuiltIn(std::string_view folder, const std::string& name)
{
    if (name.empty())
        return nullptr;
    // Folder and name are joined as they are, so the folder must end in a slash: "BGM/" and
    // "title" give "BGM/title". The clip itself is loaded under the bare name.
    auto file = engine::Resources::Resolve(std::string(folder) + name);
    if (!file)
        return nullptr;
    return engine::audio::AudioBackend::Current().LoadClip(name, *file);
}

// A name payload: an Audio value gives its name, a string itself; anything else no name.
std::string NameOf(const engine::Payload& data)
{
    // An empty result means no name, and both PlayFX and the music routine do nothing for it.
    if (auto audio = data.As<Audio>())
        return std::string(EnumToString(*audio));
    if (auto text = data.As<std::string>())
        return *text;
    return {};
}

// A list of names: strings, Audio values, or one name.
std::vector<std::string> NamesOf(const engine::Payload& data)
{
    if (auto names = data.As<std::vector<std::string>>())
        return *names;
    std::vector<std::string> out;
    if (auto audios = data.As<std::vector<Audio>>())
    {
        for (Audio audio : *audios)
            out.emplace_back(EnumToString(audio));
        return out;
    }
    // A payload with a single name becomes a list of one; a payload without a name gives an empty
    // list, so the callers' loops simply do not run.
    if (std::string one = NameOf(data); !one.empty())
        out.push_back(std::move(one));
    return out;
}

// Accepts the number types a sender may have put in the payload. Anything else counts as 0
// seconds.
float SecondsOf(const engine::Payload& data)
{
    if (auto f = data.As<float>())
        return *f;
    if (auto d = data.As<double>())
        return static_cast<float>(*d);
    if (auto i = data.As<int32_t>())
        return static_cast<float>(*i);
    return 0.0f;
}

// Decides which mute option PlayFX obeys. Voice_Logo is not in the list and falls under the effect
// option, but its message passes muteForce, so the logo voice plays either way.
bool IsVoice(AudioController::Type_Audio type)
{
    using T = AudioController::Type_Audio;
    return type == T::Voice || type == T::Voice_One || type == T::Voice_LastOne;
}
} // namespace

// An empty loader brings the default back, so Loader() can be called without a check. Clips
// already in a controller's cache stay there.
void AudioController::SetClipLoader(ClipLoader loader)
{
    Loader() = loader ? std::move(loader) : ClipLoader(&DefaultClipLoader);
}

AudioController::Clip AudioController::DefaultClipLoader(Type_Audio type, const std::string& name)
{
    switch (type)
    {
    case Type_Audio::BGM: return LoadBuiltIn("BGM/", name);
    case Type_Audio::BGM_Local: return LoadBuiltIn("BGM_Local/", name);
    case Type_Audio::Voice_Logo: return LoadBuiltIn("Audios_Logo/", name);
    default: return nullptr; // downloaded bundles: "audio" and the character bundles
    }
}

void AudioController::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // Keeps the object, and with it the music source, alive when scenes change.
    if (auto* engine = engine::Engine::Current())
        engine->DontDestroyOnLoad(&GameObject());
    GameObject().AddComponent<engine::audio::AudioSource>();
    _bgmClip = GetComponent<engine::audio::AudioSource>();

    // A pool already on the object is reused; one is added only when there is none.
    auto* pool = GetComponent<ObjectSpawnPool>();
    if (pool == nullptr)
        pool = GameObject().AddComponent<ObjectSpawnPool>();
    _spawnPool = pool;
    // The effect-source template comes from the built-in templates; without one, a plain
    // object with a source serves, so that effects can always play.
    pool->AddObject(AudioSourceObjectName, "");
    pool->AddObject(AudioSourceObjectName,
                    [](engine::GameObject& root) { root.AddComponent<engine::audio::AudioSource>(); });

    // These two names may not overlap themselves from the start; others join through
    // Call_Audio_AddNoDuplicationAudioNames.
    _audioNoDuplications.insert("cd_sound_ui_skill_rank_up");
    _audioNoDuplications.insert("cd_sound_ui_skill_rank_down");
}

void AudioController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // Subscribes to the whole run of audio ids, so this depends on the order of the enum: an id
    // added between the two ends is listened to as well. Event_Audio_Voice_LastOne_Length lies in
    // the run but is left out, because this controller is the one that sends it.
    for (int id = static_cast<int>(MessageID::Call_Audio_Ready); id <= static_cast<int>(MessageID::Call_Audio_LoadAudioReset);
         ++id)
        if (id != static_cast<int>(MessageID::Event_Audio_Voice_LastOne_Length))
            AddListener(static_cast<MessageID>(id));
    AddListener(MessageID::Event_Option_Data);
}

void AudioController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    using M = MessageID;
    // Messages in this first switch work before the controller is ready: the ready mark itself,
    // the no-overlap names, the logo voice, local music and the options. Each case returns, so
    // none of them reaches the second switch.
    switch (msgID)
    {
    case M::Call_Audio_Ready: _ready = true; return;
    case M::Call_Audio_AddNoDuplicationAudioNames:
        for (std::string& name : NamesOf(data))
            _audioNoDuplications.insert(std::move(name));
        return;
    case M::Call_Audio_Voice_Logo: PlayFX(NameOf(data), false, Type_Audio::Voice_Logo, 1.0f, 1.0f, false, true, true); return;
    case M::Call_Audio_PlayBGM_Local:
        CancelPendingBGM();
        PlayBGM(NameOf(data), false, true);
        if (_bgmClip)
            _bgmClip->SetVolume(2.0f * BaseVolum_BGM * _optionData.Volume_BGM);
        return;
    case M::Event_Option_Data:
        if (auto option = data.As<Data_Option>())
            SetSoundOption(*option);
        return;
    default: break;
    }
    // Requests that come too early are dropped, not kept for later.
    if (!_ready)
        return;

    switch (msgID)
    {
    case M::Call_Audio_PreLoad:
        for (const std::string& name : NamesOf(data))
            PreLoadAudio(name, Type_Audio::FX);
        break;
    case M::Call_Audio_PreLoad_Skill:
        for (const std::string& name : NamesOf(data))
        {
            // The order of the tests matters: a name holding both "voice" and "_skill" is loaded
            // as a voice. The type only tells the loader where to look, since the cache is keyed
            // by name alone.
            if (name.find("voice") != std::string::npos)
                PreLoadAudio(name, Type_Audio::Voice);
            else if (name.find("_skill") != std::string::npos || name.find("_appear") != std::string::npos)
                PreLoadAudio(name, Type_Audio::Skill);
            else
                PreLoadAudio(name, Type_Audio::FX);
        }
        break;
    case M::Call_Audio_PlaySound:
        if (auto sound = data.As<Msg_BattlePlaySound>())
            PlaySkillSound(*sound);
        break;
    case M::Call_Audio_PlayFX: PlayFX(NameOf(data), false, Type_Audio::FX, 1.0f, 1.0f, false, false, true); break;
    case M::Call_Audio_PlayBGM:
        // A start requested earlier in the same frame is still waiting; without this it would run
        // as well, and both tracks would be started one after the other.
        CancelPendingBGM();
        PlayBGM(NameOf(data), false, false);
        break;
    case M::Call_Audio_PlayBGM_Intro:
        CancelPendingBGM();
        PlayBGM(NameOf(data), false, false);
        if (_bgmClip)
            _bgmClip->SetVolume(1.5f * BaseVolum_BGM * _optionData.Volume_BGM);
        break;
    case M::Call_Audio_StopBGM: StopBGM(); break;
    case M::Call_Audio_PauseBGM: PauseBGM(); break;
    case M::Call_Audio_UnPauseBGM: UnPauseBGM(); break;
    case M::Call_Audio_StopAllFx: StopAllFX(); break;
    case M::Call_Audio_Voice: PlayFX(NameOf(data), false, Type_Audio::Voice, 1.0f, 1.0f, false, false, true); break;
    case M::Call_Audio_Voice_One: PlayFX(NameOf(data), false, Type_Audio::Voice_One, 1.0f, 1.0f, false, false, true); break;
    case M::Call_Audio_Voice_LastOne:
    {
        // The length is sent even when nothing played, as 0, so a listener gets an answer to each
        // request that is handled here.
        const float length = PlayFX(NameOf(data), false, Type_Audio::Voice_LastOne, 1.0f, 1.0f, false, false, true);
        SendMessageImmediate(M::Event_Audio_Voice_LastOne_Length, engine::Payload(length));
        break;
    }
    case M::Call_Audio_Stop_Voice_LastOne:
        if (_voiceLastOnefxSource)
            _voiceLastOnefxSource->Stop();
        break;
    // muteForce is true here, so the track plays even while music is muted.
    case M::Call_Audio_PlayBGM_Force: PlayBGM(NameOf(data), true, false); break;
    case M::Call_Audio_Voice_Force: PlayFX(NameOf(data), false, Type_Audio::Voice, 1.0f, 1.0f, false, true, true); break;
    case M::Call_Audio_BGMFadeIn:
        if (!_optionData.Mute_BGM)
            FadeBGM(BaseVolum_BGM * _optionData.Volume_BGM, SecondsOf(data), nullptr);
        break;
    case M::Call_Audio_BGMFadeOut:
        // The fade only lowers the volume. The source is neither stopped nor paused, and the track
        // stays the current one.
        if (!_optionData.Mute_BGM)
            FadeBGM(0.0f, SecondsOf(data), nullptr);
        break;
    case M::Call_Audio_BGMFadeChange:
        if (!_optionData.Mute_BGM)
        {
            // The completion runs 0.3 seconds later, when the controller may be gone, hence the
            // checked reference. The name is taken out of the payload now, as the message does not
            // last that long.
            engine::Ref<AudioController> self(this);
            FadeBGM(0.0f, 0.3f, [self, name = NameOf(data)] {
                if (!self)
                    return;
                self->PlayBGM(name, false, false);
                self->FadeBGM(BaseVolum_BGM * self->_optionData.Volume_BGM, 0.3f, nullptr);
            });
        }
        break;
    case M::Call_Audio_PlayGacha: PlayFX(NameOf(data), false, Type_Audio::Gacha, 1.0f, 1.0f, false, false, true); break;
    // Empties the cache, so each sound goes through the loader again when it is next asked for.
    case M::Call_Audio_LoadAudioReset: _audioDic.clear(); break;
    default: break;
    }
}

// Checks whether the sound may play, finds its clip, then plays it on a dedicated source or on one
// from the pool. Returns the clip's length in seconds, or 0 when nothing was played; a looping
// sound also returns 0, having no end. Callers use the length to time what follows.
float AudioController::PlayFX(const std::string& audio, bool loop, Type_Audio auditoType, float volume, float pitch,
                              bool force, bool muteForce, bool runtimeLoad)
{
    if (audio.empty())
        return 0.0f;
    const bool muted = IsVoice(auditoType) ? _optionData.Mute_Voice : _optionData.Mute_EffectSE;
    if (muted && !muteForce)
        return 0.0f;
    // Dropped, not queued: a no-overlap sound already playing, a busy voice line, too many
    // sources out.
    if (_audioNoDuplicationCheck.count(audio) != 0)
        return 0.0f;
    if (auditoType == Type_Audio::Voice_One && _currentOneVoice)
        return 0.0f;
    // The comparison is strict: with exactly SOUND_PLAY_LIMIT_COUNT sources out one more sound
    // still plays, and the next is refused. force skips the limit.
    if (!force && _spawnPool && _spawnPool->SpawnCount() > SOUND_PLAY_LIMIT_COUNT)
        return 0.0f;

    auto cached = _audioDic.find(audio);
    if (cached == _audioDic.end())
    {
        if (runtimeLoad)
        {
            // PreLoadAudio reports nothing, so a second lookup tells whether the clip arrived.
            // With runtimeLoad false only clips loaded beforehand can play.
            PreLoadAudio(audio, auditoType);
            cached = _audioDic.find(audio);
            if (cached == _audioDic.end())
                engine::Log::Error("PlaySoundFX - Not loaded Runtime:" + audio);
        }
        else
            engine::Log::Error("PlaySoundFX - Not Loaded:" + audio);
    }
    if (cached == _audioDic.end())
        return 0.0f;
    const Clip clip = cached->second;
    const float length = clip->Length();
    // Voices are scaled by BaseVolum_VOICE on top of the player's option and the caller's volume;
    // effects are not.
    const float voiceVolume = _optionData.Volume_Voice * volume * BaseVolum_VOICE;
    const float effectVolume = _optionData.Volume_EffectSE * volume;

    switch (auditoType)
    {
    case Type_Audio::Voice_One:
    {
        auto* source = DedicatedSource(_voiceOnefxSource);
        if (source == nullptr)
            return 0.0f;
        source->Stop();
        source->SetVolume(voiceVolume);
        source->SetPitch(pitch);
        source->PlayOnce(clip);
        // Blocks further Voice_One sounds until the routine below clears the mark, OneVoiceDelay
        // after the clip ends.
        _currentOneVoice = true;
        StartRoutine(ClearOneVoiceAfter(length + OneVoiceDelay));
        return length;
    }
    case Type_Audio::Voice_LastOne:
    {
        auto* source = DedicatedSource(_voiceLastOnefxSource);
        if (source == nullptr)
            return 0.0f;
        source->Stop(); // a new last-one voice cuts the previous one
        source->SetVolume(voiceVolume);
        source->SetPitch(pitch);
        source->PlayOnce(clip);
        return length;
    }
    case Type_Audio::Gacha:
    {
        // The three dedicated kinds each keep their source between sounds and stop it before
        // playing, so a new sound replaces the previous one of its kind.
        auto* source = DedicatedSource(_gachafxSource);
        if (source == nullptr)
            return 0.0f;
        source->Stop();
        source->SetVolume(effectVolume);
        source->SetPitch(pitch);
        source->PlayOnce(clip);
        return length;
    }
    default: break;
    }

    if (!_spawnPool)
        return 0.0f;
    engine::GameObject* object = _spawnPool->Spawn(AudioSourceObjectName);
    auto* source = object ? object->GetComponent<engine::audio::AudioSource>() : nullptr;
    if (source == nullptr)
    {
        _spawnPool->Despawn(object);
        return 0.0f;
    }
    if (auditoType == Type_Audio::Voice)
        source->SetVolume(voiceVolume);
    else if (auditoType == Type_Audio::Voice_Logo)
    {
        // The logo voice ignores the player's volume option as well as the volume and pitch passed
        // in.
        source->SetVolume(BaseVolum_VOICE);
        pitch = 1.0f;
    }
    else
        source->SetVolume(effectVolume);
    source->SetPitch(pitch);

    // A looping source gets no timed return to the pool. It is remembered for StopFX instead, and
    // only the latest one is.
    if (loop)
    {
        source->SetClip(clip);
        source->SetLoop(true);
        source->Play();
        _currentAudioSource = source;
        return 0.0f;
    }
    source->PlayOnce(clip);
    // The pool takes the object back once the clip's length has passed.
    _spawnPool->Despawn(object, length);
    // Only listed names are marked. A marked name of 2 seconds is refused for the next 2 seconds,
    // then ClearNoDuplicationAfter frees it. The insert result ensures that one mark starts one
    // routine.
    if (_audioNoDuplications.count(audio) != 0 && _audioNoDuplicationCheck.insert(audio).second)
        StartRoutine(ClearNoDuplicationAfter(audio, length));
    return length;
}

// Loads a clip at most once per name, whatever the type. A failed load is not stored, so the next
// request tries again.
void AudioController::PreLoadAudio(const std::string& audio, Type_Audio auditoType)
{
    if (audio.empty() || _audioDic.count(audio) != 0)
        return;
    if (Clip clip = Loader()(auditoType, audio))
        _audioDic.emplace(audio, std::move(clip));
}

// Returns the source kept in the slot, taking one from the pool on first use or after StopAllFX
// has emptied the slot. Null means that no source could be had, and the caller then plays nothing.
engine::audio::AudioSource* AudioController::DedicatedSource(engine::Ref<engine::audio::AudioSource>& slot)
{
    if (slot)
        return slot.Get();
    if (!_spawnPool)
        return nullptr;
    engine::GameObject* object = _spawnPool->Spawn(AudioSourceObjectName);
    if (object == nullptr)
        return nullptr;
    slot = object->GetComponent<engine::audio::AudioSource>();
    return slot.Get();
}

// The entry is added after the routine has started. That works because the routine waits a frame
// before it removes its own ticket; if it did so at once, the entry would be added afterwards and
// stay in the list.
void AudioController::PlayBGM(std::string bgm, bool muteForce, bool local)
{
    const uint64_t ticket = ++_nextBgmTicket;
    engine::RoutineHandle handle = StartRoutine(PlayBGM_Routine(std::move(bgm), muteForce, local, ticket));
    _bgmStartRoutine.emplace_back(ticket, handle);
}

// Makes the loaded track heard when music is unmuted. A track paused by muting goes on where it
// was; one chosen while muted has its clip set but was never started, so it is played from the
// beginning.
void AudioController::PlayBGM()
{
    if (!_bgmClip)
        return;
    if (_bgmClip->GetState() == engine::audio::AudioSource::State::Paused)
        _bgmClip->UnPause();
    else if (!_bgmClip->IsPlaying())
        _bgmClip->Play();
}

// Stops the starts still waiting for their frame. A routine past that point has removed its own
// entry and is not affected.
void AudioController::CancelPendingBGM()
{
    for (const auto& [ticket, handle] : _bgmStartRoutine)
        StopRoutine(handle);
    _bgmStartRoutine.clear();
}

// The name is taken by value, because the routine outlives the call that started it and a
// reference could dangle after the first wait.
engine::Routine AudioController::PlayBGM_Routine(std::string bgm, bool muteForce, bool local, uint64_t ticket)
{
    co_await engine::NextFrame();
    // Past the wait this start is no longer pending, so its ticket leaves the list before any of
    // the early exits below.
    std::erase_if(_bgmStartRoutine, [ticket](const auto& pending) { return pending.first == ticket; });
    if (bgm.empty() || bgm == _currentBGM)
        co_return; // the track already playing goes on untouched
    _currentBGM = bgm;
    if (_bgmClip)
        _bgmClip->Stop();
    // "None" is the name for silence: the old track has been stopped above and nothing is loaded.
    if (bgm == "None")
        co_return;

    auto cached = _audioDic.find(bgm);
    if (cached == _audioDic.end())
    {
        PreLoadAudio(bgm, local ? Type_Audio::BGM_Local : Type_Audio::BGM);
        cached = _audioDic.find(bgm);
    }
    if (cached == _audioDic.end())
    {
        engine::Log::Error("PlayBGM - Not Loaded:" + bgm);
        // Silence is what plays; remembering the name would make a new request for it (once
        // the clip is there) do nothing.
        _currentBGM = "None";
        co_return;
    }
    if (!_bgmClip)
        co_return;
    _bgmClip->SetClip(cached->second);
    // The win and lose tracks play once; other music repeats.
    _bgmClip->SetLoop(bgm != "ingame_effect_win" && bgm != "ingame_effect_lose");
    // While muted the clip is still set and the name remembered, so that unmuting can start the
    // right track through PlayBGM().
    if (!_optionData.Mute_BGM || muteForce)
    {
        _bgmClip->SetVolume(BaseVolum_BGM * _optionData.Volume_BGM);
        _bgmClip->Play();
    }
}

void AudioController::StopBGM()
{
    CancelPendingBGM();
    // Forgetting the track lets a later request for the same name start it again; otherwise it
    // would count as already playing.
    _currentBGM = "None";
    if (_bgmClip)
        _bgmClip->Stop();
}

void AudioController::PauseBGM()
{
    if (!_optionData.Mute_BGM && _bgmClip)
        _bgmClip->Pause();
}

void AudioController::UnPauseBGM()
{
    // Muting pauses the source, so without this check a resume request would make muted music
    // heard.
    if (!_optionData.Mute_BGM && _bgmClip)
        _bgmClip->UnPause();
}

// Stops and returns every source the pool has out, the dedicated ones included. The slots are
// emptied because their objects go back too; a kept slot would go on using a source the pool may
// hand to another sound.
void AudioController::StopAllFX()
{
    _gachafxSource = nullptr;
    _voiceLastOnefxSource = nullptr;
    _voiceOnefxSource = nullptr;
    _currentAudioSource = nullptr;
    if (!_spawnPool)
        return;
    for (engine::GameObject* object : _spawnPool->SpawnList())
    {
        if (auto* source = object->GetComponent<engine::audio::AudioSource>())
            source->Stop();
        _spawnPool->Despawn(object);
    }
}

// Stops the looping sound PlayFX remembered last. The reference is cleared at the end, since it is
// needed to find the object to return.
void AudioController::StopFX()
{
    if (!_currentAudioSource)
        return;
    _currentAudioSource->Stop();
    if (_spawnPool)
        _spawnPool->Despawn(&_currentAudioSource->GameObject());
    _currentAudioSource = nullptr;
}

void AudioController::SetSoundOption(const Data_Option& optionData)
{
    if (_bgmClip)
    {
        _bgmClip->SetVolume(BaseVolum_BGM * optionData.Volume_BGM);
        // Compares with the old option, so this must come before the new values are copied below.
        // Only a change of the mute flag pauses or resumes; a mere volume change leaves the
        // playback state alone.
        if (optionData.Mute_BGM != _optionData.Mute_BGM)
        {
            if (optionData.Mute_BGM)
                _bgmClip->Pause();
            else
                PlayBGM();
        }
    }
    _optionData.Volume_BGM = optionData.Volume_BGM;
    _optionData.Mute_BGM = optionData.Mute_BGM;
    _optionData.Volume_EffectSE = optionData.Volume_EffectSE;
    _optionData.Mute_EffectSE = optionData.Mute_EffectSE;
    _optionData.Volume_Voice = optionData.Volume_Voice;
    _optionData.Mute_Voice = optionData.Mute_Voice;
    // Muting voices cuts a running last-one voice at once. Other voices already playing run to
    // their end, and new ones are refused in PlayFX.
    if (_optionData.Mute_Voice && _voiceLastOnefxSource)
        _voiceLastOnefxSource->Stop();
}

// A skill sound plays when it may overlap its audio type or its type is not the current
// one, and likewise for its file; it then becomes current until its clip ends. The idle state
// has type 0, so a type-0 sound without the overlap-type flag never plays.
void AudioController::PlaySkillSound(const Msg_BattlePlaySound& sound)
{
    // Both tests must pass. With type 3 and file "a" current, a sound of type 4 with file "a"
    // passes the first but fails the second unless OverlabpFile is set, and is dropped.
    const bool typeFree = sound.OverlabpAudio || sound.SkillAudioType != _currentSkillAudioType;
    const bool fileFree = sound.OverlabpFile || sound.AudioName != _currentSkillAudioFile;
    if (!typeFree || !fileFree)
        return;
    _currentSkillAudioType = sound.SkillAudioType;
    _currentSkillAudioFile = sound.AudioName;
    const Type_Audio kind = sound.AudioName.find("voice") != std::string::npos ? Type_Audio::Voice : Type_Audio::Skill;
    const float length = PlayFX(sound.AudioName, false, kind, sound.Volume, sound.Pitch, false, false, true);
    if (length > 0.0f)
        StartRoutine(ClearSkillSoundAfter(length));
    else
    {
        // Nothing was played, so no routine will clear the marks; left set, they would block later
        // sounds of this type or file.
        _currentSkillAudioType = 0;
        _currentSkillAudioFile.clear();
    }
}

engine::Routine AudioController::ClearOneVoiceAfter(float seconds)
{
    // The wait is in real seconds, so the block on the next voice does not depend on the game's
    // time scale.
    co_await engine::WaitRealSeconds(seconds);
    _currentOneVoice = false;
}

// The name is a copy, since the caller's string may be gone when the wait ends.
engine::Routine AudioController::ClearNoDuplicationAfter(std::string name, float seconds)
{
    co_await engine::WaitRealSeconds(seconds);
    _audioNoDuplicationCheck.erase(name);
}

engine::Routine AudioController::ClearSkillSoundAfter(float seconds)
{
    co_await engine::WaitRealSeconds(seconds);
    _currentSkillAudioType = 0;
    _currentSkillAudioFile.clear();
}

// One fade at a time: a new fade replaces the one under way (its completion does not run).
void AudioController::FadeBGM(float target, float seconds, std::function<void()> done)
{
    if (!_bgmClip)
        return;
    // The old fade has to end first, or two fades would write the volume in turn.
    _bgmFade.Kill();
    // The fade starts from the volume heard now, so one that replaces another halfway goes on
    // without a jump.
    _bgmVolume = _bgmClip->Volume();
    engine::Ref<AudioController> self(this);
    // The tween reads and writes _bgmVolume through these two functions, and the setter passes
    // each value on to the source. Both check the controller, which may be destroyed while the
    // fade runs.
    _bgmFade = engine::tween::To([self] { return self ? self->_bgmVolume : 0.0f; },
                                 [self](float v) {
                                     if (!self)
                                         return;
                                     self->_bgmVolume = v;
                                     if (self->_bgmClip)
                                         self->_bgmClip->SetVolume(v);
                                 },
                                 target, seconds)
                   .SetUpdate(true)
                   .SetTarget(engine::tween::Target(static_cast<const engine::Component*>(this)));
    if (done)
        _bgmFade.OnComplete(std::move(done));
}
