/*
 * Sends audio requests over the message bus to a live controller and checks the plays, stops,
 * pauses and volumes a recording backend captured. The fixture swaps in that backend and a clip
 * loader that notes each load and answers from a fixed set of clip lengths. Messages are delivered
 * at once, but music starts, fades and clean-ups need frames, so the tests alternate between
 * sending and running frames. Apart from the checks on early requests, each test sends the
 * readiness message first, as most requests would otherwise be ignored.
 */
#include "game/AudioController.h"

#include <gtest/gtest.h>

#include "game/Audio.h"
#include "game/Msg_BattlePlaySound.h"
#include "game/ObjectSpawnPool.h"
#include "game/testing/GameTestSupport.h"
#include "core/testing/BusRecorder.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/testing/EngineFixture.h"

namespace
{

using Backend = engine::audio::RecordingAudioBackend;
using Kind = Backend::Kind;
using M = MessageID;

constexpr double Frame = 1.0 / 60.0;

class AudioControllerTest : public engine::testing::EngineTest
{
protected:
    AudioControllerTest()
    {
        // The raw pointer is taken before ownership moves into SetCurrent, so the tests can keep
        // reading the recorded events. It is valid only while this backend stays installed.
        auto owned = std::make_unique<Backend>();
        backend = owned.get();
        // The lengths drive the timing checks: voice_a at 1 s keeps the one-voice line busy for
        // 1.3 s, and ui_button at 0.5 s holds its source for that long. Names left out, such as
        // voice_missing and bgm_late, are the failing loads.
        for (auto [name, length] : std::initializer_list<std::pair<const char*, float>>{
                 {"ui_button", 0.5f},
                 {"voice_a", 1.0f},
                 {"voice_b", 1.0f},
                 {"bgm_a", 10.0f},
                 {"bgm_b", 10.0f},
                 {"ingame_effect_win", 3.0f},
                 {"cd_sound_ui_skill_rank_up", 0.5f},
                 {"hero_skill_1", 0.5f},
                 {"hero_skill_2", 0.5f},
                 {"hero_voice_1", 0.5f},
                 {"logo_voice", 1.0f},
                 {"gacha_light", 2.0f},
             })
            backend->AddClip(name, length);
        engine::audio::AudioBackend::SetCurrent(std::move(owned));
        // The request is noted before the clip is looked up, so failed loads appear in the list
        // too.
        AudioController::SetClipLoader([this](AudioController::Type_Audio type, const std::string& name) {
            loads.emplace_back(type, name);
            return backend->LoadClip(name, {});
        });

        game_testing::CreateBusRunner();
        // Listens for the length answer alone, so the recorder's messages line up one to one with
        // the last-one voice requests.
        rec = engine::GameObject::Create("rec")->AddComponent<BusRecorder>(
            std::vector<MessageID>{M::Event_Audio_Voice_LastOne_Length});
        // Created after the backend and the loader are installed, so the controller uses them from
        // its first moment.
        audio = engine::GameObject::Create("Audio")->AddComponent<AudioController>();
        music = audio->MusicSource();
    }
    ~AudioControllerTest() override
    {
        // The loader is static and its lambda captured this fixture; left installed, it would let
        // a later test call into a destroyed object.
        AudioController::SetClipLoader(nullptr);
        engine::audio::AudioBackend::SetCurrent(nullptr);
    }

