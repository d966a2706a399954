// The joined window and the guild info popup: the buttons by rank, apply, withdraw, leave,
// dissolve, refuse-all, the settings editor and the notice and introduction popup.

#include "guild/UIGuild_InfoWindow.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guild/GuildFixture.h"
#include "guild/UIGuild_GuildInfo_Setting.h"
#include "guild/UIGuild_JoinedWIndow.h"
#include "guild/UIGuild_Popup_Change.h"
#include "guild/UIGuild_Window.h"
#include "net/GuildPacket_Delete.h"
#include "net/GuildPacket_Edit.h"
#include "net/GuildPacket_GuildInfo.h"
#include "net/GuildPacket_Join.h"
#include "net/GuildPacket_JoinCancel.h"
#include "net/GuildPacket_Leave.h"
#include "net/GuildPacket_LogIn.h"
#include "net/GuildPacket_Refuse.h"

namespace
{

using M = MessageID;
using guild_testing::GuildJson;
using guild_testing::MakeGuild;
using guild_testing::Me;
using nlohmann::json;

// Both ways of opening clear the recorder before they return, so the counts, toasts and packets a
// test reads afterwards come from its own steps and not from the opening.
class GuildInfoTest : public guild_testing::GuildTest
{
protected:
    /// The popup on the player's own guild, as the joined window opens it.
    UIGuild_InfoWindow* OpenOwn(const std::shared_ptr<Data_Guild>& guild)
    {
        // The payload is the guild object itself, so the popup can draw at once; OpenForeign
        // passes a string id instead and has to answer a fetch first.
        Open(M::Call_UI_Push_Popup, UIGuild_InfoWindow::PopupName, M::Event_Guild_Popup, guild);
        recorder->Clear();
        return Find<UIGuild_InfoWindow>();
    }
    /// The popup on a searched guild: its id, then the GuildInfo answer.
    UIGuild_InfoWindow* OpenForeign(const json& guild)
    {
        Open(M::Call_UI_Push_Popup, UIGuild_InfoWindow::PopupName, M::Event_Guild_Popup,
             guild["guild_id"].get<std::string>());
        auto fetch = std::dynamic_pointer_cast<Network::GuildPacket_GuildInfo>(LastSent());
        // The helper returns a pointer, and gtest's ASSERT macros need a void function, so it
        // records the failure with EXPECT and hands back null. Callers therefore assert that the
        // popup is not null before they use it.
        EXPECT_NE(fetch, nullptr);
        if (!fetch)
            return nullptr;
        EXPECT_EQ(Arguments(*fetch), json::array({guild["guild_id"]}).dump());
        Answer(fetch, guild);
        recorder->Clear();
        return Find<UIGuild_InfoWindow>();
    }
    void Close()
    {
        // Used between the cases of a loop. The frames let the pop finish before the next case
        // opens its popup, and the clear keeps this pop out of that case's count.
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
        recorder->Clear();
    }
    /// Answers yes to the last yes/no dialog.
    void Yes()
    {
        auto dialog = LastDialog(M::Call_Popup_ShowDialog_YesNo);
        // A failed ASSERT in a helper leaves the helper and not the test, so after a missing
        // dialog the caller runs on and stops at its own check for the packet.
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->CallBack);
        dialog->CallBack(true, 0);
        RunFrames(1);
    }
    // An unset reference counts as hidden. ActiveSelf reads the object's own flag, so a holder
    // under an inactive parent can still count as shown.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }
};

