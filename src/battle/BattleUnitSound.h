#pragma once
// The seam through which a unit's skill sounds are prepared.

#include "engine/Component.h"

class BattleCharacter;

/// The skill sound player of one unit (the presentation's `BattleCharacterSoundController`
/// implements it): set-up loads the unit's skill sound timeline.
class BattleUnitSound : public engine::Component
{
public:
    virtual void Set(BattleCharacter* character) = 0;
};
