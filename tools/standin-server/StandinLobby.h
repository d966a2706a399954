#pragma once
// The stand-in's lobby socket: the server side of the Engine.IO 3 / Socket.IO framing at
// "/lobby/", the 18 guild events answered from the guild state, and pushes on control.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <nlohmann/json.hpp>

namespace standin
{

class StandinState;

/// One WebSocket connection a session, served on its connection's thread. A session opens
/// with "0{...}" (a ping interval of one second, so that the client's pings come often) and
/// joins the root namespace with "40" once its `token` query parameter is the latest lobby
/// token of an account (the digest of /guild/token); otherwise it gets "44" and nothing more.
/// Each "42<id>[event, args...]" is answered with "43<id>[code, reply, third]". Pushes wait in
/// the session's outbox and go after the next packet the client sends (at the latest its next
/// ping), so only the session's thread writes to its socket.
///
/// Guild state: the "lobby" member of the state document, made from the server data's
/// guilds.json on first use: the guilds with their members, applicants, managers, raid
/// values and histories. Rules where the real server's are not known:
///   - creating costs `create_cash` diamonds (500 without it), a taken name answers -22, a
///     player already in a guild -2;
///   - a join of a public guild whose level the player reaches joins at once, else the player
///     waits for an approval (a closed guild refuses a player below its level); a leaver waits
///     `leave_restrict_seconds` (3600);
///   - the owner and the managers approve, refuse, kick and edit; the owner promotes,
///     depromotes, hands over the guild and deletes it when alone;
///   - a chat line, a join or a leave adds a history entry (the last 50 are kept) pushed to
///     the guild's members with "guild-history"; a change of the guild pushes "guild".
/// The lobby's guild state, the one the socket, the HTTP guild calls and the shop read: the
/// guilds (made from guilds.json on first use). The state lock must be held.
nlohmann::json& LobbyGuilds(StandinState& state);
/// The lobby guild `userId` is a member of, or null.
nlohmann::json* LobbyGuildOf(StandinState& state, const std::string& userId);
/// A guild's level by its `total_exp` and the `Guild_exp` rows, as the client reads it.
int32_t LobbyGuildLevel(const nlohmann::json& guild);
/// Seeds a guild for tests and scripts: `request` {"guild_id" (optional: the first guild),
/// "level" (optional), "raid" (optional bool)} puts `account` into that guild as a member (out
/// of any other), sets the guild's experience to the start of `level` and, with "raid", makes
/// the account a raid member; "raid_season" (optional) sets the guild's raid season. The guild
/// as it stands, or an error text.
std::variant<nlohmann::json, std::string> SeatInLobbyGuild(StandinState& state, nlohmann::json& account,
                                                           const nlohmann::json& request);

class StandinAccount;
/// Adds one to the lifetime, daily and weekly counts of achievement `kind` of `account` (the
/// daily and weekly counts start again with the account's mission periods).
void CountAchievement(StandinAccount& account, int32_t kind);

/// Queues `event` with the arguments `args` (a JSON array) for the lobby sessions of `userIds`
/// (a JSON array) of the server whose state is `state`: the HTTP routes' pushes, sent with
/// each session's next packets. The state lock must be held.
void QueueLobbyPush(StandinState& state, const nlohmann::json& userIds, const std::string& event,
                    const nlohmann::json& args);
/// Appends a history entry to `guild` (its id begins with the eight hexadecimal digits of the
/// stand-in clock's seconds, as the client reads its age) and returns it; the last 50 kept.
nlohmann::json MakeLobbyHistory(nlohmann::json& guild, const std::string& userId, const std::string& action,
                                const std::string& targetId, const std::string& message);

class StandinLobby
{
public:
    using Stream = boost::asio::ssl::stream<boost::asio::ip::tcp::socket>;
    using Request = boost::beast::http::request<boost::beast::http::string_body>;

    /// `stateMutex` guards `state` (the server's lock).
    StandinLobby(std::mutex& stateMutex, StandinState& state);

    /// Serves an upgrade request for "/lobby/" until the connection ends.
    void Serve(Stream& stream, boost::beast::flat_buffer& buffer, const Request& request);

    /// Queues a push of `event` with the arguments `args` (a JSON array) for every session.
    void Push(const std::string& event, const nlohmann::json& args);
    /// Sessions joined now.
    size_t Sessions();

    /// The acknowledgement of one guild event of `userId` (the JSON array "43" carries), with
    /// the pushes it causes queued. The state lock must be held.
    nlohmann::json Answer(const std::string& userId, const std::string& event, const nlohmann::json& args);
    /// The user id whose latest lobby token is `token`, or empty. The state lock must be held.
    std::string UserOfToken(const std::string& token);

private:
    struct Outbox
    {
        std::string userId;
        std::deque<std::string> packets;
    };

    nlohmann::json& Guilds();
    void PushTo(const nlohmann::json& userIds, const std::string& event, const nlohmann::json& args);
    void PushGuild(const nlohmann::json& guild);
    void AddHistory(nlohmann::json& guild, const std::string& userId, const std::string& action,
                    const std::string& targetId, const std::string& message);

    std::mutex& _stateMutex;
    StandinState& _state;
    std::mutex _sessionMutex; // guards _sessions and every outbox
    std::map<uint64_t, std::shared_ptr<Outbox>> _sessions;
    uint64_t _nextSession = 1;
};

} // namespace standin
