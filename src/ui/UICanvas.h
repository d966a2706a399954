#pragma once
// The marker of the game's UI canvases.

#include "engine/Component.h"

/// Marks a canvas of the game's UI; it has no behaviour.
class UICanvas : public engine::Component
{
};
