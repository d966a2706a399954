#pragma once
// Marks the node inside a unit's template where its shadow goes.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine
{
class SpriteRenderer;
}

/// Marks the node inside a unit's template where its shadow goes.
class BattleShadowPos : public engine::Component
{
};
