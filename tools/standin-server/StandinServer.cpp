#include "StandinServer.h"

#include "StandinAccountBook.h"

#include "ContentRoutes.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <iostream>
#include <map>
#include <condition_variable>
#include <thread>

#include <sys/socket.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "ReplyRewrite.h"
#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinAccount.h"
#include "StandinLobby.h"
#include "StateFile.h"
#include "StateJournal.h"
#include "net/CryptoUtility.h"
#include "net/WireEnvelope.h"
#include "tables/Table_Contents_open_info.h"

namespace standin
{

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = boost::asio::ip::tcp;
using nlohmann::json;

namespace
{

constexpr std::string_view ControlPrefix = "/_standin/";
constexpr std::string_view ApiPrefix = "/api";
constexpr std::string_view NoticePrefix = "/notices/";
constexpr std::string_view ImagePrefix = "/images/";
constexpr std::string_view LobbyPath = "/lobby/";
constexpr size_t MaxRequestBody = size_t{16} << 20;

// The chain is loaded before the key, because OpenSSL checks a key against the certificate already
// in the context. The key step is skipped after a failure, so the error text tells of the first
// thing that went wrong; on success the error string is left as it was.
bool ConfigureContext(ssl::context& context, const PemPair& pem, std::string& error)
{
    beast::error_code ec;
    context.use_certificate_chain(net::buffer(pem.certificate), ec);
    if (!ec)
        context.use_private_key(net::buffer(pem.privateKey), ssl::context::pem, ec);
    if (ec)
        error = "cannot use the certificate: " + ec.message();
    return !ec;
}

// Turns pairs of hex digits, in either case, into bytes: "4a6F" gives the two bytes 0x4a and 0x6f.
// An odd length or a character that is no hex digit gives nullopt, while an empty input gives an
// empty string, which callers must tell apart from a failure.
std::optional<std::string> FromHex(std::string_view hex)
{
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2)
    {
        unsigned value = 0;
        const char* first = hex.data() + i;
        const auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops quietly at the first character it cannot use: for "4g" it reports no
        // error and the value 4, with end one past the start. Comparing end with first + 2 is what
        // rejects such a half-read pair.
        if (ec != std::errc() || end != first + 2)
            return std::nullopt;
        out.push_back(static_cast<char>(value));
    }
    return out;
}

// The content server's files and faults, when the stand-in serves them.
std::optional<StandinServer::HttpReply> ServeContent(ContentService* content, const std::string& method,
                                                     const std::string& path, const std::string& body,
                                                     std::string_view controlPrefix)
{
    // An empty result means "not mine", so Handle goes on to its own routes. That holds for
    // control paths too: the content service gets the first chance at them, with the prefix cut
    // off, so "/_standin/x" reaches it as "x".
    if (content == nullptr)
        return std::nullopt;
    std::optional<ContentService::Reply> reply =
        path.starts_with(controlPrefix) ? content->Control(method, path.substr(controlPrefix.size()), body)
                                        : content->Serve(method, path);
    if (!reply)
        return std::nullopt;
    StandinServer::HttpReply http;
    http.status = reply->status;
    http.body = std::move(reply->body);
    http.contentType = reply->contentType;
    return http;
}

StandinServer::HttpReply Plain(unsigned status, std::string text)
{
    StandinServer::HttpReply reply;
    reply.status = status;
    reply.body = std::move(text);
    reply.contentType = "text/plain";
    return reply;
}

} // namespace

namespace
{

// The maps of many entries: journaled entry by entry, as the calls note them.
bool IsEntryMap(std::string_view member)
{
    // Save skips these members when it compares the document by whole members, since comparing
    // every account on each call would be costly. A change below them reaches the journal only
    // through NoteEntry.
    return member == "accounts" || member == "guests" || member == "platforms";
}

// The states by the document they hold, for NoteStateEntry.
std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::map<const json*, StandinState*>& Registry()
{
    // The key is the address of the document inside its state, so a lookup works with the state's
    // own document and not with a copy, and a registered state must stay where it was built.
    static std::map<const json*, StandinState*> registry;
    return registry;
}

} // namespace

// Lets code that holds just the document report an entry it is about to change. A document that
// belongs to no registered state is ignored. The registry lock covers the lookup alone; the note
// itself is made after it is released, so the caller must already have the state to itself.
void NoteStateEntry(json& document, std::string_view group, const std::string& key)
{
    StandinState* state = nullptr;
    {
        std::lock_guard lock(RegistryMutex());
        const auto it = Registry().find(&document);
        if (it != Registry().end())
            state = it->second;
    }
    if (state != nullptr)
        state->NoteEntry(group, key);
}

StandinState::StandinState(std::filesystem::path file)
    : _file(std::move(file)), _journal(std::make_unique<StateJournal>(_file))
{
    // A journal, current or old, beside the state file means that the snapshot may lag behind what
    // was saved. The fresh snapshot below is written just in that case.
    const bool journaled = std::filesystem::exists(_file.string() + ".journal") ||
                           std::filesystem::exists(_file.string() + ".journal.old");
    _document = StateJournal::Load(_file);
    // What a killed server journaled becomes the snapshot at once.
    if (journaled)
        _journal->WriteSnapshot(_document);
    // The baseline for Save: with the loaded values copied here, a Save right after loading finds
    // nothing to journal. The entry maps are left out because their old values are taken one by
    // one in NoteEntry.
    for (const auto& [member, value] : _document.items())
        if (!IsEntryMap(member))
            _saved[member] = value;
    std::lock_guard lock(RegistryMutex());
    Registry()[&_document] = this;
}

