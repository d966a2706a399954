/*
 * Keeps one Socket.IO connection to the lobby server and translates between it and the message
 * bus. A connect call asks the HTTPS queue for a token, and the token's reply opens the socket.
 * Guild and lobby requests then leave through Emit, each kind with its own slot and deadline, and
 * come back through OnGuildAck or OnLobbyAck, or are given up by CheckAckTimeouts. Server pushes
 * go through OnPush into the user, guild and raid models and out as bus messages. The connection
 * flags are shared by the OnMessage cases, so connecting, reconnecting and guild login depend on
 * the order of the connected and disconnected events.
 */
#include "session/NetworkController_Lobby.h"

#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/LogManager.h"
#include "core/Msg_Popup.h"
#include "game/GameDefine.h"
#include "game/TextManager.h"
#include "engine/Time.h"
#include "model/Data_Guild.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_User.h"
#include "model/Data_Vault.h"
#include "net/GuildHistoryInfo.h"
#include "net/GuildPacket_Create.h"
#include "net/GuildPacket_GuildInfo.h"
#include "net/GuildPacket_LogIn.h"
#include "net/LobbyPacket_Base.h"
#include "session/NetworkController.h"
#include "net/Packet_Achievements.h"
#include "net/Packet_GuildToken.h"
#include "net/Packet_LobbyError.h"
#include "net/Packet_Setting.h"
#include "net/RecordJson.h"
#include "net/RewardInfo.h"
#include "net/VaultInfo.h"
#include "model/ModelQueries.h"

