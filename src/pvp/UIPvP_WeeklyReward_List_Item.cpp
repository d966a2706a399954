/*
 * Draws one row of the reward list: a grade icon, a name and up to two reward slots. Everything is
 * read from the table row in _data, and without such a row the item keeps its present look.
 */
#include "pvp/UIPvP_WeeklyReward_List_Item.h"

#include <string>

#include "engine/GameObject.h"
#include "game/GameUtil.h"
#include "model/Data_Character_Valkyrie.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPInfoTeam.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"

void UIPvP_WeeklyReward_List_Item::UpdateInfo()
{
    const auto row = _data.As<const Table_Pvp_reward>();
    if (!row)
        return;
    pvp_ui::SetGradeIcon(Image_Icon, row->index);
    std::string name = GameUtil::PvPGradeToText(row->index);
    // Each hyphen becomes a space, so a name "X-1" would read "X 1".
    std::replace(name.begin(), name.end(), '-', ' ');
    kit::SetText(TMP_Name, std::move(name));
    // Entries 1 and 2 of the row as they stand: a type of 0 leaves its slot hidden.
    const UIPvPInfoTeam::RewardItem entries[] = {{row->reward_type_1, row->reward_id_1, row->reward_count_1},
                                                 {row->reward_type_2, row->reward_id_2, row->reward_count_2}};
    const engine::Ref<UICommonRewardSlot>* slots[] = {&Slot1, &Slot2};
    // Entry i goes to slot i; an unset slot is skipped without affecting the other.
    for (size_t i = 0; i < 2; ++i)
        if (UICommonRewardSlot* slot = slots[i]->Get())
        {
            const bool shown = entries[i].Type != 0;
            slot->GameObject().SetActive(shown);
            if (shown)
                slot->Set(entries[i].Type, entries[i].Id, entries[i].Count, false, false);
        }
}