// The state leaves the registry first, so that NoteStateEntry can no longer find it while it is
// torn down. The final snapshot is written only if some Save found a change.
StandinState::~StandinState()
{
    {
        std::lock_guard lock(RegistryMutex());
        Registry().erase(&_document);
    }
    if (_changed)
        Flush();
}

// Remembers how an entry looked before a call changes it, so it must run ahead of the change. The
// first note since the last Save wins; with later ones ignored, several changes to one entry end
// up as a single journal entry that compares the first value with the last.
void StandinState::NoteEntry(std::string_view group, const std::string& key)
{
    StatePath path{std::string(group), key};
    if (_noted.contains(path))
        return;
    std::optional<json> value;
    // A missing group, a group that is no object and a missing key all leave the value empty,
    // which Save reads as "did not exist before". An entry created after its note is thus
    // journaled, and one created and removed again is not.
    if (const auto map = _document.find(path[0]); map != _document.end() && map->is_object())
        if (const auto entry = map->find(key); entry != map->end())
            value = *entry;
    _noted.emplace(std::move(path), std::move(value));
}

// For a caller that already has the old value: the document is not looked at, so this may also run
// after the change. An earlier note for the same entry is kept, as emplace does not overwrite.
void StandinState::NoteEntry(std::string_view group, const std::string& key, json before)
{
    _noted.emplace(StatePath{std::string(group), key}, std::move(before));
}

// Collects the differences in three passes: top-level members that are new or changed, top-level
// members that are gone, and noted entries whose value differs from their note. A path with an
// empty value stands for a removal. Finding nothing counts as success and does not touch the
// journal.
bool StandinState::Save()
{
    std::vector<std::pair<StatePath, std::optional<json>>> changes;
    for (const auto& [member, value] : _document.items())
    {
        if (IsEntryMap(member))
            continue;
        const auto saved = _saved.find(member);
        // The baseline is copied only for a member that differs, so an unchanged member costs one
        // comparison.
        if (saved == _saved.end() || *saved != value)
        {
            changes.push_back({StatePath{member}, value});
            _saved[member] = value;
        }
    }
    // Looks from the other side, since a removed member does not turn up in a walk over the
    // document. The loop takes its next position from erase, because the erased iterator is no
    // longer valid.
    for (auto it = _saved.begin(); it != _saved.end();)
    {
        if (!_document.contains(it.key()))
        {
            changes.push_back({StatePath{it.key()}, std::nullopt});
            it = _saved.erase(it);
        }
        else
            ++it;
    }
    for (const auto& [path, before] : _noted)
    {
        // Compared in place: most calls change nothing, and an entry (a whole account) is
        // copied only when it goes into the journal.
        const json* now = nullptr;
        if (const auto map = _document.find(path[0]); map != _document.end() && map->is_object())
            if (const auto entry = map->find(path[1]); entry != map->end())
                now = &*entry;
        // Absent before and absent now is no change; absent on one side only is a creation or a
        // removal; present on both sides is decided by value. An entry set from 1 to 2 and back to
        // 1 is therefore not journaled.
        const bool same = now == nullptr ? !before.has_value() : before.has_value() && *before == *now;
        if (!same)
            changes.push_back({path, now == nullptr ? std::nullopt : std::optional<json>(*now)});
    }
    // Notes last for one Save. An entry changed again later needs a new note, whose old value is
    // then the one just compared here.
    _noted.clear();
    if (changes.empty())
        return true;
    // Tells the destructor that a closing snapshot is due.
    _changed = true;
    return _journal->Append(changes);
}

// Save runs first to bring the baseline and the notes in line with the document. Its result is not
// needed, as the snapshot is made from the whole document; the answer is whether that snapshot was
// written.
bool StandinState::Flush()
{
    Save();
    return _journal->WriteSnapshot(_document);
}

// Lays the overrides over the content's settings, or over an empty object without content. With
// content {"a": 1, "b": 2} and an override {"b": 3} the result is {"a": 1, "b": 3}. A nested
// object is replaced as a whole, not merged.
json StandinState::Settings() const
{
    json settings = _content != nullptr ? _content->Settings() : json::object();
    for (const auto& [member, value] : _settingsOverride.items())
        settings[member] = value;
    return settings;
}

// Overrides add up over several calls, and the latest value for a member wins. A null is stored as
// the member's value and does not take the override away. They are held apart from the document,
// so Save does not journal them.
void StandinState::OverrideSettings(const json& members)
{
    for (const auto& [member, value] : members.items())
        _settingsOverride[member] = value;
}

// The io_context stands first because the acceptor is built on it and must be destroyed before it.
// The two TLS contexts differ in the certificate they present; Serve picks one for each
// connection.
struct StandinServer::Impl
{
    net::io_context io;
    tcp::acceptor acceptor{io};
    ssl::context trusted{ssl::context::tls_server};
    ssl::context untrusted{ssl::context::tls_server};
};

