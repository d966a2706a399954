/*
 * Writes one heroine's name and share into every text bound for them and switches her pick-up
 * mark. The percentage is formatted once before the loop, so all the copies read the same, and
 * empty references in either list are skipped.
 */
#include "shop/UIGachaPercentage_Slot.h"

#include "shop/UIGachaPercentage.h"
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "tables/Table_Character.h"
#include "tables/Table_Gacha_basic.h"
#include "tables/Table_Gacha_custom_group.h"
#include "tables/Table_Gacha_step_tavrin_rate.h"
#include "tables/Table_Manager.h"

void UIGachaPercentage_Slot::SetInfo(const std::string& key, float value, bool pickup)
{
    for (const auto& name : Names)
        if (auto* t = name.Get())
            t->SetText(key);
    const std::string percent = UIGachaPercentage::PercentText(value);
    for (const auto& label : Percents)
        if (auto* t = label.Get())
            t->SetText(percent);
    if (auto* o = Pickup.Get())
        o->SetActive(pickup);
}
