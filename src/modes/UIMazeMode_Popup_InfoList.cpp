/*
 * Groups the maze floors by reward and lists one entry per group. Runs reads the floor table, and
 * SetUserData turns its result into list items that carry the user, so each entry can tell whether
 * the player is on its floors.
 */
#include "modes/UIMazeMode_Popup_InfoList.h"

#include <algorithm>
#include <fmt/format.h>

#include "modes/UIMazeBuff_Item.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_RewardInfo.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/kit/WidgetParts.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "modes/MazeRevival.h"
#include "net/Packet_DungeonRewards.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Stage_reward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIMaterialString.h"
#include "ui/UISprite.h"
#include "modes/UIMazeModeExtrasHelpers.h"
#include "modes/UIMazeMode_Extras.h"
#include "modes/UIMazeMode_Popup_InfoList_Item.h"

using namespace maze_extras;

UIMazeMode_Popup_InfoList::RunList UIMazeMode_Popup_InfoList::Runs()
{
    RunList runs;
    for (const auto& row : Tables().GetDataList<Table_Stage_maze>())
    {
        // Compared with the last run alone, so the rows must come in floor order. Rewards 101,
        // 101, 102 give 1~2 and 3~3; a later 101 would start a new run.
        if (!runs.empty() && runs.back().rewardTableID == row->reward_id)
            runs.back().endFloor = row->id;
        else
            runs.push_back({row->id, row->id, row->reward_id, nullptr});
    }
    return runs;
}

void UIMazeMode_Popup_InfoList::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(std::move(userData));
    DataList data;
    for (auto run : Runs())
    {
        // Runs is static and leaves the user empty, so it is filled in here.
        run.user = _userData;
        data.emplace_back(std::make_shared<UIMazeMode_Popup_InfoList_Item::BasicItemInfo>(std::move(run)));
    }
    // User data can arrive repeatedly, so the old entries are cleared before the new ones are set.
    Reset();
    Set(475, -60, 0, 110, 1, std::move(data));
}