// Builds a server that is already listening, or returns null. Clients can connect as soon as this
// returns: the system holds their connections until Run accepts them. The options are moved into
// the server halfway through, so later steps read them from there.
std::unique_ptr<StandinServer> StandinServer::Start(Options options, std::string& error)
{
    std::optional<DevCertificates> certificates = DevCertificates::LoadOrCreate(options.stateDir, error);
    if (!certificates)
        return nullptr;
    std::optional<PemPair> untrusted = DevCertificates::MakeUntrusted(error);
    if (!untrusted)
        return nullptr;
    std::unique_ptr<StandinServer> server(new StandinServer(std::move(options), std::move(*certificates)));
    Impl& impl = *server->_impl;
    if (!ConfigureContext(impl.trusted, server->_certificates.server, error) ||
        !ConfigureContext(impl.untrusted, *untrusted, error))
        return nullptr;

    beast::error_code ec;
    const tcp::endpoint endpoint(net::ip::make_address_v4("127.0.0.1"), server->_options.port);
    // Each step runs only while no error has occurred, so ec still holds the first failure when
    // the message is made. The address reuse has to be set before bind; it lets a restarted server
    // take the port while old connections are still winding down.
    impl.acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        impl.acceptor.set_option(net::socket_base::reuse_address(true), ec);
    if (!ec)
        impl.acceptor.bind(endpoint, ec);
    if (!ec)
        impl.acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec)
    {
        error = "cannot listen on 127.0.0.1:" + std::to_string(server->_options.port) + ": " + ec.message();
        return nullptr;
    }
    return server;
}

// The lobby is given this server's own mutex and state, so its work and the API handlers' can
// exclude each other.
StandinServer::StandinServer(Options options, DevCertificates certificates)
    : _options(std::move(options)), _certificates(std::move(certificates)), _impl(std::make_unique<Impl>()),
      _state(_options.stateDir / "state.json"), _lobby(std::make_unique<StandinLobby>(_mutex, _state))
{
    _state.SetContent(_options.content ? &*_options.content : nullptr, _options.developer);
    // A given seed is used as it is, which makes a run repeatable; without one the seed is drawn
    // anew for every server.
    _state.Seed(_options.seed.value_or(std::random_device{}()));
    // The clock starts at the system time with every server.
    SetClockOffset(0);
    RegisterRoutes(_routes);
}

StandinServer::~StandinServer() = default;

// Asks the socket and not the options: with port 0 the system chooses a free port, and this is how
// the caller learns which.
uint16_t StandinServer::Port() const
{
    return _impl->acceptor.local_endpoint().port();
}

namespace
{

// Time limits use the steady clock, so neither a change of the system time nor the clock control
// call can shorten or stretch them.
int64_t SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// What the accept loop hands to a worker. The action and the number are fixed at accept time, so
// scripted actions follow the order in which connections were accepted, not the order in which
// workers get to them.
struct StandinServer::Accepted
{
    tcp::socket socket;
    ConnectionAction action;
    uint64_t connection;
};

/// The workers that serve the accepted connections, a bounded queue of connections waiting
/// for one, and the watchdog that ends a connection whose handshake, read or write has
/// outlasted its time: it shuts the socket down, which wakes the worker blocked on it.
struct StandinServer::Pool
{
    struct Slot
    {
        // The worker writes and the watchdog reads without a lock, hence the atomics. -1 means
        // that the worker has no socket to watch at the moment.
        std::atomic<int> fd{-1};
        std::atomic<int64_t> deadline{0}; // steady milliseconds; 0: none
    };
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Accepted> waiting;
    // Filled before any thread starts and not changed afterwards, which is why Watch may walk it
    // without the mutex. The slots sit behind pointers because atomics cannot be moved when a
    // vector grows.
    std::vector<std::unique_ptr<Slot>> slots;

    // Looks at the slots about every 100 ms, so a limit of 1000 ms ends a connection after roughly
    // 1000 to 1100 ms. It runs for as long as the process does.
    void Watch()
    {
        for (;;)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const int64_t now = SteadyMs();
            for (const auto& slot : slots)
            {
                const int64_t deadline = slot->deadline.load();
                if (deadline != 0 && now >= deadline)
                {
                    const int fd = slot->fd.load();
                    slot->deadline = 0;
                    // The socket is shut down and not closed, because the worker's stream still
                    // owns the descriptor. The blocked call returns with an error and the worker
                    // closes the socket on its usual way out.
                    if (fd >= 0)
                        ::shutdown(fd, SHUT_RDWR);
                }
            }
        }
    }
};