    // Delivers before it returns, so whatever a handler does directly can be checked on the next
    // line without running a frame.
    static void Send(MessageID id, engine::Payload data = {}) { MessageManager::SendMessageImmediate(id, data); }
    void Ready() { Send(M::Call_Audio_Ready); }
    // Starts from a default Data_Option on each call, so nothing carries over from an earlier one.
    // A call that sets only Mute_Voice also puts Mute_EffectSE and the volumes back to their
    // defaults.
    void Options(std::function<void(Data_Option&)> change)
    {
        auto option = std::make_shared<Data_Option>();
        change(*option);
        Send(M::Event_Option_Data, engine::Payload(option));
    }
    // Returns copies in the order recorded. The size is how often the clip was started since the
    // last Clear, and it is empty when the clip never played.
    std::vector<Backend::Event> PlaysOf(std::string_view clip) const
    {
        std::vector<Backend::Event> out;
        for (const auto& e : backend->EventsOf(Kind::Play))
            if (e.clip == clip)
                out.push_back(e);
        return out;
    }
    // Seconds of frames of real time (the time scale does not matter to the clean-ups).
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / Frame + 0.5), Frame); }

    Backend* backend = nullptr;
    // Loader calls in order. A sound served from the controller's clip cache adds no entry.
    std::vector<std::pair<AudioController::Type_Audio, std::string>> loads;
    BusRecorder* rec = nullptr;
    AudioController* audio = nullptr;
    engine::audio::AudioSource* music = nullptr;
};