TEST_F(GuildInfoTest, TheButtonsFollowThePlayersRank)
{
    struct Case
    {
        const char* what;
        json guild;
        // Chooses the way in. The visitor and the applicant are not among the members, so their
        // popup starts from the guild id and the fetched answer, while the other three hand over
        // their own guild.
        bool foreign;
        // confirm waiting, the modify holders and delete, leave, apply, withdraw
        bool applicants, modify, dissolve, leave, apply, withdraw;
    };
    // The same guild id is used throughout; what changes is where the player stands in it: first
    // member, manager, plain member, absent, or among the applicants. A manager gets the
    // applicants' button but none of the modify holders, and the owner has dissolve where the
    // other two members have leave.
    const Case cases[] = {
        {"owner", GuildJson("g", {Me, "b"}), false, true, true, true, false, false, false},
        {"manager", GuildJson("g", {"a", Me}, {Me}), false, true, false, false, true, false, false},
        {"member", GuildJson("g", {"a", Me}), false, false, false, false, true, false, false},
        {"visitor", GuildJson("g", {"a"}), true, false, false, false, false, true, false},
        {"applicant", GuildJson("g", {"a"}, {}, {"x", Me}), true, false, false, false, false, false, true},
    };
    for (const Case& c : cases)
    {
        UIGuild_InfoWindow* info = c.foreign ? OpenForeign(c.guild) : OpenOwn(MakeGuild(c.guild));
        ASSERT_NE(info, nullptr) << c.what;
        EXPECT_TRUE(Shown(info->MainWindow));
        EXPECT_EQ(Shown(info->ConfirmWaiting), c.applicants) << c.what;
        // These four holders share one expected flag, because they are on for the owner and off
        // for the other four ranks.
        for (const auto* holder : {&info->ModifyGuildSetting, &info->ModifyNotice, &info->ModifyMessage, &info->ModifySetting})
            EXPECT_EQ(Shown(*holder), c.modify) << c.what;
        EXPECT_EQ(Shown(info->DeleteGuild), c.dissolve) << c.what;
        EXPECT_EQ(Shown(info->SecessionGuild), c.leave) << c.what;
        EXPECT_EQ(Shown(info->ApplyJoin), c.apply) << c.what;
        EXPECT_EQ(Shown(info->CancelJoin), c.withdraw) << c.what;
        EXPECT_EQ(info->OwnerName->GetText(), "name-" + c.guild["owner_id"].get<std::string>()) << c.what;
        // Guards the visitor and the applicant: a guild that does not list the player closes the
        // popup when it arrives as a push in the member view, but must not do so when it is drawn
        // as a foreign guild.
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u) << c.what;
        Close();
    }
}

TEST_F(GuildInfoTest, TheGuildIsDrawnAsTypedWithItsLevelExpAndConditions)
{
    struct Case
    {
        // The total runs over all levels, while text and bar show the part inside the current one.
        // 1500 is 500 past the 1,000 that ends level 1, and level 2 spans 3,000 - 1,000 = 2,000,
        // which gives "500 / 2000" and 0.25. 7000 is past the last end, so the level stays 3 and
        // the bar is full.
        int32_t totalExp;
        std::string level, exp;
        float bar;
    };
    // Levels 1 to 3 end at 1,000, 3,000 and 6,000.
    const Case cases[] = {{500, "Lv1", "500 / 1000", 0.5f},
                          {1500, "Lv2", "500 / 2000", 0.25f},
                          {7000, "Lv3", "MAX", 1.0f}};
    for (const Case& c : cases)
    {
        json guild = GuildJson("g", {Me, "b"}, {}, {}, 30, false, c.totalExp);
        // A name with a size tag must appear letter for letter. Rich text is therefore expected
        // off on the name, notice, introduction and owner name, the texts that people type.
        guild["name"] = "<size=80>X</size>";
        UIGuild_InfoWindow* info = OpenOwn(MakeGuild(guild));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GuildName->GetText(), "<size=80>X</size>");
        EXPECT_FALSE(info->GuildName->SupportRichText());
        EXPECT_FALSE(info->GuildNotice->SupportRichText());
        EXPECT_FALSE(info->GuildIntroduction->SupportRichText());
        EXPECT_FALSE(info->OwnerName->SupportRichText());
        EXPECT_EQ(info->GuildLevel->GetText(), c.level);
        EXPECT_EQ(info->GuildExt->GetText(), c.exp);
        // The fill is drawn by moving its right anchor, so the x of AnchorMax is the fraction
        // itself.
        EXPECT_FLOAT_EQ(info->ExpProgress->AnchorMax().x, c.bar) << c.totalExp;
        EXPECT_EQ(info->GuildMemberStatus->GetText(), "2/30");
        EXPECT_EQ(info->JoinShape->GetText(), "ui_guild_join_shape_2");
        // The number in the key is the position of the level among the five, counted from one: 30
        // has index 2 in the settings editor and ends in 3 here.
        EXPECT_EQ(info->JoinLimit->GetText(), "ui_guild_join_limit_3");
        EXPECT_EQ(info->OwnerPower->GetText(), "12,345");
        // A join level that is none of the five leaves the text of the previous draw.
        json odd = guild;
        odd["user_level"] = 20;
        recorder->SendMessage(M::Event_Guild_Popup, MakeGuild(odd));
        RunFrames(1);
        EXPECT_EQ(info->JoinLimit->GetText(), "ui_guild_join_limit_3");
        Close();
    }
}