// Carries one connection from the handshake to its end on the worker's own thread. A keep-alive
// connection occupies that worker between requests too, so at most Workers connections are served
// at once, and the read limit is what frees a worker from an idle client.
void StandinServer::Serve(Accepted& accepted, void* slotPointer)
{
    auto& slot = *static_cast<Pool::Slot*>(slotPointer);
    tcp::socket s = std::move(accepted.socket);
    const ConnectionAction action = accepted.action;
    const uint64_t connection = accepted.connection;
    // The watchdog's handle on the socket: a time limit from now, or none.
    auto limit = [&slot](int64_t ms) { slot.deadline = ms == 0 ? 0 : SteadyMs() + ms; };
    beast::error_code ignored;
    // The connection ends before any TLS byte is sent, so the client sees a lost connection and
    // not a failed certificate check.
    if (action == ConnectionAction::Drop)
    {
        s.shutdown(tcp::socket::shutdown_both, ignored);
        s.close(ignored);
        return;
    }
    ssl::stream<tcp::socket> stream(std::move(s),
                                    action == ConnectionAction::Untrusted ? _impl->untrusted : _impl->trusted);
    // Declared after the stream, so the watchdog lets go of the socket before it is closed.
    slot.fd = stream.next_layer().native_handle();
    // Runs on every way out of this function, the early returns included. Without it the slot
    // would keep a descriptor number that the system may soon give to another socket, and the
    // watchdog could shut that one down.
    struct Release
    {
        Pool::Slot& slot;
        ~Release()
        {
            slot.deadline = 0;
            slot.fd = -1;
        }
    } release{slot};
    limit(_options.handshakeTimeoutMs);
    stream.handshake(ssl::stream_base::server, ignored);
    if (ignored)
        return;
    // Lives outside the loop because a read may fetch bytes beyond the current request; they are
    // the start of the next one and would be lost with a new buffer.
    beast::flat_buffer buffer;
    for (;;)
    {
        // A parser serves for one message, so each round makes its own. A body above 16 MiB makes
        // the read fail, which ends the loop without an HTTP reply.
        http::request_parser<http::string_body> parser;
        parser.body_limit(MaxRequestBody);
        beast::error_code ec2;
        limit(_options.readTimeoutMs);
        http::read(stream, buffer, parser, ec2);
        // No limit applies while the call is handled, so a long scripted delay is not cut off by
        // the watchdog.
        limit(0);
        if (ec2)
            break;
        const http::request<http::string_body>& request = parser.get();
        if (boost::beast::websocket::is_upgrade(request))
        {
            const std::string target(request.target());
            // The query does not count: "/lobby/?a=1" matches as well. An upgrade request for
            // another path is handled like an ordinary request.
            if (target.substr(0, target.find('?')) == LobbyPath)
            {
                // The lobby socket keeps its connection as long as its client does.
                _lobby->Serve(stream, buffer, request);
                return;
            }
        }
        std::vector<std::pair<std::string, std::string>> headers;
        for (const auto& field : request)
            headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        HttpReply reply = Handle(std::string(request.method_string()), std::string(request.target()),
                                 std::move(headers), request.body(), connection);
        // The call has been handled and recorded by now; just the answer is withheld. The socket
        // is cut beneath TLS, without a closing message, so the client sees the connection break
        // in the middle of a call.
        if (reply.drop)
        {
            stream.next_layer().shutdown(tcp::socket::shutdown_both, ec2);
            stream.next_layer().close(ec2);
            return;
        }
        http::response<http::string_body> response{static_cast<http::status>(reply.status), request.version()};
        response.set(http::field::server, "game-server-standin");
        response.set(http::field::content_type, reply.contentType);
        response.body() = std::move(reply.body);
        response.keep_alive(request.keep_alive());
        // Sets the length header from the body, so it has to come after the body is in place.
        response.prepare_payload();
        limit(_options.writeTimeoutMs);
        http::write(stream, response, ec2);
        limit(0);
        if (ec2 || !response.keep_alive())
            break;
    }
    // The TLS goodbye waits for the client's own closing message, so it gets a limit too; a silent
    // client would otherwise hold the worker.
    limit(_options.handshakeTimeoutMs);
    stream.shutdown(ignored);
}

// Starts the workers and the watchdog, then accepts connections for good. The threads are detached
// and keep using this server and the pool, so the server must stay alive as long as they run.
void StandinServer::Run()
{
    _pool = new Pool();
    Pool& pool = *_pool;
    // All slots are made before the first thread starts, since the threads hold pointers to them
    // and the watchdog walks the list without a lock.
    for (size_t i = 0; i < Workers; ++i)
        pool.slots.push_back(std::make_unique<Pool::Slot>());
    for (size_t i = 0; i < Workers; ++i)
        std::thread([this, &pool, slot = pool.slots[i].get()] {
            for (;;)
            {
                std::unique_lock lock(pool.mutex);
                // The condition is checked before waiting and after each wake-up, so a connection
                // queued while no worker was waiting is still found, and a wake-up with an empty
                // queue does no harm.
                pool.ready.wait(lock, [&pool] { return !pool.waiting.empty(); });
                Accepted next = std::move(pool.waiting.front());
                pool.waiting.pop_front();
                // Released before Serve, which can last as long as the client stays; the other
                // workers and the accept loop need the queue meanwhile.
                lock.unlock();
                Serve(next, slot);
            }
        }).detach();
    std::thread([&pool] { pool.Watch(); }).detach();
    for (;;)
    {
        tcp::socket socket(_impl->io);
        beast::error_code ec;
        _impl->acceptor.accept(socket, ec);
        if (ec)
            continue;
        // Replies go out as they are written: a reply's header and body are separate TLS
        // records, and without this the body waits for the client's delayed ACK (about 40 ms
        // a call on loopback).
        socket.set_option(tcp::no_delay(true), ec);
        // Taken for every accepted connection, so one that is turned away below has already used
        // up its scripted action and its number.
        const ConnectionAction action = NextConnectionAction();
        const uint64_t connection = ++_accepted;
        std::unique_lock lock(pool.mutex);
        if (pool.waiting.size() >= MaxWaitingConnections)
        {
            // Every worker busy and the queue full: the newest connection is turned away.
            lock.unlock();
            socket.close(ec);
            continue;
        }
        pool.waiting.push_back(Accepted{std::move(socket), action, connection});
        lock.unlock();
        pool.ready.notify_one();
    }
}

