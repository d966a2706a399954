#include "boot/download/UIContentsDownload.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <chrono>
#include <exception>
#include <fstream>
#include <future>
#include <random>
#include <system_error>

#include <fmt/format.h>

#include "analytics/GameAnalyticsManager.h"
#include "boot/download/ContentServer.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceLoad.h"
#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Name_AssetBundle.h"
#include "core/SaveManager.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_Setting.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"
#include "boot/download/ContentList.h"

namespace
{

using Key = SaveManager::Key;
constexpr double BytesPerMegabyte = 1048576.0;

std::string TwoDecimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::optional<DownloadContentsInfo> StoredList(Key key)
{
    if (!SaveManager::HasKey(key))
        return std::nullopt;
    const std::string text = SaveManager::GetString(key);
    return text.empty() ? std::nullopt : content_list::Decipher(text);
}

// `text` with its places {0}, {1}... filled; a text whose places cannot be filled stays as it
// stands, with one error line.
template <typename... Args> std::string FillPlaces(const std::string& text, const Args&... args)
{
    try
    {
        return fmt::format(fmt::runtime(text), args...);
    }
    catch (const fmt::format_error& error)
    {
        LogManager::LogError("UIContentsDownload: " + text + " " + error.what());
        return text;
    }
}

// Deletes a file, ignoring a missing one.
void RemoveFile(const std::filesystem::path& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

UIContentsDownload::~UIContentsDownload() = default;

float UIContentsDownload::ProgressValue(int index, float progress, int totalCount)
{
    if (totalCount <= 0)
        return 0.0f;
    const int tenths = static_cast<int>(std::floor(progress * 10.0f));
    return static_cast<float>(tenths + index * 10) / static_cast<float>(totalCount);
}

std::string UIContentsDownload::AmountText(uint64_t bytes, float totalMB)
{
    if (bytes == 0)
        return "0/" + TwoDecimals(totalMB) + "MB";
    double done = static_cast<double>(bytes) / BytesPerMegabyte;
    if (done > totalMB)
        done = totalMB;
    return TwoDecimals(done) + "/" + TwoDecimals(totalMB) + "MB";
}

int64_t UIContentsDownload::Megabytes(int64_t bytes) { return bytes / 1048576; }

void UIContentsDownload::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (Version != nullptr)
        Version->SetText(GameDefine::VersionLabel(GameDefine::Instance().ServerType));
    if (ProgressWindow != nullptr)
        ProgressWindow->SetActive(false);
    if (FileCheckWindow != nullptr)
        FileCheckWindow->SetActive(true);
    SendMessage(MessageID::Call_InputEvent_BackKey_Lock);
    SendMessage(MessageID::Call_Audio_PlayBGM_Local, Audio::bgm_download);
    for (const char* name : {"Profile_01_En", "Profile_02_En", "Profile_03_En", "Profile_04_En", "Profile_05_En",
                             "Profile_06_En", "Profile_07_En", "Profile_08_En"})
        _profileFileNames.emplace_back(name);
    _assetQuality = static_cast<Data_Asset::Type_Quality>(SaveManager::GetInt(Key::AssetQuality, 0));
}

void UIContentsDownload::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Call_ContentDownload_NextProfile);
    AddListener(MessageID::Call_ContentDownload_PrevProfile);
    AddListener(MessageID::Call_ContentDownload_NextTip);
    AddListener(MessageID::Event_ContentDownload_OnClick_DownloadAssetQuality);
    AddListener(MessageID::Event_TableDownload_Done);
}

void UIContentsDownload::Start() { StartRoutine(FirstFrame()); }

engine::Routine UIContentsDownload::FirstFrame()
{
    co_await engine::NextFrame();
    std::random_device seed;
    _currentProfileIndex =
        std::uniform_int_distribution<int>(0, static_cast<int>(_profileFileNames.size()) - 1)(seed);
    ShowProfile();
    SendMessage(MessageID::Call_TouchFx_Enable);
    SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_Setting>());
}

