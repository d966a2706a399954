#pragma once
// The stand-in game API server: HTTPS on loopback, the client's wire envelope, a route table
// of calls and a control prefix that scripts the next replies.

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "DevCertificates.h"
#include "ReplyRewrite.h"
#include "RouteTable.h"
#include "StandinContent.h"
#include "StateJournal.h"

namespace standin
{

class ContentService;
class StandinLobby;

/// What the routes keep between calls: one JSON document, "state.json" in the state folder
/// with its journal beside it (StateJournal.h). `Save` after a call journals only the parts
/// the call changed: the document's members other than its maps of many entries, compared
/// with what was journaled last, and the entries of those maps ("accounts", "guests",
/// "platforms") the call noted with NoteStateEntry. So a call that changes nothing writes
/// nothing, and a change costs the size of what changed, whatever the number of accounts.
class StandinState
{
public:
    explicit StandinState(std::filesystem::path file);
    /// Writes the whole document as the snapshot when anything changed since the start.
    ~StandinState();
    StandinState(const StandinState&) = delete;
    StandinState& operator=(const StandinState&) = delete;

    nlohmann::json& Document() { return _document; }
    /// The server data the routes answer from; null when the server runs without it.
    const StandinContent* Content() const { return _content; }
    /// Whether the server runs with --developer (the developer grant is answered).
    bool Developer() const { return _developer; }
    void SetContent(const StandinContent* content, bool developer)
    {
        _content = content;
        _developer = developer;
    }
    /// Journals what changed since the last save; false (with a line on stderr) when it
    /// could not be written.
    bool Save();
    /// Writes the whole document as the snapshot and drops the journal (a clean stop).
    bool Flush();
    /// See NoteStateEntry: keeps the entry as it is now, once per save.
    void NoteEntry(std::string_view group, const std::string& key);
    /// The same with the entry's value from before the call, which the caller kept.
    void NoteEntry(std::string_view group, const std::string& key, nlohmann::json before);
    /// The draws of summons, matchmaking and races: seeded by --seed, so two servers started
    /// with the same seed and sent the same calls draw the same.
    std::mt19937& Random() { return _random; }
    void Seed(uint32_t seed) { _random.seed(seed); }
    /// The server settings the routes answer and read: those of the server data, with the
    /// members POST /_standin/settings set over them.
    nlohmann::json Settings() const;
    /// Sets `members` over the settings from now on (a later call adds to or replaces them).
    void OverrideSettings(const nlohmann::json& members);

private:
    std::filesystem::path _file;
    nlohmann::json _document = nlohmann::json::object();
    std::unique_ptr<StateJournal> _journal;
    // The members other than the maps of many entries, as journaled last.
    nlohmann::json _saved = nlohmann::json::object();
    // The entries noted since the last save, as they were when noted (none: absent).
    std::map<StatePath, std::optional<nlohmann::json>> _noted;
    bool _changed = false; // journaled anything since the start
    const StandinContent* _content = nullptr;
    bool _developer = false;
    std::mt19937 _random;
    nlohmann::json _settingsOverride = nlohmann::json::object();
};

/// The server. Every call below "/api" is deciphered with the packet key and IV, recorded,
/// and answered by the next scripted reply when one is queued, else by its route (HTTP 404
/// when none matches). The control prefix "/_standin/" is not enciphered:
///
///   POST /_standin/replies      a JSON array of replies for the next calls, in order. Members
///                               of a reply, all optional: "status" (the envelope's status; 0
///                               when absent, no member when null), "reply" (a record to
///                               encipher), "plain_hex" (bytes to encipher as they are),
///                               "encrypted" (the member's text as given, "" for empty),
///                               "http_status" (200), "body" (the whole body as given, no
///                               envelope), "delay_ms" (wait before answering), "drop" (close
///                               the connection without an answer).
///   POST /_standin/connections  a JSON array of "drop" (close before the TLS handshake) or
///                               "untrusted" (present a certificate no client trusts), each
///                               for the next accepted connection, whoever makes it.
///   GET  /_standin/received     the calls received so far: method, path, headers in order,
///                               body as received, record as deciphered (null without a body,
///                               and "error" when it could not be read), "concurrent":
///                               how many calls were being answered when it arrived,
///                               "connection": the number of the connection it came on, and
///                               "reply": the record a route answered with (null for none).
///                               The latest `MaxReceived` calls are kept.
///   POST /_standin/rewrite      {"route": "METHOD /pattern", "kind": K, "times": N}: the
///                               next N (1) answers of that route's pattern ("POST /gacha/{}")
///                               are spoiled as K says (ReplyRewrite.h): "wrongtype",
///                               "missing", "nulls", "negative", "huge", "hugearray",
///                               "unknownids" or "errstatus". Only successes are spoiled.
///   POST /_standin/reset        forgets the scripts, the rewrites and the received calls.
///   POST /_standin/settings     a JSON object whose members override those of the settings
///                               reply ("/setting") and the server settings the routes read,
///                               from then on (e.g. {"disable_iap": true}).
///   POST /_standin/clock        {"offset_seconds": N}: moves the server's one clock (Now in
///                               RouteSupport.h) N seconds from the system time; every route,
///                               period, limit, daily reset and "server_date" reads it. The
///                               answer holds the offset and the clock's "server_date".
///   POST /_standin/account     a JSON object whose members are set on the player record
///                               ("user") of the account that signed in last, e.g.
///                               {"welcome_back_reward": 20}; a "stages" list replaces the
///                               account's stage records; a "heroes" list of heroine records
///                               sets the members it gives on the heroines of those
///                               "hero_id"s (added when not yet listed), e.g.
///                               {"heroes": [{"hero_id": 1004, "soul": 40}]}. The answer is that record with its
///                               "stages" and its "heroes" (the heroines, with their tokens and
///                               avatars).
///   POST /_standin/open         {"contents": [ids]}: opens those contents (Type_Contents) for
///                               the account that signed in last as a player who got there
///                               has them, by their content-open rows: the level raised to a
///                               row's account level (never lowered), a row's gate stage won.
///                               The answer is as the account control's.
///   POST /_standin/store/deliver {"product_id": P}: the store stand-in completed a purchase;
///                               the product's goods go to the vault of the account that
///                               signed in last (at once for `instant_get` goods). The
///                               answer holds the vault.
///   POST /_standin/lobby/push   {"event": E, "args": [...]}: a push of the lobby socket to
///                               every session (StandinLobby.h).
///
/// A WebSocket upgrade of "/lobby/" is the lobby socket (StandinLobby).
///
/// GET /notices/<name>.html serves the notice pages of the server data, plain, and
/// GET /images/<name>.png its pictures (the period attendance's tab and background).
class StandinServer
{
public:
    struct Options
    {
        std::filesystem::path stateDir;
        uint16_t port = 8443;
        std::string packetKey;
        std::string packetIv;
        /// The server data (content/server, read by StandinContent::Load); without it only
        /// scripted replies and routes a test adds answer.
        std::optional<StandinContent> content;
        /// Answer the developer grant ("/user/emergency").
        bool developer = false;
        /// The seed of the server's draws; a random one when none.
        std::optional<uint32_t> seed;
        /// The content server's files (ContentRoutes.h); none: no content is served.
        std::shared_ptr<ContentService> contentFiles;
        /// Time limits of a connection: its TLS handshake, the wait for (and reading of) each
        /// request, the writing of each reply. One that outlasts its limit is closed.
        int64_t handshakeTimeoutMs = 5000;
        int64_t readTimeoutMs = 30000;
        int64_t writeTimeoutMs = 30000;
    };

