#pragma once
// The kinds of component the canvas pass looks for, as engine::Component pass-kind bits.

#include <cstdint>

namespace engine::ui
{

/// Each UI class that the canvas pass needs sets its bit when it is made (a derived class
/// keeps its base's), so the pass and GetComponent-like lookups find them with
/// GameObject::FindByKind instead of casting every component.
enum UiPart : uint16_t
{
    RectPart = 1u << 0,        // RectTransform
    CanvasPart = 1u << 1,      // Canvas
    GraphicPart = 1u << 2,     // Graphic and everything derived from it
    MaskPart = 1u << 3,        // Mask
    CanvasGroupPart = 1u << 4, // CanvasGroup
    LayoutGroupPart = 1u << 5, // LayoutGroup and its groups
    FitterPart = 1u << 6,      // ContentSizeFitter
    ScrollPart = 1u << 7,      // ScrollRect
    TextPart = 1u << 8,        // Text (a graphic too)
    ScalerPart = 1u << 9,      // CanvasScaler
};

} // namespace engine::ui
