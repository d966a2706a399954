/*
 * Works out whether a canvas roots its tree and how far its UI is scaled, reading both from the
 * object hierarchy and its components at each call.
 */
#include "engine/ui/Canvas.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFormat.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui
{

void Canvas::Awake() { RectTransform::Of(GameObject()); }

bool Canvas::IsRootCanvas() const
{
    // Starts at the parent, as the canvas's own RectTransform must not count; one RectTransform at
    // any height above makes it nested.
    for (engine::GameObject* o = GameObject().Parent(); o != nullptr; o = o->Parent())
        if (RectTransform::Find(*o) != nullptr)
            return false;
    return true;
}

engine::Camera* Canvas::WorldCamera() const { return _worldCamera.Get(); }

void Canvas::SetWorldCamera(engine::Camera* camera) { _worldCamera = camera; }

float Canvas::ScaleFactor() const
{
    const auto* scaler = GameObject().FindByKind<CanvasScaler>(ScalerPart);
    return scaler ? scaler->ScaleFactorFor(UiSystem::ScreenSize()) : 1.0f;
}

std::string Canvas::DebugText() const
{
    return "order=" + std::to_string(_sortingOrder) + " scale=" + FormatNumber(ScaleFactor());
}

} // namespace engine::ui
