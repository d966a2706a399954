#pragma once
// The reply record of a packet taken as its own class, for the user-state controller's appliers.

#include <memory>

#include "net/Packet_Base.h"

namespace user_detail
{

/// The reply record of `packet` when it is a P; null when it is another class or holds no
/// reply (so a reply of the wrong class changes nothing).
template <class P> std::shared_ptr<typename P::ResponseRecord> ReplyOf(const Network::Packet_Base& packet)
{
    const auto* typed = dynamic_cast<const P*>(&packet);
    return typed ? typed->ResponseData() : nullptr;
}

} // namespace user_detail