TEST_F(GuildInfoTest, ApplyChecksTheRestrictionThenTheLevelThenAsks)
{
    UIGuild_InfoWindow* info = OpenForeign(GuildJson("g", {"a"}, {}, {}, 30));
    ASSERT_NE(info, nullptr);
    // 3725 seconds are 3600 + 120 + 5, hence "1h 2m 5s". The level dialog and the question must
    // stay away while the restriction runs.
    player->SetTimeLeftUntilGuildRestrict(3725);
    info->OnClickApplyJoin();
    RunFrames(1);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"1h 2m 5s"});
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_YesNo), 0u);

    // The restriction has to be cleared first, since it is checked before the level and would hide
    // the result of that check.
    player->SetTimeLeftUntilGuildRestrict(0);
    // One below the guild's join level of 30, the highest level that is still turned away.
    player->SetLevel(29);
    recorder->Clear();
    info->OnClickApplyJoin();
    RunFrames(1);
    auto level = LastDialog(M::Call_Popup_ShowDialog_OK);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Title, "ui_guild_level_limit");
    EXPECT_EQ(level->Text, "ui_waring_guild_level");
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_YesNo), 0u);

    // Exactly the join level passes, so the limit is inclusive.
    player->SetLevel(30);
    recorder->Clear();
    info->OnClickApplyJoin();
    RunFrames(1);
    auto ask = LastDialog(M::Call_Popup_ShowDialog_YesNo);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Title, "ui_request_join");
    EXPECT_EQ(ask->Text, "Guild g\nui_request_guildjoin");
    // The question alone sends nothing; the Join packet goes out after the yes, and the close and
    // the toast come after its answer.
    EXPECT_TRUE(Sent().empty());
    Yes();
    auto join = std::dynamic_pointer_cast<Network::GuildPacket_Join>(LastSent());
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(Arguments(*join), R"(["g"])");
    Answer(join);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ui_alarm_apply_join"});
}

TEST_F(GuildInfoTest, AnApplicantWithdraws)
{
    // The player is in the applicants' list here, not among the members. Withdrawing runs like
    // applying, with question, packet, close and toast, but no restriction or level is set up for
    // it.
    UIGuild_InfoWindow* info = OpenForeign(GuildJson("g", {"a"}, {}, {Me}));
    ASSERT_NE(info, nullptr);
    info->OnClickCancelJoin();
    RunFrames(1);
    auto ask = LastDialog(M::Call_Popup_ShowDialog_YesNo);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Title, "ui_cancel_guild");
    EXPECT_EQ(ask->Text, "Guild g\nui_requsest_cancel_join");
    Yes();
    auto cancel = std::dynamic_pointer_cast<Network::GuildPacket_JoinCancel>(LastSent());
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(Arguments(*cancel), R"(["g"])");
    Answer(cancel);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ui_alarm_cancel_join"});
}

