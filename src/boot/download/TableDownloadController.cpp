#include "boot/download/TableDownloadController.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "boot/download/ContentServer.h"
#include "boot/resources/AssetBundleManager.h"
#include "core/LogManager.h"
#include "core/Msg_Popup.h"
#include "core/Name_AssetBundle.h"
#include "core/SaveManager.h"
#include "core/game/GameDefine.h"
#include "core/game/GameUtil.h"
#include "core/game/TextManager.h"
#include "platform/ZipExtract.h"

namespace
{

// The archive name: between the first "#" and any second one; none without a "#".
std::optional<std::string> ArchiveName(std::string_view assetVersion)
{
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
    const bool present = std::filesystem::exists(ContentServer::DataFolder() / DataFileName, ignored);
    if (SaveManager::GetString(SaveManager::Key::TableVersion) != *name || !present)
    {
        _running = true;
        StartRoutine(Download(*name));
        return;
    }
    Finish();
}

engine::Routine TableDownloadController::Download(std::string archiveName)
{
    co_await engine::WaitSeconds(0.1f);
    _request = ContentServer::Get(ContentServer::PlatformBase() + archiveName);
    co_await engine::WaitUntil([this] { return _request->Poll(); });
    const std::unique_ptr<ContentRequest> request = std::move(_request);
    if (!request->Succeeded())
    {
        LogManager::LogError("table archive " + archiveName + ": " + request->Error());
        RaiseError(Error::Fetch);
        co_return;
    }
    const std::filesystem::path folder = ContentServer::DataFolder();
    const std::filesystem::path temporary = folder / TempFileName;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(request->Body().data()),
                  static_cast<std::streamsize>(request->Body().size()));
        out.close();
        if (!out)
        {
            LogManager::LogError("cannot write " + temporary.string());
            RaiseError(Error::Fetch);
            co_return;
        }
    }
    // An unpack that throws fails like one that reports failure, so start-up never waits on it.
    platform::ZipExtractResult unzip;
    try
    {
        unzip = platform::ExtractZip(temporary, folder);
    }
    catch (const std::exception& error)
    {
        unzip.error = error.what();
    }
    if (!unzip.ok)
    {
        LogManager::LogError("table archive " + archiveName + ": " + unzip.error);
        RaiseError(Error::Unzip);
        co_return;
    }
    try
    {
        std::filesystem::remove(temporary);
        if (!_loading)
        {
            AssetBundleManager& bundles = AssetBundleManager::Instance();
            bundles.UnloadAssetBunlde(Name_AssetBundle::data);
            bundles.PreloadAssetBundle(Name_AssetBundle::data);
            ContentServer::ReloadData();
        }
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
    _running = false;
    SendMessage(MessageID::Event_TableDownload_Done);
}

void TableDownloadController::RaiseError(Error error)
{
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
    popup->CallBack = [](bool, int32_t) { GameUtil::ApplicationQuit(); };
    SendMessage(MessageID::Call_Popup_ShowDialog_OK, popup);
}
