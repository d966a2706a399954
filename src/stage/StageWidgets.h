#pragma once
// What the stage screens share: keeping a template's picture when the pack lacks a sprite,
// and the event world's daily play cap.

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "model/UIStateInfoManager.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

namespace stage_widgets
{

/// Puts `sprite` on `image`; a sprite the pack lacks leaves the template's picture, rather
/// than an empty image, which draws as a white box.
inline void ApplyOrKeep(engine::ui::Image& image, const ResourceLoad::SpritePtr& sprite)
{
    if (sprite)
        ui_sprite::Apply(image, sprite);
}

/// Today's play cap of the event world, as the last game-contents reply stored it; a cap not
/// stored yet reads as 0, no limit.
inline int32_t EventStageCap()
{
    return UIStateInfoManager::Instance()
        .GetInfo(UIStateInfoManager::Key::MaxEventStagePlayCount)
        .ValueOr<int32_t>(0);
}

} // namespace stage_widgets
