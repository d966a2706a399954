/*
 * Requests the random shop's lineup whenever the window is shown, and returns without waiting for
 * the answer.
 */
#include "shop/UIShopWindow_Random.h"

#include <algorithm>
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "core/SaveManager.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_ShopRandom.h"
#include "net/Packet_ShopRandomInfo.h"
#include "shop/GachaShared.h"
#include "shop/RandomShopEnd.h"
#include "shop/ShopGoods.h"
#include "shop/UIShop_TradePopup.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
using Item = Network::RandomShopInfo::Items;
} // namespace

void UIShopWindow_Random::OnShown()
{
    // The packet is converted to a Packet_Base pointer first, so the payload is built from the
    // base type and not from Packet_ShopRandomInfo.
    SendMessage(M::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_ShopRandomInfo>())));
}
