// Guild search and creation: the unjoined window's searches and pages, the result rows and
// the create popup's checks.

#include "guild/UIGuild_UnJoinedWindow.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "guild/GuildFixture.h"
#include "guild/UIGuild_Create.h"
#include "guild/UIGuild_ListSearch.h"
#include "guild/UIGuild_Window.h"
#include "net/GuildPacket_Create.h"
#include "net/GuildPacket_GuildSearch.h"
#include "net/GuildPacket_GuildSearchCondition.h"
#include "net/GuildPacket_GuildSearchWaiting.h"
#include "net/GuildPacket_Join.h"
#include "net/GuildPacket_JoinCancel.h"
#include "net/GuildPacket_LogIn.h"

namespace
{

using M = MessageID;
using guild_testing::GuildJson;
using guild_testing::MakeGuild;
using nlohmann::json;

// One search result as the server's JSON. Tests choose the id, name and waiting flag; the other
// values are fixed, and the row test expects their display, such as 7 members as "7 / 30".
json Found(const std::string& id, const std::string& name, bool waiting)
{
    return {{"guild_id", id}, {"name", name}, {"message", "hello <b>all</b>"}, {"user_level", 10},
            {"member_count", 7}, {"total_exp", 3500}, {"is_public", false}, {"waiting", waiting},
            {"owner", {{"user_id", "o"}, {"name", "Owner"}, {"level", 33}}}};
}

class GuildSearchTest : public guild_testing::GuildTest
{
protected:
    // Opens the guild window and answers its login with an empty object, which names no guild, so
    // the unjoined window is there to be found. The recorder is cleared last, so tests count just
    // the messages they cause.
    UIGuild_UnJoinedWindow* OpenUnjoined()
    {
        Open(M::Call_UI_Set, UIGuild_Window::WindowName);
        Answer(std::make_shared<Network::GuildPacket_LogIn>(), json::object());
        window = Find<UIGuild_Window>();
        recorder->Clear();
        return Find<UIGuild_UnJoinedWindow>();
    }
    // Returns the active rows of the pool. Its plain size could count rows switched off as well:
    // the row test expects one row when a reply of one follows a reply of two.
    std::vector<UIGuild_List_ItemSearch*> Rows(UIGuild_UnJoinedWindow& w) const
    {
        std::vector<UIGuild_List_ItemSearch*> out;
        for (const auto& item : w.ListSearch->Pool())
            if (auto* row = dynamic_cast<UIGuild_List_ItemSearch*>(item.Get()); row && row->GameObject().ActiveSelf())
                out.push_back(row);
        return out;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }
    UIGuild_Window* window = nullptr;
};

// Tries both sides of each limit: one and nine characters are refused, two and eight are sent.
TEST_F(GuildSearchTest, ANameIsSearchedWithTwoToEightCharactersAsTyped)
{
    UIGuild_UnJoinedWindow* w = OpenUnjoined();
    ASSERT_NE(w, nullptr);
    struct Case
    {
        const char* name;
        bool sent;
    };
    const Case cases[] = {
        {"a", false},         {"ab", true},        {"abcdefgh", true},  {"abcdefghi", false},
        // Characters, not bytes: two Hangul syllables are six bytes.
        {"길드", true},       {"가나다라마바사아", true}, {"가나다라마바사아자", false},
        // No trimming: the spaces count.
        {" a", true},         {"", false},
    };
    for (const Case& c : cases)
    {
        recorder->Clear();
        w->GuildName->SetText(c.name);
        w->OnClickNameSearch();
        // SendMessage carries the request, and one frame runs before it is read; the toast uses
        // SendMessageImmediate.
        RunFrames(1);
        const auto sent = Sent();
        if (c.sent)
        {
            // ASSERT rather than EXPECT, as the next lines read sent[0]; with no packet the test
            // ends here.
            ASSERT_EQ(sent.size(), 1u) << c.name;
            EXPECT_NE(std::dynamic_pointer_cast<Network::GuildPacket_GuildSearch>(sent[0]), nullptr);
            // The name is the single argument, unchanged: "ab" gives ["ab"], and " a" keeps its
            // space.
            EXPECT_EQ(Arguments(*sent[0]), json::array({c.name}).dump());
            EXPECT_TRUE(Toasts().empty()) << c.name;
        }
        else
        {
            EXPECT_TRUE(sent.empty()) << c.name;
            EXPECT_EQ(Toasts(), std::vector<std::string>{"ui_faile_search_guild"}) << c.name;
        }
    }
}

TEST_F(GuildSearchTest, AnEmptyResultKeepsTheFormAndResultsShowTheirPage)
{
    UIGuild_UnJoinedWindow* w = OpenUnjoined();
    ASSERT_NE(w, nullptr);
    auto empty = std::make_shared<Network::GuildPacket_GuildSearch>();
    Answer(empty, json::array());
    EXPECT_TRUE(Shown(w->UnJoindWindow));
    EXPECT_FALSE(Shown(w->SearchWindow));
    auto dialog = LastDialog(M::Call_Popup_ShowDialog_OK);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title, "ui_information");
    EXPECT_EQ(dialog->Text, "ui_guidsearch_empty_1");
    EXPECT_EQ(dialog->YesText, "ui_ok");

