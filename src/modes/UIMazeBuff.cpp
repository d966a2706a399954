/*
 * Builds one item for each entry of the maze model's Buff. The user data and the Event_Maze_Data
 * message both end in Redraw, which discards the old items and makes new ones, so the model
 * received last decides what is shown. No reference to the model is kept for the items, so a
 * changed buff shows only after another Redraw.
 */
#include "modes/UIMazeBuff.h"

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

std::string UIMazeBuff::ValueText(int32_t valueType, int32_t value)
{
    if (valueType != 0)
        return GameUtil::ToNumberText(value);
    // Gives the bare number without a percent sign; it becomes an argument of the condition_expl
    // text in Redraw.
    return fmt::format("{:.1f}", static_cast<double>(value) * 0.01);
}

void UIMazeBuff::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Event_Maze_Data);
}

void UIMazeBuff::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_Maze_Data)
        if (const auto maze = data.As<Data_Maze>())
            Redraw(*maze);
}

void UIMazeBuff::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(std::move(userData));
    if (_userData && _userData->MazeData())
        Redraw(*_userData->MazeData());
}

void UIMazeBuff::Redraw(const Data_Maze& maze)
{
    auto* parent = ItemParent.Get();
    if (!parent)
        return;
    // The old objects and the references to them go together, before new ones are added; otherwise
    // each redraw would append to the last.
    DestroyChildren(&parent->GameObject());
    _items.clear();
    const auto rows = Tables().GetDataList<Table_Maze_random_buff>();
    for (const auto& [kind, value] : maze.Buff)
    {
        engine::GameObject* o = engine::Templates::Instantiate(ItemTemplate, &parent->GameObject());
        auto* item = o ? o->GetComponent<UIMazeBuff_Item>() : nullptr;
        if (!item)
            continue;
        // Stored before the row is looked up, so Items() also holds the items that stay blank.
        _items.emplace_back(item);
        // The capture copies kind under its own name because C++17 does not let a lambda capture a
        // structured binding directly.
        const auto row = std::find_if(rows.begin(), rows.end(), [kind = kind](const auto& r) { return r->condition_group == kind; });
        // A kind without a row keeps its item blank.
        if (row == rows.end())
            continue;
        SetIcon(item->Icon, (*row)->condition_resource);
        SetText(item->Text,
                kit::Format((*row)->condition_expl, ValueText((*row)->condition_value_type, value)));
    }
    if (auto* scroll = Scroll.Get())
        scroll->SetVertical(static_cast<int32_t>(maze.Buff.size()) >= ScrollFrom);
}
