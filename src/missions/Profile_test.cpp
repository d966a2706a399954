// The profile screens: the name rules and the name popup, the user info window's tabs,
// texts, buttons and arena request, and the account link buttons.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_Popup.h"
#include "core/SaveManager.h"
#include "core/Type_Account.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "missions/RewardFixture.h"
#include "missions/UIAccountLink.h"
#include "missions/UIAccountLink_Button_FacebookBind.h"
#include "missions/UIAccountLink_Button_GoogleBind.h"
#include "missions/UIUserInfoTab.h"
#include "missions/UIUserInfo_History.h"
#include "missions/UIUserInfo_Profile.h"
#include "missions/UIUserInfo_ChangeName.h"
#include "model/Data_PvP3vs3.h"
#include "model/TutorialDataManager.h"
#include "model/testing/PlayerBuilder.h"
#include "net/ErrorCode.h"
#include "net/Packet_ArenaUser.h"
#include "net/Packet_Name.h"
#include "platform/Analytics.h"
#include "platform/Clipboard.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Pvp_info.h"

namespace
{

using M = MessageID;
using reward_testing::RewardTest;
using UserInfoTap = UIUserInfoTab::Tap;

// One text per line, the key and the text parted by a tab. The date format holds only year, month
// and day, the last two padded to two digits; the " 12 : 26" expected further down is added by the
// code under test.
constexpr const char* ProfileTexts = "ui_guild_no_affiliation\tNo guild\n"
                                     "ui_pvp_norank\tUnranked\n"
                                     "ui_time_year_month_day_hour_min\t{0}-{1:02}-{2:02}\n"
                                     "account_info_1\tLink this account?\n"
                                     // Toasts read as their keys.
                                     "ui_same_name\tui_same_name\n"
                                     "ui_change_name_error3\tui_change_name_error3\n"
                                     "ui_name_changed\tui_name_changed\n"
                                     "ui_copied_game_id\tui_copied_game_id\n";

/// The profile texts and the banned word "bad" in one downloaded bundle; the player is
/// "Skadi" with the game id 5f5e1000 (the account made at 1,600,000,000 seconds).
class ProfileTest : public RewardTest
{
protected:
    ProfileTest()
    {
        // Both tables have to be in a single bundle, since they are set with one call. In the word
        // table, "bad" stands in the row with index 1, below a row that holds "header".
        ResourceLoad::SetDataBundle(std::make_shared<game_testing::MemoryBundle>(
            std::map<std::string, std::string, std::less<>>{{std::string(TextManager::TableName) + "KO", ProfileTexts},
                                                            {"Slang_TW", "index\tword\n0\theader\n1\tbad\n"}}));
        // The texts are read from the bundle, so this has to follow SetDataBundle; otherwise the
        // lookups would not find the keys above.
        TextManager::Instance().Init_AssetBundle();
        // The first eight hex digits, 5f5e1000, are 1,600,000,000 and give the creation time. The
        // remaining "c0ffee" shows that the copied and displayed id is the whole string.
        SaveManager::SetString(SaveManager::Key::UserID, "5f5e1000c0ffee");
        player->SetName("Skadi");
        // This recorder holds more than toasts, so Toasts() has to filter it. A message missing
        // from this list is not recorded here, and a check that its count is 0 would prove
        // nothing; add the id before counting it.
        toasts = Record({M::Call_Popup_ShowToast, M::Event_Tutorial_NameChangeEnd, M::Event_UserInfo_ChangedTap,
                         M::Call_Popup_ShowDialog_YesNo, M::Request_GameService_Bind, M::Call_UI_Push});
    }
    // These values live in singletons and saved settings that outlast the test. A tutorial flag
    // left on, for instance, would make the next test open the name popup in its tutorial layout.
    ~ProfileTest() override
    {
        TutorialDataManager::Instance().IsTutorialPlay = false;
        SaveManager::DeleteKey(SaveManager::Key::UserID);
        platform::Clipboard::SetCurrent(nullptr);
    }