namespace
{

using nlohmann::json;
using Network::GuildPacket_Base;
using Network::GuildPacketID;
using Network::LobbyPacket_Base;

// One settings object, built on first use. OpenSocket copies it when a socket is opened, while
// Emit reads the acknowledgement time-out anew for each request, so a later Configure reaches the
// next request but not the socket already open.
NetworkController_Lobby::Settings& State()
{
    static NetworkController_Lobby::Settings settings;
    return settings;
}

// The push events, in the order their handlers are registered.
constexpr const char* PushEvents[] = {
    "guild",           "user.gold",       "user.cash",      "user.pcash",  "user.items",
    "group_arena.ration", "vaults",       "guild-histories", "guild-history", "guild-restrict",
    "guild:total_exp", "urgent-message", "game-notice",    "setting",     "guild/raid-info",
};

std::string Dump(const json& value)
{
    // Bytes that are not valid UTF-8 are replaced instead of making dump throw. A library
    // exception would pass the handlers below, which catch ReadFailure alone.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json ToJson(const Network::GuildRequestObject& object)
{
    if (const auto* text = std::get_if<std::string>(&object))
        return *text;
    if (const bool* flag = std::get_if<bool>(&object))
        return *flag;
    if (const int32_t* number = std::get_if<int32_t>(&object))
        return *number;
    // Whatever is left becomes a JSON null, so the arguments after it keep their positions.
    return nullptr;
}

// The arguments as the request log shows them: joined with ",", booleans as "True"/"False".
std::string JoinArguments(const std::vector<Network::GuildRequestObject>& objects)
{
    std::string out;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        // The comma depends on the index, not on the text, so an argument without a text form
        // still shows as a gap: "a", nothing, 5 gives "a,,5".
        if (i > 0)
            out += ",";
        if (const auto* text = std::get_if<std::string>(&objects[i]))
            out += *text;
        else if (const bool* flag = std::get_if<bool>(&objects[i]))
            out += *flag ? "True" : "False";
        else if (const int32_t* number = std::get_if<int32_t>(&objects[i]))
            out += std::to_string(*number);
    }
    return out;
}

// The argument list as Emit hands it to the socket: "abc", true and 5 become ["abc",true,5], and
// no arguments become [].
std::string ArgumentsJson(const std::vector<Network::GuildRequestObject>& objects)
{
    json array = json::array();
    for (const auto& object : objects)
        array.push_back(ToJson(object));
    return Dump(array);
}

std::string ErrorText(int32_t code)
{
    std::optional<std::string> text = TextManager::Instance().GetErrorText(code);
    // A code without a text still gives a readable line: 7 becomes "Error[7]".
    return text ? *text : "Error[" + std::to_string(code) + "]";
}

std::optional<int32_t> AsInt32(const json& value)
{
    // A number written with a fraction, such as 5.0, is parsed as floating point and is refused
    // here.
    if (!value.is_number_integer())
        return std::nullopt;
    const int64_t number = value.get<int64_t>();
    // Checked before the cast, which would otherwise change the value silently: 2147483647 passes,
    // 2147483648 gives none.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(number);
}

// The first argument of a push as the bus carries it: a text, an integer or a boolean as
// such, anything else as its JSON text.
engine::Payload AsPayload(const json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (const std::optional<int32_t> number = AsInt32(value))
        return *number;
    if (value.is_boolean())
        return value.get<bool>();
    // An integer beyond 32 bits also ends here: 3000000000 travels as the text "3000000000", so a
    // listener must not expect a number in that case.
    return Dump(value);
}

// A failure inside a push or an acknowledgement: one error line; the caller drops the rest.
struct ReadFailure
{
    // Thrown by the Require functions and ReadAcknowledgement, and caught in OnGuildAck,
    // OnLobbyAck and OnPush. New reading code must check a value's type before taking it, because
    // a JSON library exception is not caught there.
    std::string what;
};

// Throws ReadFailure instead of returning none, so a caller can pass the result straight to a
// setter: on a bad value the setter is never reached and the model keeps its old number.
int32_t RequireInt(const json& value, const char* what)
{
    const std::optional<int32_t> number = AsInt32(value);
    if (!number)
        throw ReadFailure{std::string(what) + " is not a 32-bit integer: " + Dump(value)};
    return *number;
}

// All or nothing: one entry of the wrong shape throws and discards the entries read so far, so a
// model never receives half a list. An empty array is valid and gives an empty list.
template <class Record> std::vector<Record> RequireList(const json& value, const char* what)
{
    if (!value.is_array())
        throw ReadFailure{std::string(what) + " is not a list"};
    std::vector<Record> out;
    out.reserve(value.size());
    for (const json& element : value)
        if (!Network::ReadRecordJson(element, out.emplace_back(), what))
            throw ReadFailure{std::string(what) + " holds an entry of the wrong shape"};
    return out;
}

// Returns a new record in a shared pointer, so the caller can post it on the bus as it is. It
// throws for anything but an object, including the discarded value left by a failed parse.
template <class Record> std::shared_ptr<Record> RequireRecord(const json& value, const char* what)
{
    if (!value.is_object())
        throw ReadFailure{std::string(what) + " is not an object"};
    auto record = std::make_shared<Record>();
    if (!Network::ReadRecordJson(value, *record, what))
        throw ReadFailure{std::string(what) + " has the wrong shape"};
    return record;
}

// An acknowledgement's payload: a JSON array whose first element is the code.
json ReadAcknowledgement(const std::string& payload)
{
    // Parsing without exceptions: malformed text yields a discarded value, which is not an array,
    // so it takes the same failure path as a well-formed reply that is no list.
    json array = json::parse(payload, nullptr, false);
    // The check for an empty list lets the callers read element 0 without testing again.
    if (!array.is_array() || array.empty())
        throw ReadFailure{"the acknowledgement is not a list with a code"};
    return array;
}

std::string PacketName(const GuildPacket_Base& packet)
{
    return std::string(EnumToString(packet.PacketID));
}

std::string PacketName(const LobbyPacket_Base& packet)
{
    return std::string(EnumToString(packet.PacketID));
}

} // namespace

void NetworkController_Lobby::Configure(Settings settings)
{
    State() = std::move(settings);
}

const NetworkController_Lobby::Settings& NetworkController_Lobby::CurrentSettings()
{
    return State();
}

// The raid model exists from the start and is updated in place, which is why the handlers use it
// without a null check. The guild model, by contrast, is made by the first guild that arrives.
NetworkController_Lobby::NetworkController_Lobby() : _guildRaidData(std::make_shared<Data_GuildRaid>()) {}

NetworkController_Lobby::~NetworkController_Lobby() = default;

void NetworkController_Lobby::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Net_UpdateServerURL);
    AddListener(MessageID::Call_Net_Connect_Lobby);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
    AddListener(MessageID::Event_Net_LobbyServerConnected);
    AddListener(MessageID::Event_Net_LobbyServerDisconnected);
    AddListener(MessageID::Call_Guild_Login);
    AddListener(MessageID::Request_Net_Guild);
    AddListener(MessageID::Request_Net_Lobby);
    // OnGuildAck posts this message itself. Listening to it keeps the raid model's refresh out of
    // the acknowledgement code, and the same holds for the join message that ApplyGuild posts.
    AddListener(MessageID::Response_Net_Guild);
    AddListener(MessageID::Event_Net_Join_UpdateGuildData);
    AddListener(MessageID::Get_GuildRiad_Data);
    AddListener(MessageID::Event_InfoUpdate_UserData);
    AddListener(MessageID::Call_Game_Reset);
}

