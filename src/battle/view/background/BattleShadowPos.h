#pragma once
// Marks the node inside a unit's template where its shadow goes.

#include "engine/Component.h"

/// Marks the node inside a unit's template where its shadow goes.
class BattleShadowPos : public engine::Component
{
};
