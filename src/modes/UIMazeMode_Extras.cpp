/*
 * Fills the maze popups and the season button from the maze model and the static tables. The buff
 * popup draws from the user's maze data and again on maze messages, while the floor and season
 * lists make one entry per floor run or grade, which their items render in UpdateInfo. A season
 * item works out its state, keeps it, and sends a claim only when that state allows it; the list
 * answers the reply with the reward dialog and a refresh. Season rewards are numbered from 1 but
 * table rows from 0, so each use of a number converts.
 */
#include "modes/UIMazeMode_Extras.h"
#include "modes/UIMazeBuff_Item.h"

#include <algorithm>

#include <fmt/format.h>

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

namespace
{

using ID = MessageID;
using kit::SetText;

const Table_Manager& Tables() { return Table_Manager::Instance(); }

void SetIcon(const engine::Ref<engine::ui::Image>& image, const std::string& name)
{
    if (auto* i = image.Get())
        ui_sprite::Apply(*i, ResourceLoad::GetIcon(name));
}

// Accepts a null parent. The walk goes upwards by index, so it reaches every child only as long as
// Destroy leaves the child list unchanged during the loop.
void DestroyChildren(engine::GameObject* parent)
{
    if (!parent)
        return;
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        engine::GameObject::Destroy(parent->GetChild(i));
}

} // namespace

// The popup to open is just the name in Popup, so a button for another popup only has to set that
// name.
void UIMazeMode_PopupButton::OnClickImpl() { SendMessage(ID::Call_UI_Push_Popup, Popup); }

// Buffs ---------------------------------------------------------------------------------------

std::string UIMazeBuff::ValueText(int32_t valueType, int32_t value)
{
    // Type 0 is stored in hundredths and shown with one decimal, so 1250 becomes "12.5"; other
    // types are shown as whole numbers.
    if (valueType != 0)
        return GameUtil::ToNumberText(value);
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
    // Draws from the maze in the message, not from the user data; a payload of another type leaves
    // the popup as it is.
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
    // The old items and the references to them go together, so repeated redraws do not pile up
    // entries.
    DestroyChildren(&parent->GameObject());
    _items.clear();
    const auto rows = Tables().GetDataList<Table_Maze_random_buff>();
    for (const auto& [kind, value] : maze.Buff)
    {
        engine::GameObject* o = engine::Templates::Instantiate(ItemTemplate, &parent->GameObject());
        auto* item = o ? o->GetComponent<UIMazeBuff_Item>() : nullptr;
        if (!item)
            continue;
        _items.emplace_back(item);
        // The capture copies kind under its own name because a structured binding cannot be
        // captured directly before C++20. The first row of the matching condition group wins.
        const auto row = std::find_if(rows.begin(), rows.end(), [kind = kind](const auto& r) { return r->condition_group == kind; });
        // A kind without a row keeps its item blank.
        if (row == rows.end())
            continue;
        SetIcon(item->Icon, (*row)->condition_resource);
        SetText(item->Text,
                kit::Format((*row)->condition_expl, ValueText((*row)->condition_value_type, value)));
    }
    // Scrolling depends on the number of buffs in the maze, not on the items created, and is
    // switched off again when a redraw has fewer than ScrollFrom.
    if (auto* scroll = Scroll.Get())
        scroll->SetVertical(static_cast<int32_t>(maze.Buff.size()) >= ScrollFrom);
}

// Revival -------------------------------------------------------------------------------------

// Floor rewards -------------------------------------------------------------------------------

