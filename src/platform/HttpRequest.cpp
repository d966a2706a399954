#include "platform/HttpRequest.h"

#include "platform/CurlSession.h"

#include <curl/curl.h>

#include <string_view>

namespace platform
{

namespace
{

// How long a connection a GET left open may sit idle before another GET takes it.
constexpr long IdleConnectionSeconds = 10;

// Failures no retry can mend: the peer's certificate, our own address or limits.
bool IsFinalFailure(CURLcode code)
{
    switch (code)
    {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_WRITE_ERROR:
    case CURLE_OUT_OF_MEMORY:
    case CURLE_FAILED_INIT:
        return true;
    default:
        return false;
    }
}

} // namespace

struct HttpRequest::Transfer
{
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest* owner = nullptr;
    bool added = false;
    bool tooLarge = false;

    ~Transfer()
    {
        if (added)
            detail::CurlSession::Remove(easy);
        if (easy != nullptr)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static size_t OnData(char* data, size_t size, size_t count, void* self)
    {
        auto* transfer = static_cast<Transfer*>(self);
        std::string& body = transfer->owner->_body;
        const size_t bytes = size * count;
        if (body.size() + bytes > transfer->owner->_options.maxBodyBytes)
        {
            transfer->tooLarge = true;
            return 0; // stops the transfer
        }
        body.append(data, bytes);
        return bytes;
    }

    // Keeps the reason phrase of the last status line ("HTTP/1.1 503 Service Unavailable").
    static size_t OnHeader(char* data, size_t size, size_t count, void* self)
    {
        auto* transfer = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        std::string_view line(data, bytes);
        if (line.starts_with("HTTP/"))
        {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
                line.remove_suffix(1);
            std::string& message = transfer->owner->_statusMessage;
            message.clear();
            const size_t code = line.find(' ');
            const size_t phrase = code == std::string_view::npos ? code : line.find(' ', code + 1);
            if (phrase != std::string_view::npos)
                message.assign(line.substr(phrase + 1));
        }
        return bytes;
    }
};

const char* HttpRequest::MethodName(Method method)
{
    switch (method)
    {
    case Method::Get:
        return "GET";
    case Method::Post:
        return "POST";
    case Method::Put:
        return "PUT";
    }
    return "GET";
}

HttpRequest::HttpRequest(Method method, std::string url, Headers headers, std::optional<std::string> body,
                         Options options)
    : _method(method), _url(std::move(url)), _headers(std::move(headers)), _requestBody(std::move(body)),
      _options(std::move(options))
{
    Start();
    if (_state == State::Running)
        Poll();
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::Start()
{
    _transfer = std::make_unique<Transfer>();
    Transfer& t = *_transfer;
    t.owner = this;
    t.easy = curl_easy_init();
    _body.clear();
    _statusMessage.clear();
    _status = 0;
    if (t.easy == nullptr)
    {
        _state = State::Error;
        _failure = "could not start the request";
        return;
    }
    CURL* easy = t.easy;
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, _options.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, _options.totalTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Anything but a GET gets a connection of its own: libcurl resends a request by itself
    // when a reused connection turns out dead, which for a POST could repeat a purchase. A
    // GET may take a connection an earlier GET left open (the login chain's reads are a row
    // of them), since reading again changes nothing; an idle one is kept a short while only,
    // so that it is seldom one the server has dropped meanwhile. Every transfer shares the
    // DNS cache, the TLS sessions (a resumed handshake) and the trust store.
    if (_method == Method::Get)
    {
        curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, IdleConnectionSeconds);
    }
    else
    {
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);

    bool hasContentType = false;
    for (const auto& [name, value] : _headers)
    {
        // "Name;" is libcurl's form of a header with an empty value ("Name:" would remove it).
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headers = curl_slist_append(t.headers, line.c_str());
        if (curl_strequal(name.c_str(), "Content-Type"))
            hasContentType = true;
    }
    t.headers = curl_slist_append(t.headers, "Expect:");
    if (_method != Method::Get && !hasContentType)
        t.headers = curl_slist_append(t.headers, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);

    switch (_method)
    {
    case Method::Get:
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        break;
    case Method::Post:
    case Method::Put:
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        if (_method == Method::Put)
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(_requestBody ? _requestBody->size() : 0));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _requestBody ? _requestBody->data() : "");
        break;
    }
    detail::CurlSession::Add(easy, _options.caFile.c_str());
    t.added = true;
}

HttpRequest::State HttpRequest::Poll()
{
    if (_state != State::Running || !_transfer)
        return _state;
    if (!detail::CurlSession::Perform())
    {
        Finish(CURLE_FAILED_INIT);
        return _state;
    }
    if (const std::optional<int> result = detail::CurlSession::TakeResult(_transfer->easy))
        Finish(*result);
    return _state;
}

void HttpRequest::Abort()
{
    if (_state != State::Running)
        return;
    _transfer.reset();
    _state = State::Aborted;
}

void HttpRequest::Finish(int curlCode)
{
    const auto code = static_cast<CURLcode>(curlCode);
    CURL* easy = _transfer->easy;
    if (code == CURLE_OK)
    {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &_status);
        _failure.clear();
        _state = State::Finished;
        _transfer.reset();
        return;
    }
    _body.clear();
    if (code == CURLE_OPERATION_TIMEDOUT)
    {
        // The TLS handshake not done yet means the time-out hit while connecting; a reused
        // connection (no new connect in this transfer) was connected all along.
        curl_off_t connected = 0;
        long newConnections = 0;
        curl_easy_getinfo(easy, CURLINFO_APPCONNECT_TIME_T, &connected);
        curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &newConnections);
        _state = connected == 0 && newConnections > 0 ? State::ConnectionTimedOut : State::ProcessingTimedOut;
        _failure = curl_easy_strerror(code);
        _transfer.reset();
        return;
    }
    curl_off_t pretransfer = 0;
    curl_easy_getinfo(easy, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
    const bool notSent = pretransfer == 0;
    _failure = _transfer->tooLarge ? "the reply is larger than " + std::to_string(_options.maxBodyBytes) + " bytes"
                                   : std::string(curl_easy_strerror(code));
    const bool retryable = !_transfer->tooLarge && !IsFinalFailure(code) && (_method == Method::Get || notSent);
    _transfer.reset();
    if (retryable && _retries < _options.maxRetries)
    {
        ++_retries;
        Start();
        return;
    }
    _state = State::Error;
}

bool HttpRequest::AnyUnderWay() { return detail::CurlSession::Busy(); }

} // namespace platform
