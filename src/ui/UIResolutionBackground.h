#pragma once
// Fits a background to the screen, on narrow and on wide screens.

#include "engine/Component.h"
#include "ui/ScreenManager.h"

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
    ScreenManager::ScreenSize _screen; // at the last fitting
};
