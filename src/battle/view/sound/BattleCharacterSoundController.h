#pragma once
// The skill and entrance sounds of one battle unit.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleUnitSound.h"
#include "battle/view/sound/BattleSoundRows.h"
#include "core/EnumName.h"
#include "game/Msg_BattlePlaySound.h"
#include "engine/Ref.h"
#include "model/Data_SkillSound.h"

class BattleCharacter;
class Data_Skill;

// clang-format off
#define GC_LIST_BattleCharacterSoundController_Type_SkillAudio(X) X(Effect, 1) X(Voice, 2) X(Hit, 3)
#define GC_LIST_BattleCharacterSoundController_Type_Event(X) \
    X(Hit, 0) X(SkillBegin, 30) X(ProjectileStart, 31) X(ProjectileCollision, 32) X(ProjectileDestroy, 33) \
    X(MoveBegin, 34) X(MoveEnd, 35) X(MoveBackBegin, 36) X(MoveBackEnd, 37) X(CelAniBegin, 38) X(CelAniEnd, 39) \
    X(AnimationBegin, 40) X(AnimationEvent_Hit, 41) X(AppearDirection, 42)
// clang-format on

/// Plays a unit's skill sounds at the moments of its skill (begin, animation, projectiles,
/// moves, cut-in, hits) and its entrance sounds, from the unit's skill-sound text: rows of
/// 11 fields naming the sound set, moment, random group, delay, volume, pitch and sound.
/// Every sound goes to the audio player as `Call_Audio_PlaySound`, at once; delayed ones wait
/// on game time (on real time times the battle speed while game time stands still). The
/// battle's finish silences it for good.
class BattleCharacterSoundController : public BattleUnitSound
{
public:
    GC_NESTED_ENUM(Type_SkillAudio, GC_LIST_BattleCharacterSoundController_Type_SkillAudio);
    GC_NESTED_ENUM(Type_Event, GC_LIST_BattleCharacterSoundController_Type_Event);

    static constexpr int32_t MaxHit = 15;

    void Set(BattleCharacter* character) override;
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    // Read-only views for tests.
    const std::vector<Data_SkillSound>& CharacterSounds() const { return _characterSounds; }
    const std::vector<std::string>& AppearDirectionMacros() const { return _appearDirectionMacros; }
    float TimeSpeed() const { return _timeSpeed; }
    int32_t SpeedUp() const { return _speedUp; }
    bool IsSkillPlay() const { return _skillPlay; }
    size_t Waiting() const { return _playList.Size(); }

    /// The rows of a skill-sound text: carriage returns dropped, one row a line, 11 fields a
    /// row, resource names cut before their first "."; a short or ill-typed line is skipped
    /// with one error line, an empty one silently.
    static std::vector<Data_SkillSound> ParseSkillSounds(std::string text);
    /// The speed factor of a speed level (0, 1, 2), or none for another level.
    static std::optional<float> SpeedFactor(int32_t speedLevel);
    /// The sound set of a skill at a speed level, its cut-in skipped or not.
    static int32_t SoundSet(int32_t skillIndex, int32_t speedLevel, bool celAnimationSkip);

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    void BeginSkill(const std::shared_ptr<Data_Skill>& skill);
    void EndSkill();
    void Hit(BattleCharacter* target, bool hit);
    void AppearDirection(const std::string& macroName);
    void SelectSounds(int32_t type);
    /// Plays the rows of a moment while this unit's skill runs.
    void PlaySkillMoment(int32_t playEvent);
    void PlayRows(const std::vector<const Data_SkillSound*>& rows);

    int32_t _speedUp = 0;
    bool _celAnimaitonSkip = true;
    engine::Ref<BattleCharacter> _character;
    std::shared_ptr<Data_Skill> _currentSkillData;
    std::vector<Data_SkillSound> _characterSounds;
    std::map<int32_t, std::vector<const Data_SkillSound*>> _currentSkillSounds;
    BattleSoundRows::Queue _playList; // delayed sounds waiting
    std::vector<std::pair<engine::Ref<BattleCharacter>, int32_t>> _hitCheck;
    bool _skillPlay = false;
    bool _gameEnd = false;
    float _timeSpeed = 1.0f;
    std::vector<std::string> _appearDirectionMacros;
};