void NetworkController_Lobby::OnDestroyImpl()
{
    // The end of the run or a game reset: the server hears the socket close.
    Disconnect();
    // Disconnect may have parked a socket here that is still closing. No further Update will poll
    // it, so it is dropped now.
    _closingSockets.clear();
    MessageListener::OnDestroyImpl();
}

void NetworkController_Lobby::Update()
{
    if (_lobbySocket)
        _lobbySocket->Poll();
    // Retired sockets still need polling until they report Finished, or their close would not
    // complete.
    for (auto& socket : _closingSockets)
        socket->Poll();
    std::erase_if(_closingSockets, [](const auto& socket) { return socket->Finished(); });
    // Runs after the polls, so an acknowledgement delivered in this frame empties its slot before
    // the deadline is tested.
    CheckAckTimeouts();
}

void NetworkController_Lobby::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Net_UpdateServerURL: {
        // Any type other than alpha or beta falls back to the live address. The result is read
        // when a socket is opened, so a change does not move a connection that is already up.
        const int32_t type = GameDefine::Instance().ServerType;
        const std::string& base = type == NetworkController::ServerType_Alpha  ? NetworkController::Server_Alpha()
                                  : type == NetworkController::ServerType_Beta ? NetworkController::Server_Beta()
                                                                               : NetworkController::Server_Live();
        _lobbySocketIOServerUri = base + "/lobby/";
        break;
    }
    case MessageID::Call_Net_Connect_Lobby:
        ConnectLobby();
        break;
    case MessageID::Response_Net_Packet:
        // This message carries the replies of other HTTPS packets too; the cast picks out the
        // token reply and ignores the rest.
        if (auto token = data.As<Network::Packet_GuildToken>())
        {
            // A connected socket keeps its token. One that is still reconnecting with its old
            // token gives way: the server may accept only the token it issued last, and the
            // old socket's own attempts would then fail for good.
            if (_lobbySocket && _lobbySocket->Connected())
                break;
            if (_lobbySocket)
            {
                LogManager::Log("[SOCKET.IO] a new token replaces the reconnecting socket");
                // RetireSocket and not Disconnect: the replacement is opened right below, so this
                // road does not raise the _disconnecting flag.
                RetireSocket();
            }
            // A reply without data still opens a socket, with an empty token.
            OpenSocket(token->ResponseData() ? token->ResponseData()->lobby_server_token : std::string());
        }
        break;
    case MessageID::Response_Net_Error:
        // A token request that failed leaves nothing in flight: a later connect may try again.
        if (data.As<Network::Packet_GuildToken>() && !_lobbySocket)
        {
            // ConnectLobby returns at once while _connecting is set, so leaving it raised after a
            // failed token request would block later attempts.
            _connecting = false;
            _connecteReady = false;
        }
        break;
    case MessageID::Event_Net_LobbyServerConnected:
        _connected = true;
        _connecting = false;
        // A login asked for before the connection was up is carried out here, once. A later
        // reconnect does not log in again unless another Call_Guild_Login has come in.
        if (_guildLoginReady)
        {
            _guildLoginReady = false;
            GuildLogin();
        }
        break;
    case MessageID::Event_Net_LobbyServerDisconnected:
        _connected = false;
        _disconnecting = false;
        // Second half of a reconnect begun by ConnectLobby: the old socket is gone, so the new
        // token can be requested. After an ordinary loss of connection the flag is down and
        // nothing is requested here.
        if (_connecteReady)
        {
            _connecteReady = false;
            RequestToken();
        }
        break;
    case MessageID::Call_Guild_Login:
        // Between two connections the login is remembered instead of sent; the connected event
        // picks it up.
        if (_connected && !_connecting && !_disconnecting)
            GuildLogin();
        else
            _guildLoginReady = true;
        break;
    case MessageID::Request_Net_Guild:
        // The guild and lobby roads have separate slots, so one request of each kind can be in
        // flight at the same time.
        if (auto packet = data.As<GuildPacket_Base>())
            Emit(packet, _currentGuildPaket, _guildAckDeadline);
        break;
    case MessageID::Request_Net_Lobby:
        if (auto packet = data.As<LobbyPacket_Base>())
            Emit(packet, _currentPaket, _lobbyAckDeadline);
        break;
    case MessageID::Response_Net_Guild:
        if (auto packet = data.As<GuildPacket_Base>())
        {
            std::shared_ptr<Network::GuildInfo> guild;
            // These three replies can bring a whole guild. Other guild replies leave the pointer
            // null and the raid model untouched.
            if (auto info = data.As<Network::GuildPacket_GuildInfo>())
                guild = info->ResponseData()->Guild;
            else if (auto login = data.As<Network::GuildPacket_LogIn>())
                guild = login->ResponseData()->Guild;
            else if (auto create = data.As<Network::GuildPacket_Create>())
                guild = create->ResponseData()->Guild;
            // A null guild or one with an empty id does not overwrite the raid model.
            if (guild && !guild->guild_id.empty())
                RefreshGuildRaid(*guild);
        }
        break;
    case MessageID::Event_Net_Join_UpdateGuildData:
        if (auto guild = data.As<Network::GuildInfo>())
            RefreshGuildRaid(*guild);
        break;
    case MessageID::Get_GuildRiad_Data:
        // The caller gets its answer during this call, and receives the shared model itself, not a
        // copy. The second test matters because calling an empty std::function throws.
        if (auto answer = data.As<ModelQueries::GuildRaidCallback>(); answer && *answer)
            (*answer)(_guildRaidData);
        break;
    case MessageID::Event_InfoUpdate_UserData:
        // The first user model received is kept for the life of this object, through a game reset
        // too. The same message is sent from here after pushes, and those find the pointer already
        // set.
        if (!_userData)
            if (auto user = data.As<Data_User>())
                _userData = std::move(user);
        break;
    case MessageID::Call_Game_Reset:
        // The socket does not outlive the run it was opened for.
        Disconnect();
        // Cleared after Disconnect, which raises _disconnecting when there was a socket. With
        // _connecteReady down, a disconnect event still on its way does not request a new token.
        _connecting = _connected = _connecteReady = _disconnecting = _guildLoginReady = false;
        // The waiting requests are dropped without an answer. An acknowledgement that still
        // arrives no longer matches the empty slot and is ignored.
        _currentGuildPaket.reset();
        _currentPaket.reset();
        break;
    default:
        break;
    }
}