    // Drops the first reply's dialog, so the count of 0 below speaks for the second reply alone.
    recorder->Clear();
    Answer(std::make_shared<Network::GuildPacket_GuildSearch>(), json::array({Found("a", "A", false), Found("b", "B", false)}));
    EXPECT_FALSE(Shown(w->UnJoindWindow));
    EXPECT_TRUE(Shown(w->SearchWindow));
    EXPECT_EQ(Rows(*w).size(), 2u);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_OK), 0u);

    // A withdrawal from the info popup empties the list and leaves the page.
    Answer(std::make_shared<Network::GuildPacket_JoinCancel>(), nullptr);
    EXPECT_EQ(w->ListSearch->DataCount(), 0);
    EXPECT_TRUE(Shown(w->SearchWindow));
}

TEST_F(GuildSearchTest, TheConditionSearchSendsTheChosenShapeAndLevelAndReshowingResetsThem)
{
    UIGuild_UnJoinedWindow* w = OpenUnjoined();
    ASSERT_NE(w, nullptr);
    w->OnClickConditionSearch();
    RunFrames(1);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Arguments(*Sent()[0]), "[true,0]");

    // The second shape; previous from the first level wraps to the last.
    w->NextShapeButton->OnClick().Invoke();
    w->PreLimitButton->OnClick().Invoke();
    EXPECT_EQ(w->Shape->GetText(), "ui_guild_join_shape_2");
    EXPECT_EQ(w->Shape->GameObject().Name(), "ui_guild_join_shape_2") << "the label carries its key";
    EXPECT_EQ(w->Limit->GetText(), "ui_guild_join_limit_5");
    recorder->Clear();
    w->OnClickConditionSearch();
    RunFrames(1);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<Network::GuildPacket_GuildSearchCondition>(Sent()[0]), nullptr);
    // Shape index 1 is not public, and the last limit entry gives level 70.
    EXPECT_EQ(Arguments(*Sent()[0]), "[false,70]");
    // Next from the last wraps to the first.
    w->NextLimitButton->OnClick().Invoke();
    EXPECT_EQ(w->Limit->GetText(), "ui_guild_join_limit_1");
    // Back to the last entry: the limit has just wrapped to the first, where a reset could not be
    // told from no reset.
    w->PreLimitButton->OnClick().Invoke();

    // Shown again: the form, cleared, with both choosers at their first entry.
    w->GuildName->SetText("moon");
    Answer(std::make_shared<Network::GuildPacket_GuildSearch>(), json::array({Found("a", "A", false)}));
    // Switching the object off and on runs OnEnable, which calls ShowForm.
    w->GameObject().SetActive(false);
    w->GameObject().SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(Shown(w->UnJoindWindow));
    EXPECT_FALSE(Shown(w->SearchWindow));
    EXPECT_EQ(w->GuildName->GetText(), "");
    EXPECT_EQ(w->ListSearch->DataCount(), 0);
    EXPECT_EQ(w->Limit->GetText(), "ui_guild_join_limit_1");
    EXPECT_EQ(w->Shape->GetText(), "ui_guild_join_shape_1");
    recorder->Clear();
    // The labels alone would not show that the indices were reset too; the packet's arguments do.
    w->OnClickConditionSearch();
    RunFrames(1);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Arguments(*Sent()[0]), "[true,0]");
}

