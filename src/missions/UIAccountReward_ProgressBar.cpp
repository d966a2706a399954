/*
 * Builds the account reward track from the free and package reward tables and keeps it in step
 * with claims. `BuildEntries` merges both tables into one list ordered by level, and
 * `SetRewardData` turns that list into nodes, sizes the bar and the scroll content, and passes the
 * nodes with a free reward to `BtnUnacquire`. A claim reply is first shown as a reward dialog,
 * after which the whole track is built again from `_userData`.
 */
#include "missions/UIAccountReward_ProgressBar.h"

#include <algorithm>

#include "core/Msg_Popup_Reward.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "missions/UIAccountRewardParts.h"
#include "missions/UIAccountReward_Button_UnacquiredPoint.h"
#include "missions/UIAccountReward_Reward.h"
#include "model/Data_User.h"
#include "net/Packet_LevelReward.h"
#include "net/Packet_UserLevelPremiumReward.h"
#include "tables/Table_Account_reward.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Package_account_reward.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/Rewards.h"

namespace
{

using account_reward_detail::RewardHalf;

using Network::PacketID;

using engine::ui::RectTransform;

} // namespace

void UIAccountReward_ProgressBar::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIAccountReward_ProgressBar::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    SetRewardData(_userData);
}

void UIAccountReward_ProgressBar::SetRewardList(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    SetRewardData(_userData);
}

// Free rows go in first, so a package row can join the entry of its level; a package row without a
// partner gets an entry of its own. With free rows at levels 2 and 4 and package rows at 4 and 5,
// the result is 2 (free), 4 (both) and 5 (package).
std::vector<UIAccountReward_Reward::RewardInfo> UIAccountReward_ProgressBar::BuildEntries()
{
    using Info = UIAccountReward_Reward::RewardInfo;
    std::vector<Info> entries;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Account_reward>())
        if (row)
            entries.push_back(Info{row->account_level, row, nullptr});
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Package_account_reward>())
    {
        if (!row)
            continue;
        const auto same = std::find_if(entries.begin(), entries.end(),
                                       [&row](const Info& e) { return e.RewardLevel == row->account_level; });
        // If several package rows share a level, the last one read replaces the earlier ones.
        if (same != entries.end())
            same->TablePackageReward = row;
        else
            entries.push_back(Info{row->account_level, nullptr, row});
    }
    // Package-only entries were appended at the end, so the sort moves them to their place; being
    // stable, it leaves entries of equal level in table order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Info& a, const Info& b) { return a.RewardLevel < b.RewardLevel; });
    return entries;
}

void UIAccountReward_ProgressBar::SetRewardData(std::shared_ptr<Data_User> userData)
{
    if (!ProgressbarFront)
        return;
    engine::GameObject& front = ProgressbarFront->GameObject();
    for (size_t i = 0; i < front.ChildCount(); ++i)
        engine::GameObject::Destroy(front.GetChild(i));
    // The old nodes are the children destroyed above, so their references are dropped before new
    // ones are collected.
    _nodes.clear();
    const auto entries = BuildEntries();
    std::vector<engine::Ref<UIAccountReward_Reward>> free;
    int32_t reached = 0;
    const int32_t level = userData ? userData->Level() : 0;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // Counted before the node is created, so the bar's fill does not depend on whether the
        // template could be instantiated.
        if (entries[i].RewardLevel <= level)
            ++reached;
        engine::GameObject* o = engine::Templates::Instantiate(PrefebReward, &front);
        auto* node = o != nullptr ? o->GetComponent<UIAccountReward_Reward>() : nullptr;
        if (node == nullptr)
            continue;
        RectTransform& rect = RectTransform::Of(*o);
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        // Positions follow the entry index, not the level number: at the default interval of 160
        // the first node sits at 160 and the third at 480. An entry whose node could not be made
        // leaves its place empty.
        rect.SetAnchoredPosition({IntervalReward * static_cast<float>(i + 1), 0});
        o->Transform().SetLocalScale({1, 1, 1});
        node->SetRewardData(entries[i], userData);
        _nodes.emplace_back(node);
        if (node->HasFreeReward())
            free.emplace_back(node);
    }
    const auto n = static_cast<float>(entries.size());
    const float length = IntervalReward * n;
    if (auto* own = GameObject().GetComponent<RectTransform>())
        own->SetSizeDelta({length, own->SizeDelta().y});
    if (ProgressScrollView && ProgressScrollView->Content())
    {
        RectTransform& content = *ProgressScrollView->Content();
        content.SetSizeDelta({length + static_cast<float>(engine::Application::ScreenWidth()) * RewardHalf * 0.125f,
                              content.SizeDelta().y});
    }
    // A track without rows has an empty bar.
    const float share = entries.empty() ? 0.0f : std::min(static_cast<float>(reached) / n, 1.0f);
    // The fill ends at the last reached node: with 10 entries, 4 of them reached and an interval
    // of 160, the length is 1600 and the width 0.4 * 1600 = 640, which is the fourth node's
    // position.
    ProgressbarFront->SetSizeDelta({share * length, ProgressbarFront->SizeDelta().y});
    if (BtnUnacquire)
        BtnUnacquire->SetListReward(std::move(free), userData);
}

void UIAccountReward_ProgressBar::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto packet = data.As<Network::Packet_Base>();
    if (!packet || (packet->PacketID != PacketID::LevelReward && packet->PacketID != PacketID::UserLevelPremiumReward))
        return;
    // At most one of the two casts below matches the packet. A claim reply without response data
    // still opens the dialog, with no rewards added.
    auto popup = std::make_shared<Msg_Popup_Reward>();
    if (const auto free = std::dynamic_pointer_cast<Network::Packet_LevelReward>(packet); free && free->ResponseData())
        kit::AddRewards(*popup, free->ResponseData()->rewards);
    if (const auto package = std::dynamic_pointer_cast<Network::Packet_UserLevelPremiumReward>(packet);
        package && package->ResponseData())
        kit::AddRewards(*popup, package->ResponseData()->rewards);
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
    // Recreating the nodes refreshes badges, buttons and effects together, from what the user data
    // holds at this moment.
    SetRewardData(_userData);
}
