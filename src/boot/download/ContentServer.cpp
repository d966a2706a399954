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

std::unique_ptr<platform::HttpDownload> ContentServer::Get(const std::string& url)
{
    platform::HttpDownload::Options options;
    options.maxBytes = MaxDownloadBytes;
    options.timeoutSeconds = 120;
    options.caFile = InstalledSettings().caFile;
    options.httpsOnly = true;
    return std::make_unique<platform::HttpDownload>(url, options);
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
