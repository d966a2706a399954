#pragma once
// The records of the battle's presentation: camera moves, shakes and zooms, the black screen,
// pooled effects, floating texts and battle sound events. The sound request itself
// (`Msg_BattlePlaySound`) belongs to the audio service of the core.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "records/Type_Text.h"
#include "core/Type_Stage.h"
#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

class BattleCharacter;

namespace engine
{
class GameObject;
}

/// Call_Battle_CameraMoveX.
class Msg_BattleCameraMove : public engine::PayloadObject
{
public:
    float Delay = 0.0f;
    float Duration = 0.0f;
    engine::tween::Ease Ease = engine::tween::Ease::Unset;
    engine::Vector3 Position; // x is used
};

/// Call_Battle_CameraShake.
class Msg_BattleCameraShake : public engine::PayloadObject
{
public:
    enum class Shake : int32_t
    {
        Height = 0,
        Side = 1,
        All = 2,
    };

    Shake ShakeType = Shake::Height;
    int32_t Count = 0;
    int32_t Range = 0;
    int32_t Strength = 0;
    float Delay = 0.0f;
    float Duraiton = 0.0f;
    engine::tween::Ease Ease = engine::tween::Ease::Unset;
};

/// Call_Battle_CameraShake_Tween.
class Msg_BattleCameraShake_Tween : public engine::PayloadObject
{
public:
    float Duration = 0.0f;
    float Strength = 0.0f;
    int32_t Vibrato = 0;
    float Randomness = 0.0f;
};

/// Call_Battle_CameraZoom.
class Msg_BattleCameraZoom : public engine::PayloadObject
{
public:
    enum class Target : int32_t
    {
        None = 0,
        Ally = 1,
        Monster = 2,
        Enemy = 3,
        Troop = 4,
    };
    enum class Zoom : int32_t
    {
        In = 0,
        Out = 1,
        Restore = 2,
    };

    Type_Monster MonsterType = Type_Monster::Normal;
    Target TargetType = Target::Ally;
    Zoom ZoomType = Zoom::In;
    float Rate = 1.0f;
    float Delay = 0.0f;
    float Duration = 0.0f;
    engine::tween::Ease Ease = engine::tween::Ease::Unset;
    engine::Ref<engine::GameObject> TargetTransform;
    engine::Vector3 TargetPosition;
    engine::Vector3 AddPosition;
    bool IndependentUpdate = false; // real time, whatever the game time scale
};

/// Call_Battle_ShowBlackScreen, Call_Battle_HideBlackScreen, Call_Battle_BlackScreenFadeInOut.
class Msg_BattleBlackScreen : public engine::PayloadObject
{
public:
    float Rate = 0.0f; // the alpha to fade to
    float Duration = 0.0f;
    /// Objects kept out of the darkening (the caster and the chosen units), in the order they
    /// were added.
    std::vector<std::pair<engine::Ref<engine::GameObject>, bool>> CheckDic;
};

/// Call_Battle_SpawnFx: an effect from the effect pool. A new record spawns at the origin
/// with unit scale, keeps the effect's own sorting layer and returns to the pool when played.
class Msg_BattleFX : public engine::PayloadObject
{
public:
    std::string FXName;
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    engine::Vector3 Scale = engine::Vector3::One();
    engine::Ref<engine::GameObject> Parent; // null for none
    engine::Vector3 LocalPosition;
    engine::Vector3 LocalRotation;
    engine::Vector3 LocalScale = engine::Vector3::One();
    int32_t Layer = -1; // keep the effect's own
    bool Flip = false;
    bool AutoDestroy = true;
};

/// Call_Battle_CharacterText: up to two lines over a unit.
class Msg_BattleCharacterText : public engine::PayloadObject
{
public:
    Type_Text TextType1 = Type_Text::None;
    Type_Text TextType2 = Type_Text::None;
    std::string Text1;
    std::string Text2;
    engine::Ref<BattleCharacter> Target;
};

/// Call_Battle_ShowConditionText.
class Msg_BattleConditionText : public engine::PayloadObject
{
public:
    std::string StringKey;
    Type_Text TextType = Type_Text::None;
    engine::Ref<BattleCharacter> Target;
};

/// Event_BattleSound_AppearDirection.
class Msg_BattleSoundAppearDirection : public engine::PayloadObject
{
public:
    engine::Ref<BattleCharacter> Target;
    std::string MacroName;
};

/// Event_BattleSound_SkillHit.
class Msg_BattleSoundSkillHit : public engine::PayloadObject
{
public:
    engine::Ref<BattleCharacter> Target;
    bool Hit = false; // false: dodged
};
