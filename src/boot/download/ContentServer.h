#pragma once
// Where downloadable content comes from and where it goes.

#include <filesystem>
#include <functional>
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
    /// download address: one or more of A-Z, a-z, 0-9, "_", "." and "-", and not "." or "..".
    /// Otherwise one error line is logged naming `what`, and false returned.
    static bool CheckName(std::string_view name, std::string_view what);

    /// Reloads the downloaded data from the bundle "data": texts, tables, scenarios (the first
    /// call of the run only) and per-character effect data, in that order.
    static void ReloadData();
    /// Forgets that the scenarios were loaded (the start of a test).
    static void ResetForTest();
};
