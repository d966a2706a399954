/*
 * Fills an image that has no sprite with the named icon, trying again at each lifecycle call until
 * Apply succeeds.
 */
#include "ui/UIResourceIcon.h"

#include "resources/ResourceLoad.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/UISprite.h"

void UIResourceIcon::UpdateIcon()
{
    if (_loaded || IconName.empty())
        return;
    auto* image = GetComponent<engine::ui::Image>();
    // An image that already has a sprite keeps it, and _loaded then stays false.
    if (image != nullptr && image->Sprite().empty())
        _loaded = ui_sprite::Apply(*image, ResourceLoad::GetIcon(IconName));
}

