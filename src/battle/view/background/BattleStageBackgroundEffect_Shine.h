#pragma once
// The twinkle of a background sparkle.

#include "engine/Component.h"

/// On a sparkle sprite of a background piece: while active it fades back and forth between a
/// random opacity a (0.3 to 1) and a × 0.5, over a random 1 to 2 seconds each way.
class BattleStageBackgroundEffect_Shine : public engine::Component
{
protected:
    void OnEnable() override;
    void OnDisable() override;
};
