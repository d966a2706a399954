/*
 * Tries the same load from Awake, Start and OnEnable, so an IconName filled in after Awake can
 * still be picked up by a later call.
 */
#include "lobby/UILobbyBackgroundThumbnail.h"

#include "engine/ui/Image.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

void UILobbyBackgroundThumbnail::Awake()
{
    Load();
}

void UILobbyBackgroundThumbnail::Start()
{
    Load();
}

void UILobbyBackgroundThumbnail::OnEnable()
{
    Load();
}

void UILobbyBackgroundThumbnail::Load()
{
    if (_loaded || IconName.empty())
        return;
    auto* image = GameObject().GetComponent<engine::ui::Image>();
    if (image == nullptr || !image->Sprite().empty())
        return;
    // While Apply returns false, the next call tries again.
    _loaded = ui_sprite::Apply(*image, ResourceLoad::GetLobbyBackgroundThumbnail(IconName));
}
