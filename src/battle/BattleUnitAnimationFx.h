#pragma once
// The seam through which a unit's animations start their effects.

#include <cstdint>
#include <string>

#include "core/MessageListener.h"

class BattleCharacter;
class BattleCharacterController;

namespace engine::skeleton
{
class SkeletonAnimation;
}

/// The animation effect player of one unit (the presentation's `BattleCharacterCharacterFx`
/// implements it): effect rows keyed by the model's resource name and animation.
class BattleUnitAnimationFx : public MessageListener
{
public:
    /// Loads the effect rows of the model's resource name.
    virtual void Set(const std::string& sdCharacteName, engine::skeleton::SkeletonAnimation* skeleton,
                     BattleCharacter* characterSpine, BattleCharacterController* characterController) = 0;
    /// Plays the rows that run for the whole battle.
    virtual void ActionAlwaysFx() = 0;
    /// Schedules the rows of the animation now playing on `trackNumber` (for a skill played
    /// from a card above rank 1, the rows of its graded form).
    virtual void ReadyCharacterFx(int32_t trackNumber, int32_t cardGrade, const std::string& animationName) = 0;
};