    /// Reads or makes the certificates and binds 127.0.0.1; none, with `error`, on failure.
    static std::unique_ptr<StandinServer> Start(Options options, std::string& error);
    ~StandinServer();

    uint16_t Port() const;
    const std::filesystem::path& CaFile() const { return _certificates.caFile; }

    /// Connections served at once, each by a worker thread of the pool; a lobby socket keeps
    /// its worker for as long as it is open.
    static constexpr size_t Workers = 64;
    /// Accepted connections waiting for a worker; more are closed at once.
    static constexpr size_t MaxWaitingConnections = 1024;
    /// Calls the record of received calls keeps; past it the oldest quarter is dropped.
    static constexpr size_t MaxReceived = 4000;

    /// Accepts connections until the process ends, handing each to the pool's workers.
    void Run();

    /// Writes the whole state as its snapshot (a clean stop).
    bool FlushState();

    /// The calls it answers (RegisterRoutes fills them at start).
    RouteTable& Routes() { return _routes; }

    /// What one connection gets before any request is read.
    enum class ConnectionAction
    {
        Serve,
        Drop,
        Untrusted
    };
    ConnectionAction NextConnectionAction();

    struct HttpReply
    {
        unsigned status = 200;
        std::string body;
        std::string contentType = "application/json";
        int delayMs = 0;
        bool drop = false;
    };
    /// Answers one request (any thread). `connection` numbers the connection it came on (from
    /// 1, in accepting order; 0 when it came on none): the record of a game call keeps it.
    HttpReply Handle(const std::string& method, const std::string& target,
                     std::vector<std::pair<std::string, std::string>> headers, const std::string& body,
                     uint64_t connection = 0);

private:
    struct Impl;
    struct Pool;

    StandinServer(Options options, DevCertificates certificates);
    HttpReply Control(const std::string& method, const std::string& path, const std::string& body);
    HttpReply Api(const std::string& method, const std::string& path,
                  std::vector<std::pair<std::string, std::string>> headers, const std::string& body,
                  uint64_t connection);
    HttpReply Scripted(const nlohmann::json& script);
    struct Accepted;
    /// Serves one accepted connection on a worker; `slot` is the worker's watchdog slot.
    void Serve(Accepted& accepted, void* slot);

    Options _options;
    DevCertificates _certificates;
    std::unique_ptr<Impl> _impl;
    RouteTable _routes;

    std::mutex _mutex; // guards everything below
    std::deque<nlohmann::json> _replies;
    std::deque<ConnectionAction> _connections;
    ReplyRewrites _rewrites;
    nlohmann::json _received = nlohmann::json::array();
    // How often each served picture was downloaded, by its name under "/images/".
    nlohmann::json _imageDownloads = nlohmann::json::object();
    StandinState _state;
    std::atomic<int> _answering{0};
    uint64_t _accepted = 0; // connections accepted so far (the accepting thread's own)
    // The lobby socket; its Beast headers stay out of this header.
    std::unique_ptr<StandinLobby> _lobby;
    // Made by Run, which never returns: its detached workers use it for the rest of the run.
    Pool* _pool = nullptr;
};

} // namespace standin
