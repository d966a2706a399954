// The event shop panels, the roulette, the race panel and the seasonal panel over the fixture
// pages, drawn with the SDL2 backend over the pack's pictures and compared with the stored
// PNGs under src/events/testdata; a missing PNG is written and the test says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "events/EventShopFixture.h"
#include "events/UIEventPanel_CommonTrade.h"
#include "events/UIEventPanel_100DaysShop.h"
#include "events/UIEventPanel_AsirianTrade.h"
#include "events/UIEventPanel_HalloweenTrade.h"
#include "events/UIEventPanel_Summer.h"
#include "events/UIEventPanel_PumpkinShop.h"
#include "events/UIEventPanel_Roulette.h"
#include "events/UIEventPanel_RudolfRace.h"
#include "net/Packet_GachaPoint.h"
#include "resources/testing/BuiltBundles.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

namespace fs = std::filesystem;

class EventShopScreens : public event_shop_testing::EventShopTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        EventShopTestOf::SetUp();
        pictures = std::make_unique<boot_testing::BuiltPictures>(
            fs::temp_directory_path() / ("gc_model_test_" + std::to_string(::getpid())));
    }

    void Shoot(const char* name)
    {
        RunFrames(30, 0.05);
        ExpectStoredPicture(name, std::string("src/events/testdata/") + name + ".png");
    }

    /// A fresh parent for each panel on the screen.
    engine::GameObject* Holder()
    {
        if (holder != nullptr)
        {
            holder->Destroy();
            RunFrames(1, 0.05);
        }
        holder = engine::GameObject::Create("Panel", screen);
        return holder;
    }

    std::unique_ptr<boot_testing::BuiltPictures> pictures;
    engine::GameObject* holder = nullptr;
};

TEST_F(EventShopScreens, TheExchangePanels)
{
    const struct
    {
        const char* panel;
        const char* shot;
    } panels[] = {{"UIEventPanel_CommonTrade", "event_shop_common"},
                  {"UIEventPanel_HalloweenTrade", "event_shop_halloween"},
                  {"UIEventPanel_Summer", "event_shop_summer"},
                  {"UIEventPanel_AsirianTrade", "event_shop_asirian"}};
    for (const auto& p : panels)
    {
        SCOPED_TRACE(p.panel);
        Make<UIEventPanel_CommonTrade>(p.panel, Holder());
        Shoot(p.shot);
    }
    Make<UIEventPanel_100DaysShop>("UIEventPanel_100DaysShop", Holder());
    Shoot("event_shop_days100");
}

TEST_F(EventShopScreens, ThePointShop)
{
    // 300 points with the first step claimed: the second step waits, two more are locked.
    player->ActivityInfo()->event_shop_point = 300;
    player->ActivityInfo()->event_shop_point_reward = 100;
    Make<UIEventPanel_PumpkinShop>("UIEventPanel_PumpkinShop", Holder());
    Shoot("event_shop_points");
}

TEST_F(EventShopScreens, TheRouletteIdleAndRunning)
{
    Network::UserInfo login;
    login.level = 10;
    login.point = 320;
    login.daily_point = 1450;
    player->SetLoginData(login);
    auto* roulette = Make<UIEventPanel_Roulette>("UIEventPanel_Roulette", Holder());
    Shoot("event_roulette");
    // Mid-run of a single draw, the highlight on its way to the stop slot.
    auto packet = std::make_shared<Network::Packet_GachaPoint>();
    ASSERT_TRUE(packet->SetResponseJsonText(
        R"({"point_gacha_ids": [4], "point": 220, "rewards": [{"type": 2, "id": 0, "amount": 400}]})"));
    Send(MessageID::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(packet), 1);
    RunFrames(12, 0.05);
    ASSERT_TRUE(roulette->Running());
    ExpectStoredPicture("event_roulette_running", "src/events/testdata/event_roulette_running.png");
}

TEST_F(EventShopScreens, TheRaceAndSeasonalPanels)
{
    Make<UIEventPanel_RudolfRace>("UIEventPanel_rudolfRace", Holder());
    Shoot("event_race");
    Make<UIEventPanel_ThanksGiving>("UIEventPanel_ThanksGiving", Holder());
    Shoot("event_seasonal");
}

} // namespace
