/*
 * Fetches downloadable content, unpacks it and puts it in place, using process-wide settings,
 * hooks and a fetcher that the static methods share. A download runs from Get, whose request is
 * polled until it ends, through Unpack, which extracts one entry into the staging folder and
 * checks it, to Commit, which renames the staged file over the stored one. Callers pass names that
 * come from the server through CheckName before building a path or an address from them. Unpack
 * uses only its arguments, so it can run on a worker while WaitForUnpack keeps the transfers
 * moving. ReloadData then hands the new data to the running game.
 */
#include "boot/download/ContentServer.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <fstream>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "boot/download/ContentList.h"
#include "resources/AssetBundleManager.h"
#include "core/LogManager.h"
#include "core/SaveManager.h"
#include "game/TextManager.h"
#include "platform/HttpDownload.h"
#include "platform/Transfers.h"
#include "platform/ZipExtract.h"
#include "tables/Table_Manager.h"

namespace
{

// The function-local static is built on the first call, so it exists however early it is asked
// for. Callers get the one shared object, and Configure overwrites it in place, so a reference
// obtained from Current shows the new values.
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

// An empty fetcher means the real network; Get tests for that on each call.
ContentServer::Fetcher& InstalledFetcher()
{
    static ContentServer::Fetcher fetcher;
    return fetcher;
}

// Moves every transfer in flight on as its sockets become ready (the session's wait) until
// `ended` holds or `until` comes; whether it held. A short slice at a time, so that the end
// is seen soon after it comes.
template <typename Ended>
bool MoveTransfersUntil(const Ended& ended, std::chrono::steady_clock::time_point until)
{
    // The end is asked for before the clock, so work that has already ended counts as ended even
    // when `until` has passed. For a request, `ended` is its Poll, so asking also moves the
    // transfer on.
    while (!ended())
    {
        const auto now = std::chrono::steady_clock::now();
        if (now >= until)
            return false;
        // The wait is cut at `until`: with 0.4 ms left it lasts at most that, not the full
        // millisecond.
        platform::WaitForTransfers(std::min(until, now + std::chrono::milliseconds(1)));
    }
    return true;
}

class HttpsContentRequest final : public ContentRequest
{
public:
    HttpsContentRequest(const std::string& url, const platform::HttpDownload::Options& options)
        : _download(url, options)
    {
    }
    bool Poll() override { return _download.Poll(); }
    bool PollUntil(std::chrono::steady_clock::time_point until) override
    {
        return MoveTransfersUntil([this] { return _download.Poll(); }, until);
    }
    bool Succeeded() const override { return _download.Succeeded(); }
    std::string Error() const override { return _download.Error(); }
    const std::vector<uint8_t>& Body() const override { return _download.Body(); }
    float Progress() const override { return _download.Progress(); }
    uint64_t DownloadedBytes() const override { return _download.DownloadedBytes(); }

private:
    platform::HttpDownload _download;
};

// Set by ReloadData once the scenarios have been handed to their loader, and cleared by
// ResetForTest alone.
bool& StoryLoaded()
{
    static bool loaded = false;
    return loaded;
}

// The names of the client's own files and folders, beside the content or inside its folder.
bool IsClientFileName(std::string_view name)
{
    std::string lower(name);
    // The comparison ignores case, so "Prefs.DB" is refused like "prefs.db". The cast to unsigned
    // char is needed because tolower is undefined for negative values, which a plain char may
    // hold.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::string_view Reserved[] = {
        "credential.dat", "prefs.db", "prefs.db-journal", "prefs.db-wal", "prefs.db-shm", "analytics.jsonl",
        "notifications.jsonl", "app_events.jsonl", "temp.bin", "tempt.bin", ContentServer::StagingFolderName,
        AssetBundleManager::ContentFolderName,
    };
    // Exact names first, then two patterns that ask for at least one character between prefix and
    // suffix. "temp12.bin" is refused, while "temple.bin" passes because "le" is not made of
    // digits. The log pattern asks for no digits, so "login.log" is refused too.
    for (std::string_view reserved : Reserved)
        if (lower == reserved)
            return true;
    // The download's temporary archives beside "temp.bin", "temp<n>.bin".
    if (lower.size() > 8 && lower.starts_with("temp") && lower.ends_with(".bin") &&
        std::all_of(lower.begin() + 4, lower.end() - 4, [](char c) { return c >= '0' && c <= '9'; }))
        return true;
    // The game log's files, "LOG<n>.log".
    return lower.size() > 7 && lower.starts_with("log") && lower.ends_with(".log");
}

