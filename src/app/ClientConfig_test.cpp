/*
 * Checks the settings reader through real files and through text alone. A table of small files
 * goes through Load, each either accepted or refused with an expected piece of the error line. The
 * other tests compare the parsed values and defaults member by member, and try a folder in place
 * of a file. The files share one folder under the test temp directory, made on first use.
 */
#include "app/ClientConfig.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

namespace
{

// The static is initialized by the first call, so the folder exists before a path in it is used,
// and later calls return the same path.
const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path f = std::filesystem::path(::testing::TempDir()) / "client-config";
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

std::filesystem::path Write(const std::string& name, const std::string& text)
{
    const std::filesystem::path file = Folder() / name;
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

// Each row is written to its own file, named after the row, and loaded. A refused row must also
// name the file and stay on one line, because callers print the error as it is.
TEST(ClientConfigTest, LoadsSettingsOrSaysWhatIsWrong)
{
    struct Case
    {
        const char* name;
        const char* json;    // the file's text; null: no such file
        const char* error;   // a part of the error line; null: the file is valid
    };
    // The size has to follow the rows. One row too many does not compile; one too few leaves a
    // Case of null pointers, which loads the absent file yet expects success, and so fails.
    const std::array<Case, 27> cases = {{
        {"valid",
         R"({"content_key": "ck", "log_key": "lk", "packet_key": "pk", "packet_iv": "iv", "extra": 1,
             "content_root": "https://c", "ca_file": "/ca.pem", "connect_timeout_seconds": 5,
             "total_timeout_seconds": 20, "servers": {"live": {"base": "https://a"}}})",
         nullptr},
        {"partial", R"({"log_key": "lk"})", nullptr},
        {"missing file", nullptr, "cannot read settings file"},
        {"malformed", R"({"content_key": "ck",)", "not valid JSON"},
        {"empty", "", "not valid JSON"},
        {"a number too large", R"({"connect_timeout_seconds": 1e999})", "not valid JSON"},
        {"not an object", R"(["ck"])", "must be a JSON object"},
        {"key not a string", R"({"content_key": 5})", R"("content_key" must be a string)"},
        {"servers not an object", R"({"servers": ["dev"]})", R"("servers" must be an object)"},
        {"server not an object", R"({"servers": {"dev": "https://a"}})", R"("servers.dev" must be an object)"},
        {"address not a string", R"({"servers": {"live": {"base": 8443}}})", R"("servers.live.base" must be a string)"},
        {"address of another server", R"({"servers": {"a": {}, "b": {"base": false}}})",
         R"("servers.b.base" must be a string)"},
        {"iv not a string", R"({"packet_iv": 16})", R"("packet_iv" must be a string)"},
        {"time-out not a number", R"({"connect_timeout_seconds": "5"})", R"("connect_timeout_seconds" must be)"},
        {"time-out zero", R"({"total_timeout_seconds": 0})", R"("total_timeout_seconds" must be)"},
        {"time-out fractional", R"({"total_timeout_seconds": 1.5})", R"("total_timeout_seconds" must be)"},
        {"acknowledgement time-out negative", R"({"lobby_ack_timeout_seconds": -1})",
         R"("lobby_ack_timeout_seconds" must be)"},
        {"cut-in time-out zero", R"({"cut_in_start_timeout_seconds": 0})", R"("cut_in_start_timeout_seconds" must be)"},
        {"store page", R"({"store_url": "https://store.example/app"})", nullptr},
        {"store page over http", R"({"store_url": "http://store.example/app"})", R"("store_url" must be an https)"},
        {"store page of another scheme", R"({"store_url": "file:///etc/passwd"})", R"("store_url" must be an https)"},
        {"store page not a string", R"({"store_url": 1})", R"("store_url" must be a string)"},
        {"terms pages", R"({"terms_url": "https://a.example/t", "privacy_url": "https://a.example/p"})", nullptr},
        {"terms page over http", R"({"terms_url": "http://a.example/t"})", R"("terms_url" must be an https)"},
        {"privacy page as a command", R"({"privacy_url": "--help"})", R"("privacy_url" must be an https)"},
        {"social page", R"({"social_url": "https://a.example/s"})", nullptr},
        {"social page as a local file", R"({"social_url": "file:///etc/passwd"})", R"("social_url" must be an https)"},
    }};
    for (const Case& c : cases)
    {
        // Names the row in a failure message, since all rows share the same expectations.
        SCOPED_TRACE(c.name);
        // No row is called "absent", so absent.json is not written by this table and the open
        // fails.
        const std::filesystem::path file =
            c.json != nullptr ? Write(std::string(c.name) + ".json", c.json) : Folder() / "absent.json";
        const ClientConfigResult r = ClientConfig::Load(file);
        if (c.error == nullptr)
        {
            EXPECT_TRUE(r.config) << r.error;
            // A valid row has no error line to look at. The values themselves are compared in the
            // next test.
            continue;
        }
        EXPECT_FALSE(r.config);
        // Only a part is compared, so the JSON library may word the rest of a syntax error as it
        // likes.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(file.string()), std::string::npos) << "the line names the file: " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line";
    }
}

// Reads one well-filled text and one nearly empty text, so that both a value taken from the JSON
// and a default left alone are seen.
TEST(ClientConfigTest, ReadsEveryMemberAndKeepsEmptyDefaults)
{
    const ClientConfigResult full = ClientConfig::Parse(
        R"({"content_key": "ck", "log_key": "lk", "packet_key": "pk", "packet_iv": "iv",
            "content_root": "https://c/root", "ca_file": "/etc/dev-ca.pem",
            "connect_timeout_seconds": 3, "total_timeout_seconds": 40, "cut_in_start_timeout_seconds": 8,
            "servers": {"live": {"base": "https://a"}, "beta": {}}})");
    // ASSERT rather than EXPECT, as the lines below dereference the optional.
    ASSERT_TRUE(full.config) << full.error;
    EXPECT_EQ(full.config->contentKey, "ck");
    EXPECT_EQ(full.config->logKey, "lk");
    EXPECT_EQ(full.config->packetKey, "pk");
    EXPECT_EQ(full.config->packetIv, "iv");
    EXPECT_EQ(full.config->contentRoot, "https://c/root");
    EXPECT_EQ(full.config->caFile, "/etc/dev-ca.pem");
    // The numbers 3, 40 and 8 differ from the defaults 10, 30 and 5, so a member that was not read
    // would show.
    EXPECT_EQ(full.config->connectTimeoutSeconds, 3);
    EXPECT_EQ(full.config->totalTimeoutSeconds, 40);
    EXPECT_EQ(full.config->cutInStartTimeoutSeconds, 8);
    // Checked before the lookups below, because at throws for a name that is not there.
    ASSERT_EQ(full.config->servers.size(), 2u);
    EXPECT_EQ(full.config->servers.at("live"), (ServerAddresses{"https://a"}));
    // An empty server object is kept under its name with an empty address, not dropped.
    EXPECT_EQ(full.config->servers.at("beta"), (ServerAddresses{""}));

    // A null member has to behave like a missing one: log_key stays empty and the text is still
    // valid.
    const ClientConfigResult partial = ClientConfig::Parse(R"({"packet_key": "pk", "log_key": null})");
    ASSERT_TRUE(partial.config) << partial.error;
    EXPECT_EQ(partial.config->contentKey, "");
    EXPECT_EQ(partial.config->logKey, "");
    EXPECT_EQ(partial.config->packetKey, "pk");
    EXPECT_EQ(partial.config->packetIv, "");
    EXPECT_EQ(partial.config->caFile, "");
    // The time-outs are absent from the text, so these are the values set in the struct itself.
    EXPECT_EQ(partial.config->connectTimeoutSeconds, 10);
    EXPECT_EQ(partial.config->totalTimeoutSeconds, 30);
    EXPECT_EQ(partial.config->cutInStartTimeoutSeconds, 5);
    EXPECT_TRUE(partial.config->servers.empty());
}

TEST(ClientConfigTest, AFolderIsNotASettingsFile)
{
    // The folder exists, so this differs from the missing file above. Wherever the reading fails,
    // the result must be empty and the error must name the path.
    const ClientConfigResult r = ClientConfig::Load(Folder());
    EXPECT_FALSE(r.config);
    EXPECT_NE(r.error.find(Folder().string()), std::string::npos) << r.error;
}

} // namespace
