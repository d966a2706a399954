// The stand-in's content files: what it serves under "/content/", what it refuses, and the
// faults a test injects.

#include "ContentRoutes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ZipTesting.h"

namespace
{

namespace fs = std::filesystem;

// Builds a small content root on disk for each test and removes it afterwards. The process id in
// the folder name keeps test processes that run at the same time apart.
class ContentRoutesTest : public ::testing::Test
{
protected:
    ContentRoutesTest()
    {
        root = fs::temp_directory_path() / ("gc-standin-content-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "qvtx" / "android" / "1");
        std::ofstream(root / "qvtx" / "android" / "1" / "assets.json") << "ciphertext";
        const auto zip = platform::testing::ZipBytes({{"fx", "fx bytes"}});
        std::ofstream(root / "qvtx" / "android" / "1" / "fx.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(zip.data()), static_cast<std::streamsize>(zip.size()));
        // Lies directly in the root, where "1/../../../secret.txt" would lead, so a 404 for that
        // path comes from the segment check and not from an absent file.
        std::ofstream(root / "secret.txt") << "outside";
    }
    ~ContentRoutesTest() override { fs::remove_all(root); }

    // Gives 0 when the service leaves the request to others, as distinct from a 404 it answers
    // itself.
    unsigned Status(const std::string& path) const
    {
        const auto reply = service.Serve("GET", path);
        return reply ? reply->status : 0;
    }

    fs::path root;
    // Initialised before the constructor body assigns root, so the path is built again here and
    // must stay the same as the one there.
    standin::ContentService service{fs::temp_directory_path() / ("gc-standin-content-" + std::to_string(::getpid()))};
};

TEST_F(ContentRoutesTest, ServesFilesBelowTheRootAndRefusesOtherPaths)
{
    EXPECT_EQ(service.Serve("GET", "/content/qvtx/android/1/assets.json")->body, "ciphertext");
    const struct
    {
        const char* path;
        unsigned status;
    } cases[] = {
        {"/content/qvtx/android/1/fx.bin", 200}, {"/content/qvtx/android/1/missing.bin", 404},
        {"/content/qvtx/android/1/../../../secret.txt", 404}, {"/content/qvtx/android/%2e%2e/x", 404},
        {"/content/qvtx/android/1", 404},       {"/content//secret.txt", 404},
        {"/api/setting", 0},                    {"/contentx/secret.txt", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Status(c.path), c.status) << c.path;
    // The file exists, but a method other than GET gets no reply at all.
    EXPECT_FALSE(service.Serve("POST", "/content/qvtx/android/1/assets.json"));
}

TEST_F(ContentRoutesTest, InjectedFaultsChangeTheAnswersUntilCleared)
{
    const std::string list = "/content/qvtx/android/1/assets.json";
    const std::string archive = "/content/qvtx/android/1/fx.bin";
    const std::string original = service.Serve("GET", archive)->body;
    ASSERT_EQ(service.Control("POST", "content-faults", R"({"missing":["assets.json"],"corrupt":["fx.bin"]})")->status,
              200u);
    EXPECT_EQ(Status(list), 404u);
    // The broken bytes still begin with the zip signature, so a look at the first four bytes alone
    // does not reveal them.
    EXPECT_EQ(service.Serve("GET", archive)->body.substr(0, 4), "PK\x03\x04");
    EXPECT_NE(service.Serve("GET", archive)->body, original);

    // Replaces the first call's faults: assets.json is no longer missing and fx.bin no longer
    // corrupt.
    service.Control("POST", "content-faults", R"({"undecipherable":["assets.json"],"crc_mismatch":["fx.bin"]})");
    EXPECT_NE(service.Serve("GET", list)->body, "ciphertext");
    const std::string changed = service.Serve("GET", archive)->body;
    EXPECT_FALSE(changed.empty());
    EXPECT_NE(changed, original);

    service.Control("POST", "content-faults", "{}");
    EXPECT_EQ(service.Serve("GET", list)->body, "ciphertext");
    // Faults alter only the bytes being sent, so the stored archive comes back unchanged.
    EXPECT_EQ(service.Serve("GET", archive)->body, original);
    EXPECT_EQ(service.Control("POST", "content-faults", "not json")->status, 400u);
    // An unknown control path gives no reply, unlike the 400 for a bad body on the known one.
    EXPECT_FALSE(service.Control("POST", "reset", "{}"));
}

} // namespace