    // Gives the toast texts in the order they were sent, so back() is the latest. A toast whose
    // payload is not a string appears as an empty text instead of being dropped.
    std::vector<std::string> Toasts() const
    {
        std::vector<std::string> out;
        for (const auto& m : toasts->Messages())
            if (m.id == M::Call_Popup_ShowToast)
                out.push_back(m.data.ValueOr(std::string()));
        return out;
    }
    // Picks the packets of type P in sending order. The list grows over the whole test, so a
    // second request is found at index 1. The pointers are shared, so a ResponseCode set through
    // them is seen by whoever else holds the packet.
    template <class P> std::vector<std::shared_ptr<P>> SentOf() const
    {
        std::vector<std::shared_ptr<P>> out;
        for (const auto& packet : Sent())
            if (auto typed = std::dynamic_pointer_cast<P>(packet))
                out.push_back(typed);
        return out;
    }
    // Opens a window and finds a component in it. The `true` includes inactive objects, without
    // which the history on its hidden page would not be found. The result is null when no window
    // is on top or the component is absent, so callers check it first.
    template <class C> C* Open(const std::string& name)
    {
        Push(name);
        engine::GameObject* top = Top();
        return top != nullptr ? top->GetComponentInChildren<C>(true) : nullptr;
    }

    BusRecorder* toasts = nullptr;
};

// Name rules ---------------------------------------------------------------------------------

TEST_F(ProfileTest, NameRulesApplyInOrderAndTheFirstBrokenOneIsToasted)
{
    struct Case
    {
        const char* typed;
        const char* current;
        const char* key; // none when the name may be sent
    };
    // Each row names the first rule its input breaks. Together they fix the length at two to eight
    // units: "ab" passes and "a" fails, eight kana pass and nine letters fail. "xxBADxx" shows
    // that the banned word "bad" is found inside a name and in any case.
    const Case cases[] = {
        {"", "Skadi", "ui_please_inputname"},
        {"ab", "Skadi", nullptr},
        {"a", "Skadi", "ui_change_name_error1"},
        {"abcdefghi", "Skadi", "ui_change_name_error1"},
        // The unchanged name is refused before its length is measured.
        {"Commander", "Commander", "ui_same_name"},
        // Eight kana or Hangul syllables are eight units, though they take 24 bytes.
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D\xE3\x81\x8F", "", nullptr},
        {"\xEA\xB0\x80\xEA\xB0\x81\xEA\xB0\x82\xEA\xB0\x83\xEA\xB0\x84\xEA\xB0\x85\xEA\xB0\x86\xEA\xB0\x87", "", nullptr},
        // A space inside is a character the rules refuse.
        {"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86 \xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B\xE3\x81\x8D", "", "ui_change_name_error2"},
        {"xxBADxx", "Skadi", "ui_contain_slang"},
        {"ab-cd", "Skadi", "ui_change_name_error2"},
        // An emoji is two units (the length passes) and no allowed character.
        {"ab\xF0\x9F\x98\x80", "Skadi", "ui_change_name_error2"},
        // Bytes that are not UTF-8: a broken pair, an overlong slash, a lone continuation.
        {"\xC3\x28xyz", "Skadi", "ui_change_name_error2"},
        {"\xC0\xAFxyz", "Skadi", "ui_change_name_error2"},
        {"xyz\x80", "Skadi", "ui_change_name_error2"},
    };
    // EXPECT is used rather than ASSERT so that one failing row does not hide the rest, and the
    // typed text is printed to tell the rows apart.
    for (const Case& c : cases)
    {
        const auto broken = UIUserInfo_ChangeName::CheckName(c.typed, c.current);
        // No broken rule is an empty optional on one side and a null key on the other. Both become
        // "(sent)", so a single comparison covers passing and failing rows.
        EXPECT_EQ(broken.value_or("(sent)"), c.key ? c.key : "(sent)") << c.typed;
    }
    EXPECT_EQ(UIUserInfo_ChangeName::TrimName("  ab \t"), "ab");
    // The literals are split because a hex escape takes in every hex digit that follows: "\x80ab"
    // would be read as one oversized escape. The three bytes are the ideographic space U+3000,
    // which is trimmed like an ASCII space.
    EXPECT_EQ(UIUserInfo_ChangeName::TrimName("\xE3\x80\x80" "ab" "\xE3\x80\x80"), "ab");
    // Trimming touches only the ends. A space inside the name survives it and is then refused by
    // CheckName.
    EXPECT_EQ(UIUserInfo_ChangeName::TrimName("a b"), "a b");
}

TEST_F(ProfileTest, TheProfilesNamePopupSendsTheTrimmedNameAndClosesOnTheReply)
{
    auto* popup = Open<UIUserInfo_ChangeName>(UIUserInfo_ChangeName::PopupName);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Normal->ActiveSelf());
    EXPECT_FALSE(popup->Tutorial->ActiveSelf());
    // The current name appears as the hint and not as typed text, so the test has to type it to
    // reach the unchanged name rule.
    EXPECT_EQ(popup->Placeholder->GetText(), "Skadi");