TEST_F(GuildInfoTest, LeaveAndDissolveCloseOnlyWhenTheServerHasAnswered)
{
    struct Case
    {
        const char* what;
        json guild;
        // A pointer to the click method lets both actions run through the same steps: yes,
        // refusal, fetch, then a second try on the same popup.
        void (UIGuild_InfoWindow::*click)();
        const char* toast;
    };
    // Dissolving needs a guild with the owner alone, because a guild of two gets a plain notice in
    // place of the question.
    const Case cases[] = {
        {"leave", GuildJson("g", {"a", Me}), &UIGuild_InfoWindow::OnClickSecession, "ui_alarm_leave_guild"},
        {"dissolve", GuildJson("g", {Me}), &UIGuild_InfoWindow::OnClickDeleteGuild, "ui_alarm_deleted_guild"},
    };
    for (const Case& c : cases)
    {
        UIGuild_InfoWindow* info = OpenOwn(MakeGuild(c.guild));
        ASSERT_NE(info, nullptr);
        (info->*c.click)();
        RunFrames(1);
        Yes();
        auto call = LastSent();
        ASSERT_NE(call, nullptr) << c.what;
        // The yes has sent the call but nothing has come back yet. Closing here would tell the
        // player of a leave or dissolve that the server may still refuse.
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u) << c.what << ": not before the answer";
        EXPECT_TRUE(Toasts().empty()) << c.what;

        // Refused: the popup stays and fetches its guild again.
        recorder->Clear();
        Fail(call);
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u) << c.what;
        EXPECT_TRUE(Toasts().empty()) << c.what;
        auto refetch = std::dynamic_pointer_cast<Network::GuildPacket_GuildInfo>(LastSent());
        ASSERT_NE(refetch, nullptr) << c.what;
        EXPECT_EQ(Arguments(*refetch), R"(["g"])");
        // A failed fetch is not fetched again.
        recorder->Clear();
        // If a failed fetch led to another fetch, a lasting failure would repeat without end, so
        // the chain stops after one.
        Fail(refetch);
        EXPECT_TRUE(Sent().empty()) << c.what;

        (info->*c.click)();
        // The second try shows that a refusal leaves the popup usable: the same click asks again,
        // and this time the answer closes it with the toast.
        RunFrames(1);
        Yes();
        Answer(LastSent());
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u) << c.what;
        EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast}) << c.what;
        // The pop was requested by the popup itself, so the frames let it finish and the clear
        // resets the counts before the next case opens.
        RunFrames(6);
        recorder->Clear();
    }
}

