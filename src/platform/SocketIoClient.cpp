/*
 * Runs a Socket.IO client, Engine.IO protocol 3, over one WebSocket, plain or TLS, on a private
 * I/O context that advances when the owner polls it. An attempt resolves the host, builds a
 * transport, opens the socket and counts as connected once the server's "40" packet arrives;
 * incoming text is decoded into a frame and dispatched from there to handlers. A failed attempt or
 * lost connection goes through a single routine that retires the transport, reports the loss and
 * schedules a retry with growing, randomized delays. A generation counter bumped by that routine,
 * by a new attempt and by closing makes handlers of older attempts harmless. Handlers hold plain
 * pointers, so an ended transport stays in a retired list until its pending operations have
 * completed.
 */
#include "platform/SocketIoClient.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <random>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/CurlSession.h"

namespace platform
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace ssl = boost::asio::ssl;
using tcp = boost::asio::ip::tcp;

namespace
{

// The host is kept without the brackets of an IPv6 literal, the port as decimal text ready for the
// resolver, and the path without query or fragment.
struct ParsedUrl
{
    bool tls = false;
    std::string host;
    std::string port;
    std::string path;
};

// Judges the text alone, without resolving it: a name other than localhost is not loopback here,
// even if it would resolve there.
bool IsLoopbackName(std::string_view host)
{
    if (host == "localhost")
        return true;
    boost::system::error_code ec;
    const asio::ip::address address = asio::ip::make_address(std::string(host), ec);
    return !ec && address.is_loopback();
}

bool IsIpLiteral(std::string_view host)
{
    boost::system::error_code ec;
    asio::ip::make_address(std::string(host), ec);
    return !ec;
}

// Splits scheme://host[:port]/path; the error text, or empty.
std::string ParseUrl(std::string_view url, ParsedUrl& out)
{
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos)
        return "the socket address has no scheme";
    const std::string_view scheme = url.substr(0, schemeEnd);
    // The http and https spellings are synonyms for ws and wss, so they choose nothing but whether
    // TLS is used.
    if (scheme == "https" || scheme == "wss")
        out.tls = true;
    else if (scheme == "http" || scheme == "ws")
        out.tls = false;
    else
        return "the socket address's scheme must be https, wss, http or ws";
    std::string_view rest = url.substr(schemeEnd + 3);
    // A query may follow the host directly, with no slash. For "host?x=1" the path starts out as
    // "?x=1", is cut to nothing on the way and ends as "/".
    const size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view path = pathStart == std::string_view::npos ? std::string_view("/") : rest.substr(pathStart);
    // The address's own query is dropped because the constructor appends a query of its own,
    // beginning with "?", to this path.
    path = path.substr(0, path.find_first_of("?#"));
    if (path.empty())
        path = "/";
    if (authority.find('@') != std::string_view::npos)
        return "the socket address must not hold a user name";
    std::string_view host = authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[')
    {
        // Inside brackets colons belong to the host, so the port is looked for only after the
        // closing bracket, and what follows that bracket must be a colon.
        const size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return "the socket address's host is malformed";
        host = authority.substr(1, close - 1);
        if (close + 1 < authority.size())
        {
            if (authority[close + 1] != ':')
                return "the socket address's host is malformed";
            port = authority.substr(close + 2);
        }
    }
    else if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos)
    {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty())
        return "the socket address has no host";
    if (!port.empty())
    {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The end pointer must reach the end of the text, or "80x" would pass as 80. An empty
        // port, as in "host:", skips this check and gets the scheme's default.
        if (ec != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535)
            return "the socket address's port is not a number from 1 to 65535";
    }
    out.host = std::string(host);
    out.port = port.empty() ? (out.tls ? "443" : "80") : std::string(port);
    out.path = std::string(path);
    // This tests the written host; a name that passes is tested again in Open, against the
    // addresses it resolved to.
    if (!out.tls && !IsLoopbackName(out.host))
        return "plain ws is accepted only to loopback; use https";
    return {};
}

// Percent-encodes the bytes outside the unreserved set, so a space becomes %20 and a two-byte
// UTF-8 character becomes two escapes.
std::string UrlEncode(std::string_view text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: a negative char shifted right would index outside the digit
    // table.
    for (const unsigned char c : text)
    {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~')
            out.push_back(static_cast<char>(c));
        else
        {
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 15]);
        }
    }
    return out;
}