// Starts a connection, or replaces the current one. When not connected it asks for a token at
// once. When connected it notes the wish in _connecteReady and closes the socket; the disconnected
// event then asks for the token, so the old connection is reported closed before the new one
// begins. Calls made while either step is under way are ignored.
void NetworkController_Lobby::ConnectLobby()
{
    if (_connecting || _disconnecting)
        return;
    _connecting = true;
    if (!_connected)
    {
        RequestToken();
        return;
    }
    _connecteReady = true;
    if (_lobbySocket)
    {
        _disconnecting = true;
        Disconnect();
    }
}

void NetworkController_Lobby::RequestToken()
{
    // The outcome returns through OnMessage: the reply opens the socket, a failure lowers the
    // connection flags.
    SendMessageImmediate(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_GuildToken>());
}

void NetworkController_Lobby::Disconnect()
{
    // Without a socket no disconnected event would follow to lower _disconnecting, and
    // ConnectLobby would stay blocked, so the flag is not raised.
    if (!_lobbySocket)
        return;
    _disconnecting = true;
    RetireSocket();
}

// Closes the current socket without waiting for the end of the close. The callers make sure there
// is a socket; it is used here without a check.
void NetworkController_Lobby::RetireSocket()
{
    // Moved out first: the disconnect handler, which runs inside Close, sees no socket.
    std::unique_ptr<platform::SocketIoClient> socket = std::move(_lobbySocket);
    socket->Close();
    // A socket that needs more time is kept alive for Update to poll; one that is already finished
    // is destroyed at the end of this method.
    if (!socket->Finished())
        _closingSockets.push_back(std::move(socket));
}

