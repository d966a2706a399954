/*
 * Plays the logo sequence between the server settings request and the lobby scene. AwakeImpl sends
 * the request, and Event_Net_UpdateServerURL or OnClickServer leads to BeginDirection, which
 * starts the Direction coroutine once.
 */
#include "lobby/UILogo.h"

#include <string>

#include "core/LogManager.h"
#include "core/SceneName.h"
#include "game/GameDefine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "lobby/RandomVoice.h"
#include "tables/Table_Voice.h"
#include "ui/kit/Theme.h"

namespace
{

int32_t& DeveloperChoice()
{
    // A function-local static, so a choice made before the screen exists is kept for it.
    static int32_t serverType = 0;
    return serverType;
}

} // namespace

void UILogo::SetDeveloperServerType(int32_t serverType)
{
    DeveloperChoice() = serverType;
}

int32_t UILogo::DeveloperServerType()
{
    return DeveloperChoice();
}

void UILogo::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (auto* image = GameObject().GetComponent<engine::ui::Image>())
    {
        _logo = image;
        // Starts transparent, so the logo stays unseen until Direction fades it in.
        image->SetColor(Theme::WithAlpha(engine::Color::White(), 0.0f));
    }
    // Every start-up asks the live environment first; its settings reply may move the run.
    GameDefine::Instance().ServerType = 0;
    // Sent immediately, so ServerType has to be reset on the line before.
    MessageManager::SendMessageImmediate(MessageID::Call_Net_ServerSetting);
}

void UILogo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_Logo_ShowServerSelection);
    AddListener(MessageID::Event_Net_UpdateServerURL);
}

void UILogo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // Does nothing in a build without GC_DEV_TOOLS.
    case MessageID::Call_Logo_ShowServerSelection:
#ifdef GC_DEV_TOOLS
        if (ServerSelection)
            ServerSelection->SetActive(true);
        // The panel has no buttons of its own yet: the client's --server option answers it.
        OnClickServer(DeveloperServerType());
#endif
        break;
    case MessageID::Event_Net_UpdateServerURL:
        BeginDirection();
        break;
    default:
        break;
    }
}

void UILogo::OnClickServer(int32_t serverType)
{
    if (ServerSelection)
        ServerSelection->SetActive(false);
    GameDefine::Instance().ServerType = serverType;
    // This screen listens for the event too; _start makes the second BeginDirection call harmless.
    MessageManager::SendMessage(MessageID::Event_Net_UpdateServerURL);
    BeginDirection();
}

void UILogo::BeginDirection()
{
    if (_start)
        return;
    _start = true;
    StartRoutine(Direction());
}

engine::Routine UILogo::Direction()
{
    co_await engine::WaitSeconds(StartDelaySeconds);
    const std::string voice = RandomVoice(&Table_Voice::etc_logo);
    // An empty voice name skips the sound but not the sequence.
    if (!voice.empty())
        MessageManager::SendMessage(MessageID::Call_Audio_Voice_Logo, voice);
    if (_logo)
        engine::ui::Fade(*_logo, 1.0f, FadeSeconds);
    // Fade is not awaited, so the wait covers the fade-in as well: 0.3 + 1.5 = 1.8 seconds. The
    // image reference is tested again after it, as the image may be gone by then.
    co_await engine::WaitSeconds(FadeSeconds + HoldSeconds);
    if (_logo)
        engine::ui::Fade(*_logo, 0.0f, FadeSeconds);
    co_await engine::WaitSeconds(FadeSeconds);
    LogManager::Log("UILogo: direction end");
    // Posted ahead of the scene load, so listeners hear the end of the logo first.
    MessageManager::SendMessage(MessageID::Event_Logo_DirectionEnd);
    MessageManager::SendMessage(MessageID::Call_Scene_Load, SceneName::LobbyScene);
}
