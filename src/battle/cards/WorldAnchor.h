#pragma once
// UI pieces that stand over a point of the battlefield (info bars, floating texts, the backs of
// the cards a monster is about to play).

#include "engine/Math.h"

namespace engine
{
class GameObject;
}

/// Puts `element` where the battle camera shows the world point `world`: a UI element at that
/// screen point, its depth the point's (which orders overlapping pieces); outside a UI tree, or
/// with no camera, at the point itself.
void PlaceOverWorldPoint(engine::GameObject& element, engine::Vector3 world);
