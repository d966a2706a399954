// The guild screen: the sign-in, the choice of the child window, the kick check and the
// returns from guild battles.

#include "guild/UIGuild_Window.h"

#include <gtest/gtest.h>

#include "engine/Ref.h"

#include "guild/GuildFixture.h"
#include "guild/UIGuild_JoinedWIndow.h"
#include "net/GuildPacket_Leave.h"
#include "net/GuildPacket_LogIn.h"

namespace
{

using M = MessageID;
using guild_testing::GuildJson;
using guild_testing::MakeGuild;
using guild_testing::Me;

// Drives the real window through messages: each test opens it, feeds it answers or pushes, and
// checks the tabs and what the recorder saw sent.
class GuildWindowTest : public guild_testing::GuildTest
{
protected:
    UIGuild_Window* OpenWindow()
    {
        Open(M::Call_UI_Set, UIGuild_Window::WindowName);
        return Find<UIGuild_Window>();
    }
    /// The sign-in answered with `guild` (null: no guild).
    void SignIn(const nlohmann::json& guild)
    {
        auto login = std::make_shared<Network::GuildPacket_LogIn>();
        // An empty JSON object stands for an answer without a guild, which the window treats as no
        // guild.
        Answer(login, guild.is_null() ? nlohmann::json::object() : guild);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }
};

// Runs the three outcomes of SetGuildTap. Before the answer both tabs must be hidden in every
// case, so a tab that shows afterwards was switched on by the answer.
TEST_F(GuildWindowTest, BothWindowsWaitForTheSignInWhichChoosesOne)
{
    struct Case
    {
        const char* what;
        bool withGuild;
        std::string modelGuildName;
        bool joined, unjoined;
    };
    const Case cases[] = {
        {"a guild", true, "", true, false},
        {"no guild", false, "", false, true},
        // The player model still names a guild the answer did not bring: neither window.
        {"no guild while the model names one", false, "Old Guild", false, false},
    };
    for (const Case& c : cases)
    {
        // Set before the answer, because SetGuildTap compares the answer with the model's guild
        // name at that moment.
        player->SetGuildName(c.modelGuildName);
        UIGuild_Window* window = OpenWindow();
        ASSERT_NE(window, nullptr) << c.what;
        EXPECT_EQ(recorder->Count(M::Call_Guild_Login), 1u) << c.what;
        EXPECT_FALSE(Shown(window->JoinedTab)) << c.what;
        EXPECT_FALSE(Shown(window->UnJoinedTab)) << c.what;
        SignIn(c.withGuild ? GuildJson("g1", {"owner", Me}) : nlohmann::json());
        EXPECT_EQ(Shown(window->JoinedTab), c.joined) << c.what;
        EXPECT_EQ(Shown(window->UnJoinedTab), c.unjoined) << c.what;
        if (c.joined)
        {
            ASSERT_NE(window->JoinedWindow->ShownGuild(), nullptr);
            EXPECT_EQ(window->JoinedWindow->ShownGuild()->GuildID, "g1");
            EXPECT_EQ(recorder->Count(M::Event_Guild_Popup), 1u) << "an open info popup redraws";
        }
        // Closes the window and lets frames pass so the next case opens a new one. Clearing the
        // recorder keeps the expected login count at 1 for each case.
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
        recorder->Clear();
    }
}

// Crosses the leave flag with membership: the same push without the player kicks in the first case
// and is ignored in the third, where a leave request went out before it.
TEST_F(GuildWindowTest, APushWithoutThePlayerClosesTheScreenExceptDuringTheOwnLeave)
{
    struct Case
    {
        const char* what;
        bool leaving;
        bool stillListed;
        bool kicked;
    };
    const Case cases[] = {
        {"removed by the owner", false, false, true},
        {"still a member", false, true, false},
        {"the player's own leave", true, false, false},
    };
    for (const Case& c : cases)
    {
        UIGuild_Window* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        // A kick may destroy the window, after which the raw pointer must not be used. The Ref can
        // still be tested.
        const engine::Ref<UIGuild_Window> kept(window);
        SignIn(GuildJson("g1", {"owner", Me}));
        if (c.leaving)
        {
            // Passed as a base pointer, the type OnMessage asks for when it reads the packet id.
            recorder->SendMessage(M::Request_Net_Guild,
                                  std::shared_ptr<Network::GuildPacket_Base>(std::make_shared<Network::GuildPacket_Leave>()));
            RunFrames(1);
            EXPECT_TRUE(window->IsLeaveCheck());
        }
        // Drops what the sign-in and leave request sent, so the counts below come from the push
        // alone.
        recorder->Clear();
        // The sign-in listed both the owner and the player. Leaving the player out of the push is
        // what makes KickCheck fire.
        PushGuild(MakeGuild(GuildJson("g1", c.stillListed ? std::vector<std::string>{"owner", Me}
                                                          : std::vector<std::string>{"owner"})));
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), c.kicked ? 1u : 0u) << c.what;
        EXPECT_EQ(Toasts(), c.kicked ? std::vector<std::string>{"ui_alarm_kick_guild"} : std::vector<std::string>{})
            << c.what;
        // A kicked player's screen may be gone already; one that stays has ended the leave.
        if (kept)
            EXPECT_FALSE(kept->IsLeaveCheck()) << c.what << ": the next push ends the leave";
        else
            EXPECT_TRUE(c.kicked) << c.what << ": only a kicked player's screen closes";
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
        recorder->Clear();
    }
}

