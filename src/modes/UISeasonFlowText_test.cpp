// The season tickers on a fixture: the texts from the date answers and the announcements, the
// maze's banner of the last 30 minutes, and the scrolling with its wrap.

#include "modes/UISeasonFlowText.h"
#include "modes/UIMazeMode_FlowText.h"
#include "modes/UIPhantomTower_FlowText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/testing/UIFrameworkTest.h"

namespace
{

using namespace std::chrono_literals;
using M = MessageID;
using engine::ui::RectTransform;

// Builds a ticker from bare objects and replaces the clock, so the time left in an answer is exact
// and scrolling depends on the frames a test runs.
class SeasonFlowTextTest : public ui_testing::UIFrameworkTest
{
protected:
    SeasonFlowTextTest()
    {
        engine::Time::SetLocalOffset(0s);
        // The clock reads the member at each call, and with a zero offset local time equals it.
        engine::Time::SetUtcClock([this] { return now; });
        UseTexts({{"KO", "maze_ui_season_expl\t{0}d {1}h {2}m\nmaze_ui_season_end\tends in {0}\n"
                         "areaoftower_rest_time_2\ttower {0}d {1}h {2}m\n"}});
    }

    template <typename Ticker> Ticker* Build()
    {
        engine::GameObject* root = engine::GameObject::Create("Ticker", canvasObject);
        auto* ticker = root->AddComponent<Ticker>();
        for (int i = 0; i < 3; ++i)
        {
            engine::GameObject* o = engine::GameObject::Create("Text_" + std::to_string(i), root);
            // Layout takes its step from the first text's width, so 200 here and the maze's
            // spacing of 100 put the texts 300 apart.
            RectTransform::Of(*o).SetSizeDelta({200, 40});
            ticker->TextList.emplace_back(o->AddComponent<engine::ui::Text>());
        }
        RunFrames(1);
        return ticker;
    }
    void MazeAnswer(std::chrono::system_clock::duration left)
    {
        auto info = std::make_shared<Msg_MazeSeasonDateInfo>();
        // Answers carry an end date and not a span, so the span is added to the ticker's own idea
        // of now.
        info->SeasonEndDate = engine::Time::LocalNow() + left;
        MessageManager::Instance().SendImmediate(M::Response_MazeSeason_DateInfo, nullptr, engine::Payload(info));
    }
    static void Send(M id, engine::Payload data) { MessageManager::Instance().SendImmediate(id, nullptr, data); }
    // Reads the last text, which shows that the whole list was written and not just its front.
    static std::string TextOf(const UISeasonFlowText& ticker) { return ticker.TextList.back()->GetText(); }
    static std::vector<float> Xs(const UISeasonFlowText& ticker)
    {
        std::vector<float> xs;
        for (const auto& t : ticker.TextList)
            xs.push_back(RectTransform::Of(t->GameObject()).AnchoredPosition().x);
        return xs;
    }

    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + 12h;
};

// The banner follows the exact time left, not the minutes shown. With 20 seconds left and with the
// season 5 minutes over the ticker reads 0d 0h 0m in both cases, yet only the first shows the
// banner.
TEST_F(SeasonFlowTextTest, TheMazeBannerShowsOnlyInTheSeasonsLastHalfHour)
{
    auto* ticker = Build<UIMazeMode_FlowText>();
    engine::GameObject* banner = engine::GameObject::Create("Banner", canvasObject);
    ticker->Banner = banner;
    ticker->BannerText = banner->AddComponent<engine::ui::Text>();
    const struct
    {
        std::chrono::system_clock::duration left;
        const char* text;
        bool banner;
        const char* bannerText;
    } answers[] = {
        {26h + 3min + 20s, "1d 2h 3m", false, ""},
        {31min, "0d 0h 31m", false, ""},
        {30min, "0d 0h 30m", true, "ends in 30"},
        {10min + 30s, "0d 0h 10m", true, "ends in 10"},
        {20s, "0d 0h 0m", true, "ends in 0"},
        {-5min, "0d 0h 0m", false, ""},
    };
    for (const auto& a : answers)
    {
        SCOPED_TRACE(a.text);
        MazeAnswer(a.left);
        EXPECT_EQ(TextOf(*ticker), a.text);
        EXPECT_EQ(banner->ActiveSelf(), a.banner);
        if (a.banner)
            EXPECT_EQ(ticker->BannerText->GetText(), a.bannerText);
    }
    // The announcements: 1 to 30 minutes show the banner with the announced value.
    MazeAnswer(2h);
    // An announced 0 hides the banner, unlike an answer with 20 seconds left, which shows it with
    // 0.
    for (const auto& [minutes, shown] : {std::pair{31, false}, {30, true}, {1, true}, {0, false}, {-3, false}})
    {
        Send(M::Event_MazeSeason_UpdateRemainingMin, minutes);
        EXPECT_EQ(banner->ActiveSelf(), shown) << minutes;
        if (shown)
            EXPECT_EQ(ticker->BannerText->GetText(), "ends in " + std::to_string(minutes));
    }
    EXPECT_EQ(TextOf(*ticker), "0d 2h 0m") << "the texts come from the kept answer";
}

// Covers the layout, one wrap and the stop under paused time. Wrapping is recognised by the text
// object itself, since the texts all read the same.
TEST_F(SeasonFlowTextTest, TheTickerScrollsLeftAndWrapsItsFirstText)
{
    auto* ticker = Build<UIMazeMode_FlowText>();
    MazeAnswer(-1min);
    EXPECT_FALSE(ticker->LaidOut()) << "a season already over is not laid out";
    MazeAnswer(3h);
    ASSERT_TRUE(ticker->LaidOut());
    EXPECT_EQ(Xs(*ticker), (std::vector<float>{87, 387, 687}));
    engine::ui::Text* first = ticker->TextList.front().Get();
    // Wrapping below 87 − 200 − 100 − 50 = −263 at 50 a second: after a little over 7 s.
    RunFrames(7 * 60);
    // 420 frames at 60 a second move the text 350 to the left, from 87 to about the limit, and it
    // wraps only once it is beyond.
    EXPECT_EQ(ticker->TextList.front().Get(), first);
    // Another half second adds 25, enough to pass the limit once but far from a second wrap.
    RunFrames(30);
    EXPECT_EQ(ticker->TextList.back().Get(), first) << "the first text moved behind the last";
    const auto xs = Xs(*ticker);
    // The tolerance absorbs the rounding of many small float steps.
    EXPECT_NEAR(xs[2] - xs[1], 300.0f, 1.0f);
    EXPECT_NEAR(xs[1] - xs[0], 300.0f, 1.0f);

    engine::Time::SetTimeScale(0.0f);
    RunFrames(60);
    EXPECT_EQ(Xs(*ticker), xs) << "paused game time stops it";
    // Time scale belongs to the engine and not to the fixture, so it is put back.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(SeasonFlowTextTest, TheTowerTickerReadsMinutes)
{
    auto* ticker = Build<UIPhantomTower_FlowText>();
    auto info = std::make_shared<Msg_TowerSeasonDateInfo>();
    // 1,500 minutes are 1,440 for the day and 60 for the hour.
    info->SeasonReminingMinute = 1500;
    Send(M::Response_TowerSeason_DateInfo, engine::Payload(info));
    EXPECT_EQ(TextOf(*ticker), "tower 1d 1h 0m");
    // The tower's spacing is wider: 350 from text to text, of which 200 is the text.
    EXPECT_EQ(Xs(*ticker), (std::vector<float>{87, 437, 787}));
    // Here an announcement rewrites the texts themselves, whereas the maze's leaves them on the
    // kept answer.
    Send(M::Event_TowerSeason_UpdateRemainingMin, 59);
    EXPECT_EQ(TextOf(*ticker), "tower 0d 0h 59m");
    // A negative announcement is shown as zero and not with a minus sign.
    Send(M::Event_TowerSeason_UpdateRemainingMin, -4);
    EXPECT_EQ(TextOf(*ticker), "tower 0d 0h 0m");
}

} // namespace
