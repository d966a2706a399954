#pragma once
// The seam through which a unit's skill sounds are prepared.

#include "core/MessageListener.h"

class BattleCharacter;

/// The skill sound player of one unit (the presentation's `BattleCharacterSoundController`
/// implements it, a bus participant): set-up loads the unit's skill sound timeline.
class BattleUnitSound : public MessageListener
{
public:
    virtual void Set(BattleCharacter* character) = 0;
};
