#pragma once
// Images from the web for banners and event panels, downloaded once and kept.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/MessageListener.h"

namespace platform
{
class HttpDownload;
}

/// Delivers web images on Request_Web_Image: from the cache when the image was downloaded
/// before (in the same frame), else after a download, one at a time in arrival order,
/// advanced from Update on the main thread.
///
/// The cache is a folder of its own in the data folder, and each file is named after a hash
/// of the whole URL, so no URL can name (and overwrite) another file of the data folder, and
/// two URLs that end alike keep apart. Downloaded bytes are kept only when they are a PNG or
/// JPEG picture of a sane size. A failure is one error line, and the requester's callback is
/// not called.
class WebImageController : public MessageListener
{
public:
    static constexpr std::string_view CacheFolderName = "WebImageCache";
    /// The largest image body accepted.
    static constexpr size_t MaxImageBytes = 16u * 1024u * 1024u;

    /// One request: the URL, the cache file it maps to and the callback, which receives the
    /// texture as the path of the cached file.
    class RequestInfo
    {
    public:
        const std::string& URL() const { return _url; }
        /// Sets the URL, and the cache file name when none is set yet.
        void SetURL(std::string url);
        const std::string& FileName() const { return _fileName; }
        std::function<void(std::string texture)> CallBack;
        /// The cache folder joined with the file name.
        std::filesystem::path SavePath() const;

        /// The cache file name of a URL: the hex SHA-256 of the whole URL, with ".img".
        static std::string CacheFileName(std::string_view url);

    private:
        std::string _url;
        std::string _fileName;
    };

    /// The cache folder: CacheFolderName in the application's data folder.
    static std::filesystem::path CacheFolder();
    /// Trust anchors added to the system store for the downloads (the client's "ca_file", so
    /// a development server's pictures load as its calls do); empty: the system store alone.
    static void SetTrustAnchors(std::string caFile);
    /// The trust anchors set, for the client's other page downloads (the web view's pages).
    static const std::string& TrustAnchors();

    size_t QueuedCount() const { return _requests.size(); }
    bool IsDownloading() const { return _currentRequestInfo.has_value(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    WebImageController();
    ~WebImageController() override;

protected:
    void AddMessageListener() override;
    void Update() override;

private:
    bool DeliverFromCache(const RequestInfo& request);
    void StartNext();
    void FinishCurrent();

    std::deque<RequestInfo> _requests;
    std::optional<RequestInfo> _currentRequestInfo;
    std::unique_ptr<platform::HttpDownload> _download;
};
