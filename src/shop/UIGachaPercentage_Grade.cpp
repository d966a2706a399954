/*
 * Writes a grade's label and its share into one row, the share as text made by
 * UIGachaPercentage::PercentText; the two texts are checked separately, so a missing one does not
 * keep the other from being filled.
 */
#include "shop/UIGachaPercentage_Grade.h"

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

void UIGachaPercentage_Grade::SetGradePercent(const std::string& grade, float value)
{
    if (auto* t = TMP_Grade.Get())
        t->SetText(grade);
    if (auto* t = TMP_Percent.Get())
        t->SetText(UIGachaPercentage::PercentText(value));
}
