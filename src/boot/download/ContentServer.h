#pragma once
// Where downloadable content comes from and where it goes.

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include <cstdint>
#include <vector>

/// One GET of the content server, advanced once a frame.
class ContentRequest
{
public:
    virtual ~ContentRequest() = default;
    /// Advances the transfer; true once it has ended.
    virtual bool Poll() = 0;
    /// Advances the transfer until it ends or `until` comes, waiting on its connection in
    /// between; true once it has ended. A request that moves only at its once-a-frame poll (a
    /// test's stand-in) is not waited for: false, and its next poll says.
    virtual bool PollUntil(std::chrono::steady_clock::time_point until)
    {
        (void)until;
        return false;
    }
    virtual bool Succeeded() const = 0;
    /// Why it failed; empty on success.
    virtual std::string Error() const = 0;
    virtual const std::vector<uint8_t>& Body() const = 0;
    /// The share received, 0 to 1.
    virtual float Progress() const = 0;
    virtual uint64_t DownloadedBytes() const = 0;
};

/// The content server of the run (its root address and the trust anchors of its TLS), the
/// data folder the downloads land in, and the reloads of the downloaded data. The client's
/// start-up code configures it from the settings file.
class ContentServer
{
public:
    struct Settings
    {
        /// "content_root": the HTTPS root of the content server, without a trailing "/".
        std::string root;
        /// "ca_file": trust anchors added to the system store; empty: the system store alone.
        std::string caFile;
    };

    /// The loaders of later subsystems that the reload calls; one not installed is skipped.
    struct Hooks
    {
        /// Loads the scenarios, the dialogue table and the character positions. Called at most
        /// once per run: the reload keeps the scenarios read first.
        std::function<void()> InitStory;
        /// Loads the per-character effect timing data.
        std::function<void()> InitCharacterFx;
    };

    /// The largest archive or list the client takes.
    static constexpr size_t MaxDownloadBytes = size_t{512} << 20;
    /// The largest file a list may name (`OriginSize`) and an archive may unpack to.
    static constexpr int64_t MaxFileBytes = int64_t{2} << 30;
    /// The most entries a downloaded archive may hold.
    static constexpr size_t MaxArchiveEntries = 16;
    /// The folder inside the content folder where an archive is unpacked and checked before
    /// its file replaces the old one.
    static constexpr const char* StagingFolderName = ".unpack";

    /// The outcome of `Unpack`.
    struct Unpacked
    {
        enum class Failure
        {
            None,
            WriteTemp, ///< the archive could not be written to its temporary file
            Unzip,     ///< the archive was refused or could not be unpacked
            Check,     ///< the unpacked file does not match what was expected of it
        };
        Failure failure = Failure::None;
        std::string error;
        /// The checked file in the staging folder, ready for `Commit`.
        std::filesystem::path staged;
    };
    /// Writes `archive` to `temporary`, unpacks its one entry `entryName` into the staging
    /// folder of `folder` as `storedName` (bounded by `maxBytes` and `MaxArchiveEntries`; any
    /// other entry refuses the archive) and runs `check`, when given, on the unpacked file's
    /// CRC-32 and length (which the unpack verified against the archive, so the file is not read
    /// again). Touches only those files, so it may run on a worker thread; a failure leaves no
    /// staged file.
    static Unpacked Unpack(const std::vector<uint8_t>& archive, const std::filesystem::path& temporary,
                           const std::filesystem::path& folder, const std::string& entryName,
                           const std::string& storedName, uint64_t maxBytes,
                           const std::function<bool(uint32_t crc32, uint64_t bytes)>& check);
    /// How long a frame waits for a running `Unpack` before it goes on: a moment that lets a
    /// small archive end within its frame, far below a frame's time.
    static constexpr std::chrono::milliseconds UnpackPoll{2};
    /// The share of a frame a download step may spend waiting for a transfer or an unpack
    /// that is about to end, so that a quick one does not cost a frame of its own.
    static constexpr std::chrono::milliseconds FrameWorkBudget{8};
    /// Waits for a running `Unpack` while the step's share of work lasts (until `frameEnd`,
    /// `UnpackPoll` at least), moving the transfers in flight on meanwhile, so that the
    /// fetches beside it go on; whether it has ended.
    static bool WaitForUnpack(std::future<Unpacked>& unpack, std::chrono::steady_clock::time_point frameEnd);
    /// Moves a staged file over `stored` in one rename, so the folder holds the old file or
    /// the whole new one; false (with one error line) when the rename fails.
    static bool Commit(const Unpacked& unpacked, const std::filesystem::path& stored);

    /// Moves the content files that older clients kept beside their own files in `dataFolder`
    /// into `contentFolder`: the files the stored content lists name and the table bundle
    /// "data", each when the content folder has none of its name yet. Nothing else is moved;
    /// the leftover temporary archives are deleted.
    static void MoveIntoContentFolder(const std::filesystem::path& dataFolder,
                                      const std::filesystem::path& contentFolder);

    static void Configure(Settings settings);
    static const Settings& Current();
    static void SetHooks(Hooks hooks);

    /// The root + "/qvtx/android/".
    static std::string PlatformBase();
    /// The application's data folder (that of the bundle cache).
    static std::filesystem::path DataFolder();
    /// Starts a GET of `url`: through the installed fetcher, or else over https only,
    /// trusting the configured anchors.
    static std::unique_ptr<ContentRequest> Get(const std::string& url);
    /// Replaces the network for tests; null restores it.
    using Fetcher = std::function<std::unique_ptr<ContentRequest>(const std::string& url)>;
    static void SetFetcher(Fetcher fetcher);

    /// Whether a name from the server may name a file of the data folder and a part of a
    /// download address: one or more of A-Z, a-z, 0-9, "_", "." and "-", not "." or "..",
    /// and none of the client's own files and folders ("prefs.db", "credential.dat", the
    /// logs, the temporary archives, the staging folder...), case ignored. Otherwise one
    /// error line is logged naming `what`, and false returned.
    static bool CheckName(std::string_view name, std::string_view what);

    /// Reloads the downloaded data from the bundle "data": texts, tables, scenarios (the first
    /// call of the run only) and per-character effect data, in that order.
    static void ReloadData();
    /// Forgets that the scenarios were loaded (the start of a test).
    static void ResetForTest();
};
