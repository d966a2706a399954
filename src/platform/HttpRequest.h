#pragma once
// One HTTPS request of the game API, advanced from the main thread.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform
{

/// A request with a method, ordered headers and a raw body over libcurl's multi interface,
/// without blocking: the owner calls Poll once per frame on the main thread and sees the end
/// there. No proxy is used and TLS is always verified: `caFile` adds trust anchors to the
/// system store (empty: the system store alone).
///
/// Retries: a failure is retried up to `maxRetries` times on a fresh connection, for GET
/// always, for other methods only when the request had certainly not been sent (the host
/// could not be found or reached, or the TLS handshake broke off). A POST that may have
/// reached the server is never sent twice, so a purchase cannot be made twice. Each attempt
/// opens its own connection (libcurl resends a request by itself when a reused connection
/// turns out dead), sharing the DNS cache, TLS sessions and trust store of every transfer
/// (see CurlSession). A certificate that does not verify is not retried: a retry cannot
/// change it.
class HttpRequest
{
public:
    enum class Method
    {
        Get,
        Post,
        Put
    };

    /// The final states the request queue tells apart.
    enum class State
    {
        Running,
        /// A response came (any status): `Status`, `StatusMessage` and `Body` hold it.
        Finished,
        /// Failed after the retries: `Failure` and `RetriesMade` say how.
        Error,
        /// Cancelled by the owner.
        Aborted,
        ConnectionTimedOut,
        /// Connected, but the whole exchange took longer than the total time-out.
        ProcessingTimedOut
    };

    struct Options
    {
        std::string caFile;
        long connectTimeoutSeconds = 10;
        long totalTimeoutSeconds = 30;
        int maxRetries = 5;
        /// A reply body above this fails the request.
        size_t maxBodyBytes = size_t{64} << 20;
    };

    using Headers = std::vector<std::pair<std::string, std::string>>;

    /// Starts the request. `body` none sends no body (and, for POST and PUT, no
    /// Content-Type unless a header gives one).
    HttpRequest(Method method, std::string url, Headers headers, std::optional<std::string> body, Options options);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    /// Advances the transfer; the state once it has ended, else Running.
    State Poll();
    /// Cancels a running request; it ends Aborted.
    void Abort();

    State GetState() const { return _state; }
    long Status() const { return _status; }
    /// The reason phrase of the status line (empty over HTTP/2).
    const std::string& StatusMessage() const { return _statusMessage; }
    const std::string& Body() const { return _body; }
    const std::string& Failure() const { return _failure; }
    int RetriesMade() const { return _retries; }

    static const char* MethodName(Method method);
    /// Whether any request or download of the process is under way (they share one session).
    static bool AnyUnderWay();

private:
    struct Transfer;

    void Start();
    void Finish(int curlCode);

    Method _method;
    std::string _url;
    Headers _headers;
    std::optional<std::string> _requestBody;
    Options _options;
    std::unique_ptr<Transfer> _transfer;
    State _state = State::Running;
    long _status = 0;
    std::string _statusMessage;
    std::string _body;
    std::string _failure;
    int _retries = 0;
};

} // namespace platform
