/*
 * Draws one row of the promotion list from its shared SubscriptionInfo and sends the claim request
 * when the row is tapped. UpdateInfo takes the entry from the slot's data, keeps it in _info and
 * redraws icon, texts and mark from it; OnClickImpl later reads the subscription id from that same
 * _info. ResetImpl drops the entry, after which a tap sends nothing.
 */
#include "lobby/UILobbyPromotion_List_Item.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "net/Packet_UserSubscriptions.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Repeat_goods.h"
#include "ui/kit/Helpers.h"

// Adding Day - 1 before the integer division rounds up: 1 gives 86400 / 86400 = 1, 86400 gives
// 172799 / 86400 = 1, and 86401 gives 2. Zero or less gives 0.
int32_t UILobbyPromotion_List_Item::DaysLeft(int32_t seconds)
{
    constexpr int32_t Day = 86400;
    return seconds <= 0 ? 0 : (seconds + Day - 1) / Day;
}

void UILobbyPromotion_List_Item::ResetImpl()
{
    UIListItemBase::ResetImpl();
    _info.reset();
}

void UILobbyPromotion_List_Item::UpdateInfo()
{
    UIListItemBase::UpdateInfo();
    _info = _data.As<UILobbyPromotion_List::SubscriptionInfo>();
    if (!_info || !_info->GoodsInfo)
        return;
    const Table_Repeat_goods& goods = *_info->GoodsInfo;

    // The old copy goes before the new asset is looked up, so a missing asset leaves no earlier
    // icon behind.
    if (_icon)
        _icon->Destroy();
    _icon = nullptr;
    const auto asset = ResourceLoad::GetUIBundleObject(std::string(IconFolder) + goods.image_file);
    kit::Show(Image_Icon, asset != nullptr);
    if (asset && Image_Icon)
        if (engine::GameObject* icon = asset->Instantiate(Image_Icon.Get()))
        {
            icon->Transform().SetLocalPosition({0, 0, 0});
            icon->Transform().SetLocalScale({1, 1, 1});
            _icon = icon;
        }

    if (TMP_Name)
        TMP_Name->SetText(kit::Text(goods.name));
    if (TMP_Explain)
    {
        const struct
        {
            int32_t type, id, count;
        } rewards[] = {{goods.repeat_goods_type, goods.repeat_goods_id, goods.repeat_goods_count},
                       {goods.repeat_goods_type1, goods.repeat_goods_id1, goods.repeat_goods_count1},
                       {goods.repeat_goods_type2, goods.repeat_goods_id2, goods.repeat_goods_count2}};
        // A goods row fills the rewards it has from the first: an empty one (no count) names
        // nothing, so it is left out instead of adding a bare ", 0" to the line.
        std::string text = kit::Text("ui_daily_payments") + " : ";
        // With counts 50, 0 and 20 the separator stands only between the first and third reward,
        // because the flag falls only once a reward has been written.
        bool first = true;
        for (const auto& reward : rewards)
        {
            if (reward.count <= 0)
                continue;
            text += (first ? "" : ", ") + GameUtil::GetRewardName(reward.type, reward.id) +
                    std::to_string(reward.count);
            first = false;
        }
        TMP_Explain->SetText(text);
    }
    if (TMP_LeftTime)
    {
        TMP_LeftTime->GameObject().SetActive(_info->SubsInfo.has_value());
        if (_info->SubsInfo)
            TMP_LeftTime->SetText(kit::Text("ui_left_time") + "\n" +
                                  kit::Format("ui_time_day", DaysLeft(_info->SubsInfo->expires)));
    }
    // All marks go off first, since the row may still show an earlier state; the branches then
    // switch on one. Vault entries also lack SubsInfo, so they must be tested before the fallback
    // to Shop.
    for (const auto* mark : {&Reward, &Locker, &Complete, &Shop})
        kit::Show(*mark, false);
    if (_info->IsUnAcquiredLocker)
        kit::Show(Locker, true);
    else if (_info->SubsInfo)
        kit::Show(_info->SubsInfo->has_reward ? Reward : Complete, true);
    else
        kit::Show(Shop, true);
}

void UILobbyPromotion_List_Item::OnClickImpl()
{
    UIListItemBase::OnClickImpl();
    // Vault entries carry no subscription id to claim with, so a tap on them ends here.
    if (!_info || !_info->SubsInfo)
        return;
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(
                    std::make_shared<Network::Packet_UserSubscriptions>(_info->SubsInfo->subscription_id))));
}