// Checks the text of a row, then the waiting mark from its three sources: the result's own flag, a
// join reply and the list of own applications.
TEST_F(GuildSearchTest, RowsShowTheGuildAsTypedAndTheWaitingMarkInBothLists)
{
    UIGuild_UnJoinedWindow* w = OpenUnjoined();
    ASSERT_NE(w, nullptr);
    const std::string markup = "<size=80>X</size>";
    Answer(std::make_shared<Network::GuildPacket_GuildSearch>(),
           json::array({Found("a", markup, false), Found("b", "B", true)}));
    auto rows = Rows(*w);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Name->GetText(), markup);
    EXPECT_FALSE(rows[0]->Name->SupportRichText()) << "another player's text is never markup";
    EXPECT_FALSE(rows[0]->Notice->SupportRichText());
    EXPECT_EQ(rows[0]->Notice->GetText(), "hello <b>all</b>");
    // The result holds no guild level, just total_exp 3500, for which the row is expected to show
    // 3. The size tag here is the row's own markup, unlike the tags in the name.
    EXPECT_EQ(rows[0]->Level->GetText(), "Lv <size=+8>3");
    EXPECT_EQ(rows[0]->MemberStatus->GetText(), "7 / 30");
    EXPECT_EQ(rows[0]->Condition->GetText(), "ui_guild_join_shape_2");
    EXPECT_EQ(rows[0]->OwnerLevel->GetText(), "33");
    // Applied to through the row's `waiting`.
    EXPECT_TRUE(Shown(rows[0]->JoinAble));
    EXPECT_FALSE(Shown(rows[0]->Waiting));
    EXPECT_FALSE(Shown(rows[1]->JoinAble));
    EXPECT_TRUE(Shown(rows[1]->Waiting));

    // A join reply for the first row's guild marks it waiting.
    auto join = std::make_shared<Network::GuildPacket_Join>();
    // The reply body is null, so the id on the request is what ties the reply to the first row.
    join->SetRequestObject_String("a");
    Answer(join, nullptr);
    EXPECT_TRUE(Shown(rows[0]->Waiting));

    // The own applications: every row waits.
    Answer(std::make_shared<Network::GuildPacket_GuildSearchWaiting>(), json::array({Found("c", "C", false)}));
    // Fetched again: the new reply may have hidden or refilled the rows held so far.
    rows = Rows(*w);
    ASSERT_EQ(rows.size(), 1u);
    // The result itself says waiting false; the mark comes from the flag OnMessage passes for this
    // packet type.
    EXPECT_TRUE(Shown(rows[0]->Waiting));
    EXPECT_FALSE(Shown(rows[0]->JoinAble));

    // The row opens the info popup on its guild id.
    recorder->Clear();
    rows[0]->OnClickJoin();
    RunFrames(1);
    EXPECT_EQ(Strings(M::Call_UI_Push_Popup), std::vector<std::string>{"UIGuild_Info"});
    ASSERT_EQ(Deliveries().size(), 1u);
    EXPECT_EQ(Deliveries()[0]->SendMessageID, M::Event_Guild_Popup);
    ASSERT_NE(Deliveries()[0]->SendMessageData.As<std::string>(), nullptr);
    EXPECT_EQ(*Deliveries()[0]->SendMessageData.As<std::string>(), "c");
}

class GuildCreateTest : public guild_testing::GuildTest
{
protected:
    UIGuild_Create* OpenCreate()
    {
        Open(M::Call_UI_Push_Popup, UIGuild_Create::PopupName);
        recorder->Clear();
        return Find<UIGuild_Create>();
    }
};

