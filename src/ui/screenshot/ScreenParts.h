#pragma once
// Parts the common-widget screenshots share: a team row in the lower left and an SD figure
// in the lower right of the screen canvas.

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/UICommonSDImage.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/kit/UITemplateParts.h"

namespace ui_testing
{

/// A team row of four at (40, 40): levels 12, 30, 45 and 60, grades 1, 2, 3 and 5, rising
/// awakening and rebirth, the first the leader; `keys` are the members' image keys (empty
/// for none) and `skins` their skins.
inline void PlaceTeamRow(engine::GameObject* screen, const std::array<std::string, 4>& keys,
                         const std::array<int, 4>& skins = {0, 0, 0, 0})
{
    engine::GameObject* team = engine::Templates::Instantiate("UI/CommonUI/UICommonTeamInfo", screen);
    engine::ui::RectTransform& trt = engine::ui::RectTransform::Of(*team);
    trt.SetAnchors({0, 0}, {0, 0});
    trt.SetPivot({0, 0});
    trt.SetAnchoredPosition({40, 40});
    auto* info = team->GetComponent<UICommonTeamInfo>();
    info->Set(0, 12, 1, 0, 0, keys[0], skins[0], true, 0);
    info->Set(1, 30, 2, 1, 1, keys[1], skins[1], false, 0);
    info->Set(2, 45, 3, 2, 3, keys[2], skins[2], false, 1);
    info->Set(3, 60, 5, 5, 5, keys[3], skins[3], false, 0);
    info->SetFormationInfo("", 3);
}

/// The SD figure `figure` (a skeleton resource name) over 300 x 400 units in the lower
/// right; null when it could not be set.
inline UICommonSDImage* PlaceSDFigure(engine::GameObject* screen, const std::string& figure)
{
    engine::GameObject* sdObject = ui_template::Placed("SD", screen, {1, 0}, {-60, 60}, {300, 400});
    engine::GameObject* window = engine::GameObject::Create("Window", sdObject);
    engine::ui::RectTransform::Of(*window).StretchToParent();
    auto* sd = sdObject->AddComponent<UICommonSDImage>();
    sd->Window = window;
    sd->SetSDCharacter(0, figure, "", "", 0);
    if (sd->MainPart() == nullptr)
        return nullptr;
    engine::ui::RectTransform::Of(sd->MainPart()->GameObject()).StretchToParent();
    return sd;
}

} // namespace ui_testing
