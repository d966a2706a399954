/*
 * Fills a vertical list with one entry per season reward row after the first, and answers the
 * reply to a claim by opening the reward dialog and refreshing the entries. The claim itself is
 * sent by an entry's OnClickClaim; its reply arrives here through the listener added in
 * AddMessageListener.
 */
#include "modes/UIMazeMode_Popup_SeasonInfoList.h"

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
#include "modes/UIMazeMode_Popup_SeasonInfoList_Item.h"

using namespace maze_extras;

void UIMazeMode_Popup_SeasonInfoList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(ID::Response_Net_Packet);
}

void UIMazeMode_Popup_SeasonInfoList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != ID::Response_Net_Packet)
        return;
    const auto packet = data.As<Network::Packet_Base>();
    // Replies to other requests come under the same message id, so the packet id has to pick out
    // the claim.
    if (!packet || packet->PacketID != Network::PacketID::DungeonRewards)
        return;
    const auto claim = std::dynamic_pointer_cast<Network::Packet_DungeonRewards>(packet);
    const auto reply = claim ? claim->ResponseData() : nullptr;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    // Without a readable reply the dialog message still goes out, with an empty reward list.
    if (reply)
        for (const auto& reward : reply->rewards)
            popup->Rewards.push_back({reward.type, reward.id, reward.amount});
    SendMessageImmediate(ID::Call_Popup_ShowDialog_Reward, popup);
    // An entry turns to Claimed only if its number is in RewardIDs by the time it is redrawn.
    UpdateInfos();
}

void UIMazeMode_Popup_SeasonInfoList::SetUserData(std::shared_ptr<Data_User> userData)
{
    // The parameter is moved away here, so the entries below have to take _userData.
    UIListVertical::SetUserData(std::move(userData));
    DataList data;
    const auto rows = Tables().GetDataList<Table_Maze_season_reward>();
    // Starts at 1, so row 0 gets no entry: four rows give the indices 1, 2 and 3. A table with one
    // row or none gives an empty list.
    for (size_t i = 1; i < rows.size(); ++i)
        data.emplace_back(std::make_shared<UIMazeMode_Popup_SeasonInfoList_Item::ItemInfo>(
            UIMazeMode_Popup_SeasonInfoList_Item::ItemInfo{static_cast<int32_t>(i), _userData}));
    Reset();
    Set(250, -60, 0, 110, 1, std::move(data));
}