// Takes the mutex so that the snapshot does not catch a handler halfway through its changes. It
// must not be called by code that already holds it.
bool StandinServer::FlushState()
{
    std::lock_guard lock(_mutex);
    return _state.Flush();
}

// Hands out the scripted actions first in, first out, one per connection and not per request.
// After ["drop", "untrusted"] the next connection is cut, the one after it gets the other
// certificate, and the third is served normally.
StandinServer::ConnectionAction StandinServer::NextConnectionAction()
{
    std::lock_guard lock(_mutex);
    if (_connections.empty())
        return ConnectionAction::Serve;
    const ConnectionAction action = _connections.front();
    _connections.pop_front();
    return action;
}

// Picks the answer by path alone, the query cut off, and the order matters: content files come
// before the control calls, the API and the pages. No lock is held here, since Control and Api
// take the mutex themselves.
StandinServer::HttpReply StandinServer::Handle(const std::string& method, const std::string& target,
                                               std::vector<std::pair<std::string, std::string>> headers,
                                               const std::string& body, uint64_t connection)
{
    const std::string path = target.substr(0, target.find('?'));
    if (auto reply = ServeContent(_options.contentFiles.get(), method, path, body, ControlPrefix))
        return *reply;
    if (path.starts_with(ControlPrefix))
        return Control(method, path.substr(ControlPrefix.size()), body);
    // "/api/a/b?x=1" becomes "/a/b" and "/api" becomes an empty path, while "/apis" is not an API
    // call because the prefix must end at a slash or at the end of the path. The query is not
    // passed on.
    if (path == ApiPrefix || path.starts_with(std::string(ApiPrefix) + "/"))
        return Api(method, path.substr(ApiPrefix.size()), std::move(headers), body, connection);
    if (method == "GET" && path.starts_with(NoticePrefix) && _options.content)
        if (std::optional<std::string> page = _options.content->NoticePage(path.substr(NoticePrefix.size())))
        {
            HttpReply reply{200, std::move(*page)};
            reply.contentType = "text/html; charset=utf-8";
            return reply;
        }
    if (method == "GET" && path.starts_with(ImagePrefix) && _options.content)
        if (std::optional<std::string> image = _options.content->Image(path.substr(ImagePrefix.size())))
        {
            {
                std::lock_guard lock(_mutex);
                // Indexing a new name creates a null, which is no number, so the first download
                // counts as 1. An image that was not found is not counted, as this point is not
                // reached.
                json& count = _imageDownloads[path.substr(ImagePrefix.size())];
                count = count.is_number() ? count.get<int>() + 1 : 1;
            }
            HttpReply reply{200, std::move(*image)};
            reply.contentType = "image/png";
            return reply;
        }
    return Plain(404, "not found");
}