void UIContentsDownload::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_Net_Packet:
        // Only the first settings reply counts; replies of other calls that run meanwhile
        // (a sign-in, say) pass by without ending the wait.
        if (!_contentsCheck && data.As<Network::Packet_Setting>())
        {
            _contentsCheck = true;
            OnSettings();
        }
        break;
    case MessageID::Call_ContentDownload_NextProfile:
        _currentProfileIndex = (_currentProfileIndex + 1) % static_cast<int>(_profileFileNames.size());
        ShowProfile();
        break;
    case MessageID::Call_ContentDownload_PrevProfile:
        _currentProfileIndex = _currentProfileIndex == 0 ? static_cast<int>(_profileFileNames.size()) - 1
                                                         : _currentProfileIndex - 1;
        ShowProfile();
        break;
    case MessageID::Event_ContentDownload_OnClick_DownloadAssetQuality:
        if (const auto* quality = data.As<Data_Asset::Type_Quality>())
        {
            _assetQuality = *quality;
            SaveManager::SetInt(Key::AssetQuality, static_cast<int32_t>(*quality));
            StartRoutine(PrepareDownload(false));
        }
        break;
    case MessageID::Event_TableDownload_Done:
        Finish();
        break;
    default:
        break;
    }
}

void UIContentsDownload::OnSettings()
{
    const Network::ServerSetting& setting = GameDefine::Instance().ServerSetting;
    if (!GameUtil::DeveloperPassesMaintenance() && !setting.service_maintenance.empty())
        return;
    if (std::stoi(std::string(GameDefine::Server_Version)) < setting.latest_version)
        return;
    SendMessage(MessageID::Call_InputEvent_BackKey_Lock);
    _assetVersion = setting.android_asset_ver.substr(0, setting.android_asset_ver.find('#'));
    GameDefine::Instance().AssetVer = _assetVersion;
    if (!ContentServer::CheckName(_assetVersion, "asset version"))
    {
        RaiseError(Error::ListFetch);
        return;
    }
    StartRoutine(FetchLists());
}

std::string UIContentsDownload::Base() const { return ContentServer::PlatformBase() + _assetVersion + "/"; }

std::filesystem::path UIContentsDownload::Folder() const { return ContentServer::DataFolder(); }

engine::Routine UIContentsDownload::FetchLists()
{
    co_await engine::WaitSeconds(ListDelaySeconds);
    // A list that comes within the frame's share of work is read in that frame; each
    // request is otherwise checked once a frame.
    auto frameEnd = std::chrono::steady_clock::now() + FrameWorkBudget;
    _request = ContentServer::Get(Base() + NormalList);
    if (!_request->PollUntil(frameEnd))
    {
        co_await engine::WaitUntil([this] { return _request->Poll(); });
        frameEnd = std::chrono::steady_clock::now() + FrameWorkBudget;
    }
    std::unique_ptr<ContentRequest> request = std::move(_request);
    const std::string normalText(request->Body().begin(), request->Body().end());
    _lowContentsInfo = request->Succeeded() ? content_list::Decipher(normalText) : std::nullopt;
    if (!_lowContentsInfo)
    {
        LogManager::LogError(std::string(NormalList) + ": " +
                             (request->Succeeded() ? std::string("the list cannot be read") : request->Error()));
        RaiseError(Error::ListFetch);
        co_return;
    }
    SaveManager::SetString(Key::ContentInfo_normal, normalText);

    _request = ContentServer::Get(Base() + HighList);
    if (!_request->PollUntil(frameEnd))
        co_await engine::WaitUntil([this] { return _request->Poll(); });
    request = std::move(_request);
    const std::string highText(request->Body().begin(), request->Body().end());
    _highContentsInfo = request->Succeeded() ? content_list::Decipher(highText) : std::nullopt;
    if (_highContentsInfo)
        SaveManager::SetString(Key::ContentInfo_high, highText);

    if (SaveManager::HasKey(Key::AssetQuality) || SaveManager::HasKey(Key::ContentInfo))
    {
        const bool changed = SaveManager::HasKey(Key::AssetQualityChange);
        if (changed)
            SaveManager::DeleteKey(Key::AssetQualityChange);
        StartRoutine(PrepareDownload(!changed));
    }
    else if (_highContentsInfo)
    {
        SendMessage(MessageID::Call_UI_Push_Popup, QualityPopup);
        auto deliver = [this](MessageID id, engine::Payload payload)
        { SendMessage(MessageID::Call_UI_MessageAfterPush, std::make_shared<Msg_DeliveryData>(id, std::move(payload))); };
        deliver(MessageID::Event_ContentDownload_AssetInfo_Low, std::make_shared<DownloadContentsInfo>(*_lowContentsInfo));
        deliver(MessageID::Event_ContentDownload_AssetInfo_High,
                std::make_shared<DownloadContentsInfo>(*_highContentsInfo));
        deliver(MessageID::Call_InputEvent_BackKey_Lock, {});
    }
    else
    {
        StartRoutine(PrepareDownload(true));
    }
}

