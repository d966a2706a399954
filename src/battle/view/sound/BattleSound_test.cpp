// Battle sounds against the recording audio backend: sound sets by skill, speed and cut-in,
// hit counts, random groups, delays, the voice drop, the battle's finish, entrance sounds and
// condition sounds.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/CharacterCondition_Base.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "battle/testing/BattleTestSupport.h"
#include "battle/view/cutin/CelAniSkipManager.h"
#include "battle/view/sound/BattleCharacterSoundController.h"
#include "battle/view/sound/BattleConditionSoundController.h"
#include "resources/testing/BundleFolder.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "game/AudioController.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "model/Data_Skill.h"
#include "tables/Table_Condition_info.h"
#include "tables/Table_Condition_sounds.h"
#include "tables/Table_Stage_enemy_placement.h"

namespace
{

using namespace battle_testing;
using ID = MessageID;
using Backend = engine::audio::RecordingAudioBackend;
using Produce = Data_Option::Value_Produce;

// Fields: key, set, audio type, random group, type overlap, file overlap, moment, delay ms,
// volume, pitch, file. Every row may overlap, so each request reaches the backend.
constexpr std::string_view HeroSounds =
    "hero,1,1,0,1,1,30,0,1000,1000,s1_begin.wav\r\n"
    "hero,1,2,0,1,1,30,0,1000,1000,s1_voice.wav\r\n"
    "hero,1,3,0,1,1,1,0,1000,1000,hit_1.wav\r\n"
    "hero,1,3,0,1,1,3,0,1000,1000,hit_3.wav\r\n"
    "hero,1,3,0,1,1,15,0,1000,1000,hit_15.wav\r\n"
    "hero,1,3,0,1,1,0,0,1000,1000,hit_any.wav\r\n"
    "hero,1,1,0,1,1,40,0,800,1200,s1_anim.wav\r\n"
    "hero,2,1,7,1,1,30,0,1000,1000,s2_a.wav\r\n"
    "hero,2,1,7,1,1,30,0,1000,1000,s2_b.wav\r\n"
    "hero,2,1,0,1,1,30,0,1000,1000,s2_fixed.wav\r\n"
    "hero,3,1,0,1,1,30,0,1000,1000,s3_begin.wav\r\n"
    "hero,4,1,0,1,1,30,0,1000,1000,s4_begin.wav\r\n"
    "hero,5,1,0,1,1,30,0,1000,1000,s5_begin.wav\r\n"
    "hero,5,2,0,1,1,30,0,1000,1000,s5_voice.wav\r\n"
    "hero,5,1,0,1,1,40,500,1000,1000,s5_late.wav\r\n"
    "hero,7,1,0,1,1,30,0,1000,1000,s7_begin.wav\r\n"
    "hero,8,1,0,1,1,30,0,1000,1000,s8_begin.wav\r\n"
    "hero,1,1\r\n"
    "hero,1,one,0,1,1,30,0,1000,1000,bad.wav\r\n"
    "\r\n";

// Sets 9 to 12 are the entrance sets, told apart by staging graph and battle speed. These lines
// end in a bare "\n" where the hero's end in "\r\n", so the reader meets both line ends.
constexpr std::string_view BlobSounds = "blob,9,1,0,1,1,42,0,1000,1000,appear_9.wav\n"
                                        "blob,10,1,0,1,1,42,0,1000,1000,appear_10.wav\n"
                                        "blob,11,1,0,1,1,42,0,1000,1000,appear_11.wav\n"
                                        "blob,12,1,0,1,1,42,0,1000,1000,appear_12.wav\n"
                                        "blob,1,1,0,1,1,30,0,1000,1000,blob_begin.wav\n";

// The constructor builds the world in a fixed order: tables and sound texts, then the recording
// backend and the clip loader, and last the audio controller, which is told that audio is ready. A
// test puts a controller on a unit with Sounds, drives it with Begin, Hit and other messages, and
// reads what reached the backend with Played.
class BattleSoundTest : public BattleTest
{
protected:
    BattleSoundTest()
    {
        // Both heroines have the image key "hero" and so share one sound text. They differ in
        // grade, 4 against 3, which is what separates the SSR from the SR cases of skill index 2.
        tables.Set<Table_Character>("id,image_key,else_sd_key,else_sd_key_2,name,grade\n"
                                    "30,hero,,,hero_30,4\n"
                                    "32,hero,,,hero_32,3\n");
        // Enemy 3 has "appear_walk" twice and "appear_fly" once, with the walk first, and another
        // enemy has an empty graph name. The entrance test expects two names from this, fly before
        // walk, so duplicates, blanks and table order must not show in the result.
        tables.Set<Table_Stage_enemy_placement>("stage_id,wave,enemy_id,appear_direction_macro\n"
                                                "1,1,3,appear_walk\n1,2,3,appear_fly\n2,1,3,appear_walk\n"
                                                "2,2,90001,\n");
        tables.Set<Table_Condition_info>(ConditionInfo);
        // The play events 0, 1 and 2 are the condition's start, its activation and its end. The
        // activation row waits 300 ms, and the end row has no ".wav", so a resource without an
        // extension has to keep its whole name.
        tables.Set<Table_Condition_sounds>("condition_key,type,random,file_overlap,play_event,play_delay,volume,pitch,"
                                           "resource\n"
                                           "stun,1,0,1,0,0,1000,1000,cd_stun_start.wav\n"
                                           "stun,1,0,1,1,300,1000,1000,cd_stun_apply.wav\n"
                                           "stun,1,0,1,2,0,1000,1000,cd_stun_end\n");
        tables.Load();
        // The file name is the unit's image key, which is how a controller finds the text of its
        // unit.
        bundles.Write("data", {{"skillsound/hero.txt", std::string(HeroSounds)},
                               {"skillsound/blob.txt", std::string(BlobSounds)}});
        AssetBundleManager::Instance().Init({});
        SaveManager::SetString(SaveManager::Key::UserID, "u1");

        auto owned = std::make_unique<Backend>();
        // The pointer is taken before the move to SetCurrent empties `owned`. It does not own the
        // backend.
        backend = owned.get();
        // Each good row of the tables above has its clip here. The malformed "bad" row has none.
        for (const char* clip : {"s1_begin", "s1_voice", "hit_1", "hit_3", "hit_15", "hit_any", "s1_anim", "s2_a",
                                 "s2_b", "s2_fixed", "s3_begin", "s4_begin", "s5_begin", "s5_voice", "s5_late",
                                 "s7_begin", "s8_begin", "appear_9", "appear_10", "appear_11", "appear_12",
                                 "blob_begin", "cd_stun_start", "cd_stun_apply", "cd_stun_end"})
            backend->AddClip(clip, 0.01f);
        engine::audio::AudioBackend::SetCurrent(std::move(owned));
        // The loader is static and captures this fixture, so it has to be taken back before the
        // fixture goes; the destructor does that.
        AudioController::SetClipLoader(
            [this](AudioController::Type_Audio, const std::string& name) { return backend->LoadClip(name, {}); });
        engine::GameObject::Create("Audio")->AddComponent<AudioController>();
        Send(ID::Call_Audio_Ready);
    }
    ~BattleSoundTest() override
    {
        // The loader goes first because it reads `backend`, which must not be used once the next
        // line has replaced the current backend.
        AudioController::SetClipLoader(nullptr);
        engine::audio::AudioBackend::SetCurrent(nullptr);
    }

