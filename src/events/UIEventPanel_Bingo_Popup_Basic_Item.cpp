/*
 * Fills one list slot from its entry: the reward slot gets the first row's amount, the text the
 * number of merged rows. Data of another type leaves the slot unchanged.
 */
#include "events/UIEventPanel_Bingo_Popup_Basic_Item.h"
#include "events/UIEventPanel_Bingo_ButtonParts.h"
#include "ui/UICommonRewardSlot.h"

void UIEventPanel_Bingo_Popup_Basic_Item::UpdateInfo()
{
    const auto info = _data.As<BasicItemInfo>();
    if (!info)
        return;
    ItemInfo = *info;
    if (RewardSlot)
        RewardSlot->Set(info->itemType, info->itemID, info->itemDefaltCount, false, true);
    if (ItemCountText)
        ItemCountText->SetText(bingo_buttons::CountText(info->itemCount));
}
