#pragma once
// Test support: the client against the stand-in game server, started as a child process,
// with the request queue and the built content pack.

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
#include "boot/resources/ResourceLoad.h"
#include "core/Encrypt.h"
#include "core/LogManager.h"
#include "core/MessageManager.h"
#include "core/SaveManager.h"
#include "core/game/GameDefine.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "net/NetworkController.h"
#include "net/testing/StandinServerProcess.h"
#include "platform/SecureStorage.h"
#include "tables/Table_Manager.h"

namespace user_testing
{

/// Starts the stand-in server, points the request queue at it and loads the first scene that
/// `BuildFirstScene` fills (it must add the request queue). Needs the compile definitions
/// GC_STANDIN_SERVER, GC_STANDIN_TESTDATA, GC_SOURCE_DIR and GC_RESOURCE_DIR.
class StandinSignInTest : public engine::testing::EngineTest
{
protected:
    static constexpr char Key[] = "testpacketkey-0123456789abcdefgh";
    static constexpr char Iv[] = "testiv0123456789";

    virtual void BuildFirstScene() = 0;

    void SetUp() override
    {
        SaveManager::SetSecureStorage(platform::SecureStorage::InMemory());
        LogManager::ResetInstance();
        LogManager::Instance().Init();
        // The client reads the built content pack, as the stand-in does.
        const auto client = nlohmann::json::parse(ReadFile(std::filesystem::path(GC_SOURCE_DIR) / "config" / "client.json"));
        ASSERT_TRUE(Encrypt::Configure(client.at("content_key").get<std::string>(),
                                       client.at("log_key").get<std::string>()));
        engine::Resources::SetRoot(GC_RESOURCE_DIR);
        ResourceLoad::SetDataFolder({});
        ResourceLoad::SetDataBundle(nullptr);
        Table_Manager::Instance().Init(true);

        server = std::make_unique<net_testing::StandinServerProcess>(
            GC_STANDIN_SERVER, Key, Iv,
            std::vector<std::string>{"--content", GC_STANDIN_TESTDATA "/server", "--developer"});
        NetworkController::Settings settings;
        settings.serverLive = server->Base();
        settings.serverBeta = "https://beta.invalid";
        settings.serverAlpha = "https://alpha.invalid";
        settings.packetKey = Key;
        settings.packetIv = Iv;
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

    static std::string ReadFile(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::unique_ptr<net_testing::StandinServerProcess> server;
};

} // namespace user_testing
