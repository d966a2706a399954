#pragma once
// Test support: the game server as the bus sees it.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "net/PacketID.h"

namespace Network
{
class Packet_Base;
}

namespace ui_testing
{

/// Answers Request_Net_Packet as the request queue does, without a network. Every posted
/// packet is kept in Requests. A packet is answered in the frame after it arrived: by
/// default with an empty reply, Response_Net_UserDataUpdate and then Response_Net_Packet
/// in the same frame; a scripted reply text is read into the packet first; a scripted error
/// sets the packet's ResponseCode (and Error) and answers Response_Net_Error with it; a held
/// call is answered only by Release.
class StandInServer : public MessageListener
{
public:
    /// Replies to every later `id` with `json`, read into the packet.
    void ReplyWith(Network::PacketID id, std::string json);
    /// Fails every later `id` with the server status `code` and, if given, a failure text.
    void FailWith(Network::PacketID id, int32_t code, std::string error = {});
    /// Answers no later `id` until Release.
    void Hold(Network::PacketID id);
    /// Answers the held packets (in the next frame, as scripted without the hold).
    void Release();

    size_t Count(Network::PacketID id) const;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    std::vector<std::shared_ptr<Network::Packet_Base>> Requests;

protected:
    void AddMessageListener() override;

private:
    struct Script
    {
        std::string json;
        bool fail = false;
        int32_t code = 0;
        std::string error;
        bool hold = false;
    };

    void Answer(const std::shared_ptr<Network::Packet_Base>& packet);

    std::map<Network::PacketID, Script> _scripts;
    std::vector<std::shared_ptr<Network::Packet_Base>> _held;
};

} // namespace ui_testing
