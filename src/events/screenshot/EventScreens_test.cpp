// The event window's tab list with each attendance panel, drawn with the SDL2 backend over the
// pack's pictures and compared with the stored PNGs under src/events/testdata; a missing PNG
// is written and the test says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>
#include <vector>

#include "core/Msg_WebImage.h"
#include "engine/ImageStore.h"
#include "events/EventFixture.h"
#include "events/UIEvent_List_ItemTap.h"
#include "events/UIEvent_List_Tap.h"
#include "resources/testing/BuiltBundles.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

namespace fs = std::filesystem;
using M = MessageID;

class EventScreens : public event_testing::EventTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        EventTestOf::SetUp();
        pictures = std::make_unique<boot_testing::BuiltPictures>(
            fs::temp_directory_path() / ("gc_model_test_" + std::to_string(::getpid())));
        // The period event's pictures come from the stand-in's server data instead of the web.
        const fs::path images = fs::path(GC_SOURCE_DIR) / "content/server/images";
        web = Record({M::Request_Web_Image});
        web->SetReaction(
            [images](BusRecorder&, const BusRecorder::Received& message)
            {
                if (const auto request = message.data.As<Msg_WebImage>(); request && request->CallBack)
                {
                    // As the web image controller hands a downloaded picture over: in the image
                    // store under the texture name.
                    const bool tab = request->URL.find("tab") != std::string::npos;
                    const fs::path file = images / (tab ? "event-period-tab.png" : "event-period-back.png");
                    std::ifstream in(file, std::ios::binary);
                    auto bytes = std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                        std::istreambuf_iterator<char>());
                    engine::ImageStore::Put(file.string(), std::move(bytes));
                    request->CallBack(file.string());
                }
            });
        // Day 5 of March taken, day 6 waiting; newcomer day 2 taken, day 3 waiting; the period
        // event's first day taken, the second waiting.
        Attendance(event_testing::AttendanceJson(5, true, 2, true, 7, 1, true));
        Open(screen);
    }

    BusRecorder* web = nullptr;
    std::unique_ptr<boot_testing::BuiltPictures> pictures;
};

TEST_F(EventScreens, TheAttendancePanels)
{
    const struct
    {
        int32_t tab;
        const char* name;
    } shots[] = {{100, "event_month"}, {101, "event_newbie"}, {103, "event_period"}};
    for (const auto& shot : shots)
    {
        Select(shot.tab);
        ExpectStoredPicture(shot.name, std::string("src/events/testdata/") + shot.name + ".png");
    }
}

} // namespace