    // Stun is the first row, which the finish test relies on when it takes the front of the
    // condition list.
    static constexpr std::string_view ConditionInfo =
        "condition_enum_name,condition_type,immun_condition,block_condition_skill_type,skill_text_stirng\n"
        "stun,2,0,,cd_stun\n";

    // Puts a new controller on an object of its own. It keeps listening until that object is
    // destroyed, so a test that makes one per case destroys the old one; otherwise both could
    // answer for the same unit.
    BattleCharacterSoundController* Sounds(BattleCharacter* unit)
    {
        auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<BattleCharacterSoundController>();
        sounds->Set(unit);
        return sounds;
    }
    // Announces the start of a skill of `unit`. The skill index is what selects the sound set: 0
    // gives set 1 and 1 gives set 2 at normal speed.
    static void Begin(BattleCharacter* unit, int32_t skillIndex)
    {
        auto begin = std::make_shared<Msg_BattleReadySkillSound>();
        begin->Character = unit;
        begin->SkillData = std::make_shared<Data_Skill>(unit->Data()->ID(), Type_Skill::Active, 0, skillIndex, 1,
                                                        unit->Data().get());
        Send(ID::Event_BattleSound_SkillBegin, engine::Payload(begin));
    }
    // Reports one strike on `target`. A false `hit` is a miss, which makes no sound but still
    // moves the target's count on.
    static void Hit(BattleCharacter* target, bool hit)
    {
        auto message = std::make_shared<Msg_BattleSoundSkillHit>();
        message->Target = target;
        message->Hit = hit;
        Send(ID::Event_BattleSound_SkillHit, engine::Payload(message));
    }
    // Returns the clips played since the last call and empties the record. Tests also call it for
    // the emptying alone, to drop sounds that are not under test.
    std::vector<std::string> Played()
    {
        std::vector<std::string> clips = backend->PlayedClips();
        backend->Clear();
        return clips;
    }

