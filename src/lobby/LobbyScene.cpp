#include "lobby/LobbyScene.h"

#include <string>

#include "boot/SceneFactories.h"
#include "core/LogManager.h"
#include "core/SceneName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_Notices.h"
#include "net/Packet_UserCheckDaily.h"
#include "ui/UILoader.h"

void LobbyScene::Register(engine::Engine& engine)
{
    engine.RegisterScene(std::string(EnumToString(SceneName::LobbyScene)), &LobbyScene::Build);
}

void LobbyScene::Build(engine::Scene& scene)
{
    SceneFactories::BuildPlaceholder(SceneName::LobbyScene, scene)->AddComponent<LobbyScene>();
}

void LobbyScene::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Info_UserData);
    AddListener(MessageID::Event_UI_Show);
    AddListener(MessageID::Event_Login_SyncEnd);
}

void LobbyScene::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    UIStateInfoManager& handOver = UIStateInfoManager::Instance();
    auto isSet = [&handOver](UIStateInfoManager::Key key)
    {
        const engine::Payload value = handOver.GetInfo(key);
        const bool* flag = value.As<bool>();
        return flag != nullptr && *flag;
    };
    switch (msgID)
    {
    case MessageID::Event_Info_UserData:
        // Only the model that greets the scene counts: every window pushed later asks for the
        // model again, and the title must not cover the download window that it is waiting on.
        if (_modelTaken)
            break;
        _modelTaken = true;
        if (!isSet(UIStateInfoManager::Key::ContentsDownload))
        {
            handOver.SetInfo(UIStateInfoManager::Key::ContentsDownload, true);
            LogManager::Log(std::string("LobbyScene: ") + ContentsDownloadWindow);
            SendMessage(MessageID::Call_UI_Push, ContentsDownloadWindow);
        }
        else if (!isSet(UIStateInfoManager::Key::Intro))
        {
            handOver.SetInfo(UIStateInfoManager::Key::Intro, true);
            SendMessage(MessageID::Call_UI_Push, IntroWindow);
        }
        break;
    case MessageID::Event_Login_SyncEnd:
        _dailyCheckDue = true;
        break;
    case MessageID::Event_UI_Show:
        if (const std::string* name = data.As<std::string>(); name != nullptr && *name == UILoader::LobbyWindow)
        {
            SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_Notices>());
            if (_dailyCheckDue)
            {
                _dailyCheckDue = false;
                SendMessage(MessageID::Request_Net_Packet, std::make_shared<Network::Packet_UserCheckDaily>());
            }
            SendMessage(MessageID::Call_ContentNotice_Update);
        }
        break;
    default:
        break;
    }
}
