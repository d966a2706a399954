/*
 * Blends the width and height ratios of screen to reference into one scale factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiFormat.h"

namespace engine::ui
{

float CanvasScaler::ScaleFactorFor(Vector2 screen) const
{
    // Sizes of zero or less would break the division or the logarithm.
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    if (screen.x == _lastScreen.x && screen.y == _lastScreen.y && _referenceResolution.x == _lastReference.x &&
        _referenceResolution.y == _lastReference.y && _match == _lastMatch)
        return _lastFactor;
    const float m = std::clamp(_match, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / _referenceResolution.x);
    const float logH = std::log2(screen.y / _referenceResolution.y);
    _lastScreen = screen;
    _lastReference = _referenceResolution;
    _lastMatch = _match;
    // For a 1280 by 720 reference and a 2560 by 360 screen the logs are 1 and -1; a match of 0.5
    // gives 2^0 = 1, where a plain average of 2 and 0.5 would give 1.25.
    _lastFactor = std::exp2(logW + (logH - logW) * m);
    return _lastFactor;
}

std::string CanvasScaler::DebugText() const
{
    return "reference=" + FormatVector(_referenceResolution) + " match=" + FormatNumber(_match);
}

} // namespace engine::ui
