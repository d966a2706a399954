/*
 * Moves a rig's node once at start, by the share of the screen cut off before the safe area,
 * scaled to the fitted view.
 */
#include "battle/view/camera/InGameResolutionCamreaPos.h"

#include "battle/view/camera/InGameResolutionCamera.h"
#include "engine/Application.h"
#include "engine/GameObject.h"

namespace
{

/// −(cut edge / full length) when the whole cut of one axis lies before the safe area's start
/// (left, or bottom), else 0.
float ShiftFactor(float edge, float safeLength, float screenLength)
{
    const float cut = screenLength - safeLength;
    // On a 2400 wide screen with 2300 safe from x = 100, the cut is 100 and the factor -100 /
    // 2400, about -0.042. With x = 50 the cut is split over both sides and nothing shifts.
    if (cut > 0.0f && edge >= cut && screenLength > 0.0f)
        return -(edge / screenLength);
    return 0.0f;
}

} // namespace

void InGameResolutionCamreaPos::Start()
{
    UpdateResolution(engine::Application::SafeArea());
}

void InGameResolutionCamreaPos::UpdateResolution(engine::Rect safeArea)
{
    _width = safeArea.width;
    _height = safeArea.height;
    // An empty safe area leaves the node where it is and avoids dividing by zero.
    if (_width <= 0.0f || _height <= 0.0f)
        return;
    const auto screenWidth = static_cast<float>(engine::Application::ScreenWidth());
    const auto screenHeight = static_cast<float>(engine::Application::ScreenHeight());
    const float size = InGameResolutionCamera::FitSize(_width, _height);
    const float xFactor = ShiftFactor(safeArea.x, _width, screenWidth);
    const float yFactor = ShiftFactor(safeArea.y, _height, screenHeight);
    engine::Transform& node = GameObject().Transform();
    node.SetPosition({_width * InGameResolutionCamera::ReferenceHeight / _height *
                          InGameResolutionCamera::ReferenceUnitsPerPixel * xFactor,
                      size * yFactor, node.Position().z});
}
