#pragma once
// Sharing the game log, and the application's settings page.

#include "core/MessageListener.h"
#include "engine/Routine.h"

/// Shares the game log, enciphered with the log key, through the platform's share sheet on
/// Call_Share_Log, and opens the application's page in the system settings.
///
/// One share at a time: a request while the sheet is open is ignored. When the sheet closes
/// (shared, cancelled or failed), or when there was nothing to share, sharing is possible
/// again, so that a player who cancelled can still send the log later in the run.
class ShareController : public MessageListener
{
public:
    /// Opens this application's page in the system settings (a control may be bound to it).
    static void OpenAppSetting();

    bool IsSharing() const { return _saving; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    engine::Routine ShareLog();

    bool _saving = false;
};
