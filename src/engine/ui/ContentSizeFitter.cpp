#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui
{

void ContentSizeFitter::Apply()
{
    if (_horizontal == FitMode::Unconstrained && _vertical == FitMode::Unconstrained)
        return;
    RectTransform& rt = RectTransform::Of(GameObject());
    if (_horizontal == FitMode::PreferredSize)
        rt.SetSizeWithCurrentAnchors(Axis::Horizontal, LayoutGroup::ChildPreferredSize(rt).x);
    // The height of wrapped text depends on the width just set, so it is asked afresh.
    if (_vertical == FitMode::PreferredSize)
        rt.SetSizeWithCurrentAnchors(Axis::Vertical, LayoutGroup::ChildPreferredSize(rt).y);
}

} // namespace engine::ui
