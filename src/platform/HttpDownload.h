#pragma once
// One HTTP(S) download, advanced from the main thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform
{

/// Fetches one URL with GET over libcurl's multi interface without blocking: the owner calls
/// Poll once per frame on the main thread, so the completion is seen there. Only http and
/// https are allowed (redirects too, at most five), or https alone when asked; a body above
/// `maxBytes` or a status other than 2xx fails the download. TLS is always verified.
class HttpDownload
{
public:
    struct Options
    {
        size_t maxBytes = size_t{64} << 20;
        long timeoutSeconds = 30;
        /// Trust anchors added to the system store; empty: the system store alone.
        std::string caFile;
        /// Refuses plain http, for the URL and every redirect.
        bool httpsOnly = false;
    };

    HttpDownload(std::string url, size_t maxBytes, long timeoutSeconds = 30);
    HttpDownload(std::string url, const Options& options);
    ~HttpDownload();
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;

    /// Advances the transfer; true once it has ended (successfully or not).
    bool Poll();
    bool Done() const { return _done; }
    /// Whether it ended with a 2xx status and a whole body.
    bool Succeeded() const { return _done && _error.empty(); }
    /// Why it failed; empty on success.
    const std::string& Error() const { return _error; }
    long Status() const { return _status; }
    const std::vector<uint8_t>& Body() const { return _body; }
    /// Bytes of the body received so far.
    uint64_t DownloadedBytes() const { return _body.size(); }
    /// The share of the body received, from 0 to 1: 0 while the length is unknown, 1 once
    /// the download has succeeded.
    float Progress() const;

private:
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    void Finish(int curlCode);
    void Start(const Options& options);

    std::string _url;
    size_t _maxBytes = 0;
    void* _easy = nullptr;
    bool _added = false;
    std::vector<uint8_t> _body;
    bool _tooLarge = false;
    bool _done = false;
    long _status = 0;
    int64_t _expectedBytes = -1;
    std::string _error;
};

} // namespace platform
