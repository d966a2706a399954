#pragma once
// Test support for UI tests: a backend that records draw calls, and quick builders.

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HeadlessBackend.h"
#include "engine/RenderBackend.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui::testing
{

/// Draws nothing and records every call, measuring text as the headless backend does.
class RecordingBackend final : public RenderBackend
{
public:
    struct Call
    {
        std::string kind; // "rect", "image", "text", "push", "pop"
        Rect rect;
        std::string what; // image name or text
        Color color;
        int size = 0;
        std::string font;       // text
        bool bold = false;      // text
        bool grayscale = false; // image
        float degrees = 0.0f;   // image turned counter-clockwise (figure parts)
        bool flipX = false;     // image mirrored (figure parts)
    };

    using RenderBackend::DrawImage;
    using RenderBackend::DrawText;
    using RenderBackend::MeasureText;

    explicit RecordingBackend(Vector2 screen = {1280, 720}) : _measure(screen) {}
    bool IsVisual() const override { return false; }
    Vector2 ScreenSize() const override { return _measure.ScreenSize(); }
    bool PollEvents(Engine&) override { return true; }
    void BeginFrame(Color) override { calls.clear(); }
    void FillRect(const Rect& r, Color c) override { calls.push_back({"rect", r, {}, c, 0}); }
    void DrawImage(const Rect& r, std::string_view image, Color c, bool grayscale) override
    {
        calls.push_back({"image", r, std::string(image), c, 0, {}, false, grayscale});
    }
    void DrawImageRotated(const Rect& r, float degrees, std::string_view image, Color c, bool flipX) override
    {
        calls.push_back({"image", r, std::string(image), c, 0, {}, false, false, degrees, flipX});
    }
    void DrawText(const Rect& r, std::string_view text, const TextStyle& style, Color c, TextAlign) override
    {
        calls.push_back({"text", r, std::string(text), c, style.size, std::string(style.font), style.bold});
    }
    Vector2 MeasureText(std::string_view text, const TextStyle& style) const override
    {
        measuredFonts.emplace_back(style.font);
        return _measure.MeasureText(text, style);
    }
    void PushClip(const Rect& r) override { calls.push_back({"push", r, {}, {}, 0}); }
    void PopClip() override { calls.push_back({"pop", {}, {}, {}, 0}); }
    void EndFrame() override {}
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }

    std::vector<Call> calls;
    /// The font of every MeasureText call, in order; tests clear it.
    mutable std::vector<std::string> measuredFonts;

private:
    HeadlessBackend _measure;
};

/// A fresh engine with the UI installed, a recording backend and a 1280 by 720 canvas.
class UiTest : public engine::testing::EngineTest
{
protected:
    UiTest()
    {
        auto backend = std::make_unique<RecordingBackend>();
        recorder = backend.get();
        engine->SetRenderBackend(std::move(backend));
        InstallUi(*engine);
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    /// A child with a RectTransform at `rect` (x, y from the canvas's lower left, in UI units).
    GameObject* Box(const std::string& name, GameObject* parent, Rect rect)
    {
        GameObject* o = GameObject::Create(name, parent ? parent : canvasObject);
        RectTransform& rt = RectTransform::Of(*o);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({rect.width, rect.height});
        rt.SetAnchoredPosition({rect.x, rect.y});
        return o;
    }

    RecordingBackend* recorder = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace engine::ui::testing