    // A local failure sends nothing and keeps the popup and the typed text.
    popup->Input->SetText("Skadi");
    // Invoke runs the button's handlers directly, without a simulated click. The frames that
    // follow give the popup time to act before anything is checked.
    popup->ChangeButton1->OnClick().Invoke();
    RunFrames(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ui_same_name"});
    EXPECT_TRUE(SentOf<Network::Packet_Name>().empty());
    EXPECT_EQ(popup->Input->GetText(), "Skadi");

    // The spaces at both ends must be gone in the packet: eight typed characters become the four
    // of "Hild".
    popup->Input->SetText("  Hild  ");
    popup->ChangeButton1->OnClick().Invoke();
    RunFrames(2);
    const auto sent = SentOf<Network::Packet_Name>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->RequestData()->name, "Hild");

    // A taken name keeps the popup open.
    sent[0]->ResponseCode = static_cast<int32_t>(Network::ErrorCode::kNameAlreadyTaken);
    Reply(sent[0], "", M::Response_Net_Error);
    EXPECT_EQ(Toasts().back(), "ui_change_name_error3");
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u);

    // The same packet is answered a second time, now with success, so the error code has to be
    // cleared first. This works because the refusal left the popup open and still waiting for a
    // reply.
    sent[0]->ResponseCode = 0;
    Reply(sent[0], R"({"name":"Hild"})");
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    EXPECT_EQ(Toasts().back(), "ui_name_changed");
    // Outside the tutorial a successful change must not send the event that moves the tutorial on.
    // The count means something because the fixture records that message.
    EXPECT_EQ(toasts->Count(M::Event_Tutorial_NameChangeEnd), 0u);
}

TEST_F(ProfileTest, TheTutorialsNamePopupHasNoPlaceholderAndLetsTheTutorialGoOn)
{
    // The flag has to be set before the popup opens, since the layout is checked straight after
    // opening, before any more frames run. The fixture's destructor clears it.
    TutorialDataManager::Instance().IsTutorialPlay = true;
    auto* popup = Open<UIUserInfo_ChangeName>(UIUserInfo_ChangeName::PopupName);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Tutorial->ActiveSelf());
    EXPECT_FALSE(popup->Normal->ActiveSelf());
    RunFrames(2);
    EXPECT_EQ(popup->Placeholder->GetText(), "");
    // The current name is no placeholder here, so typing it is a change.
    popup->Input->SetText("Skadi");
    // ChangeButton2 belongs to the tutorial layout; ChangeButton1 sits in the hidden one.
    popup->ChangeButton2->OnClick().Invoke();
    RunFrames(2);
    const auto sent = SentOf<Network::Packet_Name>();
    ASSERT_EQ(sent.size(), 1u);
    Reply(sent[0], R"({"name":"Skadi"})");
    // In the tutorial, one reply has two effects: the event that lets the tutorial go on and the
    // closing of the popup, each exactly once.
    EXPECT_EQ(toasts->Count(M::Event_Tutorial_NameChangeEnd), 1u);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
}

