#pragma once
// The second request road of the lobby socket: a lobby request with its acknowledgement.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumName.h"
#include "engine/Payload.h"
#include "net/GuildPacket_Base.h"

namespace Network
{

// clang-format off
#define GC_LIST_LobbyPacketID(X) \
    X(Notice, 0) \
    X(EmergencyMessage, 1)
// clang-format on

/// Which lobby request this is.
GC_ENUM(LobbyPacketID, GC_LIST_LobbyPacketID);

/// A lobby request: an event name and its arguments, emitted over the lobby socket with an
/// acknowledgement like a guild request (Request_Net_Lobby, answered by Response_Net_Lobby or
/// Response_Net_LobbyError). No screen sends one yet; the road is kept for the server's
/// notice and urgent-message requests.
class LobbyPacket_Base : public engine::PayloadObject
{
public:
    LobbyPacket_Base(Network::LobbyPacketID id, std::string path) : PacketID(id), Path(std::move(path)) {}
    ~LobbyPacket_Base() override = default;

    Network::LobbyPacketID PacketID;
    /// The Socket.IO event name.
    std::string Path;
    /// The acknowledgement's code: 0 success, else an ErrorCode value.
    int32_t ResponseCode = 0;
    /// The event's arguments, emitted in order.
    std::vector<GuildRequestObject> RequestObjects;

    /// Puts `text` into the first argument, making a one-argument list when there is none.
    void SetRequestObject_String(std::string text)
    {
        if (RequestObjects.empty())
            RequestObjects.resize(1);
        RequestObjects[0] = std::move(text);
    }

    /// Reads the acknowledgement's reply text; the base ignores it.
    virtual void SetResponseJsonText(std::string_view) {}
};

} // namespace Network
