// The lobby scene's share of start-up: the content download and the title by the hand-over
// keys, and the requests each showing of the lobby screen makes.

#include "lobby/LobbyScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/MessageController.h"
#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_Base.h"

namespace
{

using M = MessageID;

class LobbySceneTest : public engine::testing::EngineTest
{
protected:
    LobbySceneTest()
    {
        UIStateInfoManager::Instance().Remove(UIStateInfoManager::Key::ContentsDownload);
        UIStateInfoManager::Instance().Remove(UIStateInfoManager::Key::Intro);
        engine::GameObject* root = engine::GameObject::Create("Root");
        root->AddComponent<MessageController>();
        recorder = root->AddComponent<BusRecorder>(
            std::vector<MessageID>{M::Call_UI_Push, M::Request_Net_Packet, M::Call_ContentNotice_Update});
    }
    ~LobbySceneTest() override
    {
        UIStateInfoManager::Instance().Remove(UIStateInfoManager::Key::ContentsDownload);
        UIStateInfoManager::Instance().Remove(UIStateInfoManager::Key::Intro);
    }

    void Post(MessageID id, engine::Payload payload = {})
    {
        MessageManager::SendMessage(id, std::move(payload));
        RunFrames(3);
    }

    std::vector<std::string> Pushed() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_Push)
                out.push_back(*m.data.As<std::string>());
        return out;
    }

    std::vector<Network::PacketID> Requests() const
    {
        std::vector<Network::PacketID> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                out.push_back(m.data.As<Network::Packet_Base>()->PacketID);
        return out;
    }

    BusRecorder* recorder = nullptr;
};

TEST_F(LobbySceneTest, TheFirstPlayerModelOfEachSceneOpensTheDownloadThenTheTitleThenNothing)
{
    // Each window pushed asks for the model again: only the first one of a scene counts.
    for (int scene = 0; scene < 3; ++scene)
    {
        engine::GameObject* lobby = engine::GameObject::Create("Lobby");
        lobby->AddComponent<LobbyScene>();
        Post(M::Event_Info_UserData);
        Post(M::Event_Info_UserData);
        engine::GameObject::Destroy(lobby);
        RunFrames(1);
    }
    EXPECT_EQ(Pushed(), (std::vector<std::string>{"UIContentsDownload", "UIIntro"}));
}

TEST_F(LobbySceneTest, EachShowingOfTheLobbyAsksForNoticesAndTheFirstAfterALoginForTheDailyCheck)
{
    using Network::PacketID;
    engine::GameObject::Create("Lobby")->AddComponent<LobbyScene>();
    Post(M::Event_UI_Show, std::string("UIShop_01"));
    EXPECT_TRUE(recorder->Messages().empty());
    Post(M::Event_Login_SyncEnd);
    Post(M::Event_UI_Show, std::string("UILobby_01"));
    Post(M::Event_UI_Show, std::string("UILobby_01"));
    EXPECT_EQ(Requests(), (std::vector<PacketID>{PacketID::Notices, PacketID::UserCheckDaily, PacketID::Notices}));
    EXPECT_EQ(recorder->Count(M::Call_ContentNotice_Update), 2u);
}

} // namespace
