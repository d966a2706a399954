#pragma once
// Fits the canvas's reference resolution to screens narrower than 16:9.

#include "engine/Component.h"

/// When it starts on a screen narrower than 16:9, the canvas scaler of its object keeps its
/// reference width and takes a reference height that matches the screen's proportions
/// (960 on a 4:3 screen). Wider screens keep the template's reference. It fits once.
class UIResolutionCanvas : public engine::Component
{
protected:
    void Start() override;
};
