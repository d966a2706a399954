#pragma once
// Fits the world camera's view to the screen.

#include <cstdint>

#include "core/MessageListener.h"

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
    int32_t _width = 0;
    int32_t _height = 0;
    float _orthographicSize = BaseOrthographicSize;
};
