// The guild screens drawn with the SDL2 backend and compared with the stored PNGs under
// src/guild/testdata: the unjoined window with search results, the create popup, the joined
// window and the info popup in the owner's, a member's and a visitor's view. A missing PNG is
// written and the test says so.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "game/GameDefine.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "guild/GuildFixture.h"
#include "guild/UIGuildRequest_List.h"
#include "guild/UIGuild_Create.h"
#include "guild/UIGuild_Donation.h"
#include "guild/UIGuild_InfoWindow.h"
#include "guild/UIGuild_List_ItemMember.h"
#include "guild/UIGuild_Window.h"
#include "net/GuildPacket_GuildInfo.h"
#include "net/GuildPacket_GuildSearch.h"
#include "net/GuildHistoryInfo.h"
#include "net/GuildPacket_LogIn.h"
#include "net/UserActivityInfo.h"
#include "resources/testing/BuiltPack.h"
#include "stage/StageTemplates.h"
#include "ui/testing/ScreenshotTest.h"
#include "guild/UIGuild_ListMember.h"

namespace
{

namespace fs = std::filesystem;
using M = MessageID;
using guild_testing::GuildJson;
using guild_testing::MakeGuild;
using guild_testing::Me;
using nlohmann::json;

// Joins the guild fixture to the screenshot base. A test brings a window into a fixed state
// through messages and answered packets, then calls Shot; anything that can change a pixel, such
// as the clock, the balances or the language, therefore has to be fixed by the test or by SetUp.
class GuildScreens : public guild_testing::GuildTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        // The pack's tables, texts (in English) and pictures.
        pack = std::make_unique<boot_testing::BuiltPack>();
        // A failed assertion here makes googletest skip the test body, so no shot is taken without
        // the pack's content.
        ASSERT_TRUE(pack->Opened());
        GuildTestOf::SetUp();
        TextManager& texts = TextManager::Instance();
        // The pictures contain drawn text, so the language is part of what they compare; it is
        // chosen before the texts are loaded.
        texts.ChangeLanguage(TextManager::Language::EN, false);
        texts.Init_AssetBundle();
        PlaceWindows(screen);
        RunFrames(1);
    }
    // Draws the current screen and compares it under one name, which is also the file's:
    // guild_create is checked against src/guild/testdata/guild_create.png. Names therefore have to
    // be unique among the tests that share that folder.
    void Shot(const char* name)
    {
        // Gives queued messages and anything that moves on opening time to settle, so the picture
        // does not depend on the frame in which the caller stopped.
        RunFrames(30);
        ExpectStoredPicture(name, std::string("src/guild/testdata/") + name + ".png");
    }
    void TearDown() override
    {
        // One check for all shots of the test: the recorder is a member, so it has been listening
        // since before SetUp. It catches a missing picture even when the stored PNG was written
        // with the placeholder in it.
        EXPECT_EQ(log.Count("drawing a placeholder"), 0u) << "a picture of the screen is missing from the pack";
        GuildTestOf::TearDown();
    }
    // Takes the guild by value, so the caller's object keeps its own texts; the three keys are
    // overwritten or added.
    static json Named(json guild, const char* name, const char* intro, const char* notice)
    {
        guild["name"] = name;
        guild["message"] = intro;
        guild["notice"] = notice;
        return guild;
    }

    engine::testing::LogRecorder log;
    std::unique_ptr<boot_testing::BuiltPack> pack;
};

TEST_F(GuildScreens, TheUnjoinedWindowWithResultsAndTheCreatePopup)
{
    Open(M::Call_UI_Set, UIGuild_Window::WindowName);
    // A login answer with an empty object carries no guild, which leaves the window in its
    // unjoined form.
    Answer(std::make_shared<Network::GuildPacket_LogIn>(), json::object());
    // The waiting flag also sets is_public to its opposite, so row b, with a request pending, is a
    // guild that is not public, while a and c are public.
    auto row = [](const char* id, const char* name, const char* intro, bool waiting, int members) {
        return json{{"guild_id", id}, {"name", name}, {"message", intro}, {"user_level", 0},
                    {"member_count", members}, {"total_exp", 3500}, {"is_public", !waiting}, {"waiting", waiting},
                    {"owner", {{"user_id", "o"}, {"name", "Owner"}, {"level", 33}, {"profile_hero_id", 1002}}}};
    };
    // The second name holds a size tag that has to appear as plain characters; if it were taken as
    // markup, the row would be drawn with a huge letter.
    Answer(std::make_shared<Network::GuildPacket_GuildSearch>(),
           json::array({row("a", "Silver Lantern", "We light the way.", false, 3),
                        row("b", "<size=80>X</size>", "Typed as it is", true, 12),
                        row("c", "Iron Orchard", "Veterans only", false, 30)}));
    Shot("guild_unjoined_results");

    Open(M::Call_UI_Push_Popup, UIGuild_Create::PopupName);
    auto* create = Find<UIGuild_Create>();
    ASSERT_NE(create, nullptr);
    // The fields are filled directly, without simulated typing, so the shot shows entered text in
    // place of the empty fields.
    create->GuildName->SetText("Moonlit");
    create->GuildIntroduction->SetText("Night owls welcome");
    create->GuildNotice->SetText("Raid at nine");
    Shot("guild_create");
}

