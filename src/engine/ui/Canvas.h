#pragma once
// The root of a UI tree.

#include <string>

#include "engine/Component.h"
#include "engine/ui/UiParts.h"
#include "engine/Ref.h"

namespace engine
{
class Camera;
}

namespace engine::ui
{

/// Marks the root of a UI tree drawn over the world. Root canvases (those without a
/// RectTransform above them) fill the screen and are drawn in ascending sort order, the
/// later one in scene order on top when two orders are equal; raycasts try them the other
/// way round. A Canvas further down a UI tree is part of its parent's tree.
///
/// A root canvas may be drawn by a world camera, as a plane `PlaneDistance` world units in
/// front of it: the world renderers that camera sees between itself and the plane are drawn
/// over the canvas (right after it), the rest of the world under the UI as usual. Without a
/// camera the whole world is under the canvas.
class Canvas final : public Component
{
public:
    Canvas() { AddPassKinds(CanvasPart); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// The camera that draws this canvas, or null.
    engine::Camera* WorldCamera() const;
    void SetWorldCamera(engine::Camera* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    /// Whether this canvas roots its own tree.
    bool IsRootCanvas() const;
    /// Screen pixels per UI unit: the CanvasScaler's factor for the current screen, else 1.
    float ScaleFactor() const;

    std::string DebugText() const override;

protected:
    void Awake() override;

private:
    int _sortingOrder = 0;
    engine::Ref<engine::Camera> _worldCamera;
    float _planeDistance = 100.0f;
};

} // namespace engine::ui
