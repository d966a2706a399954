/*
 * Draws one row of a floor range list from the BasicItemInfo held in _data: the range label, the
 * reward slots whose table id matches, and a mark shown while the player's current level lies
 * inside the range. UpdateInfo rebuilds all of it on each run, so it keeps no state of its own
 * between two refreshes.
 */
#include "modes/UIMazeMode_Popup_InfoList_Item.h"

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

using namespace maze_extras;

std::string UIMazeMode_Popup_InfoList_Item::FloorText(int32_t startFloor, int32_t endFloor)
{
    // Pads to at least two digits, so 1 and 2 give "01~02", while 100 keeps its three.
    return fmt::format("{:02}~{:02}", startFloor, endFloor);
}

void UIMazeMode_Popup_InfoList_Item::UpdateInfo()
{
    const auto info = _data.As<BasicItemInfo>();
    if (!info)
        return;
    SetText(TMP_Floor, FloorText(info->startFloor, info->endFloor));
    if (auto* parent = RewardParent.Get())
    {
        // A refresh would otherwise stack the new slots on those of the last one.
        DestroyChildren(parent);
        float x = 0;
        for (const auto& row : Tables().GetDataList<Table_Stage_reward>())
            if (row->id == info->rewardTableID)
                if (auto* slot = kit::RewardAt(parent, {x, 0}))
                {
                    slot->Transform().SetLocalScale({0.8f, 0.8f, 1.0f});
                    slot->Set(row->reward_type, row->reward_id, row->reward_count, false, true);
                    // Moves on only when a slot was created, so a missing one leaves no gap in the
                    // row.
                    x += 56.0f;
                }
    }
    // Without a user or maze data the mark is hidden. Both ends belong to the range: 3~4 is marked
    // at level 3 and at level 4.
    const auto& maze = info->user ? info->user->MazeData() : nullptr;
    kit::Show(Current, maze && info->startFloor <= maze->CurrentLevel && maze->CurrentLevel <= info->endFloor);
}