std::string UIMazeMode_Popup_InfoList_Item::FloorText(int32_t startFloor, int32_t endFloor)
{
    // Both ends are padded to two digits, so 1 and 10 give "01~10"; larger floors keep all their
    // digits.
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
        DestroyChildren(parent);
        float x = 0;
        // One reward id can span several table rows, and each becomes a slot. The offset grows
        // only after a slot was made, so they stand at 0, 56, 112 and a failed one leaves no gap.
        for (const auto& row : Tables().GetDataList<Table_Stage_reward>())
            if (row->id == info->rewardTableID)
                if (auto* slot = kit::RewardAt(parent, {x, 0}))
                {
                    slot->Transform().SetLocalScale({0.8f, 0.8f, 1.0f});
                    slot->Set(row->reward_type, row->reward_id, row->reward_count, false, true);
                    x += 56.0f;
                }
    }
    const auto& maze = info->user ? info->user->MazeData() : nullptr;
    // Both ends belong to the run: with floors 11 to 20, the mark shows on level 11 as well as on
    // 20, and is hidden without maze data.
    kit::Show(Current, maze && info->startFloor <= maze->CurrentLevel && maze->CurrentLevel <= info->endFloor);
}

UIMazeMode_Popup_InfoList::RunList UIMazeMode_Popup_InfoList::Runs()
{
    RunList runs;
    for (const auto& row : Tables().GetDataList<Table_Stage_maze>())
    {
        // Only neighbouring rows with the same reward merge, so the table order matters. Floors 1
        // and 2 with reward 5, floor 3 with reward 6 and floor 4 with reward 5 give the runs 1-2,
        // 3-3 and 4-4.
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
        // Runs leaves the user empty, so it is filled in here; the item needs it to mark the
        // current run.
        run.user = _userData;
        data.emplace_back(std::make_shared<UIMazeMode_Popup_InfoList_Item::BasicItemInfo>(std::move(run)));
    }
    Reset();
    Set(475, -60, 0, 110, 1, std::move(data));
}

// Season grades -------------------------------------------------------------------------------

size_t UIMazeMode_SeasonButton::GradeReached(int32_t currentLevel)
{
    // Finds the last grade whose clear_stage is at most the cleared level, which is one below the
    // current level. The early break relies on rows in ascending order. With stages 0, 10 and 20,
    // level 11 gives index 1 and level 10 gives index 0. Index 0 also comes back when no grade is
    // reached or the table is empty.
    const auto rows = Tables().GetDataList<Table_Maze_season_reward>();
    size_t reached = 0;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i]->clear_stage > currentLevel - 1)
            break;
        reached = i;
    }
    return reached;
}

void UIMazeMode_SeasonButton::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIMazeMode_PopupButton::SetUserData(std::move(userData));
    const auto rows = Tables().GetDataList<Table_Maze_season_reward>();
    // The empty-table check must come before the lookup, since GradeReached returns 0 even when
    // there is no row 0.
    if (!_userData || !_userData->MazeData() || rows.size() == 0)
        return;
    const auto& row = rows[GradeReached(_userData->MazeData()->CurrentLevel)];
    SetIcon(Icon, row->grade_resource);
    SetText(Title, kit::Text(row->string_title));
}

UIMazeMode_Popup_SeasonInfoList_Item::State UIMazeMode_Popup_SeasonInfoList_Item::StateOf(const Data_Maze& maze,
                                                                                         int32_t tableIdx)
{
    const auto rows = Tables().GetDataList<Table_Maze_season_reward>();
    if (tableIdx < 0 || static_cast<size_t>(tableIdx) >= rows.size())
        return State::NotYet;
    // Claimed rewards are stored by number, so table index 1 is looked up as 2. This comes before
    // the level test, because a claimed grade usually passes that test too.
    const int32_t number = tableIdx + 1;
    if (std::find(maze.RewardIDs.begin(), maze.RewardIDs.end(), number) != maze.RewardIDs.end())
        return State::Claimed;
    // The same limit as in GradeReached: a clear_stage of 10 becomes claimable once the current
    // level is 11.
    return rows[static_cast<size_t>(tableIdx)]->clear_stage < maze.CurrentLevel ? State::Claimable : State::NotYet;
}

