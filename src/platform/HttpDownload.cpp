/*
 * Carries one GET from constructor to destructor on a single libcurl easy handle. Start sets the
 * handle up and gives it to the shared CurlSession; Poll drives that session, where OnData
 * collects the body, and then asks for this handle's result. Finish records the outcome, and an
 * empty error text is what marks success. libcurl holds a raw pointer to this object, so it has to
 * stay at one address until the destructor has removed the handle.
 */
#include "platform/HttpDownload.h"

#include <curl/curl.h>

#include "platform/CurlSession.h"

namespace platform
{

HttpDownload::HttpDownload(std::string url, size_t maxBytes, long timeoutSeconds) : _url(std::move(url))
{
    Options options;
    options.maxBytes = maxBytes;
    options.timeoutSeconds = timeoutSeconds;
    Start(options);
}

HttpDownload::HttpDownload(std::string url, const Options& options) : _url(std::move(url))
{
    Start(options);
}

void HttpDownload::Start(const Options& options)
{
    _maxBytes = options.maxBytes;
    CURL* easy = curl_easy_init();
    _easy = easy;
    if (easy == nullptr)
    {
        // Ending here makes Poll return at once, so the null handle never reaches the session.
        _done = true;
        _error = "could not start the download";
        return;
    }
    const char* protocols = options.httpsOnly ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpDownload::OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Downloads reuse the kept connection to their host: a GET may be sent again.
    detail::CurlSession::Add(easy, options.caFile.c_str());
    // Stays false when no handle was made, so the destructor removes only what was added.
    _added = true;
}

float HttpDownload::Progress() const
{
    if (Succeeded())
        return 1.0f;
    if (_expectedBytes <= 0)
        return 0.0f;
    // With 300 of 1200 bytes this gives 0.25; the cap holds it at 1 should the body outgrow the
    // announced length.
    const double share = static_cast<double>(_body.size()) / static_cast<double>(_expectedBytes);
    return static_cast<float>(share > 1.0 ? 1.0 : share);
}

HttpDownload::~HttpDownload()
{
    // libcurl wants an easy handle taken out of its multi handle before it is cleaned up.
    if (_added)
        detail::CurlSession::Remove(_easy);
    if (_easy != nullptr)
        curl_easy_cleanup(static_cast<CURL*>(_easy));
}

size_t HttpDownload::OnData(char* data, size_t size, size_t count, void* self)
{
    auto* download = static_cast<HttpDownload*>(self);
    const size_t bytes = size * count;
    // A body of exactly the limit passes. With a limit of 100 and 90 bytes held, a chunk of 16 is
    // refused whole.
    if (download->_body.size() + bytes > download->_maxBytes)
    {
        download->_tooLarge = true;
        return 0; // stops the transfer
    }
    // The first bytes reserve the whole announced body (within the limit), so a large
    // archive is not copied again at each growth of its buffer.
    if (download->_body.empty())
    {
        curl_off_t length = -1;
        if (curl_easy_getinfo(static_cast<CURL*>(download->_easy), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) ==
                CURLE_OK &&
            length > 0 && static_cast<uint64_t>(length) <= download->_maxBytes)
            download->_body.reserve(static_cast<size_t>(length));
    }
    const auto* bytesIn = reinterpret_cast<const uint8_t*>(data);
    download->_body.insert(download->_body.end(), bytesIn, bytesIn + bytes);
    return bytes;
}

bool HttpDownload::Poll()
{
    if (_done)
        return true;
    if (!detail::CurlSession::Perform())
    {
        Finish(CURLE_FAILED_INIT);
        return true;
    }
    curl_off_t length = -1;
    if (curl_easy_getinfo(static_cast<CURL*>(_easy), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        _expectedBytes = length;
    // The session is shared, so the result is asked for by handle.
    if (const std::optional<int> result = detail::CurlSession::TakeResult(_easy))
        Finish(*result);
    return _done;
}

void HttpDownload::Finish(int curlCode)
{
    _done = true;
    curl_easy_getinfo(static_cast<CURL*>(_easy), CURLINFO_RESPONSE_CODE, &_status);
    // Checked first: a refused chunk also arrives as a libcurl write error, whose text would hide
    // the real reason.
    if (_tooLarge)
        _error = "the body is larger than " + std::to_string(_maxBytes) + " bytes";
    else if (curlCode != CURLE_OK)
        _error = curl_easy_strerror(static_cast<CURLcode>(curlCode));
    else if (_status < 200 || _status > 299)
        _error = "HTTP status " + std::to_string(_status);
    // Callers never see a partial body or an error page: after a 404 the body is empty, while the
    // status still reads 404.
    if (!_error.empty())
        _body.clear();
}

} // namespace platform
