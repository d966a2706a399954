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
/// https are allowed (redirects too, at most five); a body above `maxBytes` or a status
/// other than 2xx fails the download.
class HttpDownload
{
public:
    HttpDownload(std::string url, size_t maxBytes, long timeoutSeconds = 30);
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

private:
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    void Finish(int curlCode);

    std::string _url;
    size_t _maxBytes;
    void* _multi = nullptr;
    void* _easy = nullptr;
    std::vector<uint8_t> _body;
    bool _tooLarge = false;
    bool _done = false;
    long _status = 0;
    std::string _error;
};

} // namespace platform