// A refused case must give exactly one toast and send nothing, even where it breaks three rules at
// once, as 299 diamonds, an empty name and a bad notice do.
TEST_F(GuildCreateTest, TheChecksRunInOrderAndStopAtTheFirstRefusal)
{
    struct Case
    {
        int32_t diamonds;
        const char *name, *notice, *introduction;
        const char* toast; // null: sent
    };
    // 300 diamonds are enough and 299 are not. "달" is one character in three bytes and too short,
    // while "달빛" passes with two. In "badguy" the refused text is just part of the word.
    const Case cases[] = {
        {300, "Moon", "", "", nullptr},
        {299, "Moon", "", "", "ui_popup_lackdia"},
        // The diamonds come first.
        {299, "", "bad", "", "ui_popup_lackdia"},
        {300, "", "", "", "ui_fail_create_guild_1"},
        {300, "M", "", "", "ui_fail_create_guild_2"},
        {300, "달", "", "", "ui_fail_create_guild_2"},
        {300, "badguy", "", "", "ui_contain_slang"},
        {300, "Mo", "a bad notice", "", "ui_contain_slang"},
        {300, "Mo", "", "so bad", "ui_contain_slang"},
        {300, "Mo on", "", "", "ui_change_name_error2"},
        {300, "Mo\"o\\n", "", "", "ui_change_name_error2"},
        {1000, "달빛", "Notice", "Intro", nullptr},
    };
    for (const Case& c : cases)
    {
        // Set before opening, as the popup shows its cost and button according to the balance.
        player->SetDiamond(c.diamonds);
        UIGuild_Create* popup = OpenCreate();
        ASSERT_NE(popup, nullptr);
        popup->GuildName->SetText(c.name);
        popup->GuildNotice->SetText(c.notice);
        popup->GuildIntroduction->SetText(c.introduction);
        // Called directly: at 299 diamonds the button is not interactable, and the handler must
        // refuse on its own.
        popup->OnClickCreate();
        RunFrames(1);
        if (c.toast)
        {
            EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast}) << c.name << " " << c.diamonds;
            EXPECT_TRUE(Sent().empty()) << c.name;
        }
        else
        {
            ASSERT_EQ(Sent().size(), 1u) << c.name;
            EXPECT_TRUE(Toasts().empty()) << c.name;
        }
        // Closes the popup and gives it frames to go, so the next case opens a new one.
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
    }
}

TEST_F(GuildCreateTest, TheRecordCarriesTheChoicesAndThePushClosesThePopup)
{
    UIGuild_Create* popup = OpenCreate();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CreateGoldCost->GetText(), "300");
    EXPECT_TRUE(popup->CreateButton->Interactable());
    popup->GuildName->SetText("Moon");
    popup->GuildNotice->SetText("Be kind");
    popup->GuildIntroduction->SetText("Night owls");
    // One step of the shape gives is_public false in the record below, and two steps of the limit
    // give user_level 30.
    popup->NextShapeButton->OnClick().Invoke();
    popup->NextLimitButton->OnClick().Invoke();
    popup->NextLimitButton->OnClick().Invoke();
    popup->OnClickCreate();
    RunFrames(1);
    ASSERT_EQ(Sent().size(), 1u);
    auto create = std::dynamic_pointer_cast<Network::GuildPacket_Create>(Sent()[0]);
    ASSERT_NE(create, nullptr);
    ASSERT_EQ(create->RequestObjects.size(), 1u);
    const auto* text = std::get_if<std::string>(&create->RequestObjects[0]);
    ASSERT_NE(text, nullptr) << "one text argument holding the record";
    // Compared as parsed JSON, so key order does not matter. The introduction is sent under the
    // key message.
    EXPECT_EQ(json::parse(*text), json::parse(R"({"name":"Moon","message":"Night owls","notice":"Be kind",)"
                                              R"("is_public":false,"user_level":30})"));
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u) << "the popup waits for the guild";

    // The push of a guild holding this player closes the popup and raises the toast; no reply to
    // the request was given.
    PushGuild(MakeGuild(GuildJson("new", {guild_testing::Me})));
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"ui_alarm_created_guild"});
}

TEST_F(GuildCreateTest, FewerThanThreeHundredDiamondsShowTheCostRedAndDisableTheButton)
{
    player->SetDiamond(299);
    UIGuild_Create* popup = OpenCreate();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->CreateButton->Interactable());
    // Green is near 1 in white text and low in red, so a value under 0.5 tells them apart.
    EXPECT_LT(popup->CreateGoldCost->GetColor().g, 0.5f) << "the cost in red";
}

TEST(GuildCreateRecord, QuotesAndBackslashesOfTheRecordReachTheServerUnchanged)
{
    // The name check refuses such names on this client; the record itself carries any text.
    Network::GuildPacket_Create::Request_Create request;
    // Holds a quote, a backslash followed by the letter n, and a tag; the notice holds a real line
    // break. Left unescaped, the quote would end the string early and the parse below would fail.
    request.name = "Mo\"o\\n<size=80>";
    request.notice = "line\nbreak";
    Network::GuildPacket_Create packet;
    packet.SetRequestObject_Create(request);
    const auto* text = std::get_if<std::string>(&packet.RequestObjects.at(0));
    ASSERT_NE(text, nullptr);
    const json back = json::parse(*text);
    EXPECT_EQ(back["name"], request.name);
    EXPECT_EQ(back["notice"], request.notice);
}

} // namespace