void NetworkController_Lobby::OpenSocket(const std::string& token)
{
    // A copy, so that the fallback below does not change the stored settings. An empty trust file
    // takes the one of the HTTPS queue, as it stands when the socket is opened.
    Settings settings = State();
    if (settings.socket.caFile.empty())
        settings.socket.caFile = NetworkController::CurrentSettings().caFile;
    _lobbySocket = std::make_unique<platform::SocketIoClient>(
        _lobbySocketIOServerUri, platform::SocketIoClient::Query{{"token", token}}, settings.socket);
    // The handlers hold a bare pointer to this object, which owns the socket both while it is
    // current and while it is closing. They are installed before Connect so that no early event
    // goes unheard.
    platform::SocketIoClient& socket = *_lobbySocket;
    socket.OnConnect([this] {
        LogManager::Log("Looby server connected!");
        // The flags are not changed here but in OnMessage, when the event comes back over the bus.
        SendMessage(MessageID::Event_Net_LobbyServerConnected);
    });
    socket.OnDisconnect([this](const std::string&) {
        LogManager::Log("Looby server disconnected!");
        SendMessage(MessageID::Event_Net_LobbyServerDisconnected);
    });
    socket.OnError([this](const std::string& args) {
        const json array = json::parse(args, nullptr, false);
        std::string first;
        // The first argument is logged without JSON quotes when it is a text: ["denied"] logs
        // denied, [{"a":1}] logs {"a":1}. Arguments that cannot be parsed leave the text empty,
        // and the error event is still sent.
        if (array.is_array() && !array.empty())
            first = array[0].is_string() ? array[0].get<std::string>() : Dump(array[0]);
        LogManager::LogError("Looby server Error: " + first);
        SendMessage(MessageID::Event_Net_LobbyError);
    });
    RegisterPushes();
    socket.Connect();
}

void NetworkController_Lobby::RegisterPushes()
{
    // One handler serves the whole table and passes its event's name on, so a name added to
    // PushEvents also needs a branch in OnPush. Handlers belong to a socket, which is why this
    // runs for every new one.
    for (const char* event : PushEvents)
        _lobbySocket->On(event, [this, name = std::string(event)](const std::string& payload) { OnPush(name, payload); });
}

// Uses both roads: the guild login returns to this class over the bus and leaves by the socket,
// while the achievements request goes to the HTTPS queue.
void NetworkController_Lobby::GuildLogin()
{
    SendMessage(MessageID::Request_Net_Guild, std::make_shared<Network::GuildPacket_LogIn>());
    SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_Achievements>());
}

// Sends one request for either road. The caller passes the slot and the deadline that belong
// together; a mismatched pair would time out the wrong request. The test below is for a socket,
// not for a finished connection, so a request made while still connecting is handed to the socket.
template <class Packet>
void NetworkController_Lobby::Emit(const std::shared_ptr<Packet>& packet, std::shared_ptr<Packet>& slot,
                                   double& deadline)
{
    if (!_lobbySocket)
    {
        // Nothing will ever acknowledge it: the screen waiting on it hears the failure now,
        // so its wait indicator and back-key lock end.
        LogManager::LogError("[SOCKET.IO][" + PacketName(*packet) + "] " + packet->Path + ": no lobby socket; the request fails");
        if constexpr (std::is_same_v<Packet, GuildPacket_Base>)
            SendMessage(MessageID::Response_Net_GuildError, packet);
        else
            SendMessage(MessageID::Response_Net_LobbyError, packet);
        return;
    }
    if (slot)
    {
        // One request per road: the second is not queued and gets no answer.
        LogManager::Log("delay packet");
        return;
    }
    // Filled before the packet leaves, because the acknowledgement handlers accept a packet only
    // while it is in its slot.
    slot = packet;
    // The moment of giving up, not a duration: sent at second 100 with a time-out of 15, the
    // request ends at the first check at or after 115.
    deadline = engine::Time::RealtimeSinceStartup() + State().ackTimeoutSeconds;
    LogManager::Log_ServerRequest("[REQ] [SOCKET.IO][" + PacketName(*packet) + "] " + packet->Path + "\n" +
                                  JoinArguments(packet->RequestObjects));
    // The handler shares ownership of the packet, so it outlives a time-out, and a late
    // acknowledgement can still be compared with the slot.
    _lobbySocket->Emit(packet->Path, ArgumentsJson(packet->RequestObjects), [this, packet](const std::string& payload) {
        if constexpr (std::is_same_v<Packet, GuildPacket_Base>)
            OnGuildAck(packet, payload);
        else
            OnLobbyAck(packet, payload);
    });
}