TEST_F(AudioControllerTest, OnlyTheFirstGroupActsBeforeReadiness)
{
    Send(M::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
    Send(M::Call_Audio_PlayBGM, engine::Payload("bgm_a"));
    Send(M::Call_Audio_Voice_Logo, engine::Payload("logo_voice"));
    Send(M::Call_Audio_AddNoDuplicationAudioNames, engine::Payload(std::make_shared<std::vector<std::string>>(
                                                       std::vector<std::string>{"ui_button"})));
    Send(M::Call_Audio_PlayBGM_Local, engine::Payload("bgm_b"));
    Options([](Data_Option& o) { o.Volume_BGM = 0.5f; });
    // The logo voice plays inside its message, while the local music waits for a frame like other
    // music; hence the frames here and the order in the expected list.
    RunFrames(2);
    EXPECT_EQ(backend->PlayedClips(), (std::vector<std::string>{"logo_voice", "bgm_b"}));
    EXPECT_EQ(loads.back().first, AudioController::Type_Audio::BGM_Local);
    EXPECT_FALSE(audio->IsReady());

    Ready();
    RunFrames(2);
    EXPECT_TRUE(audio->IsReady());
    EXPECT_EQ(backend->PlayedClips().size(), 2u); // requests before readiness are lost
    EXPECT_EQ(audio->CurrentBGM(), "bgm_b");

    // The no-overlap name registered before readiness holds.
    Send(M::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
    // The same sound as text instead of an Audio value: both forms must reach the same no-overlap
    // mark, so this one is dropped.
    Send(M::Call_Audio_PlayFX, engine::Payload("ui_button"));
    EXPECT_EQ(PlaysOf("ui_button").size(), 1u);
}

TEST_F(AudioControllerTest, MusicStartsAFrameLaterAndKeepsTheCurrentTrack)
{
    Ready();
    Options([](Data_Option& o) { o.Volume_BGM = 0.5f; });
    Send(M::Call_Audio_PlayBGM, engine::Payload("bgm_a"));
    // The start is still pending here. That delay is what lets a later request in the same frame
    // replace it.
    EXPECT_TRUE(backend->PlayedClips().empty());
    RunFrames(1);
    ASSERT_EQ(PlaysOf("bgm_a").size(), 1u);
    EXPECT_TRUE(PlaysOf("bgm_a")[0].loop);
    // Base volume times the option: 0.3 * 0.5 = 0.15.
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f * 0.5f);

    // The same track again is not restarted.
    Send(M::Call_Audio_PlayBGM, engine::Payload("bgm_a"));
    RunFrames(2);
    EXPECT_EQ(PlaysOf("bgm_a").size(), 1u);

    // A later request in the same frame cancels the pending one.
    Send(M::Call_Audio_PlayBGM, engine::Payload("ingame_effect_win"));
    Send(M::Call_Audio_PlayBGM, engine::Payload("bgm_b"));
    RunFrames(2);
    EXPECT_TRUE(PlaysOf("ingame_effect_win").empty());
    EXPECT_EQ(audio->CurrentBGM(), "bgm_b");

    // The win and lose tracks play once.
    Send(M::Call_Audio_PlayBGM, engine::Payload(Audio::ingame_effect_win));
    RunFrames(1);
    ASSERT_EQ(PlaysOf("ingame_effect_win").size(), 1u);
    EXPECT_FALSE(PlaysOf("ingame_effect_win")[0].loop);

    // "None" stops and is remembered; Stop does the same.
    Send(M::Call_Audio_PlayBGM, engine::Payload(Audio::None));
    RunFrames(1);
    EXPECT_EQ(audio->CurrentBGM(), "None");
    EXPECT_FALSE(music->IsPlaying());
    Send(M::Call_Audio_PlayBGM, engine::Payload("bgm_a"));
    // Sent in the same frame as the request above, while that start is still waiting. A stop that
    // only halted the source would let bgm_a begin a frame later.
    Send(M::Call_Audio_StopBGM);
    RunFrames(2);
    EXPECT_EQ(audio->CurrentBGM(), "None");
    // The single play is the one from the start of the test.
    EXPECT_EQ(PlaysOf("bgm_a").size(), 1u); // the pending start was cancelled
}

TEST_F(AudioControllerTest, AMissingTrackDoesNotStickAsCurrent)
{
    Ready();
    Send(M::Call_Audio_PlayBGM, engine::Payload("bgm_late"));
    RunFrames(1);
    EXPECT_EQ(log.Count("PlayBGM - Not Loaded:bgm_late", engine::LogType::Error), 1u);
    // If the failed name stayed current, the second request would count as the track already
    // playing and be skipped.
    EXPECT_EQ(audio->CurrentBGM(), "None");

    // Once the clip can be loaded, asking again plays it.
    backend->AddClip("bgm_late", 5.0f);
    Send(M::Call_Audio_PlayBGM, engine::Payload("bgm_late"));
    RunFrames(1);
    EXPECT_EQ(PlaysOf("bgm_late").size(), 1u);
    EXPECT_EQ(audio->CurrentBGM(), "bgm_late");
}

TEST_F(AudioControllerTest, MutedMusicWaitsForUnmuteOrForce)
{
    Ready();
    Options([](Data_Option& o) { o.Mute_BGM = true; });
    Send(M::Call_Audio_PlayBGM, engine::Payload("bgm_a"));
    RunFrames(1);
    // The name is kept although nothing sounds, so that unmuting knows what to start.
    EXPECT_EQ(audio->CurrentBGM(), "bgm_a");
    EXPECT_TRUE(PlaysOf("bgm_a").empty());

    // Pause, resume and fades do nothing while muted.
    Send(M::Call_Audio_PauseBGM);
    Send(M::Call_Audio_BGMFadeOut, engine::Payload(0.5f));
    EXPECT_TRUE(backend->EventsOf(Kind::Pause).empty());

    Options([](Data_Option& o) { o.Mute_BGM = false; });
    // No frame runs in between: unmuting starts the remembered track within the option message
    // itself.
    EXPECT_EQ(PlaysOf("bgm_a").size(), 1u);
    EXPECT_TRUE(music->IsPlaying());

    Options([](Data_Option& o) { o.Mute_BGM = true; });
    // Muting pauses the source and does not stop it.
    EXPECT_EQ(music->GetState(), engine::audio::AudioSource::State::Paused);
    // The mute is still on; the forced request plays in spite of it.
    Send(M::Call_Audio_PlayBGM_Force, engine::Payload("bgm_b"));
    RunFrames(1);
    EXPECT_EQ(PlaysOf("bgm_b").size(), 1u);
}

TEST_F(AudioControllerTest, IntroAndLocalRequestsRaiseTheVolumeOfATrackAlreadyPlaying)
{
    Ready();
    Options([](Data_Option& o) { o.Volume_BGM = 0.5f; });
    Send(M::Call_Audio_PlayBGM, engine::Payload("bgm_a"));
    RunFrames(1);
    Send(M::Call_Audio_PlayBGM_Intro, engine::Payload("bgm_a"));
    RunFrames(1);
    // 1.5 times the normal 0.15 gives 0.225.
    EXPECT_FLOAT_EQ(music->Volume(), 1.5f * 0.3f * 0.5f);
    Send(M::Call_Audio_PlayBGM_Local, engine::Payload("bgm_a"));
    RunFrames(1);
    // The factor applies to the normal volume and not to the one already raised: 2.0 * 0.15 = 0.3,
    // where stacking would give 0.45.
    EXPECT_FLOAT_EQ(music->Volume(), 2.0f * 0.3f * 0.5f);
    // A new track starts at the normal volume.
    Send(M::Call_Audio_PlayBGM_Intro, engine::Payload("bgm_b"));
    RunFrames(1);
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f * 0.5f);
}

