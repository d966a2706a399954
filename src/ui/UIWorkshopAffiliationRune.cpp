#include "ui/UIWorkshopAffiliationRune.h"

#include "resources/ResourceLoad.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/UISprite.h"

void UIWorkshopAffiliationRune::Set(const Data_Affiliation::Rune& rune, bool forceNormalSprite)
{
    if (Icon)
        Icon->GameObject().SetActive(ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(rune.IconFile())));
    _maxFrame = rune.IsMaxLevel() && !forceNormalSprite;
    if (Frame)
        Frame->SetSprite(_maxFrame ? MaxFrameSprite : NormalFrameSprite);
}
