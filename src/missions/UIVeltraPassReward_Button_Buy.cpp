/*
 * Shows the pass price from the shop table and requests the purchase on a click, with the `Dim`
 * overlay doubling as the button's state. UpdateButton recomputes the overlay when the model is
 * set or broadcast, and OnClickImpl reads it back before sending the product id.
 */
#include "missions/UIVeltraPassReward_Button_Buy.h"

#include <string>

#include <fmt/chrono.h>

#include "core/ID_ShopGoods.h"
#include "missions/UIAchievementTabList.h"
#include "missions/UIVeltraPassReward.h"
#include "missions/UIVeltraPassRewardParts.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"

namespace
{

using pass_reward_detail::PassSetText;
using pass_reward_detail::PassSetShown;

} // namespace

void UIVeltraPassReward_Button_Buy::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    // Dimmed until a model tells whether the pass may be bought.
    PassSetShown(Dim, true);
    PassSetText(Price, std::string());
    if (const auto row = Table_Manager::Instance().GetData<Table_Shop>(ID_ShopGoods::VeltraPass))
        PassSetText(Price, row->currency + row->amount);
}

void UIVeltraPassReward_Button_Buy::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(userData);
    UpdateButton();
}

void UIVeltraPassReward_Button_Buy::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::UpdateUserData(userData);
    UpdateButton();
}

void UIVeltraPassReward_Button_Buy::UpdateButton()
{
    const auto user = MissionUser(*this, _userData);
    if (!user)
        return;
    const auto row = Table_Manager::Instance().GetData<Table_Shop>(ID_ShopGoods::VeltraPass);
    // A pass waiting in the vault counts as bought, so it is not offered a second time before it
    // reaches the item count.
    const bool waiting = row && user->VaultData() && user->VaultData()->HasVault(row->product_id);
    PassSetShown(Dim, HasVeltraPass(*user) || waiting);
}

void UIVeltraPassReward_Button_Buy::OnClickImpl()
{
    const auto row = Table_Manager::Instance().GetData<Table_Shop>(ID_ShopGoods::VeltraPass);
    // A missing shop row blocks the click, as there would be no product id to send.
    if ((Dim && Dim->ActiveSelf()) || !row)
        return;
    SendMessage(MessageID::Request_Shop_Commodity, row->product_id);
}
