#pragma once
// Shared by the currency exchange popup's trades: a reply read back from its payload.

#include <memory>

#include "engine/Payload.h"
#include "net/Packet_Base.h"

namespace currency_trade_detail
{

inline std::shared_ptr<Network::Packet_Base> TradePacketOf(const engine::Payload& data)
{
    return data.As<Network::Packet_Base>();
}

} // namespace currency_trade_detail
