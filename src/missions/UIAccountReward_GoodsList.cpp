/*
 * Offers the shop packages the user can still buy, one at a time. Setting or updating the user
 * data leads to `SetGoodsList`, which hides the widgets, rebuilds `_goodsList` and then reveals
 * what fits the result. The arrows move `_curIndex` through that list, and `ShowCurrent` hands the
 * selected row to `GoodsInfo`.
 */
#include "missions/UIAccountReward_GoodsList.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "game/Audio.h"
#include "missions/UIAccountRewardParts.h"
#include "missions/UIAccountReward_GoodsInfo.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"

namespace
{

using account_reward_detail::RewardPackages;
using account_reward_detail::RewardShow;

} // namespace

void UIAccountReward_GoodsList::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The listeners capture this reference and test it at click time, so a click does nothing once
    // it no longer refers to the widget.
    engine::Ref<UIAccountReward_GoodsList> self = this;
    if (Button_Next)
        Button_Next->OnClick().AddListener([self] {
            if (self)
                self->OnClickNext();
        });
    if (Button_Pre)
        Button_Pre->OnClick().AddListener([self] {
            if (self)
                self->OnClickPre();
        });
}

void UIAccountReward_GoodsList::SetUserInfo(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    SetGoodsList();
}

void UIAccountReward_GoodsList::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    SetGoodsList();
}

void UIAccountReward_GoodsList::SetGoodsList()
{
    _goodsList.clear();
    if (GoodsInfo)
        GoodsInfo->GameObject().SetActive(false);
    RewardShow(Pre, false);
    RewardShow(Next, false);
    RewardShow(AllBuy, false);
    // Resetting the index along with the list keeps it in range when the new list is shorter than
    // the old one.
    _curIndex = 0;
    if (!_userData)
        return;
    const Data_User& user = *_userData;
    const auto& activity = user.ActivityInfo();
    for (int32_t k = 0; k < RewardPackages; ++k)
    {
        const auto row = Table_Manager::Instance().GetData<Table_Shop>(_firstShopID + k);
        if (!row)
            continue;
        // One purchase record with the row's id is enough; the number stored in that record is not
        // looked at.
        const bool counted =
            activity && std::any_of(activity->shop_purchases2.begin(), activity->shop_purchases2.end(),
                                    [&row](const auto& count) { return count.data_id == row->id; });
        const bool held = user.GetItemCount(row->goods2_id) > 0;
        const bool waiting = user.VaultData() && user.VaultData()->HasVault(row->product_id);
        if (!counted && !held && !waiting)
            _goodsList.push_back(row);
    }
    // The sold-out mark needs a user: without one the method has already returned with everything
    // hidden.
    if (_goodsList.empty())
    {
        RewardShow(AllBuy, true);
        return;
    }
    if (GoodsInfo)
        GoodsInfo->GameObject().SetActive(true);
    RewardShow(Pre, _goodsList.size() > 1);
    RewardShow(Next, _goodsList.size() > 1);
    ShowCurrent();
}

void UIAccountReward_GoodsList::ShowCurrent()
{
    if (GoodsInfo && !_goodsList.empty())
        GoodsInfo->SetGoodsInfo(_goodsList[static_cast<size_t>(_curIndex)]);
}

void UIAccountReward_GoodsList::OnClickNext()
{
    if (_goodsList.empty())
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    _curIndex = (_curIndex + 1) % static_cast<int32_t>(_goodsList.size());
    ShowCurrent();
}

void UIAccountReward_GoodsList::OnClickPre()
{
    if (_goodsList.empty())
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    const auto size = static_cast<int32_t>(_goodsList.size());
    // Adding `size` before subtracting keeps the left operand of % from going negative: with 3
    // packages, index 0 gives (0 + 3 - 1) % 3 = 2, the last one.
    _curIndex = (_curIndex + size - 1) % size;
    ShowCurrent();
}
