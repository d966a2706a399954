#pragma once
// The reply record of a packet taken as its own class, for the user-state controller's appliers.

#include <cstdint>
#include <memory>
#include <utility>

#include "core/Type_Achievement.h"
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

/// The request record `packet` was sent with when it is a P; null otherwise.
template <class P> auto RequestOf(const Network::Packet_Base& packet) -> decltype(std::declval<const P&>().RequestData())
{
    const auto* typed = dynamic_cast<const P*>(&packet);
    return typed ? typed->RequestData() : nullptr;
}

/// A nested record of a reply when the reply held it; null when the member was absent (the
/// record's default object stands for nothing the server sent).
template <class R, class C, class T> std::shared_ptr<T> PresentRecord(const R& reply, std::shared_ptr<T> C::*member)
{
    return reply.Has(member) ? reply.*member : nullptr;
}

/// Advances a local achievement counter (`UserController::UpdateLocalAchievement`).
template <class Controller> void Count(Controller& controller, Type_Achievement type, int32_t value = 0)
{
    controller.UpdateLocalAchievement(static_cast<int32_t>(type), value);
}

} // namespace user_detail