bool IsNameCharacter(char c)
{
    // Plain ranges keep the answer independent of the locale. Without "/" or "\" in the set, an
    // accepted name stays a single part of a path.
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
    // An installed fetcher gets the address alone; the size limit, the timeout and the https rule
    // below do not apply to it.
    if (InstalledFetcher())
        return InstalledFetcher()(url);
    platform::HttpDownload::Options options;
    // The body is held in memory as one vector, so this limit of 512 MiB also bounds what a single
    // reply can take up.
    options.maxBytes = MaxDownloadBytes;
    options.timeoutSeconds = 120;
    options.caFile = InstalledSettings().caFile;
    options.httpsOnly = true;
    return std::make_unique<HttpsContentRequest>(url, options);
}

bool ContentServer::CheckName(std::string_view name, std::string_view what)
{
    // The dots need their own test because "." is an allowed character: ".." would pass the loop
    // below and lead to the parent folder.
    bool safe = !name.empty() && name != "." && name != ".." && !IsClientFileName(name);
    for (const char c : name)
        safe = safe && IsNameCharacter(c);
    if (!safe)
        LogManager::LogError("refused " + std::string(what) + " name \"" + std::string(name) + "\"");
    return safe;
}

// The three failures tell the caller which stage went wrong. On success the archive stays at
// `temporary`, and deleting it is left to the caller.
ContentServer::Unpacked ContentServer::Unpack(const std::vector<uint8_t>& archive,
                                              const std::filesystem::path& temporary,
                                              const std::filesystem::path& folder, const std::string& entryName,
                                              const std::string& storedName, uint64_t maxBytes,
                                              const std::function<bool(uint32_t crc32, uint64_t bytes)>& check)
{
    Unpacked result;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
        // Closed before the stream is tested: data still in the buffer is written only now, so an
        // error such as a full disk may not show any earlier.
        out.close();
        if (!out)
        {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            result.failure = Unpacked::Failure::WriteTemp;
            result.error = "cannot write " + temporary.string();
            return result;
        }
    }
    // Staged below the destination folder so that Commit can be a plain rename, which does not
    // work across file systems.
    const std::filesystem::path staged = folder / StagingFolderName / storedName;
    platform::ZipEntryLimits limits;
    limits.maxBytes = maxBytes;
    limits.maxEntries = MaxArchiveEntries;
    platform::ZipExtractResult unzip;
    // An exception from the extraction becomes an ordinary failed result, so it goes through the
    // same cleanup and reaches the caller as an Unzip failure.
    try
    {
        unzip = platform::ExtractEntry(temporary, entryName, staged, limits);
    }
    catch (const std::exception& error)
    {
        unzip.ok = false;
        unzip.error = error.what();
    }
    std::error_code ignored;
    if (!unzip.ok)
    {
        // A refused archive leaves nothing behind: neither the staged file nor the archive.
        std::filesystem::remove(staged, ignored);
        std::filesystem::remove(temporary, ignored);
        result.failure = Unpacked::Failure::Unzip;
        result.error = unzip.error;
        return result;
    }
    // An empty `check` skips this step, as the table download does. The values come from the
    // extraction, so this runs only after it succeeded.
    if (check && !check(unzip.crc32, unzip.bytes))
    {
        std::filesystem::remove(staged, ignored);
        std::filesystem::remove(temporary, ignored);
        result.failure = Unpacked::Failure::Check;
        result.error = storedName + ": the file does not match its list entry";
        return result;
    }
    // Set on success alone, so a failed result carries an empty path and must not be given to
    // Commit.
    result.staged = staged;
    return result;
}

