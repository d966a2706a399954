#pragma once
// The reference resolution of the UI, and the screen measured against it.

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

    /// A screen size in pixels.
    struct ScreenSize
    {
        int32_t width = 0;
        int32_t height = 0;

        bool IsEmpty() const { return width <= 0 || height <= 0; }
        /// The width scaled to the reference height: 1280 for 16:9, less on narrower
        /// screens (960 for 4:3), more on wider ones.
        float WidthAtBaseHeight() const
        {
            return static_cast<float>(width) * UIBaseHeight / static_cast<float>(height);
        }
        /// The height scaled to the reference width (720 for 16:9).
        float HeightAtBaseWidth() const
        {
            return static_cast<float>(height) * UIBaseWidth / static_cast<float>(width);
        }
        bool operator==(const ScreenSize&) const = default;
    };

    /// The application's screen now.
    static ScreenSize CurrentScreen();
};
