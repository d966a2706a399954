#pragma once
// The screen fit of the battle's in-game camera.

#include "core/MessageListener.h"
#include "engine/Math.h"

/// Sizes the camera on its own object for the device's safe area when it starts: the battle is
/// laid out for 1280 × 720 pixels at 200 pixels per world unit, and the size keeps all 1280
/// reference pixels across on a screen narrower than 16:9, and all 720 from top to bottom
/// otherwise. The size is posted as Event_Resolution_ChangedCameraSize (next frame), which
/// resets the battle camera's rest size.
class InGameResolutionCamera : public MessageListener
{
public:
    static constexpr float ReferenceWidth = 1280.0f;
    static constexpr float ReferenceHeight = 720.0f;
    static constexpr float ReferenceUnitsPerPixel = 0.005f;

    /// The orthographic size that fits a safe area of `width` × `height` pixels.
    static float FitSize(float width, float height);

    void UpdateResolution(engine::Rect safeArea);

protected:
    void Start() override;

private:
    float _width = 0.0f;
    float _height = 0.0f;
};