TEST_F(AudioControllerTest, OneVoiceAtATimeAndLastOneCuts)
{
    Ready();
    Send(M::Call_Audio_Voice_One, engine::Payload("voice_a"));
    Send(M::Call_Audio_Voice_One, engine::Payload("voice_b"));
    // The second voice is dropped and not queued, so it has to be asked for again later.
    EXPECT_EQ(backend->PlayedClips(), (std::vector<std::string>{"voice_a"}));
    RunSeconds(1.2); // within 0.3 s after the clip's end: still busy
    Send(M::Call_Audio_Voice_One, engine::Payload("voice_b"));
    EXPECT_TRUE(PlaysOf("voice_b").empty());
    RunSeconds(0.2);
    // Now 1.4 s have passed since voice_a began, beyond its 1.0 s plus the 0.3 s delay, so the
    // line is free.
    Send(M::Call_Audio_Voice_One, engine::Payload("voice_b"));
    EXPECT_EQ(PlaysOf("voice_b").size(), 1u);

    // Empties the record so that the counts below cover the last-one voices alone.
    backend->Clear();
    Send(M::Call_Audio_Voice_LastOne, engine::Payload("voice_a"));
    Send(M::Call_Audio_Voice_LastOne, engine::Payload("voice_b"));
    const auto plays = backend->EventsOf(Kind::Play);
    ASSERT_EQ(plays.size(), 2u);
    // Both voices use the one dedicated source, which is why starting the second has to stop the
    // first.
    EXPECT_EQ(plays[0].source, plays[1].source);
    ASSERT_EQ(backend->EventsOf(Kind::Stop).size(), 1u); // the second cut the first
    EXPECT_EQ(backend->EventsOf(Kind::Stop)[0].clip, "voice_a");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);

    // The length goes out at once; a voice that could not play reports 0.
    Send(M::Call_Audio_Voice_LastOne, engine::Payload("voice_missing"));
    ASSERT_EQ(rec->Messages().size(), 3u);
    // The fallback of -1 can never be a length, so an answer with the wrong kind of payload fails
    // here and is not mistaken for 0.
    EXPECT_FLOAT_EQ(rec->Messages()[0].data.ValueOr(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(rec->Messages()[2].data.ValueOr(-1.0f), 0.0f);
    EXPECT_EQ(log.Count("PlaySoundFX - Not loaded Runtime:voice_missing", engine::LogType::Error), 1u);

    Send(M::Call_Audio_Stop_Voice_LastOne);
    // Two in all: the cut of voice_a above and this explicit stop.
    EXPECT_EQ(backend->EventsOf(Kind::Stop).size(), 2u);
}

TEST_F(AudioControllerTest, NoOverlapSoundsWaitForTheirClip)
{
    Ready();
    // The test registers no name itself, so this sound has to be on the controller's no-overlap
    // list already.
    Send(M::Call_Audio_PlayFX, engine::Payload(Audio::cd_sound_ui_skill_rank_up));
    Send(M::Call_Audio_PlayFX, engine::Payload(Audio::cd_sound_ui_skill_rank_up));
    EXPECT_EQ(PlaysOf("cd_sound_ui_skill_rank_up").size(), 1u);
    // Longer than the clip's 0.5 s, so the mark has been cleared.
    RunSeconds(0.6);
    Send(M::Call_Audio_PlayFX, engine::Payload(Audio::cd_sound_ui_skill_rank_up));
    EXPECT_EQ(PlaysOf("cd_sound_ui_skill_rank_up").size(), 2u);
    // Ordinary effects overlap freely.
    Send(M::Call_Audio_PlayFX, engine::Payload("ui_button"));
    Send(M::Call_Audio_PlayFX, engine::Payload("ui_button"));
    EXPECT_EQ(PlaysOf("ui_button").size(), 2u);
}

TEST_F(AudioControllerTest, MutesAndMuteForcedRequests)
{
    Ready();
    Options([](Data_Option& o) {
        o.Mute_EffectSE = true;
        o.Volume_EffectSE = 0.5f;
        o.Volume_Voice = 0.5f;
    });
    Send(M::Call_Audio_PlayFX, engine::Payload("ui_button"));
    // Gacha sounds have a source of their own but follow the effects mute, so this one stays
    // silent.
    Send(M::Call_Audio_PlayGacha, engine::Payload("gacha_light"));
    Send(M::Call_Audio_Voice_Logo, engine::Payload("logo_voice"));
    Send(M::Call_Audio_Voice, engine::Payload("voice_a"));
    EXPECT_EQ(backend->PlayedClips(), (std::vector<std::string>{"logo_voice", "voice_a"}));
    EXPECT_FLOAT_EQ(PlaysOf("logo_voice")[0].volume, 0.8f); // whatever the options
    EXPECT_FLOAT_EQ(PlaysOf("logo_voice")[0].pitch, 1.0f);
    // The voice option scales the base here, 0.5 * 0.8 = 0.4, while the logo voice above stayed at
    // the full 0.8.
    EXPECT_FLOAT_EQ(PlaysOf("voice_a")[0].volume, 0.5f * 0.8f);

    backend->Clear();
    // A fresh set of options, so effects are no longer muted and the gacha sound plays this time.
    // voice_a is dropped and the forced voice_b gets through.
    Options([](Data_Option& o) { o.Mute_Voice = true; });
    Send(M::Call_Audio_Voice, engine::Payload("voice_a"));
    Send(M::Call_Audio_Voice_Force, engine::Payload("voice_b"));
    Send(M::Call_Audio_PlayGacha, engine::Payload("gacha_light"));
    EXPECT_EQ(backend->PlayedClips(), (std::vector<std::string>{"voice_b", "gacha_light"}));
}

TEST_F(AudioControllerTest, MutingVoicesStopsOnlyTheLastOneVoice)
{
    Ready();
    Send(M::Call_Audio_Voice_LastOne, engine::Payload("voice_a"));
    Send(M::Call_Audio_Voice, engine::Payload("voice_b"));
    // Cleared after both voices have started, so the only stops counted are those the mute causes.
    backend->Clear();
    Options([](Data_Option& o) { o.Mute_Voice = true; });
    const auto stops = backend->EventsOf(Kind::Stop);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].clip, "voice_a");
}

