/*
 * Shows one season grade and lets the player look into its box or claim it. UpdateInfo reads the
 * table row at TableIdx, gets the claim state from StateOf and stores it in _state, which
 * OnClickClaim relies on later. A redraw therefore has to follow each change of the maze data.
 * Rows are counted from zero, but RewardIDs and the claim packet count grades from one.
 */
#include "modes/UIMazeMode_Popup_SeasonInfoList_Item.h"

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

// Tests in a fixed order: an index outside the table is NotYet, a number found in RewardIDs is
// Claimed, and only then does the level decide. A claimed grade thus stays Claimed whatever the
// current level is.
UIMazeMode_Popup_SeasonInfoList_Item::State UIMazeMode_Popup_SeasonInfoList_Item::StateOf(const Data_Maze& maze,
                                                                                         int32_t tableIdx)
{
    const auto rows = Tables().GetDataList<Table_Maze_season_reward>();
    if (tableIdx < 0 || static_cast<size_t>(tableIdx) >= rows.size())
        return State::NotYet;
    const int32_t number = tableIdx + 1;
    if (std::find(maze.RewardIDs.begin(), maze.RewardIDs.end(), number) != maze.RewardIDs.end())
        return State::Claimed;
    // The current level is the floor still to be cleared, hence the strict comparison: with
    // clear_stage 10, level 10 gives NotYet and level 11 gives Claimable.
    return rows[static_cast<size_t>(tableIdx)]->clear_stage < maze.CurrentLevel ? State::Claimable : State::NotYet;
}

// Does not return null; a group without rows gives an empty reward list.
std::shared_ptr<Msg_RewardInfo> UIMazeMode_Popup_SeasonInfoList_Item::Preview(int32_t rewardGroup)
{
    auto info = std::make_shared<Msg_RewardInfo>();
    for (const auto& row : Tables().GetDataList<Table_Stage_reward>())
    {
        if (row->id != rewardGroup)
            continue;
        const Msg_RewardInfo::Reward reward{row->reward_type, row->reward_id, row->reward_count};
        // Type, id and count must all match, so the same item in counts of 1 and 5 is listed
        // twice. Searching what was already added keeps the first occurrence and with it the table
        // order.
        const bool taken = std::any_of(info->Rewards.begin(), info->Rewards.end(), [&](const auto& r) {
            return r.Type == reward.Type && r.ID == reward.ID && r.Count == reward.Count;
        });
        if (!taken)
            info->Rewards.push_back(reward);
    }
    return info;
}

void UIMazeMode_Popup_SeasonInfoList_Item::UpdateInfo()
{
    const auto info = _data.As<ItemInfo>();
    const auto rows = Tables().GetDataList<Table_Maze_season_reward>();
    // The negative test has to come before the cast, which would turn -1 into a huge index. On a
    // bad index the widgets and _state keep their former values.
    if (!info || info->TableIdx < 0 || static_cast<size_t>(info->TableIdx) >= rows.size())
        return;
    const Table_Maze_season_reward& row = *rows[static_cast<size_t>(info->TableIdx)];
    SetIcon(GradeIcon, row.grade_resource);
    SetText(Name, kit::Text(row.string_title));
    SetText(Condition, kit::Format(row.string_expl, row.clear_stage));
    if (auto* parent = DiamondParent.Get())
    {
        DestroyChildren(parent);
        // The diamonds come from the season row itself, apart from the reward group that fills the
        // box.
        if (auto* slot = kit::RewardAt(parent, {0, 0}))
            slot->Set(ID_Currency::Diamond, 0, row.reward_cash_value, false, true);
    }
    const auto& maze = info->data_User ? info->data_User->MazeData() : nullptr;
    // Without maze data nothing can be claimed.
    _state = maze ? StateOf(*maze, info->TableIdx) : State::NotYet;
    SetIcon(Box, _state == State::Claimed ? row.reward_open_resource : row.reward_resource);
    // The three states exclude each other, so one of these three objects is shown at a time.
    kit::Show(Complete, _state == State::Claimed);
    kit::Show(Receive, _state == State::Claimable);
    kit::Show(Shortcut, _state == State::NotYet);
    if (auto* claim = ClaimButton.Get())
        claim->SetButtonEnable(_state == State::Claimable);
}

// Does not look at _state, so the contents of the box can be seen before and after the claim.
void UIMazeMode_Popup_SeasonInfoList_Item::OnClickBox()
{
    const auto info = _data.As<ItemInfo>();
    const auto rows = Tables().GetDataList<Table_Maze_season_reward>();
    if (!info || info->TableIdx < 0 || static_cast<size_t>(info->TableIdx) >= rows.size())
        return;
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    // The two messages after this one carry the popup's rewards and title, so the push comes
    // first.
    SendMessage(ID::Call_UI_Push_Popup, std::string("UIRewardInfo"));
    SendMessage(ID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(ID::Event_RewardInfo_Info,
                                                   Preview(rows[static_cast<size_t>(info->TableIdx)]->reward_id)));
    SendMessage(ID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(ID::Call_RewardInfo_SetTitle,
                                                   std::string("maze_ui_reward_season_piece_pop")));
}

void UIMazeMode_Popup_SeasonInfoList_Item::OnClickClaim()
{
    const auto info = _data.As<ItemInfo>();
    if (!info || _state != State::Claimable)
        return;
    // Stored as a Packet_Base pointer, the type that readers of the payload ask for. The packet
    // takes the number counted from one, so row 2 is claimed as 3.
    SendMessage(ID::Request_Net_Packet,
                std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_DungeonRewards>(info->TableIdx + 1)));
}
