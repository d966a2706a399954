/*
 * Draws one stat row from the record the list holds for it: icon, name, present value and next
 * value. At the level cap the parts for the next value are hidden.
 */
#include "heroine/UICharacterInfo_Equipment_StatListItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "game/StatValueText.h"
#include "ui/UISprite.h"

namespace
{

// Percentages with two decimals, as the stats tab shows them: an enhancement step raises a
// rate by hundredths of a percent, which a whole percent (rounded up) would overstate.
constexpr bool ExactPercent = true;

} // namespace

void UICharacterInfo_Equipment_StatListItem::UpdateInfo()
{
    const auto info = Data().As<Info>();
    if (!info)
        return;
    // Stats count from 1 and the icons from 0, so stat 1 takes the first icon.
    const int stat = static_cast<int>(info->Attribution);
    if (engine::ui::Image* icon = Icon.Get())
        if (const std::string* picture = ui_sprite::EntryOrLast(StatIcons, stat - 1, "stat icon", GameObject().Name()))
            icon->SetSprite(*picture);
    if (engine::ui::Text* name = StatName.Get())
        name->SetText(GameUtil::GetStatName(info->Attribution));
    // The first number is the sum and the second the enchanted share within it: an own value of
    // 100 with 20 from enchantment is passed as 120 and 20.
    if (engine::ui::Text* value = StatValue.Get())
        value->SetText(stat_value_text::WithEnchant(info->Attribution, info->Value + info->EnchantValue,
                                                    info->EnchantValue, ExactPercent));
    if (engine::ui::Text* next = NextStatValue.Get())
    {
        // Set in both directions, so a row that was hidden at the cap shows its next value again
        // when it gets other data.
        next->GameObject().SetActive(!info->IsMax);
        if (!info->IsMax)
            next->SetText(stat_value_text::WithEnchant(info->Attribution, info->NextValue + info->EnchantValue,
                                                       info->EnchantValue, ExactPercent));
    }
    if (engine::GameObject* arrow = Next.Get())
        arrow->SetActive(!info->IsMax);
    if (engine::GameObject* box = NextBox.Get())
        box->SetActive(!info->IsMax);
}
