/*
 * Listens on the message bus for the lobby window being set, then notes it in a flag and quits the
 * application. Switch and flag belong to the process, so both can be read without an instance.
 */
#include "app/ExitAfterLobby.h"

#ifdef GC_DEV_TOOLS

#include <string>

#include "core/LogManager.h"
#include "engine/Application.h"

namespace
{
bool g_enabled = false;
bool g_reached = false;
} // namespace

void ExitAfterLobby::SetEnabled(bool enabled)
{
    g_enabled = enabled;
    // Setting the switch either way also forgets an earlier result, so Reached speaks only for
    // what follows.
    g_reached = false;
}

bool ExitAfterLobby::Enabled()
{
    return g_enabled;
}

bool ExitAfterLobby::Reached()
{
    return g_reached;
}

void ExitAfterLobby::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_UI_Set);
}

void ExitAfterLobby::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Call_UI_Set)
        return;
    if (const std::string* name = data.As<std::string>(); name != nullptr && *name == LobbyWindow)
    {
        g_reached = true;
        LogManager::Log(std::string("ExitAfterLobby: ") + LobbyWindow + " set; the run ends");
        engine::Application::Quit();
    }
}

#endif
