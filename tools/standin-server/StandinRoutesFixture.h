#pragma once
// Test support for the stand-in's route tests: a server on a scratch state folder with the
// test server data (testdata/server), calls made through its request handler with the wire
// envelope, and guest sign-in.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "StandinServer.h"
#include "StateFile.h"
#include "buildpaths/BuildPaths.h"
#include "core/Type_Contents.h"
#include "net/AccountInfo.h"
#include "net/RecordJson.h"
#include "net/WireEnvelope.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"

namespace standin
{
namespace testing_support
{

using nlohmann::json;
using Headers = std::vector<std::pair<std::string, std::string>>;

constexpr char Key[] = "testpacketkey-0123456789abcdefgh";
constexpr char Iv[] = "testiv0123456789";

struct Answer
{
    unsigned http = 0;
    int32_t status = 0;
    json record; // null without one
};

class StandinRoutesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const json settings = json::parse(*ReadWholeFile(std::filesystem::path(GC_SOURCE_DIR) / "config/client.json"));
        std::string error;
        ASSERT_TRUE(StandinContent::LoadTables(GC_RESOURCE_DIR, settings.at("content_key"), settings.at("log_key"), error))
            << error;
    }

    void SetUp() override { Start(false); }
    void TearDown() override
    {
        server.reset();
        std::filesystem::remove_all(dir);
    }

    void Start(bool developer, const std::filesystem::path& content = std::filesystem::path(GC_STANDIN_TESTDATA) / "server")
    {
        server.reset();
        dir = std::filesystem::temp_directory_path() / ("gc_standin_routes_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::string error;
        StandinServer::Options options{dir, 0, Key, Iv};
        options.content = StandinContent::Load(content, error);
        ASSERT_TRUE(options.content) << error;
        if (demoAccount)
            options.content->UseDemoAccount();
        if (newAccountTutorial)
            options.content->ClearNewAccountTutorials();
        options.developer = developer;
        options.seed = seed;
        server = StandinServer::Start(std::move(options), error);
        ASSERT_TRUE(server) << error;
    }

    Answer Call(const std::string& method, const std::string& path, const json& record = json::object(),
                const Headers& headers = {})
    {
        const std::string body =
            record.empty() ? std::string() : *WireEnvelope::WriteRequestBody(record.dump(), Key, Iv);
        const StandinServer::HttpReply reply = server->Handle(method, "/api" + path, headers, body);
        Answer answer{reply.status, 0, nullptr};
        WireEnvelope::ReadError error;
        const auto envelope = WireEnvelope::ReadResponseBody(reply.body, Key, Iv, error);
        if (!envelope)
        {
            ADD_FAILURE() << method << " " << path << ": " << error.message << " in " << reply.body;
            return answer;
        }
        answer.status = envelope->status.value_or(-1);
        if (!envelope->text.empty())
            answer.record = json::parse(envelope->text);
        return answer;
    }

    // Signs in as the guest `guestId`; the headers of the later calls.
    Headers SignIn(const std::string& guestId = "guest-0001")
    {
        const Answer answer = Call("POST", "/accounts/guest", {{"account_id", guestId}});
        EXPECT_EQ(answer.status, 0);
        const auto info = Network::ReadRecordText<Network::AccountInfo>(answer.record.dump());
        EXPECT_TRUE(info);
        return {{"X-QV-id", info->user_id}, {"X-QV-credential", info->credential}, {"X-QV-channel", "google"}};
    }

    // A call of a signed-in account that must succeed; its reply record.
    json Must(const std::string& method, const std::string& path, const json& record, const Headers& headers)
    {
        const Answer answer = Call(method, path, record, headers);
        EXPECT_EQ(answer.http, 200u) << method << " " << path;
        EXPECT_EQ(answer.status, 0) << method << " " << path;
        return answer.record;
    }

    json Login(const Headers& headers) { return Must("POST", "/user/login", json::object(), headers); }
    // The account's record as a refused call must leave it: the regeneration countdowns follow
    // the wall clock, so a second passing between two reads is no change a call made.
    json Holdings(const Headers& headers)
    {
        json user = Login(headers);
        user.erase("heart_next_regen_seconds");
        user.erase("ads_heart_next_regen_seconds");
        return user;
    }

    /// Opens `contents` for the latest signed-in account through the stand-in's control, as a
    /// player who got there would have them. Returns the account's user record.
    json OpenContents(std::initializer_list<Type_Contents> contents)
    {
        json ids = json::array();
        for (const Type_Contents content : contents)
            ids.push_back(static_cast<int32_t>(content));
        const StandinServer::HttpReply reply =
            server->Handle("POST", "/_standin/open", {}, json{{"contents", ids}}.dump());
        EXPECT_EQ(reply.status, 200u) << reply.body;
        return json::parse(reply.body, nullptr, false);
    }

    /// Sets members of the latest signed-in account through the stand-in's account control;
    /// the account's user record after it.
    json ControlAccount(const json& members)
    {
        const StandinServer::HttpReply reply = server->Handle("POST", "/_standin/account", {}, members.dump());
        EXPECT_EQ(reply.status, 200u) << reply.body;
        return json::parse(reply.body, nullptr, false);
    }

    std::filesystem::path dir;
    std::unique_ptr<StandinServer> server;
    /// The seed of the next Start's draws; a random one when none.
    std::optional<uint32_t> seed;
    /// The next Start runs as with --new-account-tutorial.
    bool newAccountTutorial = false;
    /// The next Start runs as with --demo-account.
    bool demoAccount = false;

    /// The project's own server data (content/server) with its demo account for new accounts,
    /// as the play-throughs of later screens run it.
    void StartDemoAccount()
    {
        demoAccount = true;
        Start(false, std::filesystem::path(GC_SOURCE_DIR) / "content/server");
    }
};

} // namespace testing_support
} // namespace standin
