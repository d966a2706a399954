#pragma once
// The render backend of tests and headless runs.

#include <cstdint>

#include "engine/RenderBackend.h"

namespace engine
{

/// Draws nothing; measures text by a fixed advance per character of its size, whatever the
/// font, counting the measurements so that tests and benchmarks can see what a screen's
/// layout costs. The render passes draw into it only when draw counting is on (tests and
/// benchmarks that look at LastFrameDraws); otherwise a headless frame draws nothing at all.
class HeadlessBackend final : public RenderBackend
{
public:
    explicit HeadlessBackend(Vector2 screenSize = {1280, 720}) : _size(screenSize), _nativeSize(screenSize) {}

    using RenderBackend::DrawImage;
    using RenderBackend::DrawText;
    using RenderBackend::MeasureText;

    bool IsVisual() const override { return false; }
    bool DrawsFrames() const override { return _countDraws; }
    /// Has the render passes draw into this backend, counting the calls (off by default).
    void SetCountDraws(bool on) { _countDraws = on; }
    Vector2 ScreenSize() const override { return _size; }
    /// Sets the device's screen: both the native size and the current render size.
    void SetScreenSize(Vector2 size) { _size = _nativeSize = size; }
    Vector2 NativeScreenSize() const override { return _nativeSize; }
    /// Records the call; the render size becomes the screen size.
    void SetRenderSize(int width, int height, bool fullScreen) override
    {
        _size = {static_cast<float>(width), static_cast<float>(height)};
        _fullScreen = fullScreen;
        ++_renderSizeCalls;
    }
    void SetKeepAwake(bool keepAwake) override { _keepAwake = keepAwake; }
    bool KeepAwake() const { return _keepAwake; }
    bool FullScreen() const { return _fullScreen; }
    int RenderSizeCalls() const { return _renderSizeCalls; }
    bool PollEvents(Engine&) override { return true; }
    void BeginFrame(Color) override { _frameDraws = 0; }
    void FillRect(const Rect&, Color) override { ++_frameDraws; }
    void DrawImage(const Rect&, std::string_view, Color, bool) override { ++_frameDraws; }
    void DrawText(const Rect&, std::string_view, const TextStyle&, Color, TextAlign) override { ++_frameDraws; }
    Vector2 MeasureText(std::string_view text, const TextStyle& style) const override;
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void EndFrame() override { _lastFrameDraws = _frameDraws; }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

    /// Draw calls of the last finished frame.
    int LastFrameDraws() const { return _lastFrameDraws; }
    /// Text measurements since the backend was made.
    uint64_t TextMeasurements() const { return _measurements; }

private:
    mutable uint64_t _measurements = 0;
    Vector2 _size;
    Vector2 _nativeSize;
    bool _keepAwake = false;
    bool _countDraws = false;
    bool _fullScreen = false;
    int _renderSizeCalls = 0;
    int _frameDraws = 0;
    int _lastFrameDraws = 0;
};

} // namespace engine
