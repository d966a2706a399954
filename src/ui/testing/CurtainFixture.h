#pragma once
// Test support: a curtain figure with the two animations of the content's curtains.

#include <string>

#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"

namespace ui_testing
{

/// "in" and "out", half a second each, as in the content's "fx_ui_change_action".
constexpr const char* CurtainSkeletonJson = R"({
  "bones": [{"name": "root"}],
  "animations": [{"name": "in", "duration": 0.5}, {"name": "out", "duration": 0.5}]
})";

/// A full-screen curtain figure under `parent`, inactive as the curtains start.
inline engine::skeleton::SkeletonGraphic* MakeCurtainFigure(engine::GameObject* parent,
                                                            const std::string& name)
{
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    engine::ui::RectTransform::Of(*o).StretchToParent();
    auto* figure = o->AddComponent<engine::skeleton::SkeletonGraphic>();
    figure->Initialize(engine::skeleton::SkeletonData::Parse("fx_ui_change_action", CurtainSkeletonJson));
    figure->SetRaycastTarget(false);
    o->SetActive(false);
    return figure;
}

} // namespace ui_testing
