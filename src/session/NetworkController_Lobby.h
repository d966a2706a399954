#pragma once
// The client of the lobby server: guild requests, chat and the server's pushes over Socket.IO.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "platform/SocketIoClient.h"

class Data_Guild;
class Data_GuildRaid;
class Data_User;

namespace Network
{
class GuildPacket_Base;
class LobbyPacket_Base;
struct GuildInfo;
} // namespace Network

/// Lives on the first scene's persistent root beside the request queue. After the login
/// sequence it asks for a socket token (Packet_GuildToken), opens the lobby socket at the
/// chosen environment's base address + "/lobby/" with that token, carries the guild requests
/// (Request_Net_Guild) and the lobby requests (Request_Net_Lobby) as emits with
/// acknowledgement, one waiting per road, and turns the server's pushes into model changes
/// and bus messages. The guild screens never touch the socket.
///
/// Connection states, from the flags: disconnected; connecting (`_connecting`: the token
/// request is out or the socket is opening); connected; reconnecting (`_connecting`,
/// `_connecteReady` and `_disconnecting`: the old socket is closing and a new token follows
/// its disconnect). A disconnect that was not asked for only clears `_connected`: the socket's
/// own reconnection brings the connect again.
///
/// Recovery: a failed token request clears `_connecting`, so a later Call_Net_Connect_Lobby
/// connects; a token that arrives while the socket is reconnecting replaces that socket (the
/// server may keep only its latest token); an acknowledgement that has not come after
/// `ackTimeoutSeconds` of real time, or that cannot be read, frees its road with
/// Response_Net_GuildError (Response_Net_LobbyError), and a late one is ignored; a game reset
/// and the end of the run close the socket.
///
/// Frames: the socket is polled in Update, so connection events, acknowledgements and pushes
/// are all handled on the main thread; the messages they cause are deferred unless a dialog
/// is asked for.
class NetworkController_Lobby : public MessageListener
{
public:
    struct Settings
    {
        /// Real seconds an acknowledgement may take before its road is freed.
        double ackTimeoutSeconds = 15.0;
        /// The socket's trust anchors and reconnection; the trust anchors are the request
        /// queue's (`ca_file`).
        platform::SocketIoClient::Options socket;
    };
    static void Configure(Settings settings);
    static const Settings& CurrentSettings();

    NetworkController_Lobby();
    ~NetworkController_Lobby() override;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Closes and forgets the socket when there is one.
    void Disconnect();

    bool Connected() const { return _connected; }
    bool Connecting() const { return _connecting; }
    bool HasSocket() const { return _lobbySocket != nullptr; }
    const std::shared_ptr<Data_Guild>& GuildData() const { return _guildData; }
    const std::shared_ptr<Data_GuildRaid>& GuildRaidData() const { return _guildRaidData; }

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;
    void Update() override;

private:
    void ConnectLobby();
    void OpenSocket(const std::string& token);
    /// Closes the socket and keeps it polled until its close has gone out; no flag changes.
    void RetireSocket();
    void RegisterPushes();
    void RequestToken();
    void GuildLogin();
    /// Emits a guild or lobby request on its road, unless the road is taken.
    template <class Packet>
    void Emit(const std::shared_ptr<Packet>& packet, std::shared_ptr<Packet>& slot, double& deadline);
    void OnGuildAck(const std::shared_ptr<Network::GuildPacket_Base>& packet, const std::string& payload);
    void OnLobbyAck(const std::shared_ptr<Network::LobbyPacket_Base>& packet, const std::string& payload);
    /// The shortage and refusal codes common to both roads; true when `code` was one of them.
    bool DispatchSharedCode(int32_t code, const std::shared_ptr<Network::GuildPacket_Base>& guild,
                            const std::shared_ptr<Network::LobbyPacket_Base>& lobby);
    void ShowErrorDialog(int32_t code);
    void CheckAckTimeouts();

    // Pushes.
    void OnPush(const std::string& event, const std::string& payload);
    void ApplyGuild(const std::string& guildJson);
    void ApplyHistories(const std::string& listJson);
    /// The raid state of a guild record, then Event_Net_UpdateGuildRaidData.
    void RefreshGuildRaid(const Network::GuildInfo& guild);

    std::string _lobbySocketIOServerUri;
    std::unique_ptr<platform::SocketIoClient> _lobbySocket;
    /// Sockets closed for a reconnection or a reset, polled until their close has gone out.
    std::vector<std::unique_ptr<platform::SocketIoClient>> _closingSockets;
    std::shared_ptr<Network::GuildPacket_Base> _currentGuildPaket;
    std::shared_ptr<Network::LobbyPacket_Base> _currentPaket;
    double _guildAckDeadline = 0;
    double _lobbyAckDeadline = 0;
    std::shared_ptr<Data_User> _userData;
    std::shared_ptr<Data_Guild> _guildData;
    std::shared_ptr<Data_GuildRaid> _guildRaidData;
    bool _connecteReady = false;
    bool _connected = false;
    bool _connecting = false;
    bool _disconnecting = false;
    bool _guildLoginReady = false;
};
