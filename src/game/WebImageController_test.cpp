/*
 * Drives the controller with messages and engine frames against an HTTP server on the loopback
 * interface, with the data folder moved to a temporary one. Request sends a message whose callback
 * appends to delivered, and RunUntilIdle steps frames until no download is left. The tests then
 * compare the delivered names, the cache files, the paths the server saw and the error log. A
 * cached image arrives during the send itself, so a look at delivered right after Request tells
 * the cache from a download.
 */
#include "game/WebImageController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/Msg_WebImage.h"
#include "game/testing/GameTestSupport.h"
#include "game/testing/LoopbackHttpServer.h"
#include "engine/Application.h"
#include "engine/testing/EngineFixture.h"

namespace
{

// A PNG header of `width` by `height` (signature and IHDR; the checks read no further).
std::string Png(uint32_t width, uint32_t height, char tag)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is given because the text starts with zero bytes, at which a plain C string would
    // end. The 0x0d is the size of the IHDR data, 13 bytes: four for the width, four for the
    // height and the five appended below.
    png += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores numbers with the highest byte first, so a width of 64 becomes 00 00 00 40.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<char>((v >> shift) & 0xFF));
    png += std::string("\x08\x06\0\0\0", 5);
    png += std::string("\0\0\0\0", 4); // CRC
    png.push_back(tag);                 // tells fixture images apart
    return png;
}