    // Members are initialised before the constructor body runs, so the folder exists when the body
    // writes the sound texts.
    boot_testing::BundleFolder bundles{"gc_battle_sounds"};
    Backend* backend = nullptr;
};

using Clips = std::vector<std::string>;

// Index 0 plays set 1. Index 2 plays set 3 with its cut-in and set 4 when the cut-in is skipped or
// the heroine has none. A raised speed adds 4: set 1 becomes 5, 3 becomes 7 and 4 becomes 8. Rows
// of audio type 2 are the voices, which are dropped at level 2 but kept at level 1.
TEST_F(BattleSoundTest, TheSoundSetFollowsSkillSpeedAndCutIn)
{
    const struct
    {
        const char* what;
        // `speed` is the saved level 0, 1 or 2, not the factor; the levels 1 and 2 stand for 1.4
        // and 1.8.
        int32_t heroine, skillIndex, speed;
        Produce skip;
        Clips begin;
    } cases[] = {
        {"first skill", 30, 0, 0, Produce::Off, {"s1_begin", "s1_voice"}},
        {"first skill at 1.4: voices play", 30, 0, 1, Produce::Off, {"s5_begin", "s5_voice"}},
        {"first skill at 1.8: voices dropped", 30, 0, 2, Produce::Off, {"s5_begin"}},
        {"SSR cut-in skill", 30, 2, 0, Produce::Off, {"s3_begin"}},
        {"SSR cut-in skill, skipped", 30, 2, 0, Produce::On, {"s4_begin"}},
        {"SSR cut-in skill at 1.4", 30, 2, 1, Produce::Off, {"s7_begin"}},
        {"SSR cut-in skill at 1.8, skipped", 30, 2, 2, Produce::On, {"s8_begin"}},
        {"SR index 2: no cut-in", 32, 2, 0, Produce::Off, {"s4_begin"}},
        {"SR index 2 at 1.4", 32, 2, 1, Produce::Off, {"s8_begin"}},
        {"another index", 30, 5, 0, Produce::Off, {}},
    };
    for (const auto& c : cases)
    {
        // Both settings are stored before the controller is made. No speed message is sent in this
        // test, so the level can come only from the save.
        CelAniSkipManager::Instance().Set(c.skip);
        SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, c.speed);
        BattleCharacter* unit = Heroine(c.heroine);
        BattleCharacterSoundController* sounds = Sounds(unit);
        Played();
        Begin(unit, c.skillIndex);
        EXPECT_EQ(Played(), c.begin) << c.what;
        Send(ID::Event_BattleSound_SkillEnd);
        // The old controller has to be gone before the next case, which mostly uses heroine 30
        // again and compares the whole list of clips.
        sounds->GameObject().Destroy();
        RunFrames(1);
    }
    // The skip setting sits in a singleton that outlives this test.
    CelAniSkipManager::Instance().Set(Produce::Off);
}