TEST_F(GuildScreens, TheJoinedWindowWithTheFeedAndTheDailyMissions)
{
    using namespace std::chrono;
    const auto now = sys_days{year{2026} / 12 / 29} + hours(12);
    // Ages in the feed are measured against this clock; with the real one the picture would change
    // from run to run.
    engine::Time::SetUtcClock([now] { return now; });
    // Two missions claimed today, the attendance taken, three stage clears counted.
    auto activity = std::make_shared<Network::UserActivityInfo>();
    activity->guild_attendance_reward = true;
    activity->daily_guild_complete_missions = {1, 2};
    // The activity is in place before the window opens, so the window finds the claimed missions
    // and the attendance when it first fills.
    player->SetActivityInfo(activity);
    Open(M::Call_UI_Set, UIGuild_Window::WindowName);
    Answer(std::make_shared<Network::GuildPacket_LogIn>(),
           Named(GuildJson("g", {Me, "b"}, {}, {}, 0, true, 1500), "Moonlit", "Night owls welcome",
                 "Raid at nine. Water heroines for the second stage."));
    // One entry of every bubble: events, the player's own line and a friend's, ages from
    // minutes to days.
    auto entry = [&](seconds ago, const char* action, const char* source, const char* target, const char* message) {
        // Eight hex digits and the terminator. An entry has no time field of its own: the first
        // eight digits of its id hold the seconds since 1970. Noon on 2026-12-29 is 6b33a0c0, so
        // the chat from 90 seconds before gets 6b33a066. The tail is the same for each entry, so
        // two entries of equal age would share an id.
        char id[9];
        std::snprintf(id, sizeof id, "%08x", static_cast<unsigned>(duration_cast<seconds>((now - ago).time_since_epoch()).count()));
        return json{{"_id", std::string(id) + "0000000000000001"},
                    {"source_user", {{"user_id", source}, {"name", std::string("name-") + source}, {"profile_hero_id", 1002}, {"profile_hero_skin_id", 0}}},
                    {"target_user", {{"user_id", target}, {"name", std::string("name-") + target}, {"profile_hero_id", 0}, {"profile_hero_skin_id", 0}}},
                    {"action", action},
                    {"message", message}};
    };
    // Entries run from the oldest to the newest. Hours and minutes convert to the seconds
    // parameter without a cast. The friend's chat line carries a color tag and a line break, to
    // show how typed markup and a second line are drawn.
    const json list = json::array({entry(hours(49), "join", "", "b", ""), entry(hours(30), "promote", Me, "b", ""),
                                   entry(hours(5), "donation", "b", "", "1"), entry(hours(3), "level", "", "", "2"),
                                   entry(minutes(50), "kick", Me, "c", ""),
                                   entry(minutes(12), "chat", "b", "", "<color=#FF0000>x</color> see you\nat nine"),
                                   entry(seconds(90), "chat", Me, "", "On my way!")});
    auto entries = std::make_shared<std::vector<Network::GuildHistoryInfo>>();
    for (const json& e : list)
    {
        Network::GuildHistoryInfo info;
        // The entries pass through the record reader, so a key that does not fit the record fails
        // here by name and not later as a puzzling picture.
        ASSERT_TRUE(Network::ReadRecordJson(e, info, "test entry"));
        entries->push_back(info);
    }
    recorder->SendMessage(M::Event_Net_UpdateGuildHistories, entries);
    Shot("guild_joined");
    // The clock is global and would otherwise stay fixed for later tests.
    engine::Time::ResetWallClocks();
}

// Shows one popup three times. The player's place in the member list makes the view: first in the
// owner's case, second in the member's, absent in the visitor's.
TEST_F(GuildScreens, TheInfoPopupInEachView)
{
    struct Case
    {
        const char* shot;
        json guild;
        bool foreign;
    };
    const Case cases[] = {
        {"guild_info_owner", GuildJson("g", {Me, "b"}, {}, {"x"}, 30, false, 1500), false},
        {"guild_info_member", GuildJson("g", {"a", Me}, {}, {}, 10, true, 7000), false},
        {"guild_info_visitor", GuildJson("g", {"a", "b", "c"}, {}, {}, 50, true, 500), true},
    };
    for (const Case& c : cases)
    {
        const json guild = Named(c.guild, "Moonlit", "Night owls welcome", "Raid at nine");
        if (c.foreign)
        {
            // A foreign guild is opened by its id alone, so the popup has to fetch it: the packet
            // it sent is picked up and answered with the guild. The other two cases hand over the
            // finished guild object and need no answer.
            Open(M::Call_UI_Push_Popup, UIGuild_InfoWindow::PopupName, M::Event_Guild_Popup, std::string("g"));
            auto fetch = LastSent();
            ASSERT_NE(fetch, nullptr);
            Answer(fetch, guild);
        }
        else
            Open(M::Call_UI_Push_Popup, UIGuild_InfoWindow::PopupName, M::Event_Guild_Popup, MakeGuild(guild));
        Shot(c.shot);
        // The popup is closed and given frames to go, so the next case is not drawn over it.
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(10);
    }
}