TEST_F(AudioControllerTest, SourceCapDropsUnforcedEffects)
{
    Ready();
    ObjectSpawnPool* pool = audio->SpawnPool();
    // Takes sources straight from the pool to reach the cap without playing 50 sounds. They stay
    // out, as no clip ends to bring them back.
    for (int i = 0; i < 50; ++i)
        pool->Spawn("AudioSource");
    Send(M::Call_Audio_PlayFX, engine::Payload("ui_button")); // 50 out: still plays
    // The cap drops a sound only when more than 50 sources are already out, so exactly 50 still
    // lets one through and makes it 51.
    EXPECT_EQ(PlaysOf("ui_button").size(), 1u);
    EXPECT_EQ(pool->SpawnCount(), 51);
    Send(M::Call_Audio_PlayFX, engine::Payload("ui_button")); // 51 out: dropped
    EXPECT_EQ(PlaysOf("ui_button").size(), 1u);
    // Called directly to read the returned length and to set force, the sixth argument, which gets
    // past the cap: 0.5 is the clip's length, where a dropped sound returns 0.
    EXPECT_FLOAT_EQ(audio->PlayFX("ui_button", false, AudioController::Type_Audio::FX, 1, 1, true, false, true), 0.5f);

    // Stopping every effect returns every source and forgets the dedicated ones.
    Send(M::Call_Audio_PlayGacha, engine::Payload("gacha_light"));
    Send(M::Call_Audio_StopAllFx);
    EXPECT_EQ(pool->SpawnCount(), 0);
    Send(M::Call_Audio_PlayGacha, engine::Payload("gacha_light"));
    // The gacha source went back to the pool with the others, so the controller has to take a new
    // one. Holding on to the old reference would leave the count at 0.
    EXPECT_EQ(pool->SpawnCount(), 1);
}

