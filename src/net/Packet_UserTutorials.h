#pragma once
// Stores the completed tutorial steps.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_UserTutorials_Request_UserTutorials(X) \
    X(std::vector<int32_t>, tutorials, {})

#define GC_MEMBERS_Packet_UserTutorials_Encrypted(X) \
    X(std::vector<int32_t>, tutorials, {})
// clang-format on

/// Stores the completed tutorial steps (PUT "/user/tutorials").
class Packet_UserTutorials : public Packet_Base
{
public:
    /// Every completed tutorial step id; empty after a tutorial reset.
    /// With a shared list set, `tutorials` is taken from it when the request is written, so a
    /// request that waits in the queue sends the list as it is then.
    struct Request_UserTutorials : Packet_Base::Request
    {
        GC_REQUEST_RECORD(Request_UserTutorials, GC_MEMBERS_Packet_UserTutorials_Request_UserTutorials);
        void SetSharedTutorials(std::shared_ptr<const std::vector<int32_t>> list) { _shared = std::move(list); }
        /// The list the request sends when it is written now.
        const std::vector<int32_t>& SentTutorials() const { return _shared ? *_shared : tutorials; }

    private:
        std::shared_ptr<const std::vector<int32_t>> _shared;
    };

    /// The list as stored.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_UserTutorials_Encrypted);
    };

    Packet_UserTutorials();

    GC_PACKET_CLASS(UserTutorials, Encrypted);
};

} // namespace Network
