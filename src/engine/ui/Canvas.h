#pragma once
// The root of a UI tree.

#include <string>

#include "engine/Component.h"

namespace engine::ui
{

/// Marks the root of a UI tree drawn over the world. Root canvases (those without a
/// RectTransform above them) fill the screen and are drawn in ascending sort order, the
/// later one in scene order on top when two orders are equal; raycasts try them the other
/// way round. A Canvas further down a UI tree is part of its parent's tree.
class Canvas final : public Component
{
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Whether this canvas roots its own tree.
    bool IsRootCanvas() const;
    /// Screen pixels per UI unit: the CanvasScaler's factor for the current screen, else 1.
    float ScaleFactor() const;

    std::string DebugText() const override;

protected:
    void Awake() override;

private:
    int _sortingOrder = 0;
};

} // namespace engine::ui