engine::Routine UIContentsDownload::PrepareDownload(bool ask)
{
    _downloadedSize = 0;
    co_await engine::WaitSeconds(PrepareDelaySeconds);
    _oldContentsInfo = StoredList(Key::ContentInfo);
    const Key listKey = _assetQuality == Data_Asset::Type_Quality::High && _highContentsInfo ? Key::ContentInfo_high
                                                                                               : Key::ContentInfo_normal;
    _contentsInfoText = SaveManager::GetString(listKey);
    _contentsInfo = StoredList(listKey);
    if (!_oldContentsInfo)
        _oldContentsInfo = _contentsInfo;
    co_await engine::NextFrame();
    if (!_contentsInfo)
    {
        LogManager::LogError("the stored content list cannot be read");
        RaiseError(Error::NoList);
        co_return;
    }
    // The change check: one frame, then all of it in one step.
    co_await engine::NextFrame();
    _downloadFiles = content_list::FindDownloads(Folder(), *_contentsInfo, *_oldContentsInfo);
    _checkDownloadedFile = true;
    if (FileCheckWindow != nullptr)
        FileCheckWindow->SetActive(false);
    LogManager::Log("UIContentsDownload: " + std::to_string(_downloadFiles.size()) + " files to download");
    if (_downloadFiles.empty())
    {
        SaveManager::SetString(Key::ContentInfo, _contentsInfoText);
        CheckTable();
        co_return;
    }
    const int64_t total = content_list::TotalSize(_downloadFiles);
    _downloadSize = static_cast<int>(Megabytes(total));
    _downloadSizeF = static_cast<float>(static_cast<double>(total) / BytesPerMegabyte);
    if (_downloadSize <= 0)
    {
        _downloadSize = 1;
        _downloadSizeF = 1.0f;
    }
    if (!ask)
    {
        StartDownload();
        co_return;
    }
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    const std::string notice1 = FillPlaces(texts.GetText("ui_contentsdownload_notice1"), std::to_string(_downloadSize) + "MB");
    popup->Text = FillPlaces("{0}\n\n<color=#800000ff><size=16>{1}</size></color>", notice1,
                       texts.GetText("ui_contentsdownload_notice2"));
    popup->YesText = texts.GetText("ui_ok");
    popup->NoText = texts.GetText("ui_cancel");
    popup->Value1 = std::string(DownloadQuestion);
    const engine::Ref<UIContentsDownload> self(this);
    popup->CallBack = [self](bool yes, int32_t)
    {
        if (!yes)
            GameUtil::ApplicationQuit();
        else if (UIContentsDownload* window = self.Get())
            window->StartDownload();
    };
    SendMessage(MessageID::Call_Popup_ShowDialog_YesNo, popup);
}

void UIContentsDownload::StartDownload()
{
    _downloadStart = true;
    GameAnalyticsManager::Instance().ProgressionEvent_Download(GameAnalyticsManager::ProgressionStatus::Start);
    if (ProgressWindow != nullptr)
        ProgressWindow->SetActive(true);
    ShowProgress(0, 0.0f);
    _totalCount = 10 * static_cast<int>(_downloadFiles.size());
    _downloadIndex = 0;
    // What an unpack cut short (the run ended) left behind.
    std::error_code ignored;
    std::filesystem::remove_all(Folder() / ContentServer::StagingFolderName, ignored);
    StartRoutine(DownloadLoop());
}

