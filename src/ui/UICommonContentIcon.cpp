/*
 * Looks up the icon name for ResourceType and KeyValue once, at creation, so both must be set
 * before then.
 */
#include "ui/UICommonContentIcon.h"

#include "resources/ResourceLoad.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/UISprite.h"

void UICommonContentIcon::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (Icon)
        ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(GameUtil::GetContentIconName(ResourceType, KeyValue)
                                                          .value_or(std::string())));
}
