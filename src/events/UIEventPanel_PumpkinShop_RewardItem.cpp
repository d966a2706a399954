/*
 * Shows a mileage step in one of three looks and asks for its reward on a tap. `Set` turns two
 * flags and a table row into visible objects, texts and the button state. No flag is stored:
 * `Claimable` reads the state back from `On` and `Check`, so `Set` has to run before a tap can
 * count.
 */
#include "events/UIEventPanel_PumpkinShop_RewardItem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/ID_Currency.h"
#include "core/LogManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_User.h"
#include "net/Packet_ShopEventPoint.h"
#include "tables/Table_Background_img_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop_select.h"
#include "tables/Table_Shop_select_mileage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/kit/Helpers.h"

// Mileage step --------------------------------------------------------------------------------

void UIEventPanel_PumpkinShop_RewardItem::Set(bool enable, bool rewared,
                                              std::shared_ptr<const Table_Shop_select_mileage> tableData)
{
    _tableData = std::move(tableData);
    kit::Show(On, enable);
    kit::Show(Off, !enable);
    kit::Show(Reward, true);
    // The claimed look needs both flags: a step with `rewared` set but not reached still looks
    // locked.
    kit::Show(Check, enable && rewared);
    kit::Show(Dim, enable && rewared);
    kit::Show(OnFx, enable && !rewared);
    // Without a row only the visibility above changes; texts, slots and button keep their earlier
    // state.
    if (!_tableData)
        return;
    const Table_Shop_select_mileage& row = *_tableData;
    kit::SetText(PointValue, GameUtil::ToNumberText(row.point));
    if (RewardSlot)
        RewardSlot->Set(row.reward_type, row.reward_id, 0, false, false);
    if (ReceivedRewardSlot)
        ReceivedRewardSlot->Set(row.reward_type, row.reward_id, 0, false, false);
    // A heroine avatar shows without an amount.
    const bool avatar = row.reward_type == ID_Currency::ValkyrieAvatar;
    const std::string amount = avatar ? std::string() : GameUtil::ToNumberText(row.reward_count);
    kit::SetText(RewardValue, amount);
    if (rewared)
        kit::SetText(ReceivedRewardValue, amount);
    SetButtonEnable(enable && !rewared);
}

bool UIEventPanel_PumpkinShop_RewardItem::Claimable() const
{
    // A missing `On` makes the step unclaimable, while a missing `Check` counts as not claimed.
    return On && On->ActiveSelf() && !(Check && Check->ActiveSelf());
}

void UIEventPanel_PumpkinShop_RewardItem::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    if (!Claimable() || !_tableData)
        return;
    // The tap changes nothing on the step itself; its look waits for the next `Set`.
    SendMessage(MessageID::Event_Event_Click_PumpkinShopPointReward, _tableData);
}