std::string FileText(const std::string& path)
{
    // A missing file reads as an empty string, so a comparison with it fails instead of throwing.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class WebImageControllerTest : public engine::testing::EngineTest
{
protected:
    // Two of the pictures share the file name a.png and differ only in their tag; the other three
    // answers must all be refused.
    WebImageControllerTest()
        : resources("webimage"),
          server({{"/banner/a.png", {200, Png(64, 32, 'a')}},
                  {"/other/a.png", {200, Png(64, 32, 'b')}},
                  {"/page.png", {200, "<html>not a picture</html>"}},
                  {"/huge.png", {200, Png(100000, 10, 'h')}},
                  {"/gone.png", {404, "gone"}}})
    {
        // The data folder is a setting of the whole process, so the destructor needs the old value
        // to put it back.
        savedDataPath = engine::Application::PersistentDataPath();
        engine::Application::SetPersistentDataPath(resources.Root());
        controller = engine::GameObject::Create("web")->AddComponent<WebImageController>();
        // Lets the new component go through a frame before the first request is sent.
        RunFrames(1);
    }
    ~WebImageControllerTest() override { engine::Application::SetPersistentDataPath(savedDataPath); }

    // Requests an image; the texture names it delivered are appended to `delivered`.
    void Request(const std::string& url)
    {
        auto message = std::make_shared<Msg_WebImage>();
        message->URL = url;
        message->CallBack = [this](std::string texture) { delivered.push_back(std::move(texture)); };
        // The immediate send runs the listeners before it returns, which the checks for a delivery
        // in the same frame depend on.
        MessageManager::SendMessageImmediate(MessageID::Request_Web_Image, engine::Payload(message));
    }

    // Steps frames until the queue is empty, waiting for the loopback server in between.
    void RunUntilIdle()
    {
        // Gives up after 5000 rounds, at least five seconds of sleeping, so a stuck download fails
        // the check below instead of hanging the run.
        for (int i = 0; i < 5000 && (controller->IsDownloading() || controller->QueuedCount() > 0); ++i)
        {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(controller->IsDownloading());
    }

    game_testing::TempResources resources;
    game_testing::LoopbackHttpServer server;
    std::filesystem::path savedDataPath;
    WebImageController* controller = nullptr;
    std::vector<std::string> delivered;
};

TEST_F(WebImageControllerTest, DownloadsOnceIntoItsOwnCacheFolder)
{
    const std::string url = server.Url("/banner/a.png");
    Request(url);
    EXPECT_TRUE(delivered.empty()); // not cached: after the download
    RunUntilIdle();
    ASSERT_EQ(delivered.size(), 1u);
    const std::filesystem::path texture = delivered[0];
    EXPECT_EQ(texture.parent_path(), WebImageController::CacheFolder());
    EXPECT_EQ(texture.filename(), WebImageController::RequestInfo::CacheFileName(url));
    EXPECT_EQ(FileText(delivered[0]), Png(64, 32, 'a'));
    EXPECT_FALSE(std::filesystem::exists(resources.Root() / "a.png")); // never named by the URL

    // Cached: delivered in the same frame, without asking the server again.
    Request(url);
    EXPECT_EQ(delivered.size(), 2u);
    // Still the one request of the first download, so the second delivery came from the cache.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(WebImageControllerTest, UrlsThatEndAlikeKeepApart)
{
    Request(server.Url("/banner/a.png"));
    Request(server.Url("/other/a.png"));
    // The first request is already the current one and no longer counts as queued, so two requests
    // leave a count of 1.
    EXPECT_EQ(controller->QueuedCount(), 1u); // one download at a time, in arrival order
    RunUntilIdle();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_NE(delivered[0], delivered[1]);
    EXPECT_EQ(FileText(delivered[1]), Png(64, 32, 'b'));
    EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/banner/a.png", "/other/a.png"}));
}

TEST_F(WebImageControllerTest, OnlyPicturesAreKept)
{
    const struct
    {
        const char* path;
        const char* logged; // part of the error line
    } cases[] = {
        {"/page.png", "is not a PNG or JPEG"},
        {"/huge.png", "is not a PNG or JPEG"}, // a size no texture should take
        {"/gone.png", "HTTP status 404"},
    };
    for (const auto& c : cases)
    {
        // Cleared for each case, because two of them look for the same text and each must log it
        // exactly once.
        log.Clear();
        const std::string url = server.Url(c.path);
        Request(url);
        RunUntilIdle();
        EXPECT_TRUE(delivered.empty()) << c.path;
        EXPECT_EQ(log.Count(c.logged, engine::LogType::Error), 1u) << c.path;
        // Derives the cache path from the URL in the way the controller does, to show that a
        // refused body left no file there.
        WebImageController::RequestInfo info;
        info.SetURL(url);
        EXPECT_FALSE(std::filesystem::exists(info.SavePath())) << c.path;
    }
    // The queue moved on after the failures.
    Request(server.Url("/banner/a.png"));
    RunUntilIdle();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(WebImageControllerTest, AnUnreadableCacheFileIsFetchedAgain)
{
    const std::string url = server.Url("/banner/a.png");
    WebImageController::RequestInfo info;
    info.SetURL(url);
    // The controller creates the folder only when it writes a picture, so the test has to make it
    // first.
    std::filesystem::create_directories(info.SavePath().parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the request looks for it.
    std::ofstream(info.SavePath()) << "torn";
    Request(url);
    EXPECT_TRUE(delivered.empty());
    RunUntilIdle();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(FileText(delivered[0]), Png(64, 32, 'a'));
}

TEST_F(WebImageControllerTest, OnlyHttpUrlsAreFetched)
{
    // A well-formed picture that does exist, so the refusal comes from the kind of URL and not
    // from a missing or broken file.
    const auto secret = resources.Write("secret.png", Png(8, 8, 's'));
    Request("file://" + secret.string());
    RunUntilIdle();
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(log.Count("WebImageController: file://", engine::LogType::Error), 1u);
}

TEST(WebImageRequestInfo, FileNameIsAHashOfTheWholeUrl)
{
    WebImageController::RequestInfo info;
    info.SetURL("https://cdn.example/x/../../LOG0.log");
    // 64 hex digits and the four characters of ".img", however long the URL is.
    EXPECT_EQ(info.FileName().size(), 64u + 4u);
    EXPECT_EQ(info.FileName().find('/'), std::string::npos);
    EXPECT_EQ(info.FileName(), WebImageController::RequestInfo::CacheFileName("https://cdn.example/x/../../LOG0.log"));
    // The two URLs differ in a single letter, x against y, and end alike; the names must still
    // differ because the whole URL is hashed.
    EXPECT_NE(info.FileName(), WebImageController::RequestInfo::CacheFileName("https://cdn.example/y/../../LOG0.log"));
    // The name is set once: a later URL keeps it.
    info.SetURL("https://other.example/b.png");
    EXPECT_EQ(info.FileName(), WebImageController::RequestInfo::CacheFileName("https://cdn.example/x/../../LOG0.log"));
}

} // namespace
