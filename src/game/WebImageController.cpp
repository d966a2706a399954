/*
 * Answers web image requests with a texture name, either from files kept on disk or after a
 * download. OnMessage delivers a cached image at once and queues any other request; StartNext
 * takes one from the queue and opens its download, Update polls it, and FinishCurrent checks,
 * stores and delivers the result. A set _currentRequestInfo means busy, and _download belongs to
 * that request, so FinishCurrent clears both before StartNext can go on.
 */
#include "game/WebImageController.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "core/Msg_WebImage.h"
#include "engine/ImageStore.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/HttpDownload.h"
#include "platform/ImageBytes.h"

namespace
{

// Read each time StartNext sets up a download, so it has to be set before the first request that
// needs it.
std::string g_caFile;
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. An empty file gives an empty vector, not a missing value, and is left to the
    // caller's picture check.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Written beside the target and renamed over it, so a crash never leaves half a picture.
bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temp = path.string() + ".part";
    {
        // The inner block closes the stream before the rename. Truncating discards what an
        // interrupted earlier write may have left under the same name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    std::filesystem::rename(temp, path, error);
    if (error)
    {
        std::filesystem::remove(temp, error);
        return false;
    }
    return true;
}

void Deliver(const WebImageController::RequestInfo& request)
{
    // The drawing backends find a picture by its name in the image store: the cached file's
    // bytes go there under the texture name handed out.
    const std::string texture = request.SavePath().string();
    // A texture already in the store is not read from disk again. The callback comes after this
    // step, so that it can use the texture name at once.
    if (!engine::ImageStore::Find(texture))
        if (auto bytes = ReadFile(request.SavePath()))
            engine::ImageStore::Put(texture, std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)));
    if (request.CallBack)
        request.CallBack(texture);
}
} // namespace

void WebImageController::RequestInfo::SetURL(std::string url)
{
    _url = std::move(url);
    // Hashes _url because url has just been moved from.
    if (_fileName.empty() && !_url.empty())
        _fileName = CacheFileName(_url);
}

std::filesystem::path WebImageController::RequestInfo::SavePath() const
{
    // Needs a URL to have been set: with an empty file name this would be the cache folder itself.
    return CacheFolder() / _fileName;
}

std::string WebImageController::RequestInfo::CacheFileName(std::string_view url)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(url.data()), url.size(), digest);
    std::string name;
    name.reserve(2 * SHA256_DIGEST_LENGTH + 4);
    // Each byte gives two digits, with a leading zero where needed (10 becomes "0a"), so the 32
    // bytes always make 64 characters, or 68 with the ending.
    for (unsigned char byte : digest)
        name += fmt::format("{:02x}", byte);
    return name + ".img";
}

void WebImageController::SetTrustAnchors(std::string caFile)
{
    g_caFile = std::move(caFile);
}

const std::string& WebImageController::TrustAnchors()
{
    return g_caFile;
}

std::filesystem::path WebImageController::CacheFolder()
{
    return engine::Application::PersistentDataPath() / std::string(CacheFolderName);
}

// Both are defined here because the header only declares HttpDownload, and destroying the
// unique_ptr needs the complete type.
WebImageController::WebImageController() = default;
WebImageController::~WebImageController() = default;

void WebImageController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Request_Web_Image);
}

void WebImageController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Request_Web_Image)
        return;
    auto message = data.As<Msg_WebImage>();
    if (!message || message->URL.empty())
        return;
    RequestInfo request;
    request.SetURL(message->URL);
    request.CallBack = message->CallBack;
    // A cached image skips the queue, so it can arrive before images that were requested earlier
    // and are still downloading.
    if (DeliverFromCache(request))
        return;
    _requests.push_back(std::move(request));
    if (!_currentRequestInfo)
        StartNext();
}

// A cached file that does not read as a picture is dropped and fetched again.
bool WebImageController::DeliverFromCache(const RequestInfo& request)
{
    const std::filesystem::path path = request.SavePath();
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    auto bytes = ReadFile(path);
    if (bytes && platform::ImageBytes::Read(*bytes))
    {
        Deliver(request);
        return true;
    }
    engine::Log::Error("WebImageController: the cached image of " + request.URL() + " cannot be read; fetching it again");
    std::filesystem::remove(path, error);
    return false;
}

void WebImageController::StartNext()
{
    while (!_currentRequestInfo && !_requests.empty())
    {
        // Stays set while DeliverFromCache runs the callback: a request made from there is only
        // queued, and this loop picks it up afterwards.
        _currentRequestInfo = std::move(_requests.front());
        _requests.pop_front();
        // An address asked for again while its first download ran is in the cache by now.
        if (DeliverFromCache(*_currentRequestInfo))
        {
            _currentRequestInfo.reset();
            continue;
        }
        platform::HttpDownload::Options options;
        options.maxBytes = MaxImageBytes;
        options.caFile = g_caFile;
        _download = std::make_unique<platform::HttpDownload>(_currentRequestInfo->URL(), options);
        // A download can be over as soon as it is created. It is finished here, and the loop goes
        // on to the next request without waiting for a frame.
        if (_download->Done())
            FinishCurrent();
    }
}

void WebImageController::Update()
{
    MessageListener::Update();
    if (_download && _download->Poll())
    {
        FinishCurrent();
        StartNext();
    }
}

void WebImageController::FinishCurrent()
{
    // Both members are emptied before the callback can run. A callback that requests another image
    // then finds the controller idle and may start that download itself; the StartNext that
    // follows in Update sees it and does nothing.
    RequestInfo request = std::move(*_currentRequestInfo);
    std::unique_ptr<platform::HttpDownload> download = std::move(_download);
    _currentRequestInfo.reset();

    if (!download->Succeeded())
    {
        engine::Log::Error("WebImageController: " + request.URL() + ": " + download->Error());
        return;
    }
    const auto& body = download->Body();
    auto image = platform::ImageBytes::Read(body);
    if (!image)
    {
        engine::Log::Error("WebImageController: " + request.URL() + " is not a PNG or JPEG picture of a usable size");
        return;
    }
    // The file has to be written before Deliver, which reads the picture back from it. The body is
    // stored as received; the parsed image serves only as the check.
    if (!WriteFile(request.SavePath(), body))
    {
        engine::Log::Error("WebImageController: the image of " + request.URL() + " could not be written to the cache");
        return;
    }
    Deliver(request);
}
