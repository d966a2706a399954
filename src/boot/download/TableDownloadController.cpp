/*
 * Answers a check message by comparing the archive name in the settings with the stored name and
 * the file on disk, and starts at most one download at a time. Check either ends at once or starts
 * Download, a routine that fetches the archive, lets a worker unpack it, commits the file, reloads
 * if needed and stores the new name last. `_running` makes later checks join the current run.
 * `_loading` decides how errors end and who reloads, and a joining check may turn it true midway.
 * Finish and RaiseError end a run and clear `_running`.
 */
#include "boot/download/TableDownloadController.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <string_view>
#include <system_error>

#include "boot/download/ContentServer.h"
#include "resources/AssetBundleManager.h"
#include "core/LogManager.h"
#include "core/Msg_Popup.h"
#include "core/Name_AssetBundle.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"

namespace
{

// The archive name: between the first "#" and any second one; none without a "#".
std::optional<std::string> ArchiveName(std::string_view assetVersion)
{
    // "2#TableData_1#later" gives "TableData_1" and "1" gives none. "1#" gives an empty name,
    // which CheckName then refuses.
    const size_t first = assetVersion.find('#');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = assetVersion.substr(first + 1);
    return std::string(rest.substr(0, rest.find('#')));
}

} // namespace

TableDownloadController::~TableDownloadController() = default;

void TableDownloadController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_TableDownload_CheckVersion);
}

void TableDownloadController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_TableDownload_CheckVersion)
        return;
    // A message without a bool payload counts as a background check.
    const bool* loading = data.As<bool>();
    Check(loading != nullptr && *loading);
}

void TableDownloadController::Check(bool loading)
{
    if (_running)
    {
        // The running download ends with one Done for both callers.
        _loading = _loading || loading;
        return;
    }
    _loading = loading;
    const std::optional<std::string> name = ArchiveName(GameDefine::Instance().ServerSetting.android_asset_ver);
    if (!name || !ContentServer::CheckName(*name, "table archive"))
    {
        if (_loading)
            RaiseError(Error::NoName);
        else
            Finish();
        return;
    }
    std::error_code ignored;
    // If the file system cannot answer, the file counts as missing and is downloaded again.
    const bool present = std::filesystem::exists(ContentServer::DataFolder() / DataFileName, ignored);
    if (SaveManager::GetString(SaveManager::Key::TableVersion) != *name || !present)
    {
        // Set before the routine starts, so a check that arrives during the fetch delay joins this
        // run instead of starting a second one.
        _running = true;
        StartRoutine(Download(*name));
        return;
    }
    Finish();
}

// The name is taken by value because the routine outlives the caller's local variable, which is
// gone after the first wait.
engine::Routine TableDownloadController::Download(std::string archiveName)
{
    co_await engine::WaitSeconds(FetchDelaySeconds);
    // An archive that comes, and unpacks, within the frame's share of work is taken in that
    // frame; otherwise the request is checked once a frame.
    auto frameEnd = std::chrono::steady_clock::now() + ContentServer::FrameWorkBudget;
    _request = ContentServer::Get(ContentServer::PlatformBase() + archiveName);
    if (!_request->PollUntil(frameEnd))
    {
        co_await engine::WaitUntil([this] { return _request->Poll(); });
        // The wait above resumes in a later frame, so the share of work is counted afresh from
        // here.
        frameEnd = std::chrono::steady_clock::now() + ContentServer::FrameWorkBudget;
    }
    // Moved out of the member so that the reply is freed with this routine. The worker reads the
    // body through a reference: `job` is declared later and so destroyed first, and the future of
    // std::async waits for its task when destroyed, so the body outlives the worker even if the
    // routine is dropped midway.
    const std::unique_ptr<ContentRequest> request = std::move(_request);
    if (!request->Succeeded())
    {
        LogManager::LogError("table archive " + archiveName + ": " + request->Error());
        RaiseError(Error::Fetch);
        co_return;
    }
    const std::filesystem::path folder = ContentServer::DataFolder();
    const std::filesystem::path temporary = folder / TempFileName;
    // Written and unpacked on a worker thread, so the frames go on; the archive gives its
    // file "data" alone, bounded, and the file replaces the old one in one rename.
    std::future<ContentServer::Unpacked> job =
        std::async(std::launch::async,
                   [&request, temporary, folder]
                   {
                       // The entry and the stored file share one name. No check function is given,
                       // since the settings name an archive but no checksum or length for it.
                       return ContentServer::Unpack(request->Body(), temporary, folder, DataFileName, DataFileName,
                                                    static_cast<uint64_t>(ContentServer::MaxFileBytes), {});
                   });
    while (!ContentServer::WaitForUnpack(job, frameEnd))
    {
        co_await engine::NextFrame();
        frameEnd = std::chrono::steady_clock::now() + ContentServer::FrameWorkBudget;
    }
    const ContentServer::Unpacked unpacked = job.get();
    // An archive that cannot be written to disk is reported as a fetch error (1), the remaining
    // unpack failures as 3.
    if (unpacked.failure == ContentServer::Unpacked::Failure::WriteTemp)
    {
        LogManager::LogError(unpacked.error);
        RaiseError(Error::Fetch);
        co_return;
    }
    // The order matters: Commit runs only after a good unpack, because otherwise there is no
    // staged file to rename.
    if (unpacked.failure != ContentServer::Unpacked::Failure::None ||
        !ContentServer::Commit(unpacked, folder / DataFileName))
    {
        LogManager::LogError("table archive " + archiveName + ": " + unpacked.error);
        RaiseError(Error::Unzip);
        co_return;
    }
    try
    {
        // This form of remove throws on failure, which ends the run as a Reload error.
        std::filesystem::remove(temporary);
        // Read at this point and not at the start, because a start-up check may have joined
        // meanwhile; its window then does the reload.
        if (!_loading)
        {
            AssetBundleManager& bundles = AssetBundleManager::Instance();
            bundles.UnloadAssetBunlde(Name_AssetBundle::data);
            bundles.PreloadAssetBundle(Name_AssetBundle::data);
            ContentServer::ReloadData();
        }
        // Stored after the reload: if that throws, the old name stays and the next check downloads
        // the archive again.
        SaveManager::SetString(SaveManager::Key::TableVersion, archiveName);
        LogManager::Log("TableDownloadController: table archive " + archiveName + " unpacked");
    }
    catch (const std::exception& error)
    {
        LogManager::LogError(std::string("table archive reload: ") + error.what());
        RaiseError(Error::Reload);
        co_return;
    }
    Finish();
}

void TableDownloadController::Finish()
{
    // Cleared before the message goes out, so a listener that answers with a new check starts one
    // instead of joining a run that is over.
    _running = false;
    SendMessage(MessageID::Event_TableDownload_Done);
}

void TableDownloadController::RaiseError(Error error)
{
    // A background error looks like a normal end to the listeners; the number is shown only in the
    // start-up dialog.
    if (!_loading)
    {
        Finish();
        return;
    }
    _running = false;
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = texts.GetText("ui_check_network") + " (" + std::to_string(static_cast<int>(error)) + ")";
    popup->YesText = texts.GetText("ui_ok");
    popup->NoText = texts.GetText("ui_cancel");
    // The answer is ignored, so both buttons quit. No Done is sent on this path, and whoever waits
    // for it does not go on without tables.
    popup->CallBack = [](bool, int32_t) { GameUtil::ApplicationQuit(); };
    SendMessage(MessageID::Call_Popup_ShowDialog_OK, popup);
}