TEST_F(GuildScreens, TheMemberAndApplicantPagesAndTheMemberPanel)
{
    engine::Time::SetUtcClock([] { return std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours(12); });
    // A zero offset makes local time equal to UTC, so the machine's time zone cannot alter the
    // shown times.
    engine::Time::SetLocalOffset(std::chrono::seconds(0));
    json guild = Named(GuildJson("g", {Me, "m1", "m2", "a"}, {"m1", "m2"}, {"w1", "w2"}, 10, false, 3400), "Ember Court",
                       "Six friends and a fire", "Donate once a day");
    const char* names[] = {"Ada Emberly", "Kestrel Moor", "Nell Cinder", "<b>Juno</b> Vale"};
    // Against the clock at noon these are 30 minutes, 10 hours and 3 days ago; the last is no date
    // at all and shows what a row does with a time it cannot read.
    const char* times[] = {"2026-12-29T11:30:00+00:00", "2026-12-29T02:00:00+00:00", "2026-12-26T12:00:00+00:00", "?"};
    for (int i = 0; i < 4; ++i)
    {
        guild["members"][i]["name"] = names[i];
        guild["members"][i]["updated_at"] = times[i];
        // Gives 6100, 4600, 3100 and 1600 from the first member to the last, so the rows can be
        // told apart. The profile heroines run 1001, 1002, 1003 and then 1001 again.
        guild["members"][i]["guild_exp"] = 6100 - 1500 * i;
        guild["members"][i]["profile_hero_id"] = 1001 + i % 3;
    }
    guild["waiting_members"][0]["name"] = "Wren Hollow";
    guild["waiting_members"][1]["name"] = "Ivo Marsh";
    Open(M::Call_UI_Push_Popup, UIGuild_InfoWindow::PopupName, M::Event_Guild_Popup, MakeGuild(guild));
    auto* info = Find<UIGuild_InfoWindow>();
    ASSERT_NE(info, nullptr);
    Shot("guild_info_members");
    // Switches the page inside the open popup, so both shots come from the same guild object.
    info->ShowWaitingPage(true);
    Shot("guild_info_applicants");
    info->ShowWaitingPage(false);
    // The member rows get frames to fill again before the loop looks for one of them.
    RunFrames(2);
    // The pool may hold rows of another kind or rows without a member, so the cast and the row's
    // info are tested before the id is read. The member is found by id, which keeps the test free
    // of the sort order.
    for (const auto& ref : info->MemberList->Pool())
        if (auto* row = dynamic_cast<UIGuild_List_ItemMember*>(ref.Get());
            row && row->Info() && row->Info()->Data->UserID == "m1")
            row->ButtonModify->OnClick().Invoke();
    Shot("guild_member_setting");
    engine::Time::ResetWallClocks();
}

TEST_F(GuildScreens, TheDonationPopupWithOneOptionTooDear)
{
    GameDefine::Instance().ServerSetting.guild_daily_donation_limit = 3;
    // The balances are set before the popup opens. Which option is too dear follows from them and
    // the pack's prices, so a change of either changes the picture.
    player->SetGold(20000);
    player->SetDiamond(120);
    Open(M::Call_UI_Push_Popup, UIGuild_Donation::PopupName);
    Shot("guild_donation");
}

TEST_F(GuildScreens, TheRequestStagesAndTheCoinPopup)
{
    RegisterStageTemplates();
    RegisterGuildTemplates();
    // The limit of 3 free plays equals the 3 plays already made today, so no free one is left and
    // the start below leads to the coin popup.
    GameDefine::Instance().ServerSetting.guild_stage_free_play = 3;
    player->SetDailyPlayGuildStage(3);
    player->SetGuildCoin(120);
    // Level 3: the fourth request stays locked; the second row's stage is missing.
    Open(M::Call_UI_Push, UIGuild_Window::RequestWindowName, M::Event_Guild_Request_Enter,
         MakeGuild(Named(GuildJson("g", {Me}, {}, {}, 0, true, 3400), "Ember Court", "", "")));
    auto* list = Find<UIGuildRequest_List>();
    ASSERT_NE(list, nullptr);
    list->SetUserData(player);
    // Picks the request by index before the shot, so the start sent afterwards has a selected
    // stage to work on.
    recorder->SendMessage(M::Event_Guild_Request_Index, int32_t{2});
    Shot("guild_request");
    // The start message takes the place of a press on the start button; the popup then opens over
    // the request window.
    recorder->SendMessage(M::Event_ReadyBattle_StartBattle);
    RunFrames(6);
    Shot("guild_request_coin");
    // Server settings live in a singleton, so the limit is put back for later tests.
    GameDefine::Instance().ServerSetting.guild_stage_free_play = 0;
}

} // namespace
