#pragma once
// Fits a background to the screen, on narrow and on wide screens.

#include <cstdint>

#include "engine/Component.h"

/// Makes its image 720 high and at least 1280 wide at its native proportions, then scales
/// itself so that it covers the screen. It fits when it starts and again in every frame in
/// which the screen size (the application's) has changed.
class UIResolutionBackground : public engine::Component
{
public:
    void UpdateScale();

protected:
    void Start() override;
    void Update() override;

private:
    int32_t _width = 0;
    int32_t _height = 0;
};
