#pragma once
// The reference resolution of the UI.

#include <cstdint>

/// The UI is laid out at 1280 by 720 units; screens convert pointer positions with these,
/// for example x × UIBaseWidth / screen width − UIBaseWidth_Half.
class ScreenManager
{
public:
    static constexpr int32_t UIBaseWidth = 1280;
    static constexpr int32_t UIBaseHeight = 720;
    static constexpr int32_t UIBaseWidth_Half = 640;
    static constexpr int32_t UIBaseHeight_Half = 360;
};