std::shared_ptr<Msg_RewardInfo> UIMazeMode_Popup_SeasonInfoList_Item::Preview(int32_t rewardGroup)
{
    auto info = std::make_shared<Msg_RewardInfo>();
    for (const auto& row : Tables().GetDataList<Table_Stage_reward>())
    {
        if (row->id != rewardGroup)
            continue;
        const Msg_RewardInfo::Reward reward{row->reward_type, row->reward_id, row->reward_count};
        // A reward is dropped only if type, id and count all match one already listed; the same
        // item with another count stays as its own entry.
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
    if (!info || info->TableIdx < 0 || static_cast<size_t>(info->TableIdx) >= rows.size())
        return;
    const Table_Maze_season_reward& row = *rows[static_cast<size_t>(info->TableIdx)];
    SetIcon(GradeIcon, row.grade_resource);
    SetText(Name, kit::Text(row.string_title));
    SetText(Condition, kit::Format(row.string_expl, row.clear_stage));
    if (auto* parent = DiamondParent.Get())
    {
        DestroyChildren(parent);
        if (auto* slot = kit::RewardAt(parent, {0, 0}))
            slot->Set(ID_Currency::Diamond, 0, row.reward_cash_value, false, true);
    }
    const auto& maze = info->data_User ? info->data_User->MazeData() : nullptr;
    // The state is kept for OnClickClaim and decides which one of the three marks below is
    // visible. Without maze data the row counts as not yet reached.
    _state = maze ? StateOf(*maze, info->TableIdx) : State::NotYet;
    SetIcon(Box, _state == State::Claimed ? row.reward_open_resource : row.reward_resource);
    kit::Show(Complete, _state == State::Claimed);
    kit::Show(Receive, _state == State::Claimable);
    kit::Show(Shortcut, _state == State::NotYet);
    if (auto* claim = ClaimButton.Get())
        claim->SetButtonEnable(_state == State::Claimable);
}

void UIMazeMode_Popup_SeasonInfoList_Item::OnClickBox()
{
    const auto info = _data.As<ItemInfo>();
    const auto rows = Tables().GetDataList<Table_Maze_season_reward>();
    if (!info || info->TableIdx < 0 || static_cast<size_t>(info->TableIdx) >= rows.size())
        return;
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    // The popup is pushed first, and its content and title follow as messages meant for after the
    // push.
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
    // Tests the state kept by the last UpdateInfo, so a click cannot request a row that was not
    // drawn as claimable.
    if (!info || _state != State::Claimable)
        return;
    SendMessage(ID::Request_Net_Packet,
                std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_DungeonRewards>(info->TableIdx + 1)));
}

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
    // Replies to other requests arrive under the same message id, so the packet id is checked
    // before the cast.
    if (!packet || packet->PacketID != Network::PacketID::DungeonRewards)
        return;
    const auto claim = std::dynamic_pointer_cast<Network::Packet_DungeonRewards>(packet);
    const auto reply = claim ? claim->ResponseData() : nullptr;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    if (reply)
        for (const auto& reward : reply->rewards)
            popup->Rewards.push_back({reward.type, reward.id, reward.amount});
    // The dialog is requested even when the reply holds no data, then with an empty reward list;
    // the items are refreshed afterwards.
    SendMessageImmediate(ID::Call_Popup_ShowDialog_Reward, popup);
    UpdateInfos();
}

void UIMazeMode_Popup_SeasonInfoList::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(std::move(userData));
    DataList data;
    const auto rows = Tables().GetDataList<Table_Maze_season_reward>();
    // Row 0 is left out of the list, though GradeReached can still return it as the starting
    // grade. The first entry therefore has index 1 and is claimed as number 2.
    for (size_t i = 1; i < rows.size(); ++i)
        data.emplace_back(std::make_shared<UIMazeMode_Popup_SeasonInfoList_Item::ItemInfo>(
            UIMazeMode_Popup_SeasonInfoList_Item::ItemInfo{static_cast<int32_t>(i), _userData}));
    Reset();
    Set(250, -60, 0, 110, 1, std::move(data));
}
