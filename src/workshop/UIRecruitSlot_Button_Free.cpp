/*
 * Turns the player's list of rewarded videos into a count of used resets. Drawing shows the
 * Disable object once that count reaches the limit, and a click reads that object's state to
 * decide whether to ask for another video for the slot. The click doesn't count again, so it
 * relies on the last drawing.
 */
#include "workshop/UIRecruitSlot_Button_Free.h"

#include "workshop/UIRecruitSlot.h"
#include <algorithm>
#include <string>
#include <fmt/format.h>
#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/Msg_CurrencyTradeInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_Popup_Reward.h"
#include "core/Msg_ValkyrieInfos.h"
#include "game/GameFormula.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_ValkyrieProduction.h"
#include "net/Packet_ResearchHeroComplete.h"
#include "net/Packet_ResearchHeroCompleteAll.h"
#include "net/Packet_ResearchHeroFree.h"
#include "net/Packet_ResearchHeroSlotUnlock.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonGachaCharacterProduction.h"
#include "ui/UISprite.h"

namespace
{
using M = MessageID;

/// A slot call of packet P for the slot at `index`.
template <class P> engine::Payload SlotPacket(int32_t index)
{
    auto packet = std::make_shared<P>();
    if (auto request = packet->RequestData())
        request->index = index;
    return PacketPayload(packet);
}
} // namespace

int32_t UIRecruitSlot_Button_Free::ResetsUsed(const Data_User* user)
{
    // Without a user the count is 0, so the button stays enabled.
    if (user == nullptr)
        return 0;
    const auto& ids = user->AdsRewardIDs();
    // Duplicates count separately: the ids 7, 3, 7 give 2, which reaches ResetLimit.
    return static_cast<int32_t>(std::count(ids.begin(), ids.end(), 7));
}

void UIRecruitSlot_Button_Free::DrawModel()
{
    kit::Show(Disable, ResetsUsed(_userData.get()) >= ResetLimit);
}

void UIRecruitSlot_Button_Free::OnClickImpl()
{
    // An unset Disable object counts as enabled.
    if (const auto* disable = Disable.Get(); disable != nullptr && disable->ActiveSelf())
        return;
    SendMessage(M::Call_RewardVideo_ResetProduct, _slotIndex);
}
