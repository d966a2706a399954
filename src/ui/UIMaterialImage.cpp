/*
 * Swaps the cached image's sprite and the button's enabled state together, skipping whichever
 * reference is empty.
 */
#include "ui/UIMaterialImage.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UIMaterialImage::Awake() { _image = GetComponent<engine::ui::Image>(); }

void UIMaterialImage::Set(bool enable)
{
    if (_image)
        _image->SetSprite(Sprites[enable ? 0 : 1]);
    if (TargetButton)
        TargetButton->SetEnabled(enable);
}