// Of the hero's text 17 lines are good. "hero,1,1" has too few fields and "one" is no number,
// which makes the two error lines; the empty last line is neither a row nor an error.
TEST_F(BattleSoundTest, LinesAreReadAndBadOnesSkippedWithOneErrorLineEach)
{
    BattleCharacterSoundController* sounds = Sounds(Heroine());
    EXPECT_EQ(sounds->CharacterSounds().size(), 17u);
    // The resource is kept without its ".wav" and without the "\r" of the line end.
    EXPECT_EQ(sounds->CharacterSounds().front().Resource, "s1_begin");
    // Counted before the second controller below is made, since that one reads the same text.
    EXPECT_EQ(log.Count("Skill sound line", engine::LogType::Error), 2u);

    // The request itself: volume and pitch in thousandths, the overlap flags.
    auto* requests = engine::GameObject::Create("Requests")->AddComponent<BusRecorder>(
        std::vector<ID>{ID::Call_Audio_PlaySound});
    SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, 0);
    BattleCharacter* unit = Heroine();
    Sounds(unit);
    Begin(unit, 0);
    // Drops the requests of the begin rows, so message 0 below is the one of the animation's
    // start.
    requests->Clear();
    Send(ID::Event_BattleSound_SkillAnimationBegin);
    // Two controllers listen by now, but the first has no skill running and adds no request.
    ASSERT_EQ(requests->Messages().size(), 1u);
    const auto request = requests->Messages()[0].data.As<Msg_BattlePlaySound>();
    EXPECT_EQ(request->AudioName, "s1_anim");
    EXPECT_EQ(request->SkillAudioType, 1);
    // The row of s1_anim holds 800 and 1200, which divided by 1000 give 0.8 and 1.2.
    EXPECT_FLOAT_EQ(request->Volume, 0.8f);
    EXPECT_FLOAT_EQ(request->Pitch, 1.2f);
    EXPECT_TRUE(request->OverlabpAudio);
    EXPECT_TRUE(request->OverlabpFile);
}

// Hits and misses both raise a target's count, and a hit then plays the rows whose moment equals
// that count, or those of moment 0 when there are none. In "hit, miss, hit" the counts are 1, 2
// and 3: hit_1 sounds, the miss is silent and hit_3 follows. The count stops at 15.
TEST_F(BattleSoundTest, HitsAreCountedPerTargetUpToFifteen)
{
    BattleCharacter* unit = Heroine();
    BattleCharacter* a = Monster();
    BattleCharacter* b = Monster();
    Sounds(unit);
    const struct
    {
        const char* what;
        std::vector<std::pair<BattleCharacter*, bool>> hits;
        Clips played;
    } cases[] = {
        {"hit, miss, hit", {{a, true}, {a, false}, {a, true}}, {"hit_1", "hit_3"}},
        {"two targets counted apart", {{a, true}, {b, true}, {a, true}}, {"hit_1", "hit_1", "hit_any"}},
        {"no row of the count: the any-hit rows", {{a, true}, {a, true}}, {"hit_1", "hit_any"}},
    };
    for (const auto& c : cases)
    {
        // The counts start over with each skill: the second case hears hit_1 for target a again
        // although the first case brought it to 3.
        Begin(unit, 0);
        Played();
        for (const auto& [target, hit] : c.hits)
            Hit(target, hit);
        EXPECT_EQ(Played(), c.played) << c.what;
        Send(ID::Event_BattleSound_SkillEnd);
    }
    Begin(unit, 0);
    // Fourteen misses use up the counts 1 to 14 without a sound, so the next hit is the 15th.
    for (int i = 0; i < 14; ++i)
        Hit(a, false);
    Played();
    Hit(a, true); // the 15th
    Hit(a, true); // the 16th and later play the 15th's rows
    Hit(a, true);
    // Without the limit the 16th and 17th hits would find no row of their count and play hit_any.
    EXPECT_EQ(Played(), (Clips{"hit_15", "hit_15", "hit_15"}));

    // After the skill's end nothing of it plays.
    Send(ID::Event_BattleSound_SkillEnd);
    Hit(a, true);
    Send(ID::Event_BattleSound_SkillAnimationBegin);
    EXPECT_TRUE(Played().empty());
}

// Set 2 has the fixed row last in the text and two rows in group 7 before it. The fixed one still
// comes first, then one of the two. With even draws, the chance that 40 rounds miss either clip is
// 2 in 2 to the power of 40.
TEST_F(BattleSoundTest, ARandomGroupPlaysOneOfItsRowsAfterTheFixedOnes)
{
    BattleCharacter* unit = Heroine();
    Sounds(unit);
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i)
    {
        Played();
        Begin(unit, 1);
        const Clips clips = Played();
        // Stops the test here, as the next lines index both clips.
        ASSERT_EQ(clips.size(), 2u);
        EXPECT_EQ(clips[0], "s2_fixed");
        drawn.insert(clips[1]);
        Send(ID::Event_BattleSound_SkillEnd);
        RunFrames(2); // the audio player's sources go back to its pool
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"s2_a", "s2_b"}));
}

