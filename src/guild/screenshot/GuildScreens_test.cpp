// The guild screens drawn with the SDL2 backend and compared with the stored PNGs under
// src/guild/testdata: the unjoined window with search results, the create popup, the joined
// window and the info popup in the owner's, a member's and a visitor's view. A missing PNG is
// written and the test says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/ui/InputField.h"
#include "guild/GuildFixture.h"
#include "guild/UIGuild_Create.h"
#include "guild/UIGuild_InfoWindow.h"
#include "guild/UIGuild_Window.h"
#include "net/GuildPacket_GuildInfo.h"
#include "net/GuildPacket_GuildSearch.h"
#include "net/GuildPacket_LogIn.h"
#include "resources/testing/BuiltPack.h"
#include "ui/testing/ScreenshotTest.h"

namespace
{

namespace fs = std::filesystem;
using M = MessageID;
using guild_testing::GuildJson;
using guild_testing::MakeGuild;
using guild_testing::Me;
using nlohmann::json;

class GuildScreens : public guild_testing::GuildTestOf<ui_testing::ScreenshotTest>
{
protected:
    void SetUp() override
    {
        // The pack's tables, texts (in English) and pictures.
        pack = std::make_unique<boot_testing::BuiltPack>();
        ASSERT_TRUE(pack->Opened());
        GuildTestOf::SetUp();
        TextManager& texts = TextManager::Instance();
        texts.ChangeLanguage(TextManager::Language::EN, false);
        texts.Init_AssetBundle();
        PlaceWindows(screen);
        RunFrames(1);
    }
    void Shot(const char* name)
    {
        RunFrames(30);
        ExpectStoredPicture(name, std::string("src/guild/testdata/") + name + ".png");
    }
    void TearDown() override
    {
        EXPECT_EQ(log.Count("drawing a placeholder"), 0u) << "a picture of the screen is missing from the pack";
        GuildTestOf::TearDown();
    }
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
    Answer(std::make_shared<Network::GuildPacket_LogIn>(), json::object());
    auto row = [](const char* id, const char* name, const char* intro, bool waiting, int members) {
        return json{{"guild_id", id}, {"name", name}, {"message", intro}, {"user_level", 0},
                    {"member_count", members}, {"total_exp", 3500}, {"is_public", !waiting}, {"waiting", waiting},
                    {"owner", {{"user_id", "o"}, {"name", "Owner"}, {"level", 33}, {"profile_hero_id", 1002}}}};
    };
    Answer(std::make_shared<Network::GuildPacket_GuildSearch>(),
           json::array({row("a", "Silver Lantern", "We light the way.", false, 3),
                        row("b", "<size=80>X</size>", "Typed as it is", true, 12),
                        row("c", "Iron Orchard", "Veterans only", false, 30)}));
    Shot("guild_unjoined_results");

    Open(M::Call_UI_Push_Popup, UIGuild_Create::PopupName);
    auto* create = Find<UIGuild_Create>();
    ASSERT_NE(create, nullptr);
    create->GuildName->SetText("Moonlit");
    create->GuildIntroduction->SetText("Night owls welcome");
    create->GuildNotice->SetText("Raid at nine");
    Shot("guild_create");
}

TEST_F(GuildScreens, TheJoinedWindow)
{
    Open(M::Call_UI_Set, UIGuild_Window::WindowName);
    Answer(std::make_shared<Network::GuildPacket_LogIn>(),
           Named(GuildJson("g", {Me, "b"}, {}, {}, 0, true, 1500), "Moonlit", "Night owls welcome",
                 "Raid at nine. Water heroines for the second stage."));
    Shot("guild_joined");
}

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
            Open(M::Call_UI_Push_Popup, UIGuild_InfoWindow::PopupName, M::Event_Guild_Popup, std::string("g"));
            auto fetch = LastSent();
            ASSERT_NE(fetch, nullptr);
            Answer(fetch, guild);
        }
        else
            Open(M::Call_UI_Push_Popup, UIGuild_InfoWindow::PopupName, M::Event_Guild_Popup, MakeGuild(guild));
        Shot(c.shot);
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(10);
    }
}

} // namespace
