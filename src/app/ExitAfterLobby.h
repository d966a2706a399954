#pragma once
// Development runs that end in the lobby (--exit-after-lobby).

#ifdef GC_DEV_TOOLS

#include "core/MessageListener.h"

/// Ends the run once the lobby screen "UILobby_01" is set, and remembers that it was, so the
/// client can exit 0 then and fail a run whose frames ran out first.
class ExitAfterLobby : public MessageListener
{
public:
    static constexpr const char* LobbyWindow = "UILobby_01";

    /// Whether the first scene carries this component (the client's --exit-after-lobby).
    static void SetEnabled(bool enabled);
    static bool Enabled();
    /// Whether the lobby screen was set in this run.
    static bool Reached();

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

#endif
