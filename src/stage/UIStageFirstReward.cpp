/*
 * Rebuilds a list of reward cells from the stage reward table whenever a stage arrives by message.
 * The message id picks the entry point, Show or ShowTowerInfo, and each of these picks a table id
 * and a title for Fill, which does the drawing.
 */
#include "stage/UIStageFirstReward.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "core/ID_RewardVideo.h"
#include "core/Type_Stage.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage_reward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{

constexpr const char* FirstClearTitle = "ui_first_clear_reward";
constexpr const char* TowerClearBonusTitle = "tower_of_illusion_clearbonus";

} // namespace

void UIStageFirstReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_StageReward_StageInfo);
    AddListener(MessageID::Event_Tower_FirstRewardInfo);
}

void UIStageFirstReward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    const auto stage = data.As<Data_Stage>();
    if (!stage)
        return;
    if (msgID == MessageID::Event_StageReward_StageInfo)
        Show(*stage);
    else if (msgID == MessageID::Event_Tower_FirstRewardInfo)
        ShowTowerInfo(*stage);
}

void UIStageFirstReward::Show(const Data_Stage& data)
{
    // A tower stage differs only in its title here; the rows come from the first-clear table id
    // either way.
    Fill(data.FirstRewardTableID, data.StageType == Type_Stage::Tower ? TowerClearBonusTitle : FirstClearTitle);
}

void UIStageFirstReward::ShowTowerInfo(const Data_Stage& towerdata)
{
    // Reads the ordinary reward id, not the first-clear one, yet keeps the first-clear title.
    Fill(towerdata.RewardTableID, FirstClearTitle);
}

void UIStageFirstReward::Fill(int32_t rewardTableID, const std::string& titleKey)
{
    kit::SetText(TMP_Title, TextManager::Instance().GetText(titleKey));
    // Old cells go from last to first, so removing one cannot shift the indices still to be
    // visited. With 3 children the loop visits 2, 1, 0; with none it does not run, and the
    // unsigned index never wraps inside the body.
    if (Items)
        for (size_t i = Items->ChildCount(); i-- > 0;)
            engine::GameObject::Destroy(Items->GetChild(i));
    _rows = 0;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Stage_reward>())
    {
        if (row->id != rewardTableID)
            continue;
        // Counted before the cell is made, so RowCount and the scroll decision follow the table
        // even when no cell can be created.
        ++_rows;
        if (!Items)
            continue;
        engine::GameObject* cell = engine::Templates::Instantiate(Slot, Items.Get());
        if (!cell)
            continue;
        cell->Transform().SetLocalScale({1, 1, 1});
        cell->Transform().SetLocalPosition({0, 0, 0});
        if (auto* slot = cell->GetComponentInChildren<UICommonRewardSlot>(true))
            slot->Set(row->reward_type, row->reward_id, row->reward_count, false, true);
    }
    // With a limit of 18, a list of 18 rows stays fixed and one of 19 scrolls.
    if (ScrollView)
        ScrollView->SetVertical(_rows > ScrollLockCount);
}
