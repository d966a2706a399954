#include "lobby/UILobbyPromotion_List.h"

#include <chrono>
#include <string>

#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/Msg_Popup_Reward.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "net/Packet_UserSubscriptions.h"
#include "resources/BundleAsset.h"
#include "resources/ResourceLoad.h"
#include "shop/InducementPurchaseChecker.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Repeat_goods.h"
#include "tables/Table_Shop.h"

namespace
{

std::shared_ptr<const Table_Repeat_goods> GoodsOf(int32_t id)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Repeat_goods>())
        if (row->id == id)
            return row;
    return nullptr;
}

} // namespace

// The list ------------------------------------------------------------------------------------

void UILobbyPromotion_List::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UILobbyPromotion_List::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::SetUserData(userData);
    _listSubsInfo.clear();
    if (!userData)
        return;
    const auto& subscriptions = userData->SubscriptionInfos();
    const auto addSubscriptions = [&](bool hasReward) {
        for (const auto& subscription : subscriptions)
            if (subscription.has_reward == hasReward && subscription.expires > 0)
                if (auto goods = GoodsOf(subscription.subscription_id))
                    _listSubsInfo.push_back(std::make_shared<SubscriptionInfo>(SubscriptionInfo{goods, subscription, false}));
    };
    addSubscriptions(true);
    if (const auto& vault = userData->VaultData())
        for (const auto& entry : vault->Vaults())
            for (const auto& shop : Table_Manager::Instance().GetDataList<Table_Shop>())
                if (shop->product_id == entry.product_id)
                {
                    if (auto goods = GoodsOf(shop->goods1_id))
                        _listSubsInfo.push_back(
                            std::make_shared<SubscriptionInfo>(SubscriptionInfo{goods, std::nullopt, true}));
                    break;
                }
    addSubscriptions(false);
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine,
        DataList(_listSubsInfo.begin(), _listSubsInfo.end()));
}

void UILobbyPromotion_List::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListVertical::UpdateUserData(userData);
    // Before the first model the list is not built yet.
    if (!userData || !IsSet())
        return;
    for (const auto& entry : _listSubsInfo)
        if (entry->SubsInfo)
            for (const auto& subscription : userData->SubscriptionInfos())
                if (subscription.subscription_id == entry->SubsInfo->subscription_id)
                {
                    entry->SubsInfo = subscription;
                    break;
                }
    SetSlots(DataList(_listSubsInfo.begin(), _listSubsInfo.end()));
}

void UILobbyPromotion_List::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Net_Packet)
        return;
    const auto packet = std::dynamic_pointer_cast<Network::Packet_UserSubscriptions>(data.As<Network::Packet_Base>());
    if (!packet || !packet->ResponseData())
        return;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : packet->ResponseData()->rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}

// An item -------------------------------------------------------------------------------------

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
    if (!_info || !_info->SubsInfo)
        return;
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(
                    std::make_shared<Network::Packet_UserSubscriptions>(_info->SubsInfo->subscription_id))));
}

// The first-purchase button --------------------------------------------------------------------

void UILobby_FirstPurchase::AddMessageListener()
{
    UIBase::AddMessageListener();
    engine::Ref<UILobby_FirstPurchase> self(this);
    if (Button_First)
        Button_First->OnClick().AddListener([self] {
            if (!self)
                return;
            self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
            if (self->_info)
                self->_info->ShowAfterPopup();
        });
}

void UILobby_FirstPurchase::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::SetUserData(userData);
    CheckInducement();
}

void UILobby_FirstPurchase::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    CheckInducement();
}

void UILobby_FirstPurchase::SetOn(bool on)
{
    if (FirstButton)
        FirstButton->SetActive(on);
}

void UILobby_FirstPurchase::CheckInducement()
{
    const int32_t id = SaveManager::GetInt(SaveManager::Key::Inducement_ID, 0);
    if (id == 0)
    {
        _leftTime = 0;
        SetOn(false);
        return;
    }
    _info = std::make_shared<InducementPurchaseChecker>(_userData, id);
    if (_info->IsAfterPopupViewAble())
    {
        _leftTime = InducementPurchaseChecker::LeftSeconds();
        _deltaTime = 0.0f;
        if (TMP_Time)
            TMP_Time->SetText(GameUtil::ToTimeString_Type3(_leftTime));
        SetOn(true);
        return;
    }
    InducementPurchaseChecker::InitSaveData();
    _leftTime = 0;
    SetOn(false);
}

void UILobby_FirstPurchase::Update()
{
    UIBase::Update();
    if (!FirstButton || !FirstButton->ActiveSelf())
        return;
    if (_leftTime < 1)
    {
        if (TMP_Time)
            TMP_Time->SetText(GameUtil::ToTimeString_Type3(_leftTime));
        SetOn(false);
        return;
    }
    _deltaTime += engine::Time::UnscaledDeltaTime();
    if (_deltaTime < 1.0f)
        return;
    _deltaTime = 0.0f;
    --_leftTime;
    if (_leftTime > 0)
    {
        if (TMP_Time)
            TMP_Time->SetText(GameUtil::ToTimeString_Type3(_leftTime));
    }
    else
        SetOn(false);
}
