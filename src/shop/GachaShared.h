#pragma once
// What the summon screen's parts share: the banner kinds, the trade kinds of the exchange
// popup, the summon request and a null-safe show switch.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"

namespace engine
{
class GameObject;
}
namespace Network
{
class Packet_Base;
}

namespace gacha_shared
{

/// `gacha_type` of Gacha_basic (Type_Gacha).
inline constexpr int32_t NormalBanner = 1;
inline constexpr int32_t CustomBanner = 2;
inline constexpr int32_t LimitBanner = 3;
/// The ten-summon's count.
inline constexpr int32_t ChainCount = 10;
/// Msg_CurrencyTradeInfo::TradeType of the single and the ten-summon.
inline constexpr int32_t TradeGacha1 = 0;
inline constexpr int32_t TradeGacha10 = 1;

/// A paid summon of `count` (1 or 10) on banner `id`, ready to post.
std::shared_ptr<Network::Packet_Base> SummonPacket(int32_t id, int32_t count);

} // namespace gacha_shared
