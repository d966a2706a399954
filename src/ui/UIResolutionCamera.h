#pragma once
// Fits the world camera's view to the screen.

#include "core/MessageListener.h"
#include "ui/ScreenManager.h"

/// Sets the orthographic size of the camera on its object so that it keeps 7.2 units of
/// height in view on screens up to 16:9, and 12.8 units of width on wider ones. It fits
/// when it starts and again whenever the screen size changes.
class UIResolutionCamera : public MessageListener
{
public:
    static constexpr float BaseOrthographicSize = 3.6f;

    void UpdateResolution();

protected:
    void Start() override;
    void Update() override;

private:
    ScreenManager::ScreenSize _screen; // at the last fitting
};
