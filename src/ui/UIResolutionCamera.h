#pragma once
// Fits the world camera's view to the screen.

#include "core/MessageListener.h"
#include "ui/ScreenManager.h"

/// Keeps 7.2 units of height in view on screens up to 16:9, and 12.8 units of width on
/// wider ones. It fits when it starts and again whenever the screen size changes.
///
/// The engine has no camera component yet: the fitted orthographic size is kept here, where
/// the camera of the object reads it.
class UIResolutionCamera : public MessageListener
{
public:
    static constexpr float BaseOrthographicSize = 3.6f;

    void UpdateResolution();
    float OrthographicSize() const { return _orthographicSize; }

protected:
    void Start() override;
    void Update() override;

private:
    ScreenManager::ScreenSize _screen; // at the last fitting
    float _orthographicSize = BaseOrthographicSize;
};
