#pragma once
// A Socket.IO client over Engine.IO protocol 3 on one WebSocket, advanced from the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform
{

/// The framing of Socket.IO 2 servers (which newer servers speak with their `allowEIO3`
/// switch) on the root namespace: the socket connects to the URL's path with
/// "?EIO=3&transport=websocket" and the caller's query parameters, reads the open packet
/// "0{...}", pings with "2" every `pingInterval` and expects "3" within `pingTimeout`; the
/// server's "40" is the connect, "41" a disconnect, "42[name, args...]" an event, "43<id>[...]"
/// the acknowledgement of an emit "42<id>[...]", "44" an error. Binary packets are logged and
/// dropped.
///
/// Threads: the client owns its own I/O context and does nothing between two calls of Poll,
/// which the owner makes once per frame on the main thread; every handler runs inside Poll
/// (or inside Close for the disconnect it causes), so the owner needs no locks.
///
/// Reconnection follows the usual Socket.IO client defaults: after a connection is lost, or
/// an attempt fails, a new attempt follows 1 s, 2 s, 4 s, then every 5 s, each delay drawn
/// within half of itself either way, without limit; only Close stops it. Emits made while
/// not connected wait and go in order once the socket connects.
///
/// Security: https/wss verifies the peer against the system store and `caFile`, checks the
/// certificate's host name (or IP address) and sends the host name by SNI. Plain http/ws is
/// refused unless the host and every address it resolves to are loopback. The URL's query
/// (it holds the token) never reaches a log line or an error text.
class SocketIoClient
{
public:
    struct Options
    {
        /// Trust anchors added to the system store; empty: the system store alone.
        std::string caFile;
        bool reconnection = true;
        double reconnectionDelaySeconds = 1.0;
        double reconnectionDelayMaxSeconds = 5.0;
        double randomizationFactor = 0.5;
        /// From the start of an attempt to the open packet.
        double connectTimeoutSeconds = 20.0;
    };

    /// An event's arguments or an acknowledgement's payload: the JSON text of an array.
    using ArgsHandler = std::function<void(const std::string& argsJson)>;
    using Query = std::vector<std::pair<std::string, std::string>>;

    /// `url`: scheme (https, wss, http, ws), host, optional port and the server's path, for
    /// example "https://example.test/lobby/". Nothing happens before Connect.
    SocketIoClient(std::string url, Query query, Options options);
    /// Closes the connection if it is open, waiting a moment (at most a quarter second) for
    /// the close to reach the server; no handler runs.
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    void OnConnect(std::function<void()> handler);
    /// The reason: "io client disconnect" (Close), "io server disconnect" (the server's "41"),
    /// "transport close", "transport error" or "ping timeout".
    void OnDisconnect(std::function<void(const std::string& reason)> handler);
    /// A "44" packet (its payload's JSON text) or a failed attempt (a JSON string saying why).
    void OnError(ArgsHandler handler);
    /// The handler of the event `name` (one per name; a later one replaces it).
    void On(std::string name, ArgsHandler handler);

    /// Starts the first attempt; a URL that cannot be used reports through OnError at the
    /// next Poll and no attempt is made.
    void Connect();
    /// Emits `name` with the elements of `argsJson` (a JSON array; empty text: none) as its
    /// arguments, with an acknowledgement when `ack` is set. False when `argsJson` is not an
    /// array or the client is closed.
    bool Emit(const std::string& name, std::string_view argsJson, ArgsHandler ack = {});
    /// Sends the disconnect and closes for good; a connected socket hears OnDisconnect at once.
    void Close();

    /// Runs what has arrived; call once per frame.
    void Poll();

    bool Connected() const;
    /// Closed and nothing left to send: the object can go.
    bool Finished() const;

    /// One text frame of the server, decoded.
    struct Frame
    {
        enum class Kind
        {
            Ignored,   // empty, unknown, or of another namespace
            Malformed, // an event or acknowledgement that cannot be read, or nests past MaxNesting
            Open,      // "0": `text` the open record's JSON text
            Close,     // "1"
            Ping,      // "2": `text` what follows, echoed by the pong
            Pong,      // "3"
            Connect,   // "40"
            Disconnect,// "41"
            Event,     // "42": `name`, `text` the arguments as a JSON array
            Ack,       // "43": `id`, `text` the payload as received
            Error,     // "44": `text` a JSON array around the payload
            Binary     // "45", "46"
        };
        Kind kind = Kind::Ignored;
        std::string text;
        std::string name;
        std::optional<uint64_t> id;
    };
    /// The deepest nesting of arrays and objects a frame's payload may have; the lobby's
    /// records need a handful of levels.
    static constexpr size_t MaxNesting = 32;
    /// The largest frame the socket reads; a larger one fails the transport.
    static constexpr size_t MaxFrameBytes = size_t{1} << 20;
    static Frame DecodeFrame(std::string_view text);

    /// Whether `url` may be opened: https/wss to any host, http/ws only to loopback; when it
    /// may not, the reason (which never holds the query).
    static std::string CheckUrl(std::string_view url);

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};

} // namespace platform