TEST_F(GuildInfoTest, AGuildOfTwoCannotBeDissolved)
{
    // Two members are the smallest guild that is refused. The check happens on the client: a
    // one-button dialog appears, and neither a question nor a packet follows.
    UIGuild_InfoWindow* info = OpenOwn(MakeGuild(GuildJson("g", {Me, "b"})));
    ASSERT_NE(info, nullptr);
    info->OnClickDeleteGuild();
    RunFrames(1);
    auto dialog = LastDialog(M::Call_Popup_ShowDialog_OK);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title, "ui_guild_dissolution");
    EXPECT_EQ(dialog->Text, "ui_cant_dissection_guild");
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_YesNo), 0u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GuildInfoTest, RefuseAllSendsOneRefusePerGuildPush)
{
    UIGuild_InfoWindow* info = OpenOwn(MakeGuild(GuildJson("g", {Me}, {}, {"x", "y", "z"})));
    ASSERT_NE(info, nullptr);
    info->AllReject();
    RunFrames(1);
    std::vector<std::string> refused;
    // Gathers the Refuse arguments sent since the last call and then clears the recorder, so a
    // packet is not gathered twice. Calling it after each push shows which push caused which
    // refusal.
    auto take = [&] {
        for (const auto& packet : Sent())
            if (auto refuse = std::dynamic_pointer_cast<Network::GuildPacket_Refuse>(packet))
                refused.push_back(Arguments(*refuse));
        recorder->Clear();
    };
    take();
    // Three applicants wait, yet a single packet is out. The next one depends on a push that shows
    // the new list.
    EXPECT_EQ(refused, std::vector<std::string>{R"(["x"])"});
    EXPECT_TRUE(info->IsKicking());
    // The guild window posts every guild push to the popup.
    for (const auto& left : {std::vector<std::string>{"y", "z"}, {"z"}, {}})
    {
        // The push with y and z left sends the refusal of y, the one with z left sends that of z,
        // and the empty one sends nothing and ends the run. Three refusals in all, one per
        // applicant.
        recorder->SendMessage(M::Event_Guild_Popup, MakeGuild(GuildJson("g", {Me}, {}, left)));
        RunFrames(1);
        take();
    }
    EXPECT_EQ(refused, (std::vector<std::string>{R"(["x"])", R"(["y"])", R"(["z"])"}));
    EXPECT_FALSE(info->IsKicking());
}

TEST_F(GuildInfoTest, APushThatNoLongerListsThePlayerClosesThePopup)
{
    UIGuild_InfoWindow* info = OpenOwn(MakeGuild(GuildJson("g", {"a", Me})));
    ASSERT_NE(info, nullptr);
    // The popup was opened in the member view, so a guild without the player now means removal. It
    // closes once, with the kick toast.
    recorder->SendMessage(M::Event_Guild_Popup, MakeGuild(GuildJson("g", {"a"})));
    RunFrames(2);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ui_alarm_kick_guild"});
}

TEST_F(GuildInfoTest, TheSettingsEditorUnlocksOnSuccessAndOnFailure)
{
    UIGuild_InfoWindow* info = OpenOwn(MakeGuild(GuildJson("g", {Me}, {}, {}, 50, true)));
    ASSERT_NE(info, nullptr);
    UIGuild_GuildInfo_Setting* setting = info->InfoSetting.Get();
    ASSERT_NE(setting, nullptr);
    EXPECT_FALSE(setting->GameObject().ActiveSelf());
    info->OnClickModifySetting();
    EXPECT_TRUE(setting->GameObject().ActiveSelf());
    EXPECT_FALSE(Shown(info->ModifySetting));
    // Join level 50 is index 3 of the chooser and reads as limit 4. Shape index 0 stands for the
    // public guild that the last argument asked for.
    EXPECT_EQ(setting->LimitChooser().Index(), 3);
    EXPECT_EQ(setting->ShapeChooser().Index(), 0);
    EXPECT_EQ(setting->SettingJoinLimit->GetText(), "ui_guild_join_limit_4");

    // One step on each chooser: the shape goes from public to not public, the level from 50 to 70,
    // the two changes expected in the packet below.
    setting->NextShapeButton->OnClick().Invoke();
    setting->NextLimitButton->OnClick().Invoke();
    setting->OnClickSave();
    RunFrames(1);
    auto edit = std::dynamic_pointer_cast<Network::GuildPacket_Edit>(LastSent());
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->RequestObjects.size(), 1u);
    // Both sides are parsed, so the order of the keys does not matter. An edit carries all four
    // settings, which is why the untouched introduction and notice are in it too.
    EXPECT_EQ(json::parse(std::get<std::string>(edit->RequestObjects[0])),
              json::parse(R"({"is_public":false,"user_level":70,"message":"intro of g","notice":"notice of g"})"));
    // Saving locks the input until the call ends. Both endings need their unlock, or the player
    // would be left with a screen that takes no input.
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 1u);

    // A refused save (or the channel's time-out, which answers the same) gives the input back.
    Fail(edit);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_TRUE(setting->GameObject().ActiveSelf()) << "the editor stays open";
    EXPECT_TRUE(Toasts().empty());
    // Without this clear the unlock of the refused save would be counted again with that of the
    // second one.
    recorder->Clear();

    setting->OnClickSave();
    RunFrames(1);
    Answer(LastSent());
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_FALSE(setting->GameObject().ActiveSelf());
    EXPECT_TRUE(Shown(info->ModifySetting));
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ui_alarm_modified_guild"});
}