// Holds the mutex from start to end, so a control call sees no half-done API call and nothing
// called from here may lock it again. In general 400 answers a malformed body, 409 the lack of a
// signed-in account, and 404 something that does not exist.
StandinServer::HttpReply StandinServer::Control(const std::string& method, const std::string& path,
                                                const std::string& body)
{
    std::lock_guard lock(_mutex);
    if (method == "GET" && path == "received")
        return {200, _received.dump()};
    if (method == "GET" && path == "images")
        return {200, _imageDownloads.dump()};
    // Drops the scripted replies, connections and rewrites and the records of calls and downloads.
    // The accounts, the setting overrides and the clock offset stay as they are.
    if (method == "POST" && path == "reset")
    {
        _replies.clear();
        _connections.clear();
        _rewrites.Clear();
        _received = json::array();
        _imageDownloads = json::object();
        return {200, "{}"};
    }
    if (method == "POST" && path == "rewrite")
    {
        // Parsing with exceptions switched off turns malformed JSON into a discarded value, which
        // is not an object and so fails the checks below. The other control calls that take a body
        // rely on the same effect.
        const json rewrite = json::parse(body, nullptr, false);
        const std::optional<RewriteKind> kind =
            rewrite.is_object() && rewrite.value("kind", json()).is_string()
                ? RewriteKindOf(rewrite["kind"].get<std::string>())
                : std::nullopt;
        // A missing "times" means once; zero, a negative number or a fraction is refused.
        const json times = rewrite.is_object() ? rewrite.value("times", json(1)) : json();
        if (!kind || !rewrite.value("route", json()).is_string() || !times.is_number_integer() || times.get<int64_t>() < 1)
            return Plain(400, "a rewrite is {\"route\": \"METHOD /pattern\", \"kind\": "
                              "\"wrongtype|missing|nulls|negative|huge|hugearray|unknownids|errstatus\", \"times\": N}");
        std::string error;
        if (!_rewrites.Add(rewrite["route"].get<std::string>(), *kind,
                           static_cast<int>(std::min<int64_t>(times.get<int64_t>(), 1000000)), error))
            return Plain(400, error);
        return {200, json{{"queued", _rewrites.Size()}}.dump()};
    }
    if (method == "POST" && path == "settings")
    {
        const json members = json::parse(body, nullptr, false);
        if (!members.is_object())
            return Plain(400, "the settings are a JSON object of members");
        _state.OverrideSettings(members);
        return {200, _state.Settings().dump()};
    }
    if (method == "POST" && path == "clock")
    {
        const json clock = json::parse(body, nullptr, false);
        if (!clock.is_object() || !clock.contains("offset_seconds") || !clock["offset_seconds"].is_number_integer())
            return Plain(400, "the clock is {\"offset_seconds\": N}");
        SetClockOffset(clock["offset_seconds"].get<int64_t>());
        return {200, json{{"offset_seconds", ClockOffset()}, {"server_date", UtcNow("%Y-%m-%dT%H:%M:%S+00:00")}}.dump()};
    }
    if (method == "POST" && path == "account")
    {
        const json members = json::parse(body, nullptr, false);
        if (!members.is_object())
            return Plain(400, "the account members are a JSON object");
        json* account = StandinAccountBook(_state.Document()).Latest();
        if (account == nullptr)
            return Plain(409, "no account has signed in");
        // The stage records are kept beside the user record: a "stages" list replaces them
        // (a test account that has won a content's gate stage); so is a "gacha_draws" list,
        // the heroines the account's next summons draw (a test that needs a given draw);
        // a "heroes" list sets members of the heroines it names by "hero_id" (a heroine not
        // yet listed is added), as a test sets the tokens a recruit takes; every other member
        // is the user's.
        const json heroes = members.value("heroes", json());
        // The whole list is checked before anything is written, so a bad record late in the list
        // does not leave the account half changed.
        if (members.contains("heroes") &&
            (!heroes.is_array() || std::any_of(heroes.begin(), heroes.end(), [](const json& hero) {
                 return !hero.is_object() || !hero.value("hero_id", json()).is_number_integer();
             })))
            return Plain(400, "\"heroes\" is a list of heroine records, each with its \"hero_id\"");
        json& user = (*account)["user"];
        StandinAccount owner(*account);
        for (const auto& [member, value] : members.items())
            if ((member == "stages" || member == "gacha_draws") && value.is_array())
                (*account)[member] = value;
            else if (member == "heroes")
                for (const json& patch : value)
                {
                    json& hero = owner.HeroOrNew(patch["hero_id"].get<int32_t>());
                    // Replaces just the members the patch names and keeps the hero's others. The
                    // caps are refreshed afterwards so that they are worked out from the new
                    // values.
                    hero.update(patch);
                    StandinAccount::RefreshHeroCaps(hero);
                }
            else
                user[member] = value;
        _state.Save();
        // A copy, so the stages and heroes added for the answer do not end up in the stored user
        // record.
        json reply = user;
        reply["stages"] = account->value("stages", json::array());
        reply["heroes"] = account->value("heroes", json::array());
        return {200, reply.dump()};
    }
    if (method == "POST" && path == "open")
    {
        const json request = json::parse(body, nullptr, false);
        if (!request.is_object() || !request["contents"].is_array())
            return Plain(400, "an opening is {\"contents\": [ids]}");
        json* account = StandinAccountBook(_state.Document()).Latest();
        if (account == nullptr)
            return Plain(409, "no account has signed in");
        // Every content is checked before any opens, so a refused request changes nothing.
        for (const json& content : request["contents"])
            if (!content.is_number_integer() || !Tables().GetData<Table_Contents_open_info>(content.get<int32_t>()))
                return Plain(404, "no content-open row " + content.dump());
        StandinAccount opened(*account);
        for (const json& content : request["contents"])
            OpenContent(opened, content.get<int32_t>());
        _state.Save();
        json reply = (*account)["user"];
        reply["stages"] = account->value("stages", json::array());
        reply["heroes"] = account->value("heroes", json::array());
        return {200, reply.dump()};
    }
    if (method == "POST" && path == "store/deliver")
    {
        const json request = json::parse(body, nullptr, false);
        if (!request.is_object() || !request["product_id"].is_string())
            return Plain(400, "a delivery is {\"product_id\": id}");
        json* document = StandinAccountBook(_state.Document()).Latest();
        if (document == nullptr)
            return Plain(409, "no account has signed in");
        StandinAccount account(*document);
        // A returned text is an error, and the call then ends before the save; an empty result
        // means that the product was delivered.
        if (const auto error = DeliverStoreProduct(account, request["product_id"].get<std::string>()))
            return Plain(404, *error);
        _state.Save();
        return {200, json{{"vaults", account.List("vaults")}}.dump()};
    }
    if (method == "POST" && path == "guild")
    {
        // One lobby guild at a level, with the latest account as its member.
        const json request = json::parse(body, nullptr, false);
        json* account = StandinAccountBook(_state.Document()).Latest();
        if (account == nullptr)
            return Plain(409, "no account has signed in");
        auto seated = SeatInLobbyGuild(_state, *account, request);
        // The result holds either an error text or the guild. The "histories" member is removed
        // from a copy below, so it is missing from the answer alone.
        if (const auto* error = std::get_if<std::string>(&seated))
            return Plain(400, *error);
        _state.Save();
        json guild = std::get<json>(seated);
        guild.erase("histories");
        return {200, guild.dump()};
    }
    if (method == "POST" && path == "lobby/push")
    {
        const json push = json::parse(body, nullptr, false);
        if (!push.is_object() || !push["event"].is_string() || !push.value("args", json::array()).is_array())
            return Plain(400, "a push is {\"event\": name, \"args\": [...]}");
        _lobby->Push(push["event"].get<std::string>(), push.value("args", json::array()));
        return {200, "{}"};
    }
    if (method == "POST" && path == "lobby/as")
    {
        // Another guild member acting over the lobby socket: {"user_id", "event", "args"}; an
        // argument "$latest" stands for the latest signed-in account's user id. Answers the
        // acknowledgement the member would get; its pushes go to the sessions as usual.
        json request = json::parse(body, nullptr, false);
        // On this non-const object a missing member reads as null, which fails the string checks,
        // so an absent id or event gets the 400 as well.
        if (!request.is_object() || !request["user_id"].is_string() || !request["event"].is_string() ||
            !request.value("args", json::array()).is_array())
            return Plain(400, "an act is {\"user_id\": id, \"event\": name, \"args\": [...]}");
        const std::string userId = request["user_id"].get<std::string>();
        if (LobbyGuildOf(_state, userId) == nullptr)
            return Plain(404, "the user is in no lobby guild");
        json args = request.value("args", json::array());
        // The latest account is looked up only if an argument asks for it, so a call without
        // "$latest" works before anyone has signed in. Only an argument that is exactly this text
        // is replaced, not one that contains it or nests it in a list.
        if (std::any_of(args.begin(), args.end(), [](const json& a) { return a == "$latest"; }))
        {
            const json* latest = StandinAccountBook(_state.Document()).Latest();
            if (latest == nullptr)
                return Plain(409, "no account has signed in");
            const std::string latestId = latest->value("user_id", "");
            for (json& arg : args)
                if (arg == "$latest")
                    arg = latestId;
        }
        // A member the content made has no account: the answer must not leave one behind.
        json& accounts = _state.Document()["accounts"];
        const bool hadAccount = accounts.contains(userId);
        json answer = _lobby->Answer(userId, request["event"].get<std::string>(), args);
        if (!hadAccount)
            accounts.erase(userId);
        _state.Save();
        return {200, answer.dump()};
    }
    if (method == "POST" && (path == "replies" || path == "connections"))
    {
        json list = json::parse(body, nullptr, false);
        if (!list.is_array())
            return Plain(400, "a JSON array is expected");
        // A first pass checks and a second one queues, so a list with one bad entry queues
        // nothing.
        for (const json& entry : list)
        {
            if (path == "replies")
            {
                if (!entry.is_object())
                    return Plain(400, "each reply is a JSON object");
            }
            else if (entry != "drop" && entry != "untrusted")
                return Plain(400, "each connection is \"drop\" or \"untrusted\"");
        }
        for (const json& entry : list)
        {
            if (path == "replies")
                _replies.push_back(entry);
            else
                _connections.push_back(entry == "drop" ? ConnectionAction::Drop : ConnectionAction::Untrusted);
        }
        // The count covers the whole queue, entries left from earlier calls included: two new ones
        // on top of three waiting give 5.
        return {200, json{{"queued", path == "replies" ? _replies.size() : _connections.size()}}.dump()};
    }
    return Plain(404, "no such control call");
}