void NetworkController_Lobby::CheckAckTimeouts()
{
    const double now = engine::Time::RealtimeSinceStartup();
    if (_currentGuildPaket && now >= _guildAckDeadline)
    {
        // Moving the packet out empties the slot before the failure is announced, so the road is
        // free for a new request and a late acknowledgement no longer matches. Unlike an error
        // code from the server, a time-out opens no dialog.
        const std::shared_ptr<GuildPacket_Base> packet = std::move(_currentGuildPaket);
        LogManager::LogError("[RES][SOCKET.IO][" + PacketName(*packet) + "] no acknowledgement; the request is given up");
        SendMessage(MessageID::Response_Net_GuildError, packet);
    }
    if (_currentPaket && now >= _lobbyAckDeadline)
    {
        const std::shared_ptr<LobbyPacket_Base> packet = std::move(_currentPaket);
        LogManager::LogError("[RES][SOCKET.IO][" + PacketName(*packet) + "] no acknowledgement; the request is given up");
        SendMessage(MessageID::Response_Net_LobbyError, packet);
    }
}

// Handles the codes that both roads treat alike. True means the failure has been announced, and
// the caller must not add its own error message or dialog. The callers pass their packet in one of
// the two pointers and null in the other. For example, -103 opens the diamond dialog and posts
// Response_Net_Error, while 5 returns false and is left to the caller.
bool NetworkController_Lobby::DispatchSharedCode(int32_t code, const std::shared_ptr<GuildPacket_Base>& guild,
                                                 const std::shared_ptr<LobbyPacket_Base>& lobby)
{
    switch (code)
    {
    case -104:
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackHeart);
        break;
    case -103:
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackDiamond);
        break;
    case -102:
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackGold);
        break;
    // No dialog for this code, but the error below is still posted, so the failure is not lost.
    case -22:
        break;
    default:
        return false;
    }
    SendMessage(MessageID::Response_Net_Error, std::make_shared<Network::Packet_LobbyError>(guild, lobby, code));
    return true;
}

void NetworkController_Lobby::ShowErrorDialog(int32_t code)
{
    const std::string text = ErrorText(code);
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = text;
    popup->Value1 = "code:" + std::to_string(code);
    // The answer to the dialog has no effect here.
    popup->CallBack = [](bool, int32_t) {};
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Error, popup);
    LogManager::Log_ServerResponse(text);
}

void NetworkController_Lobby::OnGuildAck(const std::shared_ptr<GuildPacket_Base>& packet, const std::string& payload)
{
    // The slot is compared by identity: after a time-out or a reset it is empty, or holds a newer
    // packet, and this reply must not be taken as the answer to that one.
    if (packet != _currentGuildPaket)
    {
        LogManager::Log("[RES][SOCKET.IO][" + PacketName(*packet) + "] a late acknowledgement is ignored");
        return;
    }
    LogManager::Log_ServerResponse("[RES][SOCKET.IO][" + PacketName(*packet) + "] " + payload);
    // The road is free again however the reading ends, and the request gets an answer.
    _currentGuildPaket.reset();
    // Records that success has been posted, so that a failure while updating the models afterwards
    // does not send a second, contradictory answer.
    bool answered = false;
    try
    {
        const json array = ReadAcknowledgement(payload);
        const int32_t code = RequireInt(array[0], "the code");
        const std::string reply = array.size() > 1 ? Dump(array[1]) : std::string();
        packet->ResponseCode = code;
        // The reply is read before the code is judged, so an unreadable one counts as a failed
        // request whatever its code, and the shared dialogs are then not reached.
        if (!packet->SetResponseJsonText(reply))
            throw ReadFailure{"the reply cannot be read"};
        if (code == 0)
        {
            // From here on the request counts as answered. For Create with [0,{...},"x"] the
            // success is posted and the guild applied, then the diamonds fail to read: one line is
            // logged and no error message follows.
            SendMessage(MessageID::Response_Net_Guild, packet);
            answered = true;
            switch (packet->PacketID)
            {
            case GuildPacketID::Create:
                if (array.size() > 1)
                    ApplyGuild(reply);
                // Without a player model there is no one to give the diamonds to.
                if (array.size() > 2 && _userData)
                {
                    _userData->SetDiamond(RequireInt(array[2], "the diamonds"));
                    SendMessage(MessageID::Event_InfoUpdate_UserData, _userData);
                }
                break;
            case GuildPacketID::LogIn:
                // The third element of a login reply is the guild's history list; the second is
                // the reply itself.
                if (array.size() > 2)
                    ApplyHistories(Dump(array[2]));
                break;
            case GuildPacketID::Leave:
                // A leave reply has one value after the code, used both as the reply text and as
                // the restriction: [0,3600] passes 3600 to the user model.
                if (array.size() > 1 && _userData)
                    _userData->SetTimeLeftUntilGuildRestrict(RequireInt(array[1], "the restriction"));
                break;
            default:
                break;
            }
            return;
        }
        if (DispatchSharedCode(code, packet, nullptr))
            return;
        SendMessage(MessageID::Response_Net_GuildError, packet);
        ShowErrorDialog(code);
    }
    catch (const ReadFailure& failure)
    {
        LogManager::LogError("OnCallback:" + failure.what);
        // A screen waiting on the request hears that it failed.
        if (!answered)
            SendMessage(MessageID::Response_Net_GuildError, packet);
    }
}