// User info ----------------------------------------------------------------------------------

TEST_F(ProfileTest, TheCreationDateIsReadFromTheGameIdInLocalTime)
{
    struct IdCase
    {
        const char* id;
        std::optional<int64_t> seconds;
    };
    // Eight hex digits in either case are needed, and whatever follows them is ignored. Seven
    // digits or a "z" among the first eight give no date. "-f5e1000" has eight characters, but a
    // lenient number parser would accept the sign, so it is tested as well.
    const IdCase ids[] = {
        {"5f5e1000c0ffee", 1600000000}, {"5F5E1000", 1600000000}, {"5f5e100", std::nullopt},
        {"5f5e10zz00", std::nullopt},   {"", std::nullopt},        {"-f5e1000", std::nullopt},
    };
    for (const IdCase& c : ids)
        EXPECT_EQ(UIUserInfo_History::CreationSeconds(c.id), c.seconds) << c.id;

    const char* saved = std::getenv("TZ");
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    // From here on, `saved` serves only to tell whether the variable was set at all.
    const std::string before = saved ? saved : "";
    // In POSIX zone strings the sign is reversed: "KST-9" is nine hours ahead of UTC and "EST5"
    // five behind. So 12:26 UTC reads 21:26 in the first and 07:26 in the second.
    const std::pair<const char*, const char*> zones[] = {{"UTC", "2020-09-13 12 : 26"},
                                                         {"KST-9", "2020-09-13 21 : 26"},
                                                         {"EST5", "2020-09-13 07 : 26"}};
    for (const auto& [zone, shown] : zones)
    {
        setenv("TZ", zone, 1);
        // Changing the variable is not enough; tzset makes the C library read it again, so that
        // each pass uses its own zone.
        tzset();
        EXPECT_EQ(UIUserInfo_History::CreationText(1600000000), shown) << zone;
    }
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    // Needed after the restore as well, or later tests would still run in the last zone of the
    // loop.
    tzset();
}

TEST_F(ProfileTest, TheHistoryReadsNoRankNoGuildAndTheCollectionShare)
{
    // Eighty characters in the table give the total in "12/80"; the id column is all the test
    // needs.
    std::string rows = "id\n";
    for (int id = 1; id <= 80; ++id)
        rows += std::to_string(id) + "\n";
    tables.Set<Table_Character>(rows);
    // An arena season in force, so the past season's record is read rather than the break.
    tables.Set<Table_Pvp_info>("rb_id,rb_startdate,rb_enddate\n1,2000-01-01T00:00:00Z,2099-12-31T00:00:00Z\n");
    // Both tables have to be set before the load, and the load has to come before the window opens
    // and reads them.
    tables.Load();
    model_testing::PlayerBuilder builder;
    // Twelve owned heroes out of eighty make 0.15. The thirteenth is there to be left out; if it
    // counted, the text would read "13/80".
    for (int id = 1; id <= 12; ++id)
        builder.Hero({.id = id});
    builder.Hero({.id = 13, .level = 0}); // pieces only: not owned
    player = builder.Build();
    // The built player replaces the one the fixture prepared, so its name has to be set again and
    // the user pointed at it before the window opens.
    player->SetName("Skadi");
    user->User = player;

    auto* tabs = Open<UIUserInfoTab>(UIUserInfoTab::WindowName);
    ASSERT_NE(tabs, nullptr);
    auto* profile = Top()->GetComponentInChildren<UIUserInfo_Profile>(true);
    auto* history = Top()->GetComponentInChildren<UIUserInfo_History>(true);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(profile->Guild->GetText(), "No guild");
    EXPECT_EQ(profile->GameID->GetText(), "5f5e1000c0ffee");
    EXPECT_EQ(history->HaveTavrin->GetText(), "12/80");
    EXPECT_FLOAT_EQ(history->HaveTavrinRatio->FillAmount(), 0.15f);
    EXPECT_EQ(history->RankBestRanking->GetText(), "Unranked");
    EXPECT_EQ(history->SearchCount->GetText(), "0");

    // The arena record with no past rating.
    const auto asked = SentOf<Network::Packet_ArenaUser>();
    // Opening the window is enough to send the arena request. The empty reply still counts as an
    // answer: isPvpInit turns true and the rank reads "Unranked".
    ASSERT_EQ(asked.size(), 1u);
    Reply(asked[0], "");
    EXPECT_TRUE(history->isPvpInit);
    EXPECT_EQ(history->ArenaBestRanking->GetText(), "Unranked");
}

