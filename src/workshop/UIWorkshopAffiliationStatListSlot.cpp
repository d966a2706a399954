/*
 * Draws one stat line and skips an icon or text object that is not there.
 */
#include "workshop/UIWorkshopAffiliationStatListSlot.h"

#include "game/GameUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIWorkshopAffiliationStatListSlot::UpdateInfo(const Info& newInfo)
{
    info = newInfo;
    // Attribution 0 wraps to the largest size_t here, fails the size check below and leaves the
    // icon as it was.
    const auto index = static_cast<size_t>(info.Attribution) - 1;
    if (auto* icon = Icon.Get(); icon != nullptr && index < StatIcons.size())
        icon->SetSprite(StatIcons[index]);
    if (auto* text = StatName.Get())
        text->SetText(GameUtil::GetStatName(info.Attribution));
    if (auto* text = StatValue.Get())
        text->SetText(GameUtil::ToStatValueString(info.Attribution, info.Value, true));
}