// Differs from the guild road in that the models are not touched here, and a reply that cannot be
// read does not fail the request: the code alone decides between success and error.
void NetworkController_Lobby::OnLobbyAck(const std::shared_ptr<LobbyPacket_Base>& packet, const std::string& payload)
{
    if (packet != _currentPaket)
    {
        LogManager::Log("[RES][SOCKET.IO][" + PacketName(*packet) + "] a late acknowledgement is ignored");
        return;
    }
    LogManager::Log_ServerResponse("[RES][SOCKET.IO][" + PacketName(*packet) + "] " + payload);
    _currentPaket.reset();
    int32_t code = 0;
    json array;
    // The try covers just the two calls that can throw, so one failure answer is sent and the
    // method ends before the code is used.
    try
    {
        array = ReadAcknowledgement(payload);
        code = RequireInt(array[0], "the code");
    }
    catch (const ReadFailure& failure)
    {
        LogManager::LogError("OnCallback:" + failure.what);
        SendMessage(MessageID::Response_Net_LobbyError, packet);
        return;
    }
    packet->ResponseCode = code;
    // The result is not tested, unlike in OnGuildAck. A reply with a code alone, such as [0],
    // passes an empty text.
    packet->SetResponseJsonText(array.size() > 1 ? Dump(array[1]) : std::string());
    if (code == 0)
        SendMessage(MessageID::Response_Net_Lobby, packet);
    else if (!DispatchSharedCode(code, nullptr, packet))
    {
        SendMessage(MessageID::Response_Net_LobbyError, packet);
        ShowErrorDialog(code);
    }
}

