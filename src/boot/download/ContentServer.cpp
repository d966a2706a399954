#include "boot/download/ContentServer.h"

#include <utility>

#include "boot/resources/AssetBundleManager.h"
#include "core/LogManager.h"
#include "core/game/TextManager.h"
#include "platform/HttpDownload.h"
#include "tables/Table_Manager.h"

namespace
{

ContentServer::Settings& InstalledSettings()
{
    static ContentServer::Settings settings;
    return settings;
}

ContentServer::Hooks& InstalledHooks()
{
    static ContentServer::Hooks hooks;
    return hooks;
}

ContentServer::Fetcher& InstalledFetcher()
{
    static ContentServer::Fetcher fetcher;
    return fetcher;
}

class HttpsContentRequest final : public ContentRequest
{
public:
    HttpsContentRequest(const std::string& url, const platform::HttpDownload::Options& options)
        : _download(url, options)
    {
    }
    bool Poll() override { return _download.Poll(); }
    bool Succeeded() const override { return _download.Succeeded(); }
    std::string Error() const override { return _download.Error(); }
    const std::vector<uint8_t>& Body() const override { return _download.Body(); }
    float Progress() const override { return _download.Progress(); }
    uint64_t DownloadedBytes() const override { return _download.DownloadedBytes(); }

private:
    platform::HttpDownload _download;
};

bool& StoryLoaded()
{
    static bool loaded = false;
    return loaded;
}

bool IsNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

} // namespace

void ContentServer::Configure(Settings settings)
{
    while (!settings.root.empty() && settings.root.back() == '/')
        settings.root.pop_back();
    InstalledSettings() = std::move(settings);
}

const ContentServer::Settings& ContentServer::Current() { return InstalledSettings(); }

void ContentServer::SetHooks(Hooks hooks) { InstalledHooks() = std::move(hooks); }

std::string ContentServer::PlatformBase() { return InstalledSettings().root + "/qvtx/android/"; }

std::filesystem::path ContentServer::DataFolder() { return AssetBundleManager::Instance().DataFolder(); }

void ContentServer::SetFetcher(Fetcher fetcher) { InstalledFetcher() = std::move(fetcher); }

std::unique_ptr<ContentRequest> ContentServer::Get(const std::string& url)
{
    if (InstalledFetcher())
        return InstalledFetcher()(url);
    platform::HttpDownload::Options options;
    options.maxBytes = MaxDownloadBytes;
    options.timeoutSeconds = 120;
    options.caFile = InstalledSettings().caFile;
    options.httpsOnly = true;
    return std::make_unique<HttpsContentRequest>(url, options);
}

bool ContentServer::CheckName(std::string_view name, std::string_view what)
{
    bool safe = !name.empty() && name != "." && name != "..";
    for (const char c : name)
        safe = safe && IsNameCharacter(c);
    if (!safe)
        LogManager::LogError("refused " + std::string(what) + " name \"" + std::string(name) + "\"");
    return safe;
}

void ContentServer::ReloadData()
{
    TextManager::Instance().Init_AssetBundle();
    Table_Manager::Instance().Init_TableFile();
    const Hooks& hooks = InstalledHooks();
    if (hooks.InitStory && !StoryLoaded())
    {
        StoryLoaded() = true;
        hooks.InitStory();
    }
    if (hooks.InitCharacterFx)
        hooks.InitCharacterFx();
}

void ContentServer::ResetForTest() { StoryLoaded() = false; }
