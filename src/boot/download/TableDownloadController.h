#pragma once
// The check and download of the table archive.

#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/Routine.h"

#include "boot/download/ContentServer.h"

/// Keeps the table bundle "data" in the data folder at the archive the server names: the
/// part of the settings' `android_asset_ver` between the first and any second "#". On
/// `Call_TableDownload_CheckVersion` it compares that name with the one stored under
/// `TableVersion` (device-wide, like the file it describes) and downloads and unpacks the
/// archive when they differ or "data" is missing; it posts `Event_TableDownload_Done` at the
/// end.
///
/// The payload true marks the start-up check of the content download window: errors are then
/// fatal dialogs ("ui_check_network (n)", either answer quits) and the window reloads the data
/// itself. False marks the background check after a later settings reply: errors end as an
/// ordinary `Event_TableDownload_Done` with the previous data in use, and this controller
/// reloads the data after a new archive. A check while a download runs joins it; the joined
/// run is a start-up check when either caller's was.
class TableDownloadController : public MessageListener
{
public:
    enum class Error : int
    {
        Fetch = 1,   ///< the archive could not be fetched, or "tempt.bin" not written
        Reload = 2,  ///< the reload or the bookkeeping after the unpack failed
        Unzip = 3,   ///< the unpack failed
        NoName = 4,  ///< the settings name no (usable) table archive
    };

    static constexpr const char* TempFileName = "tempt.bin";
    /// The pause before the table archive is fetched.
    static constexpr float FetchDelaySeconds = 0.1f;
    static constexpr const char* DataFileName = "data";

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    bool IsDownloading() const { return _running; }
    ~TableDownloadController() override;

protected:
    void AddMessageListener() override;

private:
    void Check(bool loading);
    engine::Routine Download(std::string archiveName);
    void Finish();
    void RaiseError(Error error);

    bool _loading = false;
    bool _running = false;
    std::unique_ptr<ContentRequest> _request;
};