// Takes one push, whose payload is the JSON list of its arguments. Branches that need the user
// model are skipped silently until it has arrived; the guild, message and setting branches work
// without it. A value of the wrong type drops the push with one error line.
void NetworkController_Lobby::OnPush(const std::string& event, const std::string& payload)
{
    LogManager::Log_ServerResponse("[RES][SOCKET.IO] " + payload);
    const json args = json::parse(payload, nullptr, false);
    if (!args.is_array())
    {
        LogManager::LogError("[SOCKET.IO] " + event + ": the payload is not a list of arguments");
        return;
    }
    // A push without arguments has nothing to apply and is dropped without an error line.
    if (args.empty())
        return;
    const json& first = args[0];
    try
    {
        const bool model = _userData != nullptr;
        if (event == "guild")
            ApplyGuild(Dump(first));
        else if (event == "user.gold" && model)
        {
            _userData->SetGold(RequireInt(first, event.c_str()));
            SendMessage(MessageID::Event_InfoUpdate_UserData, _userData);
        }
        else if (event == "user.cash" && model)
        {
            _userData->SetDiamond(RequireInt(first, event.c_str()));
            SendMessage(MessageID::Event_InfoUpdate_UserData, _userData);
        }
        else if (event == "user.pcash" && model)
        {
            _userData->SetPDiamond(RequireInt(first, event.c_str()));
            SendMessage(MessageID::Event_InfoUpdate_UserData, _userData);
        }
        else if (event == "user.items" && model)
            _userData->SetItems(RequireList<Network::ItemInfo>(first, "user.items"), false);
        else if (event == "group_arena.ration" && model)
        {
            // Read before the test for the PvP model, so a malformed value is reported even when
            // there is no model to store it in. The user update is posted in both cases.
            const int32_t rating = RequireInt(first, event.c_str());
            if (_userData->PvP3vs3Data())
                _userData->PvP3vs3Data()->SetRating(rating);
            SendMessage(MessageID::Event_InfoUpdate_UserData, _userData);
        }
        else if (event == "vaults" && model)
        {
            std::vector<Network::VaultInfo> vaults = RequireList<Network::VaultInfo>(first, "vaults");
            if (_userData->VaultData())
                _userData->VaultData()->SetInfos(std::move(vaults));
        }
        else if (event == "guild-histories")
            ApplyHistories(Dump(first));
        else if (event == "guild-history")
            SendMessage(MessageID::Event_Net_UpdateGuildHistory,
                        RequireRecord<Network::GuildHistoryInfo>(first, "guild-history"));
        else if (event == "guild-restrict")
        {
            // Checked before anything is posted: a bad value reaches neither the listeners nor the
            // model. Since it fits 32 bits, AsPayload carries it as a number, and listeners hear
            // it even without a user model.
            const int32_t seconds = RequireInt(first, event.c_str());
            SendMessage(MessageID::Event_Net_UpdateGuildRestrict, AsPayload(first));
            if (model)
                _userData->SetTimeLeftUntilGuildRestrict(seconds);
        }
        else if (event == "guild:total_exp")
        {
            const int32_t exp = RequireInt(first, event.c_str());
            SendMessage(MessageID::Event_Net_UpdateGuildTotalExp, AsPayload(first));
            if (model)
                _userData->SetGuildTotalExp(exp);
        }
        else if (event == "urgent-message")
            SendMessage(MessageID::Event_Net_EmergencyMessage, AsPayload(first));
        else if (event == "game-notice")
            SendMessage(MessageID::Event_Net_NoticeMessage, AsPayload(first));
        else if (event == "setting")
        {
            // The settings travel as the push's second argument.
            if (args.size() < 2)
                return;
            auto setting = std::make_shared<Network::Packet_Setting>();
            if (!setting->SetResponseJsonText(Dump(args[1])))
                throw ReadFailure{"setting: the settings cannot be read"};
            // A push brings no code of its own, so success is filled in for the listeners that
            // receive this packet as they would an HTTPS reply.
            setting->ResponseCode = 0;
            SendMessage(MessageID::Response_Net_UserDataUpdate, setting);
        }
        else if (event == "guild/raid-info")
        {
            const auto raid = RequireRecord<Network::GuildRaidInfo>(first, "guild/raid-info");
            // Updates the shared raid model in place, so whoever obtained it through
            // Get_GuildRiad_Data sees the new values as well.
            _guildRaidData->RaidUpdate(*raid);
            SendMessage(MessageID::Event_Net_UpdateGuildRaidData, _guildRaidData);
        }
    }
    catch (const ReadFailure& failure)
    {
        LogManager::LogError("[SOCKET.IO] " + event + ": " + failure.what + "; the push is lost");
    }
}

// Replaces the guild's data from a push or a create reply. It throws ReadFailure on anything but a
// readable guild object, before the model is touched, so it must be called inside a try that
// catches it.
void NetworkController_Lobby::ApplyGuild(const std::string& guildJson)
{
    const auto guild = RequireRecord<Network::GuildInfo>(json::parse(guildJson, nullptr, false), "guild");
    // Made once and then updated in place, so earlier holders of the pointer keep seeing current
    // data.
    if (!_guildData)
        _guildData = std::make_shared<Data_Guild>();
    _guildData->Set(*guild);
    SendMessage(MessageID::Event_Net_UpdateGuildData, _guildData);
    // Carries the record as received, not the model. This class listens to it too and refreshes
    // the raid model from it.
    SendMessage(MessageID::Event_Net_Join_UpdateGuildData, guild);
}

void NetworkController_Lobby::ApplyHistories(const std::string& listJson)
{
    auto entries = std::make_shared<std::vector<Network::GuildHistoryInfo>>(
        RequireList<Network::GuildHistoryInfo>(json::parse(listJson, nullptr, false), "guild-histories"));
    // An empty list is valid but announces nothing, so listeners do not hear that there are no
    // entries.
    if (!entries->empty())
        SendMessage(MessageID::Event_Net_UpdateGuildHistories, entries);
}

// Sets the raid values that travel inside a guild record and then announces the model. The raid
// push takes the other way in, through RaidUpdate.
void NetworkController_Lobby::RefreshGuildRaid(const Network::GuildInfo& guild)
{
    _guildRaidData->Set(guild.guild_raid_season, guild.guild_raid_point, guild.guild_raid_members,
                        guild.guild_raid_buff_exps);
    SendMessage(MessageID::Event_Net_UpdateGuildRaidData, _guildRaidData);
}