TEST_F(AudioControllerTest, PooledSourcesGoBackAfterTheirClip)
{
    Ready();
    Send(M::Call_Audio_PlayFX, engine::Payload("ui_button"));
    EXPECT_EQ(audio->SpawnPool()->SpawnCount(), 1);
    // Short of the clip's 0.5 s, so the source is still out; the next 0.2 s carry it past the end.
    RunSeconds(0.4);
    EXPECT_EQ(audio->SpawnPool()->SpawnCount(), 1);
    RunSeconds(0.2);
    EXPECT_EQ(audio->SpawnPool()->SpawnCount(), 0);
}

TEST_F(AudioControllerTest, SkillSoundRule)
{
    Ready();
    // One request and its expected outcome. The plays column says whether the rule lets the
    // request through, not whether a clip is found.
    struct Step
    {
        int32_t type;
        bool overlapType, overlapFile;
        const char* name;
        bool plays;
    };
    // From idle (type 0, no file).
    const Step steps[] = {
        {0, false, false, "hero_skill_1", false}, // type 0 without overlap-type is dropped
        {1, false, false, "hero_skill_1", true},
        {1, false, false, "hero_skill_2", false}, // same type as the current one
        {1, true, false, "hero_skill_2", true},   // overlap-type lets it through
        {2, false, false, "hero_skill_2", false}, // same file as the current one
        {2, false, true, "hero_skill_2", true},   // overlap-file lets it through
        {3, false, false, "missing_skill", true}, // passes the rule, plays nothing, clears at once
        {3, false, false, "hero_skill_1", true},
    };
    // The steps depend on their order, and no frame runs between them, so the marks set by one
    // step hold for the next. After the fourth row the current pair is type 1 and hero_skill_2,
    // which is why the fifth is refused for its file although its type is new.
    for (const Step& s : steps)
    {
        const size_t before = backend->EventsOf(Kind::Play).size();
        auto sound = std::make_shared<Msg_BattlePlaySound>();
        sound->SkillAudioType = s.type;
        sound->OverlabpAudio = s.overlapType;
        sound->OverlabpFile = s.overlapFile;
        sound->AudioName = s.name;
        sound->Volume = 0.5f;
        Send(M::Call_Audio_PlaySound, engine::Payload(sound));
        const bool played = backend->EventsOf(Kind::Play).size() > before;
        // missing_skill passes the rule but has no clip, so no play may be recorded. The row after
        // it shows the marks were cleared: it has the same type 3 and still plays.
        EXPECT_EQ(played, s.plays && std::string(s.name) != "missing_skill") << s.type << " " << s.name;
    }
    EXPECT_FLOAT_EQ(PlaysOf("hero_skill_1")[0].volume, 0.5f);
    EXPECT_EQ(loads.front().first, AudioController::Type_Audio::Skill);

    // After the clip's length the current values clear: the same type plays again.
    RunSeconds(0.6);
    auto again = std::make_shared<Msg_BattlePlaySound>();
    again->SkillAudioType = 3;
    again->AudioName = "hero_skill_1";
    Send(M::Call_Audio_PlaySound, engine::Payload(again));
    // Two plays came from the steps above, the second and the last row; this is the third.
    EXPECT_EQ(PlaysOf("hero_skill_1").size(), 3u);

    // A name with "voice" plays as a voice.
    auto voice = std::make_shared<Msg_BattlePlaySound>();
    voice->SkillAudioType = 4;
    voice->AudioName = "hero_voice_1";
    Send(M::Call_Audio_PlaySound, engine::Payload(voice));
    // This name has not been loaded before, so the request reaches the loader and shows its kind;
    // a cached clip would leave no entry.
    EXPECT_EQ(loads.back(), std::make_pair(AudioController::Type_Audio::Voice, std::string("hero_voice_1")));
}