TEST_F(GuildInfoTest, TheSettingsEditorKeepsItsLevelForALevelThatIsNoneOfTheFive)
{
    UIGuild_InfoWindow* info = OpenOwn(MakeGuild(GuildJson("g", {Me}, {}, {}, 30)));
    ASSERT_NE(info, nullptr);
    info->OnClickModifySetting();
    EXPECT_EQ(info->InfoSetting->LimitChooser().Index(), 2);
    // Level 20 is not among the five, so the chooser has nothing to move to and stays at index 2,
    // set by the 30 before it.
    info->InfoSetting->SetInfo(MakeGuild(GuildJson("g", {Me}, {}, {}, 20)));
    EXPECT_EQ(info->InfoSetting->LimitChooser().Index(), 2);
    EXPECT_EQ(info->InfoSetting->SettingJoinLimit->GetText(), "ui_guild_join_limit_3");
}

TEST_F(GuildInfoTest, TheNoticePopupChecksTheTextAndReplacesOnlyTheNotice)
{
    UIGuild_InfoWindow* info = OpenOwn(MakeGuild(GuildJson("g", {Me})));
    ASSERT_NE(info, nullptr);
    // True opens the popup for the notice; the title and guide keys below confirm which of the two
    // texts is being edited.
    info->OnClickModifyNotice(true);
    RunFrames(6);
    auto* change = Find<UIGuild_Popup_Change>();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->Title->GetText(), "ui_change_guild_notice");
    EXPECT_EQ(change->Text->GetText(), "ui_guide_guild_notice");
    EXPECT_EQ(change->Input->CharacterLimit(), 30);
    recorder->Clear();

    struct Case
    {
        std::string text;
        const char* toast;
    };
    // Each text is stopped by its own toast, and nothing may be sent for either of them.
    const Case cases[] = {{"a bad word", "ui_contain_slang"}, {"5 \xE2\x82\xAC", "ui_change_name_error2"}};
    for (const Case& c : cases)
    {
        change->Input->SetText(c.text);
        change->OnClickChange();
        RunFrames(1);
        EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast}) << c.text;
        EXPECT_TRUE(Sent().empty()) << c.text;
        recorder->Clear();
    }
    // Fourteen syllables twice and two more make thirty. Each takes three bytes in UTF-8, 90 in
    // all, so the text fits only if the limit counts characters and not bytes.
    const std::string thirty = "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나";
    change->Input->SetText(thirty);
    EXPECT_EQ(change->Input->GetText(), thirty) << "thirty characters fit";
    change->OnClickChange();
    RunFrames(1);
    auto edit = std::dynamic_pointer_cast<Network::GuildPacket_Edit>(LastSent());
    ASSERT_NE(edit, nullptr);
    const json sent = json::parse(std::get<std::string>(edit->RequestObjects.at(0)));
    EXPECT_EQ(sent["notice"], thirty);
    // The edit replaces the whole set of values, so the introduction, the shape and the join level
    // must go back as the guild had them.
    EXPECT_EQ(sent["message"], "intro of g");
    EXPECT_EQ(sent["is_public"], true);
    EXPECT_EQ(sent["user_level"], 0);
    Answer(edit);
    EXPECT_GE(recorder->Count(M::Call_UI_Pop), 1u);
    const auto toasts = Toasts();
    // The settings editor shows this same toast after its own save, and it sits in the info popup
    // below. One answer must still give one toast.
    EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "ui_alarm_modified_guild"), 1);
}

