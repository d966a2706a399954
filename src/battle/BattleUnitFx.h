#pragma once
// The seam through which a unit places its condition and hit effects.

#include <string>

#include "core/MessageListener.h"

class BattleCharacter;

namespace engine
{
class GameObject;
}

/// The effect anchors of one unit (the presentation's `BattleCharacterConditionFxController`
/// implements it). A unit without one shows no anchored effects.
class BattleUnitFx : public MessageListener
{
public:
    /// Creates the anchors on the unit's model and keeps the effect scale; runs after the
    /// model is loaded, as it looks up the model's bones.
    virtual void Set(BattleCharacter* character, engine::GameObject* characterRoot, float conditionFxScale) = 0;
    /// The effect under the "common" anchor at local offset (x × 0.01, y × 0.01).
    virtual void PlayFx(const std::string& fxName, float x, float y) = 0;
    /// The hit effect under the "hit" anchor; nothing for an empty name.
    virtual void PlayFx_Damage(const std::string& damageFxName) = 0;
};