// Both heroines read the same sound text, so if this unit also answered the other's begin, the two
// clips would be heard twice.
TEST_F(BattleSoundTest, ABeginOfAnotherUnitIsNoMomentOfThisUnitsSkill)
{
    BattleCharacter* unit = Heroine();
    BattleCharacter* other = Heroine(32);
    BattleCharacterSoundController* mine = Sounds(unit);
    Sounds(other);
    Begin(unit, 0);
    Played();
    Begin(other, 0); // its own begin rows play; this unit's do not again
    EXPECT_EQ(Played(), (Clips{"s1_begin", "s1_voice"}));
    // The other unit's begin does not end or replace the skill that is running here.
    EXPECT_TRUE(mine->IsSkillPlay());
}

// The row s5_late waits 500 ms. At 1.8 that is 0.5 / 1.8 = 0.278 s, or 16.7 frames, so it is due
// in the 17th; at 1.4 it is 0.357 s, or 21.4 frames, so the 22nd. While paused the wait goes on in
// real time multiplied by the speed factor, which gives the same 17 frames.
TEST_F(BattleSoundTest, DelayedSoundsWaitOnGameTimeOrOnRealTimeAtTheBattleSpeed)
{
    const struct
    {
        const char* what;
        float timeScale;
        bool paused;
        int frames; // at 60 frames a second
    } cases[] = {
        {"0.5 game seconds at 1.8", 1.8f, false, 17},
        {"paused: 0.5 / 1.8 real seconds", 1.8f, true, 17},
        {"0.5 game seconds at 1.4", 1.4f, false, 22},
    };
    for (const auto& c : cases)
    {
        // The level has to match the time scale. Any raised level also selects set 5, the one with
        // the delayed row.
        SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, c.timeScale > 1.5f ? 2 : 1);
        BattleCharacter* unit = Heroine();
        BattleCharacterSoundController* sounds = Sounds(unit);
        // Scales game time itself; the saved level is a separate value that the controller reads.
        TimeManager::SetBaseSpeed(c.timeScale);
        if (c.paused)
            TimeManager::Pause();
        Begin(unit, 0);
        Send(ID::Event_BattleSound_SkillAnimationBegin);
        Played();
        // One frame short of the due time, to show that the sound is not early.
        RunFrames(c.frames - 1);
        EXPECT_TRUE(Played().empty()) << c.what;
        RunFrames(1);
        EXPECT_EQ(Played(), Clips{"s5_late"}) << c.what;
        Send(ID::Event_BattleSound_SkillEnd);
        sounds->GameObject().Destroy();
        TimeManager::SetBaseSpeed(1.0f);
    }
}

// Level 3 follows level 2 and keeps 1.8, and -1 follows 0 and keeps 1.0, so the order of the cases
// matters. The level itself is stored even when it is unknown.
TEST_F(BattleSoundTest, SpeedLevelsSetTheFactorAndAnUnknownLevelKeepsIt)
{
    BattleCharacterSoundController* sounds = Sounds(Heroine());
    const struct
    {
        int32_t level;
        float factor;
    } cases[] = {{1, 1.4f}, {2, 1.8f}, {3, 1.8f}, {0, 1.0f}, {-1, 1.0f}};
    for (const auto& c : cases)
    {
        Send(ID::Event_Battle_SetGameSpeedUp, engine::Payload(c.level));
        EXPECT_EQ(sounds->SpeedUp(), c.level);
        EXPECT_FLOAT_EQ(sounds->TimeSpeed(), c.factor) << c.level;
    }
}