std::string JsonString(std::string_view text)
{
    // Invalid UTF-8 is replaced rather than thrown on, since the text may be a system error
    // message in another encoding.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reads the digits of an acknowledgement id at the front of `text`, consuming them.
std::optional<uint64_t> TakeId(std::string_view& text)
{
    // Eighteen digits always fit in 64 bits, so the conversion cannot overflow. For 12["a"] the
    // result is 12 and the array is left in the text; with no leading digit nothing is consumed.
    size_t n = 0;
    while (n < text.size() && n < 18 && text[n] >= '0' && text[n] <= '9')
        ++n;
    if (n == 0)
        return std::nullopt;
    uint64_t id = 0;
    std::from_chars(text.data(), text.data() + n, id);
    text.remove_prefix(n);
    return id;
}

/// The WebSocket under the framing, plain or over TLS; reports to its owner through the
/// three callbacks, all inside the owner's I/O context.
class Transport
{
public:
    std::function<void()> onOpen;
    std::function<void(std::string text)> onText;
    std::function<void()> onBinary;
    /// `error`: empty for an orderly close.
    std::function<void(const std::string& error)> onClosed;

    virtual ~Transport() = default;
    virtual void Start(const tcp::resolver::results_type& endpoints) = 0;
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
    /// Drops the connection at once, with no close handshake.
    virtual void Abort() = 0;
    /// Ended, and no operation of it is still under way: it can be destroyed.
    bool Done() const { return _done && _pending == 0; }

protected:
    // Set once, by Finish, and not reset: a transport serves a single connection, and a reconnect
    // builds a new one.
    bool _done = false;
    // Operations started and not yet completed; their handlers refer to this object.
    int _pending = 0;
};

// Connects, secures and upgrades in a chain of completion handlers, then keeps one read
// outstanding while writes drain a queue one at a time. The handlers capture a raw pointer to this
// object, so the owner must keep it until Done() is true.
template <class Stream> class WsTransport final : public Transport
{
public:
    // The trailing arguments build the stream itself: the I/O context for plain TCP, the context
    // and the TLS context for TLS.
    template <class... Args>
    WsTransport(std::string host, std::string target, std::chrono::milliseconds timeout, Args&&... args)
        : _ws(std::forward<Args>(args)...), _host(std::move(host)), _target(std::move(target)), _timeout(timeout)
    {
    }

    void Start(const tcp::resolver::results_type& endpoints) override
    {
        // One deadline covers both the TCP connect and the TLS handshake, as it is not renewed
        // between them; Upgrade lifts it.
        beast::get_lowest_layer(_ws).expires_after(_timeout);
        ++_pending;
        beast::get_lowest_layer(_ws).async_connect(endpoints,
                                                   [this](beast::error_code ec, const tcp::endpoint&) {
                                                       // The count drops before the early return, because a
                                                       // handler that arrives after the end must still let
                                                       // Done() become true.
                                                       --_pending;
                                                       if (_done)
                                                           return;
                                                       if (ec)
                                                           return Fail("cannot connect: " + ec.message());
                                                       Secure();
                                                   });
    }

    void Send(std::string text) override
    {
        if (_closing || _done)
            return;
        _out.push_back(std::move(text));
        // A stream takes one write at a time. With more than one entry queued, the running write's
        // handler picks up the next; before the handshake, entries wait for Upgrade to start them.
        if (_out.size() == 1 && _open)
            WriteNext();
    }

    void Close() override
    {
        if (_closing || _done)
            return;
        // Set before anything else, so that further sends are refused and errors caused by the
        // shutdown are reported as an orderly close.
        _closing = true;
        if (!_open)
            return Abort();
        if (_out.empty())
            DoClose();
        // Otherwise the close follows the last queued write.
    }

    void Abort() override
    {
        _closing = true;
        beast::error_code ignored;
        beast::get_lowest_layer(_ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(_ws).close();
        // Reports the end synchronously, so onClosed may run inside this call. If the transport
        // had already ended, nothing is reported twice.
        Finish({});
    }

private:
    void Secure();
    void Upgrade()
    {
        // The WebSocket layer brings its own timeouts, and a deadline left on the TCP stream would
        // cut a healthy connection later.
        beast::get_lowest_layer(_ws).expires_never();
        _ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ++_pending;
        _ws.async_handshake(_host, _target, [this](beast::error_code ec) {
            --_pending;
            if (_done)
                return;
            if (ec)
                return Fail("the WebSocket handshake failed: " + ec.message());
            _open = true;
            _ws.text(true);
            // A longer incoming message fails the read and so ends the connection, which bounds
            // the memory a server can make the buffer take.
            _ws.read_message_max(SocketIoClient::MaxFrameBytes);
            if (onOpen)
                onOpen();
            Read();
            // Starts the texts that Send queued while the socket was still opening.
            if (!_out.empty())
                WriteNext();
        });
    }

    // Re-arms itself after each message, so one read is pending while the socket lives; this is
    // also what notices the server's close.
    void Read()
    {
        ++_pending;
        _ws.async_read(_buffer, [this](beast::error_code ec, size_t) {
            --_pending;
            if (ec == websocket::error::closed)
                return Finish({});
            if (ec)
                return Fail(_closing ? std::string() : "the connection broke: " + ec.message());
            const bool text = _ws.got_text();
            // The text is copied out before the buffer is emptied for the next message.
            std::string data = beast::buffers_to_string(_buffer.data());
            _buffer.consume(_buffer.size());
            if (text)
            {
                if (onText)
                    onText(std::move(data));
            }
            else if (onBinary)
                onBinary();
            // The callback may have closed or aborted this transport, and then no further read may
            // start.
            if (!_done)
                Read();
        });
    }

    void WriteNext()
    {
        ++_pending;
        // The buffer refers to the string inside the queue, so the entry is popped only on
        // completion. Sends appended meanwhile do not move it, since a deque keeps references
        // valid on push_back.
        _ws.async_write(asio::buffer(_out.front()), [this](beast::error_code ec, size_t) {
            --_pending;
            if (ec)
                return Fail(_closing ? std::string() : "cannot send: " + ec.message());
            _out.pop_front();
            if (!_out.empty())
                WriteNext();
            else if (_closing)
                DoClose();
        });
    }

    // Reached with an empty queue, so the close frame does not overlap a write or overtake queued
    // text.
    void DoClose()
    {
        ++_pending;
        _ws.async_close(websocket::close_code::normal, [this](beast::error_code ec) {
            --_pending;
            // The read loop ends with `closed` once the server answers the close.
            if (ec)
                Fail({});
        });
    }

    // Closes the socket without a handshake; operations still pending then complete with errors,
    // and Finish ignores their later reports.
    void Fail(const std::string& error)
    {
        if (_done)
            return;
        beast::error_code ignored;
        beast::get_lowest_layer(_ws).socket().close(ignored);
        Finish(error);
    }

    void Finish(const std::string& error)
    {
        if (_done)
            return;
        // Marked before the callback runs, because the owner answers by calling Abort on this same
        // object, which must not report again.
        _done = true;
        if (onClosed)
            onClosed(error);
    }

    websocket::stream<Stream> _ws;
    std::string _host;
    std::string _target;
    std::chrono::milliseconds _timeout;
    beast::flat_buffer _buffer;
    std::deque<std::string> _out;
    bool _open = false;
    bool _closing = false;
};

// Plain TCP has nothing to secure and goes straight on to the WebSocket handshake.
template <> void WsTransport<beast::tcp_stream>::Secure()
{
    Upgrade();
}

template <> void WsTransport<beast::ssl_stream<beast::tcp_stream>>::Secure()
{
    // The parameters belong to the SSL object and must not be freed here. They have to be set
    // before the handshake, which is when the certificate is checked against them.
    SSL* ssl = _ws.next_layer().native_handle();
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
    X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    const bool literal = IsIpLiteral(_host);
    // The certificate must name the host (or hold its address); SNI carries names only.
    const int named = literal ? X509_VERIFY_PARAM_set1_ip_asc(param, _host.c_str())
                              : X509_VERIFY_PARAM_set1_host(param, _host.c_str(), _host.size());
    if (named != 1 || (!literal && SSL_set_tlsext_host_name(ssl, _host.c_str()) != 1))
        return Fail("the host name cannot be set for the certificate check");
    ++_pending;
    _ws.next_layer().async_handshake(ssl::stream_base::client, [this](beast::error_code ec) {
        --_pending;
        if (_done)
            return;
        if (ec)
            return Fail("the TLS handshake failed: " + ec.message());
        Upgrade();
    });
}

using PlainTransport = WsTransport<beast::tcp_stream>;
using TlsTransport = WsTransport<beast::ssl_stream<beast::tcp_stream>>;

} // namespace

struct SocketIoClient::Impl
{
    // Closed is final: Start and Emit refuse in it. A lost connection goes to Waiting, and from
    // there back to Connecting when the retry timer fires.
    enum class Phase
    {
        Idle,
        Connecting, // resolving, opening, or waiting for the open packet and "40"
        Connected,
        Waiting,    // between attempts
        Closed
    };

    // Declared first so that it is destroyed last, after the timers, the resolver and the
    // transports that use it.
    asio::io_context io;
    ssl::context tlsContext{ssl::context::tls_client};
    tcp::resolver resolver{io};
    asio::steady_timer pingTimer{io};
    asio::steady_timer pongTimer{io};
    asio::steady_timer retryTimer{io};
    asio::steady_timer openTimer{io};
    // The current connection, or null between attempts. Callbacks compare their own transport with
    // this pointer, so moving it out is enough to silence a retired one.
    std::unique_ptr<Transport> transport;
    // Transports that are closing or closed, kept until their handlers have finished.
    std::vector<std::unique_ptr<Transport>> retired;

    std::string url;
    std::string target;
    ParsedUrl parsed;
    std::string urlError;
    Options options;
    Phase phase = Phase::Idle;
    // Failures since the last successful join; it is the exponent of the retry delay.
    int attempts = 0;
    // Used until an open packet names other values, which then also carry over to later
    // connections that do not name any.
    std::chrono::milliseconds pingInterval{25000};
    std::chrono::milliseconds pingTimeout{20000};
    // Not reset on reconnect, so an id is not reused for a different emit.
    uint64_t nextAckId = 0;
    std::map<uint64_t, ArgsHandler> acks;
    // Encoded packets emitted while not connected. They survive failed attempts and go out in
    // order after the next join; Close discards them.
    std::deque<std::string> waitingEmits;
    std::minstd_rand random{std::random_device{}()};
    // Bumped by every attempt, so that timers of an older one do nothing.
    uint64_t generation = 0;

    std::function<void()> onConnect;
    std::function<void(const std::string&)> onDisconnect;
    ArgsHandler onError;
    std::map<std::string, ArgsHandler, std::less<>> events;

    void ReportError(const std::string& reason)
    {
        if (onError)
            onError("[" + JsonString(reason) + "]");
    }

    void Start()
    {
        if (phase == Phase::Closed)
            return;
        if (!urlError.empty())
        {
            phase = Phase::Closed;
            // Posted rather than called, so the error handler runs from a later poll and not
            // inside Connect.
            asio::post(io, [this] { ReportError(urlError); });
            return;
        }
        phase = Phase::Connecting;
        const uint64_t attempt = ++generation;
        const std::chrono::milliseconds timeout(static_cast<int64_t>(options.connectTimeoutSeconds * 1000));
        // Covers the whole attempt, from resolving to the server's "40", which the transport's own
        // connect deadline does not.
        openTimer.expires_after(timeout);
        openTimer.async_wait([this, attempt](beast::error_code ec) {
            // Cancelling a timer does not recall a handler that is already queued with success,
            // hence the generation and phase tests beside the error code.
            if (!ec && attempt == generation && phase == Phase::Connecting)
                LoseTransport("the server did not open the socket in time", false);
        });
        resolver.async_resolve(parsed.host, parsed.port,
                               [this, attempt](beast::error_code ec, tcp::resolver::results_type results) {
                                   if (attempt != generation || phase != Phase::Connecting)
                                       return;
                                   if (ec)
                                       return LoseTransport("cannot resolve the host: " + ec.message(), false);
                                   Open(results);
                               });
    }

    void Open(const tcp::resolver::results_type& results)
    {
        // A name such as localhost is only text until resolved, so one address outside loopback is
        // enough to refuse the attempt before anything is sent in the clear.
        if (!parsed.tls)
            for (const auto& entry : results)
                if (!entry.endpoint().address().is_loopback())
                    return LoseTransport("plain ws is accepted only to loopback; the host resolves elsewhere", false);
        const std::chrono::milliseconds timeout(static_cast<int64_t>(options.connectTimeoutSeconds * 1000));
        if (parsed.tls)
            transport = std::make_unique<TlsTransport>(parsed.host, target, timeout, io, tlsContext);
        else
            transport = std::make_unique<PlainTransport>(parsed.host, target, timeout, io);
        Transport* t = transport.get();
        t->onText = [this, t](std::string text) {
            if (t == transport.get())
                OnText(text);
        };
        t->onBinary = [] { engine::Log::Warning("[SOCKET.IO] a binary frame was dropped"); };
        t->onClosed = [this, t](const std::string& error) {
            // An empty error is an orderly close by the server; a non-empty one is flagged as a
            // transport error, which changes the reason OnDisconnect hears.
            if (t == transport.get())
                LoseTransport(error.empty() ? "transport close" : error, !error.empty());
        };
        t->Start(results);
    }

    // The transport ended, or an attempt failed: report, then wait for the next attempt.
    // `errorArgs`: what OnError hears for a failed attempt, when not the reason itself.
    void LoseTransport(const std::string& reason, bool transportError, const std::string& errorArgs = {})
    {
        // Read before the phase changes: losing a joined connection is a disconnect, while losing
        // one that never joined is an error.
        const bool wasConnected = phase == Phase::Connected;
        ++generation;
        // Moved out first: its close report must not come back here.
        if (std::unique_ptr<Transport> lost = std::move(transport))
        {
            // This may be running inside the lost transport's own callback, so the object is
            // aborted and parked in the retired list instead of being destroyed.
            lost->Abort();
            retired.push_back(std::move(lost));
        }
        pingTimer.cancel();
        pongTimer.cancel();
        openTimer.cancel();
        // Acknowledgements belong to the lost connection; their handlers are dropped without being
        // called.
        acks.clear();
        if (phase == Phase::Closed)
            return;
        phase = Phase::Waiting;
        if (wasConnected)
        {
            if (onDisconnect)
                onDisconnect(transportError ? "transport error" : reason);
        }
        else if (!errorArgs.empty())
        {
            if (onError)
                onError(errorArgs);
        }
        else
            ReportError(reason);
        // The handler just called may have closed the client, and then no retry may be scheduled.
        if (phase == Phase::Waiting)
            ScheduleRetry();
    }

    void ScheduleRetry()
    {
        // Without reconnection the first loss is final, and later emits return false.
        if (!options.reconnection)
        {
            phase = Phase::Closed;
            return;
        }
        // Doubles with each failure: a base of 1 s gives 1, 2, 4 and 8 s. The exponent stops at
        // 16, so the value stays finite however long the outage lasts.
        double delay = options.reconnectionDelaySeconds * std::pow(2.0, std::min(attempts, 16));
        ++attempts;
        if (options.randomizationFactor > 0)
        {
            std::uniform_real_distribution<double> unit(0.0, 1.0);
            const double deviation = unit(random) * options.randomizationFactor * delay;
            // The parity of a random digit picks the direction. With a delay of 8 s, a factor of
            // 0.5 and a draw of 0.25, the deviation is 1 s and the result 7 or 9 s.
            delay = (static_cast<int>(unit(random) * 10) & 1) == 0 ? delay - deviation : delay + deviation;
        }
        // Capped after the random shift, so the maximum also holds when the deviation is added.
        delay = std::min(delay, options.reconnectionDelayMaxSeconds);
        const uint64_t attempt = generation;
        retryTimer.expires_after(std::chrono::milliseconds(static_cast<int64_t>(delay * 1000)));
        retryTimer.async_wait([this, attempt](beast::error_code ec) {
            if (!ec && attempt == generation && phase == Phase::Waiting)
                Start();
        });
    }

    // Without a transport the text is dropped; Emit avoids that by queuing while not connected.
    void Send(std::string text)
    {
        if (transport)
            transport->Send(std::move(text));
    }

    void OnText(const std::string& text)
    {
        Frame frame = DecodeFrame(text);
        switch (frame.kind)
        {
        case Frame::Kind::Open:
            OnOpenPacket(frame.text);
            break;
        case Frame::Kind::Close:
            LoseTransport("transport close", false);
            break;
        case Frame::Kind::Ping:
            // The answer repeats the ping's payload, so "2probe" is answered with "3probe".
            Send("3" + frame.text);
            break;
        case Frame::Kind::Pong:
            pongTimer.cancel();
            break;
        case Frame::Kind::Connect:
            OnConnected();
            break;
        case Frame::Kind::Disconnect:
            // Being disconnected by the server is treated as any other loss, so a retry follows if
            // reconnection is on.
            LoseTransport("io server disconnect", false);
            break;
        case Frame::Kind::Event:
            OnEvent(frame);
            break;
        case Frame::Kind::Ack:
            OnAck(frame);
            break;
        case Frame::Kind::Error:
            // Refused while joining (a middleware error): the attempt has failed and the
            // next one follows; once connected it is only reported.
            if (phase == Phase::Connecting)
                LoseTransport("refused", false, frame.text);
            else if (onError)
                onError(frame.text);
            break;
        case Frame::Kind::Binary:
            engine::Log::Warning("[SOCKET.IO] a binary packet was dropped");
            break;
        case Frame::Kind::Malformed:
            engine::Log::Error("[SOCKET.IO] a packet that cannot be read was dropped");
            break;
        case Frame::Kind::Ignored:
            break;
        }
    }

    void OnOpenPacket(std::string_view body)
    {
        // Parsing without exceptions yields a discarded value on bad input, which is not an object
        // and so takes the warning branch.
        const nlohmann::json open = nlohmann::json::parse(body, nullptr, false);
        if (open.is_object())
        {
            const auto ms = [&open](const char* name, std::chrono::milliseconds fallback) {
                const auto it = open.find(name);
                // Only positive integers count: 5000 means 5 s, while "5000" in quotes, 0 or a
                // missing field keeps the current value. The cap is one hour.
                return it != open.end() && it->is_number_integer() && it->get<int64_t>() > 0
                           ? std::chrono::milliseconds(std::min<int64_t>(it->get<int64_t>(), 3600000))
                           : fallback;
            };
            pingInterval = ms("pingInterval", pingInterval);
            pingTimeout = ms("pingTimeout", pingTimeout);
        }
        else
            engine::Log::Warning("[SOCKET.IO] the open packet is not a JSON object; default ping times kept");
        // The root namespace joins by itself under protocol 3: "40" follows from the server.
        SchedulePing();
    }

    // Pings on a fixed interval and starts the pong timer with each one. With the defaults the
    // first ping leaves at 25 s, and without a pong the connection is given up at 45 s.
    void SchedulePing()
    {
        const uint64_t attempt = generation;
        pingTimer.expires_after(pingInterval);
        pingTimer.async_wait([this, attempt](beast::error_code ec) {
            if (ec || attempt != generation)
                return;
            Send("2");
            pongTimer.expires_after(pingTimeout);
            pongTimer.async_wait([this, attempt](beast::error_code ec2) {
                if (!ec2 && attempt == generation)
                    LoseTransport("ping timeout", false);
            });
            SchedulePing();
        });
    }

    void OnConnected()
    {
        // A repeated "40" must not call the connect handler twice.
        if (phase != Phase::Connecting)
            return;
        phase = Phase::Connected;
        // Reset on joining, not on the socket opening, so a server that accepts sockets but
        // refuses the join still sees growing delays.
        attempts = 0;
        openTimer.cancel();
        if (onConnect)
            onConnect();
        // Emits made inside the connect handler have already gone out ahead of these. The phase is
        // tested because that handler may have closed the client.
        while (phase == Phase::Connected && !waitingEmits.empty())
        {
            Send(std::move(waitingEmits.front()));
            waitingEmits.pop_front();
        }
    }

    void OnEvent(const Frame& frame)
    {
        const auto it = events.find(frame.name);
        if (it == events.end() || !it->second)
            return;
        // A copy: the handler may replace itself.
        const ArgsHandler handler = it->second;
        handler(frame.text);
    }

    void OnAck(const Frame& frame)
    {
        const auto it = frame.id ? acks.find(*frame.id) : acks.end();
        if (it == acks.end())
            return;
        const ArgsHandler handler = std::move(it->second);
        // Removed before the call, so a second answer with the same id finds nothing and the
        // handler can emit again freely.
        acks.erase(it);
        if (handler)
            handler(frame.text);
    }

    // True means the packet was handed to the transport or queued, not that the server received
    // it. Arguments that are not a JSON array are refused before an id is used up.
    bool Emit(const std::string& name, std::string_view argsJson, ArgsHandler ack)
    {
        if (phase == Phase::Closed)
            return false;
        nlohmann::json array = argsJson.empty() ? nlohmann::json::array() : nlohmann::json::parse(argsJson, nullptr, false);
        if (!array.is_array())
            return false;
        // The event name travels as the first element: name chat, arguments [1,2] and id 7 give
        // 427["chat",1,2].
        array.insert(array.begin(), name);
        std::string packet = "42";
        if (ack)
        {
            const uint64_t id = nextAckId++;
            acks[id] = std::move(ack);
            packet += std::to_string(id);
        }
        packet += array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (phase == Phase::Connected)
            Send(std::move(packet));
        else
            waitingEmits.push_back(std::move(packet));
        return true;
    }

    void Close()
    {
        if (phase == Phase::Closed)
            return;
        const bool wasConnected = phase == Phase::Connected;
        // Set before any callback can run, so that a handler calling Emit or Close sees a closed
        // client.
        phase = Phase::Closed;
        ++generation;
        pingTimer.cancel();
        pongTimer.cancel();
        retryTimer.cancel();
        openTimer.cancel();
        resolver.cancel();
        acks.clear();
        waitingEmits.clear();
        // Moved out first, so the transport's own close report is ignored and the disconnect is
        // reported once, below.
        if (std::unique_ptr<Transport> closing = std::move(transport))
        {
            // Queued before the close, which waits for the write queue to drain, so the server
            // hears the leave packet first.
            if (wasConnected)
                closing->Send("41");
            closing->Close();
            retired.push_back(std::move(closing));
        }
        if (wasConnected && onDisconnect)
            onDisconnect("io client disconnect");
    }

    // Closing is asynchronous: after Close the owner has to keep polling until this is true for
    // the close handshake to complete.
    bool Finished() const
    {
        return phase == Phase::Closed && std::all_of(retired.begin(), retired.end(),
                                                     [](const auto& t) { return t->Done(); });
    }

    void Poll()
    {
        // A context that ran out of work is stopped, and poll would return at once without this.
        // Handlers run here, on the caller's thread, without blocking.
        io.restart();
        io.poll();
        // Swept after poll has returned, when the handlers it ran are off the stack.
        std::erase_if(retired, [](const auto& t) { return t->Done(); });
    }
};

SocketIoClient::SocketIoClient(std::string url, Query query, Options options) : _impl(std::make_shared<Impl>())
{
    Impl& impl = *_impl;
    impl.url = std::move(url);
    impl.options = std::move(options);
    // A bad address does not throw here; the text is kept and reported through OnError when
    // Connect is called.
    impl.urlError = ParseUrl(impl.url, impl.parsed);
    impl.target = impl.parsed.path + "?EIO=3&transport=websocket";
    // Names and values are encoded separately, so "&" or "=" inside them cannot split a pair:
    // token with value a b is appended as &token=a%20b.
    for (const auto& [name, value] : query)
        impl.target += "&" + UrlEncode(name) + "=" + UrlEncode(value);
    if (impl.urlError.empty() && impl.parsed.tls)
    {
        boost::system::error_code ec;
        impl.tlsContext.set_verify_mode(ssl::verify_peer, ec);
        // The anchors the HTTP transfers use, read once per process rather than per socket.
        auto* store = static_cast<X509_STORE*>(detail::CurlSession::TrustStoreFor(impl.options.caFile.c_str()));
        // Either failure is stored like a bad address, so Start refuses to connect. On success the
        // context takes its own reference to the shared store, which therefore outlives this
        // client.
        if (ec)
            impl.urlError = "the trust anchors cannot be read: " + ec.message();
        else if (store == nullptr)
            impl.urlError = "the trust anchors cannot be read: " +
                            (impl.options.caFile.empty() ? std::string("the system store") : impl.options.caFile);
        else
            SSL_CTX_set1_cert_store(impl.tlsContext.native_handle(), store);
    }
}

SocketIoClient::~SocketIoClient()
{
    // Handlers are dropped before closing, so none of the owner's callbacks runs during
    // destruction.
    Impl& impl = *_impl;
    impl.onConnect = nullptr;
    impl.onDisconnect = nullptr;
    impl.onError = nullptr;
    impl.events.clear();
    impl.Close();
    // Gives the leave packet and close handshake up to 250 ms, in slices of at most 10 ms so the
    // end is noticed early; what remains is aborted.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
    while (!impl.Finished() && std::chrono::steady_clock::now() < deadline)
    {
        impl.io.restart();
        impl.io.run_for(std::chrono::milliseconds(10));
        std::erase_if(impl.retired, [](const auto& t) { return t->Done(); });
    }
    for (auto& t : impl.retired)
        t->Abort();
}

void SocketIoClient::OnConnect(std::function<void()> handler)
{
    _impl->onConnect = std::move(handler);
}

void SocketIoClient::OnDisconnect(std::function<void(const std::string&)> handler)
{
    _impl->onDisconnect = std::move(handler);
}

void SocketIoClient::OnError(ArgsHandler handler)
{
    _impl->onError = std::move(handler);
}

void SocketIoClient::On(std::string name, ArgsHandler handler)
{
    // A second handler for the same name replaces the first.
    _impl->events[std::move(name)] = std::move(handler);
}

void SocketIoClient::Connect()
{
    // Acts once in the client's life: repeated calls, and calls after Close, do nothing.
    if (_impl->phase == Impl::Phase::Idle)
        _impl->Start();
}

bool SocketIoClient::Emit(const std::string& name, std::string_view argsJson, ArgsHandler ack)
{
    return _impl->Emit(name, argsJson, std::move(ack));
}

void SocketIoClient::Close()
{
    _impl->Close();
}

void SocketIoClient::Poll()
{
    _impl->Poll();
}

bool SocketIoClient::Connected() const
{
    return _impl->phase == Impl::Phase::Connected;
}

bool SocketIoClient::Finished() const
{
    return _impl->Finished();
}

namespace
{
// Whether the JSON text nests its arrays and objects no deeper than `maxDepth`, read without
// recursion before anything walks it recursively (writing it out again, reading records).
bool NestsWithin(std::string_view text, size_t maxDepth)
{
    // Brackets inside strings do not count, and a backslash shields the next character, so an
    // escaped quote does not end a string. With a limit of 2, [[1]] passes and [[[1]]] fails at
    // its third bracket.
    size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text)
    {
        if (inString)
        {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
        {
            if (++depth > maxDepth)
                return false;
        }
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return true;
}
} // namespace

// The first character is the Engine.IO type and, for type 4, the second is the Socket.IO type. So
// 42["chat",1] becomes an event named chat with the text [1]; unknown types return a frame whose
// kind was left at its default.
SocketIoClient::Frame SocketIoClient::DecodeFrame(std::string_view text)
{
    Frame frame;
    if (text.empty())
        return frame;
    const char engineType = text[0];
    text.remove_prefix(1);
    switch (engineType)
    {
    case '0':
        frame.kind = Frame::Kind::Open;
        frame.text = std::string(text);
        return frame;
    case '1':
        frame.kind = Frame::Kind::Close;
        return frame;
    case '2':
        frame.kind = Frame::Kind::Ping;
        frame.text = std::string(text);
        return frame;
    case '3':
        frame.kind = Frame::Kind::Pong;
        return frame;
    case '4':
        break;
    default:
        return frame;
    }
    if (text.empty())
        return frame;
    const char type = text[0];
    text.remove_prefix(1);
    if (type == '5' || type == '6')
    {
        frame.kind = Frame::Kind::Binary;
        return frame;
    }
    // A namespace other than the root ("/name,") is not ours.
    if (!text.empty() && text[0] == '/')
    {
        // The root may be written out, as in 42/,["a"], and is then cut off. For "/chat,..." the
        // frame is returned without a kind being set, and a missing comma means the namespace is
        // all there is.
        const size_t comma = text.find(',');
        if (text.substr(0, comma) != "/")
            return frame;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    if (!NestsWithin(text, MaxNesting))
    {
        frame.kind = Frame::Kind::Malformed;
        return frame;
    }
    switch (type)
    {
    case '0':
        frame.kind = Frame::Kind::Connect;
        return frame;
    case '1':
        frame.kind = Frame::Kind::Disconnect;
        return frame;
    case '2': {
        // A server emit asking for an acknowledgement gets none: the client never answers.
        TakeId(text);
        nlohmann::json array = nlohmann::json::parse(text, nullptr, false);
        // The name must be a string at the front; it is then removed, so handlers receive an array
        // of just the arguments, [] if there were none.
        if (!array.is_array() || array.empty() || !array[0].is_string())
        {
            frame.kind = Frame::Kind::Malformed;
            return frame;
        }
        frame.kind = Frame::Kind::Event;
        frame.name = array[0].get<std::string>();
        array.erase(array.begin());
        frame.text = array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return frame;
    }
    case '3':
        // Unlike an event's id, this one is required: 4312["ok"] gives id 12 and the text ["ok"],
        // while 43["ok"] is malformed. The text is passed on without being parsed.
        frame.id = TakeId(text);
        frame.kind = frame.id ? Frame::Kind::Ack : Frame::Kind::Malformed;
        frame.text = std::string(text);
        return frame;
    case '4':
        frame.kind = Frame::Kind::Error;
        // The payload is a bare value, so it is wrapped to give error handlers an array as other
        // handlers get: 44"refused" becomes ["refused"].
        frame.text = text.empty() ? std::string("[]") : "[" + std::string(text) + "]";
        return frame;
    default:
        return frame;
    }
}

std::string SocketIoClient::CheckUrl(std::string_view url)
{
    // Applies the same rules as the constructor but does not resolve the host or load trust
    // anchors, so an empty result does not promise a connection.
    ParsedUrl parsed;
    return ParseUrl(url, parsed);
}

} // namespace platform
