#pragma once
// The base of components drawn in the world through the cameras.

#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine
{

class Camera;

/// A component drawn in world space: the cameras whose culling mask holds its object's
/// layer draw it, ordered by sorting layer, then sorting order, then depth (see
/// WorldRendering). It is not drawn in the tree pass of OnRender.
class WorldRenderer : public Component
{
public:
    WorldRenderer();
    ~WorldRenderer() override;

    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Draws this component as `camera` sees it.
    virtual void DrawWorld(RenderBackend& backend, const Camera& camera) = 0;

    /// Where a rectangle of this object's local space lands on screen through `camera`: the
    /// bounding box of its four corners; `mirroredX`/`mirroredY`, when given, say whether
    /// the object's world matrix mirrors it on that screen axis.
    Rect ScreenRect(const Camera& camera, const Rect& local, bool* mirroredX = nullptr,
                    bool* mirroredY = nullptr) const;

protected:
    void OnRender(RenderBackend&) final {}
    /// Draws a labelled stand-in box over `local` (effects and figures without art).
    void DrawPlaceholder(RenderBackend& backend, const Camera& camera, const Rect& local, Color fill,
                         std::string_view label) const;

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    size_t _registrySlot = 0;
};

} // namespace engine