TEST_F(AudioControllerTest, ClipCacheAndPreloads)
{
    Ready();
    Send(M::Call_Audio_PlayFX, engine::Payload("ui_button"));
    Send(M::Call_Audio_PlayFX, engine::Payload("ui_button"));
    // Two plays but one load: the second came from the cache.
    EXPECT_EQ(backend->LoadCount(), 1);
    Send(M::Call_Audio_LoadAudioReset);
    EXPECT_EQ(audio->CachedClipCount(), 0u);
    Send(M::Call_Audio_PlayFX, engine::Payload("ui_button"));
    EXPECT_EQ(backend->LoadCount(), 2);

    loads.clear();
    // The kind is chosen for each name in the list, not for the message as a whole: a name with
    // neither voice nor skill in it, such as gacha_light, is loaded as FX.
    Send(M::Call_Audio_PreLoad_Skill, engine::Payload(std::make_shared<std::vector<std::string>>(
                                          std::vector<std::string>{"hero_voice_1", "hero_skill_2", "gacha_light"})));
    using T = AudioController::Type_Audio;
    EXPECT_EQ(loads, (std::vector<std::pair<T, std::string>>{
                         {T::Voice, "hero_voice_1"}, {T::Skill, "hero_skill_2"}, {T::FX, "gacha_light"}}));
    // The three are the ui_button plays from the first half.
    EXPECT_EQ(backend->PlayedClips().size(), 3u); // preloading plays nothing
}

TEST_F(AudioControllerTest, FadesMoveTheMusicVolume)
{
    Ready();
    Send(M::Call_Audio_PlayBGM, engine::Payload("bgm_a"));
    RunFrames(1);
    Send(M::Call_Audio_BGMFadeOut, engine::Payload(0.5f));
    // Runs past the 0.5 s of the fade, so the exact end value can be compared.
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    EXPECT_TRUE(music->IsPlaying()); // silent, still playing
    Send(M::Call_Audio_BGMFadeIn, engine::Payload(0.5f));
    RunSeconds(0.7);
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);

    // Fades out, changes the track and fades in again. The checks at 0.2 s, 0.5 s and 1.0 s place
    // the change between the first two and the full volume before the last.
    Send(M::Call_Audio_BGMFadeChange, engine::Payload("bgm_b"));
    RunSeconds(0.2);
    EXPECT_EQ(audio->CurrentBGM(), "bgm_a");
    RunSeconds(0.3);
    EXPECT_EQ(audio->CurrentBGM(), "bgm_b");
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);
}

} // namespace