bool ContentServer::WaitForUnpack(std::future<Unpacked>& unpack, std::chrono::steady_clock::time_point frameEnd)
{
    // A wait of zero asks for the state without blocking. The task must have been started with
    // std::launch::async, because a deferred one would never report ready. With `frameEnd` already
    // past, the limit is still 2 ms from now.
    return MoveTransfersUntil([&unpack] { return unpack.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                              std::max(frameEnd, std::chrono::steady_clock::now() + UnpackPoll));
}

bool ContentServer::Commit(const Unpacked& unpacked, const std::filesystem::path& stored)
{
    std::error_code error;
    // The error_code form reports a failure instead of throwing. The staged file is then deleted
    // and the old stored file stays in use.
    std::filesystem::rename(unpacked.staged, stored, error);
    if (error)
    {
        LogManager::LogError("cannot replace " + stored.string() + ": " + error.message());
        std::error_code ignored;
        std::filesystem::remove(unpacked.staged, ignored);
        return false;
    }
    return true;
}

void ContentServer::MoveIntoContentFolder(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& contentFolder)
{
    std::error_code error;
    // A folder that already exists is not an error here, so this also passes on later starts.
    std::filesystem::create_directories(contentFolder, error);
    if (error)
    {
        LogManager::LogError("the content folder " + contentFolder.string() + " cannot be made: " + error.message());
        return;
    }
    // A set, because several lists may name the same file and each name should be tried once.
    // "data" is put in by hand so that it moves even when no list is stored.
    std::set<std::string> names = {"data"};
    for (const SaveManager::Key key :
         {SaveManager::Key::ContentInfo, SaveManager::Key::ContentInfo_normal, SaveManager::Key::ContentInfo_high})
    {
        if (!SaveManager::HasKey(key))
            continue;
        // A list that cannot be deciphered adds no names, and the other lists still count.
        if (const std::optional<DownloadContentsInfo> list = content_list::Decipher(SaveManager::GetString(key)))
            for (const Data_Asset& asset : list->Infos)
                names.insert(content_list::StoredName(asset));
    }
    size_t moved = 0;
    for (const std::string& name : names)
    {
        if (!CheckName(name, "content file"))
            continue;
        const std::filesystem::path from = dataFolder / name;
        const std::filesystem::path to = contentFolder / name;
        std::error_code ignored;
        // A file already in the content folder wins, and the old one then stays where it is. This
        // also makes a repeated run harmless: what was moved is no longer found at `from`.
        if (!std::filesystem::is_regular_file(from, ignored) || std::filesystem::exists(to, ignored))
            continue;
        // A successful rename clears `error`, so a failure for one name does not carry over to the
        // next.
        std::filesystem::rename(from, to, error);
        if (error)
            LogManager::LogError("cannot move " + from.string() + " into the content folder: " + error.message());
        else
            ++moved;
    }
    for (const char* temporary : {"temp.bin", "tempt.bin"})
    {
        std::error_code ignored;
        std::filesystem::remove(dataFolder / temporary, ignored);
    }
    if (moved > 0)
        LogManager::Log("ContentServer: moved " + std::to_string(moved) + " content files into " +
                        contentFolder.string());
}

void ContentServer::ReloadData()
{
    // These loaders read the bundle "data", so after a new file has arrived the bundle has to be
    // unloaded and preloaded before this call, as TableDownloadController does.
    TextManager::Instance().Init_AssetBundle();
    Table_Manager::Instance().Init_TableFile();
    const Hooks& hooks = InstalledHooks();
    if (hooks.InitStory && !StoryLoaded())
    {
        // Marked before the call, so a loader that throws is not tried again. Without an installed
        // hook the mark is not set, and a hook installed later still gets its one call.
        StoryLoaded() = true;
        hooks.InitStory();
    }
    if (hooks.InitCharacterFx)
        hooks.InitCharacterFx();
}

void ContentServer::ResetForTest() { StoryLoaded() = false; }