TEST_F(ProfileTest, OneArenaRequestIsOutAtATimeAndAFailureLetsTheNextRedrawAskAgain)
{
    auto* history = Open<UIUserInfo_History>(UIUserInfoTab::WindowName);
    ASSERT_NE(history, nullptr);
    // Announces changed user data, which makes the open window redraw, and runs two frames so that
    // any new request has gone out before it is counted.
    const auto broadcast = [&] {
        recorder->SendMessage(M::Event_InfoUpdate_UserData, engine::Payload(player));
        RunFrames(2);
    };
    broadcast();
    broadcast();
    auto asked = SentOf<Network::Packet_ArenaUser>();
    // Opening and two redraws give three occasions to ask, yet only one packet is out, because the
    // first has not been answered.
    ASSERT_EQ(asked.size(), 1u);
    // A failure needs both the code on the packet and the error message as the reply. The flag
    // stays false, so the next redraw asks again.
    asked[0]->ResponseCode = 500;
    Reply(asked[0], "", M::Response_Net_Error);
    EXPECT_FALSE(history->isPvpInit);
    broadcast();
    // SentOf returns a new list on each call, so it has to be fetched again to see the second
    // packet.
    asked = SentOf<Network::Packet_ArenaUser>();
    ASSERT_EQ(asked.size(), 2u);
    Reply(asked[1], "");
    broadcast();
    // After a successful reply another redraw asks nothing, so the total stays at two.
    EXPECT_EQ(SentOf<Network::Packet_ArenaUser>().size(), 2u);
}

