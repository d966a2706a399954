/*
 * Builds the horizontal track of season steps once and afterwards only refreshes the flags inside
 * its entries. The contents reply and SetUserData both call CreateList, which does nothing until
 * the record and the model are present, so either may come first. UpdateList then changes the
 * entries held in `_infos` in place and has the base redraw them.
 */
#include "missions/UIVeltraPassReward_List.h"

#include <algorithm>

#include "core/ID_Item.h"
#include "engine/ui/RectTransform.h"
#include "missions/UIAchievementTabList.h"
#include "missions/UIVeltraPassReward_ListItem.h"
#include "model/Data_User.h"
#include "net/Packet_GameContens.h"

namespace
{

using PassStepInfo = UIVeltraPassReward_ListItem::Info;

bool PassHolds(const std::vector<int32_t>& ids, int32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void FlagPassStep(PassStepInfo& info, const Data_User& user)
{
    // The step's id serves twice: as its key in the lists of taken rewards and as its threshold in
    // season points.
    const int32_t id = info.RewardContents.id;
    info.PremiumEnable = user.GetItemCount(ID_Item::VeltraPath) > 0;
    info.Rewarded = PassHolds(user.VeltraPassRewardIDs(), id);
    info.PremiumRewarded = PassHolds(user.VeltraPassPremiumRewardIDs(), id);
    // A taken step stays enabled even when the points are below its threshold: with 20 points,
    // step 30 is enabled if its free reward was taken and not otherwise.
    info.RewardEanble = info.Rewarded || user.VeltraPassPoint() >= id;
}

} // namespace

// List ------------------------------------------------------------------------------------------

void UIVeltraPassReward_List::AddMessageListener()
{
    UIListHorizontal::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIVeltraPassReward_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListHorizontal::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto contents = data.As<Network::Packet_GameContens>();
    const auto reply = contents ? contents->ResponseData() : nullptr;
    if (!reply || !reply->veltra_pass)
        return;
    _networkVeltraPassContentInfo = reply->veltra_pass;
    CreateList();
}

void UIVeltraPassReward_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::SetUserData(userData);
    CreateList();
}

void UIVeltraPassReward_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListHorizontal::UpdateUserData(userData);
    UpdateList();
}

void UIVeltraPassReward_List::CreateList()
{
    const auto user = MissionUser(*this, _userData);
    // `_init` is set only past this test, so a call that comes too early leaves the build to a
    // later one.
    if (_init || !_networkVeltraPassContentInfo || !user)
        return;
    _init = true;
    _infos.clear();
    int lastTaken = 0;
    const auto& steps = _networkVeltraPassContentInfo->contents;
    for (size_t i = 0; i < steps.size(); ++i)
    {
        auto info = std::make_shared<PassStepInfo>();
        info->RewardContents = steps[i];
        FlagPassStep(*info, *user);
        // The highest taken index wins, even over gaps: with steps 0 and 2 taken the list opens at
        // 2. With none taken it opens at 0.
        if (info->Rewarded)
            lastTaken = static_cast<int>(i);
        _infos.emplace_back(std::move(info));
    }
    _openedAt = lastTaken;
    Reset();
    _addContentSizeX = AddContentSizeX;
    // `_infos` is passed without a move because UpdateList needs the same entries again.
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, _infos);
    // The width spans the gaps between steps, not the steps: 10 steps give 10 × 140 − 140 = 1260.
    // The height is kept.
    if (ProgressBar)
        ProgressBar->SetSizeDelta(
            {static_cast<float>(steps.size()) * SlotSpace_X - SlotSpace_X, ProgressBar->SizeDelta().y});
    MoveToItem(lastTaken);
}

void UIVeltraPassReward_List::UpdateList()
{
    const auto user = MissionUser(*this, _userData);
    // Before the build there is nothing to refresh, and CreateList sets the flags itself.
    if (!_init || !user)
        return;
    for (const auto& data : _infos)
        if (const auto info = data.As<PassStepInfo>())
            FlagPassStep(*info, *user);
    UpdateInfos();
}