// The joined window is reached through the guild window: it opens first, and a LogIn answer built
// by the helper brings the guild.
class JoinedWindowTest : public guild_testing::GuildTest
{
protected:
    UIGuild_JoinedWIndow* OpenJoined(const json& guild)
    {
        Open(M::Call_UI_Set, UIGuild_Window::WindowName);
        Answer(std::make_shared<Network::GuildPacket_LogIn>(), guild);
        recorder->Clear();
        return Find<UIGuild_JoinedWIndow>();
    }
};

TEST_F(JoinedWindowTest, ShowsTheGuildAsTypedAndFollowsTheExpPush)
{
    json guild = GuildJson("g", {Me}, {}, {}, 0, true, 500);
    guild["name"] = "<size=80>X</size>";
    UIGuild_JoinedWIndow* joined = OpenJoined(guild);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->GuildName->GetText(), "<size=80>X</size>");
    EXPECT_FALSE(joined->GuildName->SupportRichText());
    EXPECT_FALSE(joined->GuildNotice->SupportRichText());
    // The size tag here is the window's own and enlarges the level number, unlike a tag in the
    // guild's name, which is shown as text.
    EXPECT_EQ(joined->GuildLevel->GetText(), "Lv<size=+6>1");
    EXPECT_EQ(joined->GuildExp->GetText(), "500 / 1000");
    // The push carries the new total, not a gain. 7000 lies past the 6,000 that ends level 3, so
    // the level goes from 1 to 3 and the text turns to MAX.
    recorder->SendMessage(M::Event_Net_UpdateGuildTotalExp, int32_t{7000});
    RunFrames(2);
    EXPECT_EQ(joined->GuildLevel->GetText(), "Lv<size=+6>3");
    EXPECT_EQ(joined->GuildExp->GetText(), "MAX");
    EXPECT_FLOAT_EQ(joined->ExpProgress->AnchorMax().x, 1.0f);
    EXPECT_EQ(recorder->Count(M::Event_Guild_Popup), 1u) << "an open info popup redraws";
}

TEST_F(JoinedWindowTest, TheShopButtonOpensTheGuildExchangeAndTheInfoButtonTheInfoPopup)
{
    UIGuild_JoinedWIndow* joined = OpenJoined(GuildJson("g", {Me}));
    ASSERT_NE(joined, nullptr);
    recorder->SendMessage(M::Call_Guild_Shop);
    RunFrames(1);
    EXPECT_EQ(Strings(M::Call_UI_Push_Popup), std::vector<std::string>{"UIShop_popup"});
    auto deliveries = Deliveries();
    // The order matters to the test: first the list type, then the guild, both handed over after
    // the push of the shop popup.
    ASSERT_EQ(deliveries.size(), 2u);
    EXPECT_EQ(deliveries[0]->SendMessageID, M::Event_Shop_Popup_Set_Type);
    ASSERT_NE(deliveries[0]->SendMessageData.As<int32_t>(), nullptr);
    EXPECT_EQ(*deliveries[0]->SendMessageData.As<int32_t>(), 2);
    EXPECT_EQ(deliveries[1]->SendMessageID, M::Event_Shop_Popup_Set_Guild);
    // Compares pointers, so the shop must get the very object the window shows and not a copy of
    // it.
    EXPECT_EQ(deliveries[1]->SendMessageData.As<Data_Guild>(), joined->ShownGuild());

    recorder->Clear();
    joined->OnClickGuildInfo();
    RunFrames(6);
    EXPECT_EQ(Strings(M::Call_UI_Push_Popup), std::vector<std::string>{"UIGuild_Info"});
    auto* info = Find<UIGuild_InfoWindow>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->ShownGuild(), nullptr);
    EXPECT_EQ(info->ShownGuild()->GuildID, "g");
}

} // namespace
