#pragma once
// The vault of bought goods.

#include <memory>
#include <string_view>
#include <vector>

#include "net/PacketClass.h"
#include "net/Packet_Base.h"
#include "net/Record.h"
#include "net/VaultInfo.h"

namespace Network
{

// clang-format off
#define GC_MEMBERS_Packet_GetVaults_Encrypted(X) \
    X(std::vector<VaultInfo>, vaults, {})
// clang-format on

/// Asks for the vault, the bought goods waiting to be taken (GET "/vaults", no body).
class Packet_GetVaults : public Packet_Base
{
public:
    /// No members: sent without a body.
    GC_PACKET_EMPTY_REQUEST(GetVaults);

    /// Every entry of the vault.
    struct Encrypted
    {
        GC_RECORD(Encrypted, GC_MEMBERS_Packet_GetVaults_Encrypted);
    };

    Packet_GetVaults();

    GC_PACKET_CLASS(GetVaults, Encrypted);
};

} // namespace Network
