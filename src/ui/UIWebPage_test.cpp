#include "ui/UIWebPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "core/Msg_WebImage.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/WebImageController.h"
#include "net/testing/StandinServerProcess.h"
#include "resources/testing/BundleFolder.h"
#include "ui/testing/GameLogRecorder.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using M = MessageID;

constexpr char Key[] = "testpacketkey-0123456789abcdefgh";
constexpr char Iv[] = "testiv0123456789";

// The page of a web view served over https from loopback: the stand-in serving a server
// folder of its own, which holds one small page with a text, a picture and a link.
class WebPageTest : public ui_testing::UIFrameworkTest
{
protected:
    WebPageTest() : folder(std::filesystem::temp_directory_path() / ("gc_web_page_" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::copy(std::filesystem::path(GC_SOURCE_DIR) / "tools/standin-server/testdata/server", folder,
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(folder / "images");
        std::ofstream(folder / "notices" / "local.html")
            << "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Local page</title></head>"
               "<body><h1>Hello from the page</h1><img src=\"/images/dot.png\" width=\"40\" height=\"20\">"
               "<p><a href=\"other.html\">Read on</a></p></body></html>";
        // The start of a PNG up to its size: all the page and the image cache read of it.
        std::ofstream(folder / "images" / "dot.png", std::ios::binary) << boot_testing::PngHeader(40, 20) << "crc!";
        server = std::make_unique<net_testing::StandinServerProcess>(
            GC_STANDIN_SERVER, Key, Iv, std::vector<std::string>{"--content", folder.string()});
        WebImageController::SetTrustAnchors(server->CaFile());
        images = engine::GameObject::Create("WebImages")->AddComponent<WebImageController>();
        requests = Record({M::Request_Web_Image});
        page = Box("Web", nullptr, {0, 0, 640, 480})->AddComponent<UIWebPage>();
        RunFrames(1);
        engine::Application::ResetOpenedUrls();
    }
    ~WebPageTest() override
    {
        WebImageController::SetTrustAnchors({});
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Steps frames until `done` holds, waiting for the loopback server in between.
    template <class Done> bool RunUntil(Done done)
    {
        for (int i = 0; i < 5000; ++i)
        {
            RunFrames(1);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        if (engine::GameObject* drawn = page->GameObject().Find("Page"))
            for (size_t i = 0; i < drawn->ChildCount(); ++i)
                if (auto* text = drawn->GetChild(i)->GetComponent<engine::ui::Text>())
                    out.push_back(text->GetText());
        return out;
    }
    // The page's drawn words (each run of text is a label of its own), joined by spaces.
    std::string Words() const
    {
        std::string out;
        for (const std::string& text : Texts())
            out += (out.empty() ? "" : " ") + text;
        return out;
    }
    std::vector<std::string> PicturesAskedFor() const
    {
        std::vector<std::string> out;
        for (const auto& m : requests->Messages())
            if (auto request = m.data.As<Msg_WebImage>())
                out.push_back(request->URL);
        return out;
    }

    ui_testing::GameLogRecorder gameLog;
    std::filesystem::path folder;
    std::unique_ptr<net_testing::StandinServerProcess> server;
    WebImageController* images = nullptr;
    BusRecorder* requests = nullptr;
    UIWebPage* page = nullptr;
};

// A page that loads is drawn with its text, asks for its picture and draws it once it arrives,
// and a tap on its link opens the link's address in the platform browser (logged); a page
// that cannot be fetched logs one line and shows its message in place of the page.
TEST_F(WebPageTest, APageIsDrawnWithItsPictureAndLinkOrSaysItCouldNotBeLoaded)
{
    const std::string base = server->Base();
    const struct
    {
        const char* what;
        std::string url;
        bool loads;
    } cases[] = {
        {"a page of the server", base + "/notices/local.html", true},
        {"a page the server lacks", base + "/notices/missing.html", false},
        {"a server that does not answer", "https://127.0.0.1:1/notices/local.html", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        requests->Clear();
        engine::Application::ResetOpenedUrls();
        const size_t failuresBefore = gameLog.Count("could not be loaded");
        page->Open(c.url);
        ASSERT_TRUE(RunUntil([&] { return page->IsLoaded() || page->Failed(); }));
        EXPECT_EQ(page->IsLoaded(), c.loads);
        if (!c.loads)
        {
            EXPECT_EQ(gameLog.Count("could not be loaded") - failuresBefore, 1u);
            EXPECT_EQ(gameLog.Count("UIWebPage: the page " + c.url + " could not be loaded"), 1u);
            EXPECT_EQ(Texts(), std::vector<std::string>{"This page could not be loaded."});
            EXPECT_TRUE(PicturesAskedFor().empty());
            EXPECT_EQ(page->GameObject().Find("Page/Link_0"), nullptr);
            continue;
        }
        EXPECT_EQ(page->Title(), "Local page");
        RunFrames(1); // the picture's request goes out with the frame's messages
        EXPECT_NE(Words().find("Hello from the page"), std::string::npos) << Words();
        EXPECT_EQ(PicturesAskedFor(), std::vector<std::string>{base + "/images/dot.png"});
        ASSERT_TRUE(RunUntil([&] { return page->GameObject().Find("Page")->GetComponentInChildren<engine::ui::RawImage>(); }))
            << "the picture is drawn once it arrives";

        engine::GameObject* link = page->GameObject().Find("Page/Link_0");
        ASSERT_NE(link, nullptr);
        const engine::Rect at = engine::ui::RectTransform::Of(*link).ScreenRect();
        const engine::Vector2 centre{at.x + at.width / 2, at.y + at.height / 2};
        engine::Input::PushPointerDown(centre);
        RunFrames(1);
        engine::Input::PushPointerUp(centre);
        RunFrames(1);
        const std::string target = base + "/notices/other.html";
        EXPECT_EQ(engine::Application::OpenedUrls(), std::vector<std::string>{target});
        EXPECT_EQ(log.Count("Application.OpenURL: opening a page in the platform browser: " + target), 1u);
        EXPECT_EQ(gameLog.Count("could not be loaded"), failuresBefore);
    }
}

} // namespace