engine::Routine UIContentsDownload::DownloadLoop()
{
    co_await engine::NextFrame();
    const std::filesystem::path folder = Folder();
    // A retry starts again from the first file left; fetches of later files are dropped.
    _archiveRequests.clear();
    // The moment the routine last came back from a frame wait: files that are fetched and
    // unpacked quickly follow one another within a frame until its share of work is spent.
    auto resumed = std::chrono::steady_clock::now();
    while (!_downloadFiles.empty())
    {
        ShowProgress(_downloadIndex, 0.0f);
        _currentDownloadAsset = _downloadFiles.front();
        // The fetches of the next few files run beside the current one, started in list
        // order, and each archive is unpacked and checked on a worker thread as soon as it is
        // fetched; the files are still put in place one by one, in order. The files in flight
        // are consecutive and at most as many as the slots, so their slots differ.
        while (_archiveRequests.size() < std::min<size_t>(MaxParallelDownloads, _downloadFiles.size()))
        {
            const size_t next = _archiveRequests.size();
            ArchiveFetch fetch;
            fetch.asset = _downloadFiles[next];
            fetch.slot = (static_cast<size_t>(_downloadIndex) + next) % MaxParallelDownloads;
            fetch.request = ContentServer::Get(Base() + fetch.asset.BundleName + ".bin");
            _archiveRequests.push_back(std::move(fetch));
        }
        while (!PollArchiveRequests())
        {
            ShowProgress(_downloadIndex, _archiveRequests.front().request->Progress());
            ShowAmount(_archiveRequests.front().request->DownloadedBytes());
            StartUnpacks(nullptr);
            // A fetch about to end is waited for within the frame's share of work.
            if (_archiveRequests.front().request->PollUntil(resumed + FrameWorkBudget))
                continue;
            co_await engine::NextFrame();
            resumed = std::chrono::steady_clock::now();
        }
        ArchiveFetch current = std::move(_archiveRequests.front());
        _archiveRequests.pop_front();
        if (!current.request->Succeeded())
        {
            _archiveRequests.clear();
            LogManager::LogError(_currentDownloadAsset.BundleName + ".bin: " + current.request->Error());
            RaiseError(Error::FileFetch);
            co_return;
        }
        _downloadedSize += current.request->DownloadedBytes();
        // Only the file's move into place and the window's own state change here, on the
        // main thread; the frames (and the progress shown) go on while archives unpack.
        if (!current.unpack.valid())
            StartUnpack(current);
        StartUnpacks(&current.asset);
        const Data_Asset& asset = current.asset;
        ++_unpackFrames;
        // The frame waits for the unpack while its share of work lasts (a small archive ends
        // well within it), so that files follow one another without a frame each.
        while (!ContentServer::WaitForUnpack(current.unpack, resumed + FrameWorkBudget))
        {
            ShowProgress(_downloadIndex, 1.0f);
            PollArchiveRequests();
            StartUnpacks(&current.asset);
            co_await engine::NextFrame();
            resumed = std::chrono::steady_clock::now();
            ++_unpackFrames;
        }
        const ContentServer::Unpacked unpacked = current.unpack.get();
        if (unpacked.failure != ContentServer::Unpacked::Failure::None)
            _archiveRequests.clear();
        switch (unpacked.failure)
        {
        case ContentServer::Unpacked::Failure::None:
            break;
        case ContentServer::Unpacked::Failure::WriteTemp:
            RaiseError(Error::WriteTemp, unpacked.error);
            co_return;
        case ContentServer::Unpacked::Failure::Unzip:
            LogManager::LogError(asset.BundleName + ".bin: " + unpacked.error);
            RaiseError(Error::Unzip, unpacked.error);
            co_return;
        case ContentServer::Unpacked::Failure::Check:
            LogManager::LogError(unpacked.error);
            RaiseError(Error::FileFetch);
            co_return;
        }
        if (!ContentServer::Commit(unpacked, folder / content_list::StoredName(asset)))
        {
            _archiveRequests.clear();
            RaiseError(Error::Unzip, "cannot replace " + content_list::StoredName(asset));
            co_return;
        }
        LogManager::Log("UIContentsDownload: downloaded " + _currentDownloadAsset.BundleName);
        _downloadFiles.erase(_downloadFiles.begin());
        ++_downloadIndex;
        if (std::chrono::steady_clock::now() - resumed >= FrameWorkBudget)
        {
            co_await engine::NextFrame();
            resumed = std::chrono::steady_clock::now();
        }
    }
    for (size_t slot = 0; slot < MaxParallelDownloads; ++slot)
        RemoveFile(folder / TempFileOf(slot));
    // Every file of the run is in place: the list may now stand for what the folder holds.
    SaveManager::SetString(Key::ContentInfo, _contentsInfoText);
    if (ProgressBar != nullptr)
        ProgressBar->SetValue(1.0f);
    if (ProgressRate != nullptr)
        ProgressRate->SetText("100%");
    co_await engine::NextFrame();
    CheckTable();
}

void UIContentsDownload::CheckTable() { SendMessage(MessageID::Call_TableDownload_CheckVersion, true); }

void UIContentsDownload::Finish()
{
    if (_downloadStart)
    {
        _downloadStart = false;
        GameAnalyticsManager::Instance().ProgressionEvent_Download(GameAnalyticsManager::ProgressionStatus::Complete);
    }
    _checkDownloadedFile = false;
    AssetBundleManager& bundles = AssetBundleManager::Instance();
    bundles.Init(_contentsInfo ? _contentsInfo->Infos : std::vector<Data_Asset>{});
    bundles.PreloadAssetBundle(Name_AssetBundle::fx);
    bundles.PreloadAssetBundle(Name_AssetBundle::data);
    bundles.LoadAllAssetBundle();
    StartRoutine(FinishAfterBundles());
}

