/*
 * Turns a click on the button into a single message,
 * Event_Workshop_ValkyrieProduction_Click_BatchComplete; the completing itself is left to whoever
 * listens for it.
 */
#include "workshop/UIRecruit_SlotMode_Button_BatchComplete.h"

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

void UIRecruit_SlotMode_Button_BatchComplete::OnClickImpl()
{
    // Sent without a payload: the button neither names slots nor checks whether one is ready, so a
    // listener has to work out from its own data what can be completed, and has to cope with a
    // click when nothing can be.
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_BatchComplete);
}