// Works in three stages: the body is decrypted and the record prepared without the lock, the
// answer is chosen under it, and the encryption and the delay follow after it is released. A slow
// reply therefore does not hold up other calls or the control calls.
StandinServer::HttpReply StandinServer::Api(const std::string& method, const std::string& path,
                                            std::vector<std::pair<std::string, std::string>> headers,
                                            const std::string& body, uint64_t connection)
{
    // Counted from arrival to answer, the scripted delay included.
    const int concurrent = _answering.fetch_add(1);
    // Lowers the count on every return path, the early error replies included; a missed one would
    // make all later calls look concurrent.
    struct Leave
    {
        std::atomic<int>& count;
        ~Leave() { count.fetch_sub(1); }
    } leave{_answering};

    StandinRequest request{method, path, {}, std::move(headers), json::object()};
    json received = {{"method", method}, {"path", path}, {"body", body}, {"concurrent", concurrent}};
    if (connection != 0)
        received["connection"] = connection;
    json headerList = json::array();
    for (const auto& [name, value] : request.headers)
        headerList.push_back({name, value});
    received["headers"] = std::move(headerList);
    std::optional<std::string> readError;
    if (body.empty())
        received["plain"] = nullptr;
    else
    {
        WireEnvelope::ReadError error;
        std::optional<std::string> plain =
            WireEnvelope::ReadRequestBody(body, _options.packetKey, _options.packetIv, error);
        if (!plain)
            readError = error.message;
        else
        {
            json record = json::parse(*plain, nullptr, false);
            if (!record.is_object())
                readError = "the request record is not a JSON object";
            else
                request.record = std::move(record);
        }
        // The decrypted text is recorded even when it is not a JSON object, so a test can see what
        // was sent. It is null for an empty body, which is no error, and for one that could not be
        // decrypted.
        received["plain"] = plain ? json(*plain) : json(nullptr);
    }
    if (readError)
        received["error"] = *readError;

    HttpReply reply;
    std::optional<StandinReply> answer;
    {
        std::unique_lock lock(_mutex);
        // The record keeps the latest calls only: a long run must not grow it without end.
        if (_received.size() >= MaxReceived)
            _received.erase(_received.begin(), _received.begin() + static_cast<std::ptrdiff_t>(_received.size() / 4));
        // Recorded before an answer is chosen, so calls that get a scripted reply, an error or no
        // route show up as well.
        _received.push_back(std::move(received));
        // A scripted reply goes to the next API call whatever its route, even to one whose body
        // could not be read. The handler does not run, so the state stays unchanged.
        if (!_replies.empty())
        {
            const json script = std::move(_replies.front());
            _replies.pop_front();
            // The script is already a copy of its own, so building and encrypting the reply needs
            // no lock.
            lock.unlock();
            reply = Scripted(script);
        }
        else if (readError)
            return Plain(400, *readError);
        else if (const RouteHandler* handler = _routes.Find(method, path, request.params))
        {
            // The handler runs under the mutex and so must not take it. Rewrites are applied to
            // the finished answer: what the handler changed in the state stands even if the client
            // gets a distorted reply.
            answer = (*handler)(request, _state);
            _rewrites.Apply(method, path, *answer);
            // The record keeps what was answered, so a run can compare a screen with the outcome.
            _received.back()["reply"] = answer->record ? json(*answer->record) : json(nullptr);
        }
        else
            return Plain(404, "no route for " + method + " " + path);
    }
    if (answer)
    {
        // The reply's text and its cipher are the call's own: made outside the lock.
        std::optional<std::string> envelope =
            WireEnvelope::WriteResponseBody(answer->status,
                                            answer->record ? std::optional<std::string>(answer->record->dump())
                                                           : std::nullopt,
                                            _options.packetKey, _options.packetIv);
        if (!envelope)
            return Plain(500, "the packet key or IV has the wrong length");
        reply.status = answer->httpStatus;
        reply.body = std::move(*envelope);
    }
    // Slept after the reply is complete and before Serve looks at the drop flag, so a script with
    // both a delay and a drop keeps the client waiting first and then cuts the connection.
    if (reply.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
    return reply;
}

// Builds a reply from a script whose members are optional: an empty object gives HTTP 200 with an
// envelope of status 0 and no payload. Values are written as given, even of an unusual type, so a
// test can send envelopes that a normal answer would not have.
StandinServer::HttpReply StandinServer::Scripted(const json& script)
{
    HttpReply reply;
    reply.status = script.value("http_status", 200u);
    reply.delayMs = script.value("delay_ms", 0);
    reply.drop = script.value("drop", false);
    // A "body" bypasses the envelope and the encryption: a string is sent as it is, other JSON as
    // its text. The status, delay and drop set above still apply, but the remaining members are
    // ignored.
    if (const auto body = script.find("body"); body != script.end())
    {
        reply.body = body->is_string() ? body->get<std::string>() : body->dump();
        reply.contentType = "text/plain";
        return reply;
    }
    // The ordered kind keeps members as they are added, so "status" comes before "encrypted" in
    // the text; the plain json type would sort them by name.
    nlohmann::ordered_json envelope = nlohmann::ordered_json::object();
    // Three cases: no "status" in the script gives 0, an explicit null leaves the member out of
    // the envelope, and another value is copied.
    if (const auto status = script.find("status"); status == script.end())
        envelope["status"] = 0;
    else if (!status->is_null())
        envelope["status"] = *status;
    std::optional<std::string> plain;
    // "reply" is taken before "plain_hex", and the latter allows payloads that are not valid JSON.
    // Hex that cannot be read leaves the text empty, and the envelope then has no payload unless
    // "encrypted" is given.
    if (const auto record = script.find("reply"); record != script.end())
        plain = record->dump();
    else if (const auto hex = script.find("plain_hex"); hex != script.end() && hex->is_string())
        plain = FromHex(hex->get<std::string>());
    // An "encrypted" value is sent untouched and wins over both texts, which lets a script deliver
    // a payload that does not decrypt. Otherwise the text is encrypted with the same key and IV as
    // normal answers.
    if (const auto encrypted = script.find("encrypted"); encrypted != script.end())
        envelope["encrypted"] = *encrypted;
    else if (plain)
    {
        std::optional<std::string> cipher = CryptoUtility::Encrypt(*plain, _options.packetKey, _options.packetIv);
        if (!cipher)
            return Plain(500, "the packet key or IV has the wrong length");
        envelope["encrypted"] = *cipher;
    }
    reply.body = envelope.dump();
    return reply;
}

} // namespace standin
