/*
 * Disables the image on its own object while a background is named but no sprite is set.
 */
#include "ui/UIAssetBundleImage.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

void UIAssetBundleImage::UpdateImage()
{
    if (_loaded || BackgroundName.empty())
        return;
    auto* image = GetComponent<engine::ui::Image>();
    if (image != nullptr && image->Sprite().empty())
        image->SetEnabled(false);
}