engine::Routine UIContentsDownload::FinishAfterBundles()
{
    // Opening every bundle and reading the tables from them took more than a frame together.
    co_await engine::NextFrame();
    ContentServer::ReloadData();
    SendMessage(MessageID::Call_Audio_Ready);
    LogManager::Log("UIContentsDownload: UIIntro");
    SendMessage(MessageID::Call_UI_Set, "UIIntro");
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::Intro, true);
}

std::string UIContentsDownload::TempFileOf(size_t slot)
{
    return slot == 0 ? std::string(TempFileName) : "temp" + std::to_string(slot) + ".bin";
}

bool UIContentsDownload::PollArchiveRequests()
{
    // Each fetch is advanced, so that its end is taken as it comes; the first one decides. A
    // fetch whose archive is being unpacked has ended and is left alone.
    bool first = true;
    bool done = false;
    for (const ArchiveFetch& fetch : _archiveRequests)
    {
        const bool ended = fetch.unpack.valid() || fetch.request->Poll();
        if (first)
            done = ended;
        first = false;
    }
    return done;
}

void UIContentsDownload::StartUnpacks(const Data_Asset* current)
{
    // Entries of one stored name (a list may name a file twice) share their staged file, so
    // such a file waits until the one before it is in place.
    std::vector<std::string> before;
    if (current != nullptr)
        before.push_back(content_list::StoredName(*current));
    for (ArchiveFetch& fetch : _archiveRequests)
    {
        std::string name = content_list::StoredName(fetch.asset);
        const bool staged = std::find(before.begin(), before.end(), name) != before.end();
        if (!staged && !fetch.unpack.valid() && fetch.request->Poll() && fetch.request->Succeeded())
            StartUnpack(fetch);
        before.push_back(std::move(name));
    }
}

void UIContentsDownload::StartUnpack(ArchiveFetch& fetch)
{
    // The archive is written, unpacked into the staging folder and checked on a worker thread.
    // The fetch owns the archive the job reads and outlives the job (its future is dropped
    // first); the fetch itself moves, so the job keeps its own copy of the entry.
    const ContentRequest* request = fetch.request.get();
    fetch.unpack = std::async(
        std::launch::async,
        [request, asset = fetch.asset, temporary = Folder() / TempFileOf(fetch.slot), folder = Folder()]
        {
            return ContentServer::Unpack(request->Body(), temporary, folder, content_list::UnpackedName(asset),
                                         content_list::StoredName(asset), static_cast<uint64_t>(asset.OriginSize),
                                         [&asset](uint32_t crc32, uint64_t bytes)
                                         { return content_list::Matches(asset, crc32, bytes); });
        });
}

void UIContentsDownload::RaiseError(Error error, const std::string& detail)
{
    const bool retried = error == Error::ListFetch || error == Error::NoList || error == Error::FileFetch;
    if (retried && _downloadFailedCount < CheckDownloadFailedCount)
    {
        ++_downloadFailedCount;
        if (error == Error::FileFetch)
            StartRoutine(DownloadLoop());
        else
            StartRoutine(FetchLists());
        return;
    }
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    if (retried)
        popup->Text = texts.GetText("ui_check_network");
    else
        popup->Text = texts.GetText("ui_game_error") + " [" + std::to_string(static_cast<int>(error)) + "]\n(" +
                      detail + ")";
    popup->YesText = texts.GetText("ui_ok");
    popup->NoText = texts.GetText("ui_cancel");
    popup->CallBack = [](bool, int32_t) { GameUtil::ApplicationQuit(); };
    SendMessage(MessageID::Call_Popup_ShowDialog_OK, popup);
}

void UIContentsDownload::ShowProgress(int index, float progress)
{
    const float value = ProgressValue(index, progress, _totalCount);
    if (ProgressBar != nullptr)
        ProgressBar->SetValue(value);
    if (ProgressRate != nullptr)
        ProgressRate->SetText(TwoDecimals(static_cast<double>(value) * 100.0) + "%");
}

void UIContentsDownload::ShowAmount(uint64_t bytes)
{
    if (DownloadSpeed != nullptr)
        DownloadSpeed->SetText(AmountText(_downloadedSize + bytes, _downloadSizeF));
}

void UIContentsDownload::ShowProfile()
{
    if (ProfileImage == nullptr || _profileFileNames.empty())
        return;
    // The picture loaded from the UI resources is the one drawn: its bare file name names no
    // resource of its own.
    if (const ResourceLoad::SpritePtr sprite =
            ResourceLoad::GetUIResourceImage(_profileFileNames[static_cast<size_t>(_currentProfileIndex)]))
        ui_sprite::Apply(*ProfileImage, sprite);
}
