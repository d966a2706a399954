#pragma once
// The window that brings the downloadable content up to date before the title.

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boot/download/ContentList.h"
#include "core/Data_Asset.h"
#include "core/MessageListener.h"
#include "engine/Routine.h"

#include "boot/download/ContentServer.h"
class UIProgressBarBase;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// Asks for the server settings, fetches the two content lists of the asset version from the
/// content server, lets a first install choose low or high quality, downloads and unpacks the
/// missing or changed files one by one with a progress display, has the table archive checked,
/// reloads the downloaded data and replaces itself with the title "UIIntro".
///
/// The list chosen for a run is kept under `ContentInfo` only once every file of the run is
/// done, so a run that ends early compares against the older list next time and fetches the
/// changed files it had not reached. Each archive must hold exactly its entry's file, no
/// larger than the entry's `OriginSize`; it is unpacked off the main thread into a staging
/// folder and checked there against the entry's length and CRC-32, and only then replaces
/// the old file in one rename, so the content folder holds the old file or the new one,
/// whole, whenever the run ends. A refused archive ends like an unzip failure; a mismatch
/// retries like a failed fetch. Failures are retried five
/// times in all over the window's life and otherwise end in a dialog whose answer quits.
class UIContentsDownload : public MessageListener
{
public:
    enum class Error : int
    {
        ListFetch = 2,   ///< "assets.json" could not be fetched or read
        NoList = 3,      ///< no list for this run (none stored, or the stored one unreadable)
        FileFetch = 4,   ///< an archive could not be fetched, or its file did not check out
        WriteTemp = 7,   ///< "temp.bin" could not be written
        Unzip = 8,       ///< the archive could not be unpacked
    };

    static constexpr int CheckDownloadFailedCount = 5;
    /// The most archives fetched at a time: the current file's and those of the next ones.
    static constexpr size_t MaxParallelDownloads = 4;
    /// The work after which the download loop lets the frame end before its next file.
    static constexpr std::chrono::milliseconds FrameWorkBudget = ContentServer::FrameWorkBudget;
    /// The temporary archive of the first file unpacked at a time; the others beside it have
    /// one each, "temp1.bin" and on (`TempFileOf`).
    static constexpr const char* TempFileName = "temp.bin";
    /// The temporary archive of unpack slot `slot` (0 to `MaxParallelDownloads` - 1).
    static std::string TempFileOf(size_t slot);
    /// The pause before the lists are fetched, and the one before the download is prepared.
    static constexpr float ListDelaySeconds = 0.1f;
    static constexpr float PrepareDelaySeconds = 0.1f;
    static constexpr const char* QualityPopup = "UIContentsDownloadPopup01";
    static constexpr const char* NormalList = "assets.json";
    static constexpr const char* HighList = "assets_high.json";
    /// The `Value1` of the download question's dialog, which tells it from other dialogs.
    static constexpr std::string_view DownloadQuestion = "UIContentsDownload.Question";

    // Widgets, set by the window's template; any may be missing.
    engine::ui::Text* Version = nullptr;
    engine::GameObject* FileCheckWindow = nullptr;
    engine::GameObject* ProgressWindow = nullptr;
    UIProgressBarBase* ProgressBar = nullptr;
    engine::ui::Text* ProgressRate = nullptr;
    engine::ui::Text* DownloadSpeed = nullptr;
    engine::ui::Image* ProfileImage = nullptr;

    ~UIContentsDownload() override;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The progress value for file `index` at request progress `progress` (0 to 1): tenths of
    /// each file's share.
    static float ProgressValue(int index, float progress, int totalCount);
    /// The amount text, "done/total MB", for `bytes` downloaded of `totalMB`.
    static std::string AmountText(uint64_t bytes, float totalMB);
    /// The whole megabytes of `bytes`, rounded toward zero.
    static int64_t Megabytes(int64_t bytes);

    // Inspection, for tests.
    const std::vector<Data_Asset>& DownloadFiles() const { return _downloadFiles; }
    int DownloadFailedCount() const { return _downloadFailedCount; }
    int DownloadSize() const { return _downloadSize; }
    float DownloadSizeF() const { return _downloadSizeF; }
    /// The frames that have passed while archives were unpacked.
    int UnpackFrames() const { return _unpackFrames; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;

private:
    engine::Routine FirstFrame();
    void OnSettings();
    engine::Routine FetchLists();
    engine::Routine PrepareDownload(bool ask);
    void StartDownload();
    engine::Routine DownloadLoop();
    /// One file's archive: its fetch, then its unpack once the fetch has ended.
    struct ArchiveFetch
    {
        Data_Asset asset;
        /// Which of the temporary archives its unpack writes.
        size_t slot = 0;
        std::unique_ptr<ContentRequest> request;
        /// Declared last, so that it is destroyed first: dropping a fetch waits for the unpack
        /// that reads its archive.
        std::future<ContentServer::Unpacked> unpack;
    };
    /// Advances every archive fetch in flight; whether the first one has ended.
    bool PollArchiveRequests();
    /// Starts the unpack of every fetch in flight that has ended well and is not unpacked yet,
    /// so that the next files unpack beside `current` (the file being put in place, when it
    /// is no longer among the fetches in flight).
    void StartUnpacks(const Data_Asset* current);
    void StartUnpack(ArchiveFetch& fetch);
    void CheckTable();
    void Finish();
    /// The rest of the finish, a frame after the bundles are open: the texts, tables and
    /// scenarios read from them, then the title.
    engine::Routine FinishAfterBundles();
    void RaiseError(Error error, const std::string& detail = {});
    void ShowProgress(int index, float progress);
    void ShowAmount(uint64_t bytes);
    void ShowProfile();
    std::string Base() const;
    std::filesystem::path Folder() const;

    std::string _assetVersion;
    std::optional<DownloadContentsInfo> _lowContentsInfo;
    std::optional<DownloadContentsInfo> _highContentsInfo;
    std::optional<DownloadContentsInfo> _contentsInfo;
    std::optional<DownloadContentsInfo> _oldContentsInfo;
    /// The stored text of this run's list, kept under `ContentInfo` once the files are done.
    std::string _contentsInfoText;
    std::vector<Data_Asset> _downloadFiles;
    int _downloadIndex = 0;
    int _totalCount = 0;
    int _downloadSize = 0;
    float _downloadSizeF = 0.0f;
    uint64_t _downloadedSize = 0;
    int _downloadFailedCount = 0;
    bool _checkDownloadedFile = false;
    bool _contentsCheck = false;
    bool _downloadStart = false;
    Data_Asset::Type_Quality _assetQuality = Data_Asset::Type_Quality::Low;
    Data_Asset _currentDownloadAsset;
    std::vector<std::string> _profileFileNames;
    int _currentProfileIndex = 0;
    int _unpackFrames = 0;
    std::unique_ptr<ContentRequest> _request;
    /// The archive fetches in flight, those of the first entries of `_downloadFiles` in order
    /// (the current file's taken out while it is unpacked and put in place).
    std::deque<ArchiveFetch> _archiveRequests;
};
