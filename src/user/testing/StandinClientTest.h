#pragma once
// Test support: the client's first scene (bus runner, scene switcher, user-state controller and
// request queue) against the stand-in game server, started as a child process, with the built
// content pack's tables on both sides.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/SceneController.h"
#include "boot/SceneFactories.h"
#include "resources/ResourceLoad.h"
#include "buildpaths/BuildPaths.h"
#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "game/GameDefine.h"
#include "core/testing/BusRecorder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "session/NetworkController.h"
#include "net/Packet_Base.h"
#include "net/testing/StandinServerProcess.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Manager.h"
#include "user/testing/FlagUserController.h"
#include "user/testing/ScriptedCurtain.h"

namespace user_testing
{

class StandinClientTest : public engine::testing::EngineTest
{
protected:
    static constexpr char PacketKey[] = "testpacketkey-0123456789abcdefgh";
    static constexpr char PacketIv[] = "testiv0123456789";

    static std::string ReadFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void SetUp() override
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        // The client reads the built content pack, as the stand-in does.
        const auto client =
            nlohmann::json::parse(ReadFile(std::filesystem::path(GC_SOURCE_DIR) / "config" / "client.json"));
        ASSERT_TRUE(Encrypt::Configure(client.at("content_key").get<std::string>(),
                                       client.at("log_key").get<std::string>()));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder({});
        ResourceLoad::SetDataBundle(nullptr);
        Table_Manager::Instance().Init(true);

        server = std::make_unique<net_testing::StandinServerProcess>(
            GC_STANDIN_SERVER, PacketKey, PacketIv,
            std::vector<std::string>{"--content", std::string(GC_STANDIN_TESTDATA) + "/server", "--developer", "--seed", "7"});
        NetworkController::Settings settings;
        settings.serverLive = server->Base();
        settings.serverBeta = "https://beta.invalid";
        settings.serverAlpha = "https://alpha.invalid";
        settings.packetKey = PacketKey;
        settings.packetIv = PacketIv;
        settings.caFile = server->CaFile();
        ASSERT_TRUE(NetworkController::Configure(settings));

        SceneFactories::Register(*engine, [this](engine::Scene&) { BuildFirstScene(); });
        engine->LoadScene(SceneController::FirstSceneName(), false);
        RunFrames(1);
        GameDefine::Instance().ServerType = NetworkController::ServerType_Live;
        MessageManager::SendMessageImmediate(MessageID::Event_Net_UpdateServerURL);
    }
    void TearDown() override
    {
        engine::testing::EngineTest::TearDown();
        server.reset();
        engine::Resources::SetRoot({});
        Table_Manager::Instance().Init(true);
        LogManager::ResetInstance();
    }

    /// The messages the recorder keeps beside the replies and failures.
    virtual std::vector<MessageID> Recorded() const { return {}; }
    /// Called for each recorded message as it is delivered.
    virtual void OnRecorded(const BusRecorder::Received&) {}
    /// Adds a test's own controllers to the first scene's root, after the user-state
    /// controller and before the request queue.
    virtual void AddComponents(engine::GameObject&) {}

    void BuildFirstScene()
    {
        engine::GameObject* root = engine::GameObject::Create(SceneController::FirstSceneName());
        root->AddComponent<MessageController>();
        scenes = root->AddComponent<SceneController>();
        root->AddComponent<ScriptedCurtain>();
        controller = root->AddComponent<FlagUserController>();
        AddComponents(*root);
        root->AddComponent<NetworkController>();
        std::vector<MessageID> ids = Recorded();
        ids.push_back(MessageID::Response_Net_Packet);
        ids.push_back(MessageID::Response_Net_Error);
        recorder = root->AddComponent<BusRecorder>(ids);
        recorder->SetReaction([this](BusRecorder&, const BusRecorder::Received& m) { OnRecorded(m); });
        engine->DontDestroyOnLoad(root);
    }

    /// Signs in as a new guest and waits for the login chain to end.
    bool SignIn()
    {
        controller->SetFlags(true, false, false);
        controller->GuestLogin();
        return Until([&] { return controller->Login(); });
    }

    /// Steps frames (with a little real time for the server) until `done`, ten seconds at most.
    bool Until(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Sends `packet` and waits for its own reply (a reply may post further requests, whose
    /// answers come later); false when it failed or no answer came.
    bool Answered(const std::shared_ptr<Network::Packet_Base>& packet)
    {
        const size_t from = recorder->Messages().size();
        const auto answer = [&](MessageID id) {
            const auto& messages = recorder->Messages();
            for (size_t i = from; i < messages.size(); ++i)
                if (messages[i].id == id && messages[i].data.As<Network::Packet_Base>() == packet)
                    return true;
            return false;
        };
        MessageManager::SendMessageImmediate(MessageID::Request_Net_Packet, packet);
        return Until([&] { return answer(MessageID::Response_Net_Packet) || answer(MessageID::Response_Net_Error); }) &&
               !answer(MessageID::Response_Net_Error);
    }
    std::string Current() const
    {
        engine::GameObject* root = scenes->CurrentScene();
        return root != nullptr ? root->Name() : std::string();
    }

    std::unique_ptr<net_testing::StandinServerProcess> server;
    SceneController* scenes = nullptr;
    FlagUserController* controller = nullptr;
    BusRecorder* recorder = nullptr;
};

} // namespace user_testing
