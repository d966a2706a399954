/*
 * Shows one raid buff row as its icon and its explanation, in which {0} and {1} are filled with
 * the two values as percentages, so 1500 and 250 read 15.0 and 2.5.
 */
#include "battle/view/panels/UIBattleGuildRaidBuffItem.h"

#include "battle/view/panels/UIBattleModePanelParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Guild_buff_info.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using kit::Text;

void UIBattleGuildRaidBuffItem::Set(const Table_Guild_buff_info& table)
{
    if (Icon)
        ui_sprite::Apply(*Icon, ResourceLoad::GetIcon(table.buff_resource));
    if (Info)
        Info->SetText(
            FillTextPlaces(Text(table.buff_explain), {ToPercentOneDecimal(table.attribution1_value),
                                                      ToPercentOneDecimal(table.attribution2_value)}));
}
