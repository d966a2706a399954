/*
 * Declares the list row for one grade of the reward table, with its widgets and the record they
 * are drawn from.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "pvp/UIPvPInfoTeam.h"
#include "ui/UIListItemBase.h"

class Table_Pvp_reward;
class UICommonRewardSlot;

/// One grade: icon, name, threshold explanation and its rewards.
class UIPvP_Ranking_PopupInfo_ListItem : public UIListItemBase
{
public:
    using RewardItem = UIPvPInfoTeam::RewardItem;

    engine::Ref<engine::ui::Image> RankIcon;
    engine::Ref<engine::ui::Text> GradeText;
    engine::Ref<engine::ui::Text> Explain;
    std::vector<engine::Ref<UICommonRewardSlot>> RewardSlots;
    // Set anew by each UpdateInfo; null when the item's data is no reward row.
    std::shared_ptr<const Table_Pvp_reward> RewardData;

    void UpdateInfo() override;
};
