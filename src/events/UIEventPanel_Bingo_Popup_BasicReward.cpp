/*
 * Builds the box reward list from the table: MergedRows folds rows of the same goods together, and
 * CreateSlots hands the entries to the list base as slot data.
 */
#include "events/UIEventPanel_Bingo_Popup_BasicReward.h"

#include <algorithm>

#include "events/UIEventPanel_Bingo_ButtonParts.h"
#include "game/TextManager.h"
#include "tables/Table_Bingo.h"
#include "tables/Table_Manager.h"

std::vector<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo> UIEventPanel_Bingo_Popup_BasicReward::MergedRows()
{
    std::vector<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo> entries;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Bingo>())
    {
        auto same = std::find_if(entries.begin(), entries.end(),
                                 [&row](const auto& entry)
                                 {
                                     // The id matters for item goods alone; other goods merge by
                                     // type whatever their id.
                                     return entry.itemType == row->goods_type &&
                                            (row->goods_type != bingo_buttons::ItemGoods || entry.itemID == row->goods_id);
                                 });
        // Counts rows, not amounts, and keeps the first row's amount. Item rows with id 7 and
        // amounts 5 and 10, then id 8 with 5, give id 7 with count 2 and amount 5, and id 8 with
        // count 1 and amount 5.
        if (same != entries.end())
            ++same->itemCount;
        else
            entries.push_back({row->goods_type, row->goods_id, 1, row->goods_count});
    }
    return entries;
}

void UIEventPanel_Bingo_Popup_BasicReward::SetBasicRewardItemData()
{
    CreateSlots(MergedRows());
}

void UIEventPanel_Bingo_Popup_BasicReward::CreateSlots(
    const std::vector<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo>& infoList)
{
    DataList list;
    // Copies each entry into a shared object, since the slots may need it after `infoList` is
    // gone.
    for (const auto& info : infoList)
        list.emplace_back(std::make_shared<UIEventPanel_Bingo_Popup_Basic_Item::BasicItemInfo>(info));
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(list));
}

void UIEventPanel_Bingo_Popup_BasicReward::InitText()
{
    // Both keys end in a zero-width space (U+200B), as the text tables spell them.
    if (PopupTitle)
        PopupTitle->SetText(TextManager::Instance().GetText("event_100days_bingo_pop_base\u200B"));
    if (Explanation)
        Explanation->SetText(TextManager::Instance().GetText("event_100days_bingo_pop_base_expl\u200B"));
}
