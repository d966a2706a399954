#pragma once
// The flight of a projectile, from the skill operations to the projectile components.

#include <cstdint>

#include "core/Type_Attack.h"
#include "game/Audio.h"
#include "engine/Math.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

class BattleCharacter;

/// One shot: who shoots and whom it hits (none for a shot at a position). Battle units are
/// engine objects, held through handles that read null once the unit is destroyed.
class Data_Projectile_Base : public engine::PayloadObject
{
public:
    engine::Ref<BattleCharacter> Attacker;
    engine::Ref<BattleCharacter> Target;
};

/// A shot that deals a hit at the end of its arc.
class Data_Projectile_Target : public Data_Projectile_Base
{
public:
    int32_t Damage = 0;
    bool Critical = false;
    Type_Attack AttackType = Type_Attack::None;
    /// `AwakenSkill` when an awaken skill shoots, else `ActiveSkill`.
    Type_AttackMethod AttackMethod = Type_AttackMethod::ActiveSkill;
    float Duration = 0.0f; // seconds of flight
    engine::tween::Ease MoveEase = engine::tween::Ease::Unset;
    engine::Vector3 StartPosition;
    engine::Vector3 EndPosition;
    float ArcHeight = 0.0f; // world units
    Audio HitAudio = Audio::None;
    float DestroyDelay = 0.0f; // seconds the projectile stays after arriving
};

