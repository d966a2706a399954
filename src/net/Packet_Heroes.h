#pragma once
// The heroine list.

#include <memory>
#include <string_view>
#include <vector>

#include "net/HeroInfo.h"
#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_Heroes_Encrypted(X) \
    X(std::vector<HeroInfo>, heroes, {})
// clang-format on

/// Asks for every heroine of the account (GET "/heroes", no body).
class Packet_Heroes : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(Heroes);

    /// Every heroine of the account.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_Heroes_Encrypted);
    };

    Packet_Heroes();

    GC_PACKET_CLASS(Heroes, Encrypted);
};

} // namespace Network