// The place of the graph in the sorted list picks a pair of sets and the speed picks within it:
// fly is at 0 and gives 9, or 10 when sped up; walk is at 1 and gives 11 or 12. A graph that is
// not in the list falls back to set 9.
TEST_F(BattleSoundTest, EntranceSoundsByStagingGraph)
{
    BattleCharacter* monster = Monster();
    BattleCharacterSoundController* sounds = Sounds(monster);
    EXPECT_EQ(sounds->AppearDirectionMacros(), (std::vector<std::string>{"appear_fly", "appear_walk"}));
    const struct
    {
        const char* macro;
        int32_t speed;
        const char* clip;
    } cases[] = {{"appear_fly", 0, "appear_9"},
                 {"appear_walk", 0, "appear_11"},
                 {"appear_fly", 1, "appear_10"},
                 {"appear_walk", 2, "appear_12"},
                 {"appear_other", 0, "appear_9"}};
    for (const auto& c : cases)
    {
        Send(ID::Event_Battle_SetGameSpeedUp, engine::Payload(c.speed));
        auto appear = std::make_shared<Msg_BattleSoundAppearDirection>();
        appear->Target = monster;
        appear->MacroName = c.macro;
        Send(ID::Event_BattleSound_AppearDirection, engine::Payload(appear));
        EXPECT_EQ(Played(), Clips{c.clip}) << c.macro << " " << c.speed;
    }
    // Another unit's entrance is not this one's.
    auto appear = std::make_shared<Msg_BattleSoundAppearDirection>();
    // The same graph on a different monster: the target decides, not the name.
    appear->Target = Monster();
    appear->MacroName = "appear_fly";
    Send(ID::Event_BattleSound_AppearDirection, engine::Payload(appear));
    EXPECT_TRUE(Played().empty());
}

// Skill sounds and condition sounds wait in separate queues, and the finish message ends the first
// kind only.
TEST_F(BattleSoundTest, TheFinishSilencesSkillSoundsButNotConditionSounds)
{
    // The recorder is made before the condition controller, whose list of names goes out once in
    // its first frame.
    auto* noDuplication = engine::GameObject::Create("NoDup")->AddComponent<BusRecorder>(
        std::vector<ID>{ID::Call_Audio_AddNoDuplicationAudioNames});
    engine::GameObject::Create("Conditions")->AddComponent<BattleConditionSoundController>();
    RunFrames(1);
    ASSERT_EQ(noDuplication->Messages().size(), 1u);
    EXPECT_EQ(*noDuplication->Messages()[0].data.As<std::vector<std::string>>(),
              (std::vector<std::string>{"cd_stun_start", "cd_stun_apply", "cd_stun_end"}));

    SaveManager::SetInt(SaveManager::Key::InGame_SpeedUp, 1);
    BattleCharacter* unit = Heroine();
    Sounds(unit);
    auto stun = std::make_shared<CharacterCondition_Base>(
        "stun_1", nullptr, Table_Manager::Instance().GetDataList<Table_Condition_info>().front(),
        Type_ConditionGroup::Control, unit, unit, false, false);
    // Level 1 selects set 5 with its voice, and the stun's start row has no delay, so three clips
    // play at once.
    Begin(unit, 0);
    Send(ID::Event_Battle_ConditionAppy, engine::Payload(stun));
    EXPECT_EQ(Played(), (Clips{"s5_begin", "s5_voice", "cd_stun_start"}));
    Send(ID::Event_BattleSound_SkillAnimationBegin); // s5_late waits 0.5 s
    Send(ID::Event_Battle_ConditionActivation, engine::Payload(stun)); // waits 0.3 s
    // Sent while both delayed sounds are waiting: s5_late must be dropped from its queue and
    // cd_stun_apply must stay.
    Send(ID::Event_Battle_BeginFinishAction, engine::Payload(true));
    Hit(Monster(), true);
    Begin(unit, 0);
    // One second at 60 frames, longer than either delay, so a sound that was not dropped would be
    // heard.
    RunFrames(60);
    EXPECT_EQ(Played(), Clips{"cd_stun_apply"});

    // Condition sounds hold while the game is paused.
    TimeManager::Pause();
    Send(ID::Event_Battle_ConditionActivation, engine::Payload(stun));
    RunFrames(60);
    EXPECT_TRUE(Played().empty());
    TimeManager::Resume();
    // The 0.3 s delay takes 18 frames at normal speed. Twenty are enough only if the wait resumes
    // after the pause.
    RunFrames(20);
    EXPECT_EQ(Played(), Clips{"cd_stun_apply"});
    Send(ID::Event_Battle_ConditionUnapplied, engine::Payload(stun));
    EXPECT_EQ(Played(), Clips{"cd_stun_end"});
}

} // namespace
