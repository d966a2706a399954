// The currency bar: the entries of each screen's set, the exchange popups' sets, the stamina
// entry and its timer, and the developer shortcut.

#include "ui/kit/UIUserCurrency.h"

#include <gtest/gtest.h>

#include "game/GameDefine.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/RewardFixture.h"
#include "missions/UICurrencyTrade.h"
#include "model/ReminingTimeChecker.h"
#include "session/NetworkController.h"
#include "ui/kit/TradePopupGoods.h"

namespace
{

using M = MessageID;
using Type = UIUserCurrency::Type;

// Builds the currency bar alone under the test canvas and steers it by messages, without opening
// the screens it reacts to.
class UserCurrencyTest : public reward_testing::RewardTest
{
protected:
    UserCurrencyTest()
    {
        engine::Templates::Register("UI/TestCurrencyBar", [](engine::GameObject& root) { BuildUserCurrency(root); });
    }
    // GameDefine is shared by the whole process, so the server type set by the shortcut test is
    // put back here, even when an assertion ends that test early.
    ~UserCurrencyTest() override { GameDefine::Instance().ServerType = 0; }

    UIUserCurrency* Make()
    {
        engine::GameObject* o = engine::Templates::Instantiate("UI/TestCurrencyBar", canvasObject);
        // Gives the bar its user data before the test reads it; the frames after it let the bar
        // settle.
        recorder->SendMessageImmediate(M::Call_Info_EventUserData);
        RunFrames(2);
        return o->GetComponent<UIUserCurrency>();
    }
    // Sends at once and without a sender, so a test can check the bar on the next line without
    // running frames.
    void Send(M id, engine::Payload payload)
    {
        MessageManager::Instance().SendImmediate(id, nullptr, payload);
    }
    /// Which groups show: gold, diamonds, paid, stamina, arena, 3v3, maze, front, keys, guild,
    /// raid 1, raid 2, as 0 and 1.
    static std::string Groups(const UIUserCurrency& bar)
    {
        std::string out;
        // The position in this list is the position in the text: "111100001100" means gold,
        // diamonds, paid, stamina, keys and guild. Tests that cut out the first eight characters
        // rely on this order, which keeps keys, guild and raids last.
        for (const auto* group : {&bar.GoldWindow, &bar.DiamondWindow, &bar.PDiamondWindow, &bar.ActivePointWindow,
                                  &bar.PvPTicketWindow, &bar.PvP3vs3TicketWindow, &bar.MazeTicketWindow,
                                  &bar.FrontWindow, &bar.AstronWindow, &bar.GuildWindow, &bar.GuildRaidEnter1,
                                  &bar.GuildRaidEnter2})
            out += (*group)->ActiveSelf() ? '1' : '0';
        return out;
    }
};

TEST_F(UserCurrencyTest, EachScreenShowsItsSet)
{
    struct Case
    {
        const char* screen;
        Type set;
        const char* groups; // see Groups; the keys and guild coins start shown and are kept
    };
    // The arena sets put their ticket in place of stamina, while the maze set adds its ticket
    // beside it. The keys and guild sets each hide the other's group, and the raid set keeps just
    // the diamonds of the first four.
    const Case cases[] = {
        {"UILobby_01", Type::Normal, "111100001100"},
        {"UIPvP_01", Type::PvP, "111010001100"},
        {"UIReadyPvP", Type::PvP, "111010001100"},
        {"UIPvP3vs3", Type::PvP3vs3, "111001001100"},
        {"UIReadyPvP3vs3", Type::PvP3vs3, "111001001100"},
        {"UIMazeMode_Main", Type::Maze, "111100101100"},
        {"UIAstrone_Dungeon", Type::Astron, "111100011000"},
        {"UIGuild", Type::Guild, "111100010100"},
        {"UIGuild_Popup_Donation", Type::Guild, "111100010100"},
        {"UIGuild_Request", Type::Guild, "111100010100"},
        {"UIGuild_Ready", Type::Guildraid, "010000010111"},
        {"UIGuild_Cooperative", Type::Guildraid, "010000010111"},
    };
    for (const Case& c : cases)
    {
        // Each case needs a new bar, because some sets leave the keys and guild groups as they
        // were. After "UIAstrone_Dungeon" the guild group is off, and a later case on the same bar
        // would inherit that.
        UIUserCurrency* bar = Make();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(Groups(*bar).substr(0, 8), "00000000") << "hidden until the first redraw";
        Send(M::Event_UI_Showed, std::string(c.screen));
        EXPECT_EQ(bar->CurrentType(), c.set) << c.screen;
        EXPECT_EQ(Groups(*bar), c.groups) << c.screen;
        engine::GameObject::Destroy(&bar->GameObject());
        RunFrames(1);
    }
}

// Separates the two things a message can do: change the set, which CurrentType tells at once, and
// redraw the groups, which happens when a screen is shown.
TEST_F(UserCurrencyTest, TheExchangePopupAndHiddenScreensChangeTheSet)
{
    UIUserCurrency* bar = Make();
    Send(M::Event_UI_Showed, std::string("UIReadyPvP"));
    EXPECT_EQ(Groups(*bar), "111010001100");
    // A screen outside the table keeps the set.
    Send(M::Event_UI_Showed, std::string("UIMail"));
    EXPECT_EQ(bar->CurrentType(), Type::PvP);
    // Hiding a screen of the table resets the set without a redraw.
    Send(M::Event_UI_Hide, std::string("UIReadyPvP"));
    EXPECT_EQ(bar->CurrentType(), Type::Normal);
    EXPECT_EQ(Groups(*bar), "111010001100") << "the arena tickets stay until the next redraw";
    // The set is already Normal here. Hiding an unlisted screen leaves it so, and showing one
    // redraws it: the arena group goes off and stamina comes back.
    Send(M::Event_UI_Hide, std::string("UIMail"));
    Send(M::Event_UI_Showed, std::string("UIMail"));
    EXPECT_EQ(Groups(*bar), "111100001100");

    for (int kind = 0; kind <= 6; ++kind)
    {
        // Starts each kind from the raid set, whose first eight groups read "01000001". That
        // matches neither expected text, so the trade message itself must change the bar.
        Send(M::Event_UI_Showed, std::string("UIGuild_Ready"));
        Send(M::Event_CurrencyTrade_Enter, static_cast<UICurrencyTrade::Type_Trade>(kind));
        EXPECT_EQ(bar->CurrentType(), kind == 6 ? Type::Maze : Type::Normal) << kind;
        // Kind 6 is the one that brings up the maze tickets. Keys and guild are cut off, as they
        // keep what the raid set left.
        EXPECT_EQ(Groups(*bar).substr(0, 8), kind == 6 ? "11110010" : "11110000") << kind;
    }
}

// Goods of the exchange popup as the bar reads them.
struct Goods : TradePopupGoods
{
    // The two values stand for all that the bar asks of the goods: whether they are an exchange
    // row and which currency type the price is in.
    Goods(bool row, int32_t price) : row(row), price(price) {}
    bool IsExchangeRow() const override { return row; }
    int32_t ExchangeRowPriceType() const override { return price; }
    bool row;
    int32_t price;
};

TEST_F(UserCurrencyTest, TheGoodsExchangePopupShowsTheArenaSetsOfItsCoinsUntilItIsHidden)
{
    struct Case
    {
        const char* screen; // the screen the popup opens over
        bool row;
        int32_t price;
        Type set;
        const char* groups; // the first eight of Groups
    };
    // Price type 13 picks the arena set and 15 the 3v3 set; 6 and 12 pick the normal one. Type 12
    // over "UIPvP_01" shows that an exchange row replaces the arena set the screen had chosen, and
    // does not merely add to it.
    const Case cases[] = {
        {"UIShop_01", true, 13, Type::PvP, "11101000"},
        {"UIShop_01", true, 15, Type::PvP3vs3, "11100100"},
        {"UIShop_01", true, 6, Type::Normal, "11110000"},
        {"UIPvP_01", true, 12, Type::Normal, "11110000"},
        {"UIPvP_01", true, 13, Type::PvP, "11101000"},
        // Random-shop goods and other kinds leave the set as it is.
        {"UIPvP_01", false, 13, Type::PvP, "11101000"},
        {"UIShop_01", false, 15, Type::Normal, "11110000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.price));
        UIUserCurrency* bar = Make();
        Send(M::Event_UI_Showed, std::string(c.screen));
        // The set of the screen underneath, which must return when the trade popup hides. With
        // price type 12 over "UIPvP_01" the set goes from PvP to Normal and back to PvP.
        const Type before = bar->CurrentType();
        Send(M::Event_Shop_TradePopUp_Enter, engine::Payload(std::make_shared<Goods>(c.row, c.price)));
        EXPECT_EQ(bar->CurrentType(), c.set);
        EXPECT_EQ(Groups(*bar).substr(0, 8), c.groups);
        // Another popup hiding changes nothing; the trade popup's hiding gives back the screen's
        // set, drawn when the screen shows again.
        Send(M::Event_UI_Hide, std::string("UINumberPad"));
        EXPECT_EQ(bar->CurrentType(), c.set);
        Send(M::Event_UI_Hide, std::string("UIShop_TradePopup"));
        EXPECT_EQ(bar->CurrentType(), before);
        // Hiding the trade popup restored the set but drew nothing, so the groups can be compared
        // only after the screen is shown again.
        Send(M::Event_UI_Showed, std::string(c.screen));
        EXPECT_EQ(Groups(*bar).substr(0, 8), before == Type::PvP ? "11101000" : "11110000");
        engine::GameObject::Destroy(&bar->GameObject());
        RunFrames(1);
    }
}

TEST_F(UserCurrencyTest, TheStaminaEntryReadsCurrentOverMaximumAndTheTimeToTheNextPoint)
{
    struct Case
    {
        int32_t current, max, seconds;
        const char* value;
        const char* time; // null: the timer is hidden
    };
    // The time is minutes and seconds: 125 is 2 * 60 + 5, "02:05", and 6000 stays "100:00", as
    // minutes do not roll over into hours. At or above the maximum the current value is coloured
    // and the timer goes, even with 10 seconds left; below it a time of 0 still shows "00:00".
    const Case cases[] = {
        {30, 60, 61, "30 / 60", "01:01"},
        {30, 60, 59, "30 / 60", "00:59"},
        {30, 60, 125, "30 / 60", "02:05"},
        {0, 60, 0, "0 / 60", "00:00"},
        {1200, 2000, 6000, "1,200 / 2,000", "100:00"},
        {60, 60, 10, "<color=#E7759E>60</color> / 60", nullptr},
        {75, 60, 0, "<color=#E7759E>75</color> / 60", nullptr},
    };
    // One bar serves all the cases, so the full ones also prove that a timer already on show gets
    // hidden.
    UIUserCurrency* bar = Make();
    for (const Case& c : cases)
    {
        bar->SetActivePoint(c.current, c.max, c.seconds);
        EXPECT_EQ(bar->ActivePoint->GetText(), c.value);
        EXPECT_EQ(bar->ActivePointTime->GameObject().ActiveSelf(), c.time != nullptr) << c.value;
        if (c.time)
            EXPECT_EQ(bar->ActivePointTime->GetText(), c.time);
    }
}

// Covers both ways a value reaches the bar: from the model when the bar is made, and by the bar's
// own refresh, which must not depend on scaled time.
TEST_F(UserCurrencyTest, TheValuesFollowTheModelAndTheStaminaTimerRunsWhileTheGameIsPaused)
{
    Network::UserInfo login;
    login.max_heart = 60;
    login.heart = 30;
    login.heart_regen_interval = 300;
    login.heart_regen_amount = 1;
    login.heart_next_regen_seconds = 61;
    player->SetLoginData(login);
    player->SetGold(12345);
    player->SetDiamond(7);
    UIUserCurrency* bar = Make();
    EXPECT_EQ(bar->Gold->GetText(), "12,345");
    EXPECT_EQ(bar->Diamond->GetText(), "7");
    EXPECT_EQ(bar->ActivePoint->GetText(), "30 / 60");

    // With the scale at 0, scaled time stands still, so a refresh that counted it would never
    // come.
    engine::Time::SetTimeScale(0.0f);
    player->SetHeartInfo(42, 59); // changed without a broadcast
    // The one-second refresh must not have come after these 30 frames, but must have come within
    // the 40 that follow, 70 in all.
    RunFrames(30);
    EXPECT_EQ(bar->ActivePoint->GetText(), "30 / 60") << "refreshed once a second";
    RunFrames(40);
    EXPECT_EQ(bar->ActivePoint->GetText(), "42 / 60");
    EXPECT_EQ(bar->ActivePointTime->GetText(), "00:59");
    // The time scale is global; left at 0 it would stop scaled time for the tests that run after
    // this one.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UserCurrencyTest, TheDeveloperShortcutOpensTheDeveloperPageOnTheAlphaServerOnly)
{
#ifdef GC_DEV_TOOLS
    for (const int32_t server : {0, 1, NetworkController::ServerType_Alpha})
    {
        // The server type is set before the bar is made, since the shortcut's visibility is
        // checked without any further message.
        GameDefine::Instance().ServerType = server;
        UIUserCurrency* bar = Make();
        ASSERT_TRUE(bar->OnlyDev);
        const bool alpha = server == NetworkController::ServerType_Alpha;
        EXPECT_EQ(bar->OnlyDev->ActiveSelf(), alpha) << server;
        recorder->Clear();
        // OnClick is called directly, even where the shortcut is hidden, so the handler has to
        // refuse on its own and push no page.
        bar->OnClick();
        RunFrames(2);
        EXPECT_EQ(recorder->Count(M::Call_UI_Push_Popup), alpha ? 1u : 0u) << server;
        engine::GameObject::Destroy(&bar->GameObject());
        RunFrames(1);
    }
#else
    // Picks the server on which a developer build would show the shortcut, so its absence here is
    // due to the build and not to the server.
    GameDefine::Instance().ServerType = NetworkController::ServerType_Alpha;
    UIUserCurrency* bar = Make();
    EXPECT_FALSE(bar->OnlyDev) << "a release build has no developer shortcut";
    EXPECT_EQ(bar->GameObject().FindInChildren("OnlyDev"), nullptr);
#endif
}

} // namespace
