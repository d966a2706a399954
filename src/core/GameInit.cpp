#include "core/GameInit.h"

#include <string>
#include <utility>

#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "core/SceneName.h"
#include "core/Test_Manager.h"
#include "engine/Application.h"

namespace
{

GameInit::Services& InstalledServices()
{
    static GameInit::Services services;
    return services;
}

void Call(const std::function<void()>& service)
{
    if (service)
        service();
}

} // namespace

void GameInit::SetServices(Services services) { InstalledServices() = std::move(services); }

void GameInit::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // The engine runs only while the client's window loop runs it, so nothing keeps running
    // in the background; and its input follows one pointer, so touch input is single already.
    LogManager::Instance().Init();

    bool testMode = false;
#ifdef GC_DEV_TOOLS
    testMode = Test_Manager::Instance().TestMode;
#endif
    // Test battles of the developer harness must not reach the analytics reports.
    if (!testMode)
        Call(InstalledServices().StartAnalytics);

    ReportAppActivation();
}

void GameInit::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Call_VeltraTavrin_GameStart);
}

void GameInit::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_VeltraTavrin_GameStart)
        StartGame();
}

void GameInit::Start() { StartRoutine(StartNextFrame()); }

// One frame later every component of the first scene has woken and subscribed, and the bus
// runner exists, so the deferred messages of the sequence reach their listeners.
engine::Routine GameInit::StartNextFrame()
{
    co_await engine::NextFrame();
    StartGame();
}

void GameInit::StartGame()
{
    Call(InstalledServices().MarkStartForLobby);
    LogManager::Log("Version:1.23.0 kqm / " + std::to_string(engine::Application::ScreenWidth()) + "_" +
                    std::to_string(engine::Application::ScreenHeight()));
    Call(InstalledServices().LoadStaticTables);
    Call(InstalledServices().LoadTexts);
    // The recruit material choice is not carried over from the last run.
    SaveManager::SetString(SaveManager::Key::ValkyrieProductMat, "");
    MessageManager::Instance().Send(MessageID::Event_Init_LoadedStaticData, nullptr, {});
    MessageManager::Instance().Send(MessageID::Call_Scene_Load, nullptr, SceneName::LogoScene);
}

void GameInit::Update() { LogManager::Instance().Update(); }

void GameInit::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    LogManager::Instance().Save();
}

void GameInit::OnApplicationPause(bool paused)
{
    // A phone may end a process in the background without another call: the log is saved on
    // the way out.
    if (paused)
        LogManager::Instance().Save();
    else
        ReportAppActivation();
}

void GameInit::OnApplicationQuit() { LogManager::Instance().Save(); }

void GameInit::ReportAppActivation()
{
    const Services& services = InstalledServices();
    auto report = [] {
        const Services& s = InstalledServices();
        Call(s.ActivateApp);
        if (s.LogAppEvent)
            s.LogAppEvent("fb_mobile_activate_app");
    };
    if (services.IsSocialInitialized && services.IsSocialInitialized())
        report();
    else if (services.InitSocial)
        services.InitSocial(report);
}
