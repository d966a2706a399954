/*
 * Draws one stat of a rebirth comparison: its icon, its name and its values before and after.
 */
#include "heroine/UICharacterInfo_Upgrade_RebirthStat.h"

#include <charconv>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "ui/kit/Helpers.h"

void UICharacterInfo_Upgrade_RebirthStat::Set(Type_Attribution attribution, int32_t before, int32_t after)
{
    // Attribution value 1 takes entry 0, so StatIcons has to follow the numeric order of
    // Type_Attribution.
    kit::SetSpriteEntry(StatIcon, StatIcons, static_cast<int>(attribution) - 1, "StatIcons",
                                 "UICharacterInfo_Upgrade_RebirthStat");
    if (engine::ui::Text* name = StatName.Get())
        name->SetText(GameUtil::GetStatName(attribution));
    // Both values are formatted with the same attribution and flag, which keeps them comparable.
    if (engine::ui::Text* value = PrevStatValue.Get())
        value->SetText(GameUtil::ToStatValueString(attribution, before, true));
    if (engine::ui::Text* value = NextStatValue.Get())
        value->SetText(GameUtil::ToStatValueString(attribution, after, true));
}