TEST_F(ProfileTest, TabsRecordEachChangeOnceAndTheCopyButtonFillsTheClipboard)
{
    // The recorder is handed over to the global slot, and the plain pointer is kept to read it.
    // That pointer is valid only until SetCurrent replaces the recorder at the end of the test.
    // The clipboard below works the same way.
    auto analytics = std::make_unique<platform::RecordingAnalytics>();
    auto* events = analytics.get();
    platform::Analytics::SetCurrent(std::move(analytics));
    // Recording has to be on before the window opens, because opening it already sends the first
    // event, "AccountPop:ProfileIn".
    GameAnalyticsManager::Instance().SetEnable(true);
    auto clipboard = std::make_unique<platform::RecordingClipboard>();
    auto* copied = clipboard.get();
    platform::Clipboard::SetCurrent(std::move(clipboard));

    auto* tabs = Open<UIUserInfoTab>(UIUserInfoTab::WindowName);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->CurrentTap(), UserInfoTap::Profile);
    EXPECT_TRUE(tabs->TapWindowList[0]->ActiveSelf());
    EXPECT_FALSE(tabs->TapWindowList[1]->ActiveSelf());
    // Keeps only the design events and takes the first name of each, so other kinds of events do
    // not disturb the comparison. Calling it again gives the current state.
    const auto designs = [events] {
        std::vector<std::string> out;
        for (const auto& e : events->Events())
            if (e.kind == platform::AnalyticsEvent::Kind::Design)
                out.push_back(e.names.at(0));
        return out;
    };
    EXPECT_EQ(designs(), std::vector<std::string>{"AccountPop:ProfileIn"});

    // The ASSERT leaves only this lambda, not the test: a button that is not found is reported and
    // skipped, and the test continues with the next step.
    const auto press = [&](const char* name) {
        engine::GameObject* o = Top()->FindInChildren(name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<engine::ui::Button>()->OnClick().Invoke();
        RunFrames(2);
    };
    // Pressing the tab that is already open must not record a second visit, so the count stays at
    // one.
    press("Tab_Profile");
    EXPECT_EQ(designs().size(), 1u);
    press("Tab_History");
    EXPECT_EQ(tabs->CurrentTap(), UserInfoTap::History);
    EXPECT_TRUE(tabs->TapWindowList[1]->ActiveSelf());
    // Button and TapWindowList share their index, so 1 is the history in both. Both tabs are
    // checked, since the one left behind has to go back to the off image.
    EXPECT_EQ(tabs->Button[1]->Sprite(), "Sprites/ui_option_tab_on");
    EXPECT_EQ(tabs->Button[0]->Sprite(), "Sprites/ui_option_tab");
    EXPECT_EQ(designs(), (std::vector<std::string>{"AccountPop:ProfileIn", "AccountPop:HistoryIn"}));

    // The copy button is on the profile page, so the test returns there before pressing it.
    press("Tab_Profile");
    press("Button_CopyGameID");
    EXPECT_EQ(copied->Texts(), std::vector<std::string>{"5f5e1000c0ffee"});
    EXPECT_EQ(Toasts().back(), "ui_copied_game_id");
    // The manager is a singleton, so it is switched off again and the recorder removed; `events`
    // must not be used after that. The clipboard is reset by the fixture's destructor.
    GameAnalyticsManager::Instance().SetEnable(false);
    platform::Analytics::SetCurrent(nullptr);
}

// Account link -------------------------------------------------------------------------------

TEST_F(ProfileTest, TheLinkButtonsAskFirstAndHandOnlyAYesToTheSignInGlue)
{
    // The popup has no component of its own, so it is opened through one of its buttons, and the
    // others are looked up from the top window.
    auto* google = Open<UIAccountLink_Button_GoogleBind>(UIAccountLink_BindButton::PopupName);
    ASSERT_NE(google, nullptr);
    engine::GameObject* top = Top();
    EXPECT_TRUE(google->GameObject().ActiveSelf());
    EXPECT_FALSE(top->FindInChildren("Button_AppleBind")->ActiveSelf());
    auto* facebook = top->GetComponentInChildren<UIAccountLink_Button_FacebookBind>(true);
    // The no comes first because the count adds up over the whole test: it has to be 0 after the
    // refusal and 1 after the yes. In the other order the refusal could not be told from the
    // earlier yes.
    for (const bool yes : {false, true})
    {
        facebook->Button->OnClick().Invoke();
        RunFrames(1);
        const auto& last = toasts->Messages().back();
        ASSERT_EQ(last.id, M::Call_Popup_ShowDialog_YesNo);
        const auto popup = last.data.As<Msg_Popup>();
        // Checks both that the message carries a dialog payload and that a callback is set, since
        // the callback is run two lines below.
        ASSERT_TRUE(popup && popup->CallBack);
        EXPECT_EQ(popup->Text, "Link this account?");
        popup->CallBack(yes, 0);
        RunFrames(2);
        EXPECT_EQ(toasts->Count(M::Request_GameService_Bind), yes ? 1u : 0u);
    }
    // The last message is now the bind request. A payload of another type would fall back to None
    // and fail the comparison, so this checks that the button passes on its own account type.
    EXPECT_EQ(toasts->Messages().back().data.ValueOr(Type_Account::None), Type_Account::Facebook);
}

} // namespace
