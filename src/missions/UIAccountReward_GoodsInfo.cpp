/*
 * Shows one shop package and handles its purchase. SetGoodsInfo stores the row that the buy button
 * later reads, so a click requests the product shown at that moment. The shop's answer comes back
 * as a broadcast product id, which is compared with the account reward packages before the result
 * popup is opened.
 */
#include "missions/UIAccountReward_GoodsInfo.h"

#include <string>

#include "core/Msg_DeliveryData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Audio.h"
#include "missions/UIAccountRewardParts.h"
#include "missions/UIAccountReward_GoodsList.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"
#include "ui/kit/Rewards.h"

namespace
{

using account_reward_detail::RewardPackages;

} // namespace

void UIAccountReward_GoodsInfo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    engine::Ref<UIAccountReward_GoodsInfo> self = this;
    if (Button_Buy)
        Button_Buy->OnClick().AddListener([self] {
            // The row is read at click time, so paging to another package needs no new handler.
            if (!self || !self->_info)
                return;
            self->SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
            self->SendMessage(MessageID::Request_Shop_Commodity, self->_info->product_id);
        });
}

void UIAccountReward_GoodsInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Response_Shop_Commodity);
}

void UIAccountReward_GoodsInfo::SetGoodsInfo(std::shared_ptr<const Table_Shop> info)
{
    _info = std::move(info);
    // Null leaves the former texts standing but makes the buy button inactive in effect.
    if (!_info)
        return;
    if (TMP_Name)
        TMP_Name->SetText(kit::Text(_info->name));
    if (TMP_Explain)
        TMP_Explain->SetText(kit::Text(_info->expain));
    if (TMP_Cost)
        TMP_Cost->SetText(_info->currency + _info->amount);
    if (Image_Icon)
        ui_sprite::Apply(*Image_Icon, ResourceLoad::GetIcon(_info->image_file));
}

void UIAccountReward_GoodsInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_Shop_Commodity)
        return;
    const std::string productID = data.ValueOr(std::string());
    // Only the three packages' purchases open the result here: a purchase made elsewhere is
    // its own screen's to show.
    for (int32_t k = 0; k < RewardPackages; ++k)
    {
        // Checks the whole id range, not just _info, so the answer is still recognised after the
        // user has paged on.
        const auto row = Table_Manager::Instance().GetData<Table_Shop>(UIAccountReward_GoodsList::_firstShopID + k);
        // The empty test stops a payload without a string from matching a row without a product
        // id.
        if (!row || productID.empty() || row->product_id != productID)
            continue;
        SendMessage(MessageID::Call_UI_Push, std::string("UIShop_ResultPopup"));
        SendMessage(MessageID::Call_UI_MessageAfterPush,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(MessageID::Event_Shop_Result_First, row->id)));
        // One match ends the search, so a reply opens a single popup.
        return;
    }
}