// Follows index 4 through the window: it is stored when the message arrives, held while no sign-in
// has answered, and handed to the request screen after the guild.
TEST_F(GuildWindowTest, AfterARequestBattleTheRequestScreenOpensAtTheStoredIndexOnceSignedIn)
{
    UIGuild_Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The lobby delivers the stage index after setting the screen.
    recorder->SendMessage(M::Call_Guild_Request, int32_t{4});
    RunFrames(1);
    // No push has arrived yet, so the window marks the request as waiting.
    EXPECT_TRUE(window->IsEndRequest());
    EXPECT_EQ(window->RequestPlayIndex(), 4) << "the index travels with the message";
    EXPECT_EQ(Strings(M::Call_UI_Push), std::vector<std::string>{}) << "nothing opens before the sign-in";
    SignIn(GuildJson("g1", {"owner", Me}));
    EXPECT_EQ(Strings(M::Call_UI_Push), std::vector<std::string>{"UIGuild_Request"});
    const auto deliveries = Deliveries();
    ASSERT_EQ(deliveries.size(), 2u);
    // The order matters: the request screen gets the guild first and the stage index second.
    EXPECT_EQ(deliveries[0]->SendMessageID, M::Event_Guild_Request_Enter);
    auto guild = deliveries[0]->SendMessageData.As<Data_Guild>();
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->GuildID, "g1");
    EXPECT_EQ(deliveries[1]->SendMessageID, M::Event_Guild_Request_Index);
    ASSERT_NE(deliveries[1]->SendMessageData.As<int32_t>(), nullptr);
    EXPECT_EQ(*deliveries[1]->SendMessageData.As<int32_t>(), 4);
    EXPECT_FALSE(window->IsEndRequest());

    // A second sign-in answer opens nothing more.
    recorder->Clear();
    // The first answer cleared the waiting flag, so this one only refreshes the joined window.
    SignIn(GuildJson("g1", {"owner", Me}));
    EXPECT_EQ(Strings(M::Call_UI_Push), std::vector<std::string>{});
}

// The message only sets a flag; the raid entry is asked when a sign-in answer brings a guild, and
// that answer clears the flag.
TEST_F(GuildWindowTest, AfterARaidBattleTheRaidEntryIsAskedOnceSignedIn)
{
    ASSERT_NE(OpenWindow(), nullptr);
    recorder->SendMessage(M::Call_Guild_RequsetCooperativeUIOpen);
    RunFrames(1);
    // Checked before the sign-in to show that the message alone asks for nothing.
    EXPECT_EQ(recorder->Count(M::Call_Guild_CooperativeUIAutoOpen), 0u);
    SignIn(GuildJson("g1", {"owner", Me}));
    EXPECT_EQ(recorder->Count(M::Call_Guild_CooperativeUIAutoOpen), 1u);
    // The recorder is not cleared in between, so a count still at 1 means the second answer sent
    // nothing.
    SignIn(GuildJson("g1", {"owner", Me}));
    EXPECT_EQ(recorder->Count(M::Call_Guild_CooperativeUIAutoOpen), 1u) << "a one-shot flag";
}

// Only the leave answer is sent here; the delete answer shares its case in OnMessage. The unjoined
// tab can show because the player model names no guild, as a name there would hide both tabs.
TEST_F(GuildWindowTest, LeavingOrDissolvingShowsTheUnjoinedWindow)
{
    UIGuild_Window* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    SignIn(GuildJson("g1", {Me}));
    // Makes sure the joined tab was on, so the check after the leave shows a real switch.
    ASSERT_TRUE(Shown(window->JoinedTab));
    Answer(std::make_shared<Network::GuildPacket_Leave>(), nullptr);
    EXPECT_FALSE(Shown(window->JoinedTab));
    EXPECT_TRUE(Shown(window->UnJoinedTab));
}

} // namespace
