// The info popup's member and applicant pages: the member order, the manage button by rank,
// the last-activity ages, the applicant count and buttons, the owner's member panel, and the
// contribution a donation shows before any guild push.

#include "guild/UIGuild_ListMember.h"
#include "guild/UIGuild_List_ItemMember.h"
#include "guild/UIGuild_List_ItemWaiting.h"
#include "guild/UIGuild_MemberSetting.h"

#include <chrono>

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "guild/GuildFixture.h"
#include "guild/UIGuild_InfoWindow.h"
#include "guild/UIGuild_JoinedWIndow.h"
#include "guild/UIGuild_Window.h"
#include "net/GuildPacket_Approve.h"
#include "net/GuildPacket_Depromote.h"
#include "net/GuildPacket_Kick.h"
#include "net/GuildPacket_Ownership.h"
#include "net/GuildPacket_Promote.h"
#include "net/GuildPacket_Refuse.h"
#include "net/Packet_GuildDonation.h"
#include "guild/UIGuild_ListWaiting.h"

namespace
{

using M = MessageID;
using guild_testing::GuildJson;
using guild_testing::MakeGuild;
using guild_testing::Me;
using nlohmann::json;

/// A guild whose members arrive in `order`; "O" owns it and `managers` are managers.
json GuildInOrder(const std::vector<std::string>& order, const std::vector<std::string>& managers)
{
    // GuildJson supplies the owner and managers; the member array is then replaced, which lets the
    // owner arrive at any position.
    json guild = GuildJson("g", {"O"}, managers);
    guild["members"] = json::array();
    for (const auto& id : order)
        guild["members"].push_back(
            {{"user_id", id}, {"name", "name-" + id}, {"level", 20}, {"profile_hero_id", 1001},
             {"profile_hero_skin_id", 0}, {"attack_power", 100}, {"guild_exp", 0}, {"updated_at", ""}});
    return guild;
}

class GuildMembersTest : public guild_testing::GuildTest
{
protected:
    // The clock reads the fixture's time on each call rather than a copy taken here. The zero
    // offset keeps the ages independent of the machine's time zone.
    GuildMembersTest()
    {
        engine::Time::SetUtcClock([this] { return now; });
        engine::Time::SetLocalOffset(std::chrono::seconds(0));
    }
    // The clock function holds this, so it must be removed before the fixture is gone.
    ~GuildMembersTest() override { engine::Time::ResetWallClocks(); }

    // Opens the info popup with the guild as its payload. The recorder is cleared afterwards, so a
    // test sees only the messages that come later. Gives null if the popup isn't found.
    UIGuild_InfoWindow* OpenOwn(const std::shared_ptr<Data_Guild>& guild)
    {
        Open(M::Call_UI_Push_Popup, UIGuild_InfoWindow::PopupName, M::Event_Guild_Popup, guild);
        recorder->Clear();
        return Find<UIGuild_InfoWindow>();
    }
    /// The drawn member rows, by user id in display order.
    std::vector<UIGuild_List_ItemMember*> MemberRows(UIGuild_InfoWindow& info) const
    {
        std::vector<UIGuild_List_ItemMember*> rows;
        // A negative index marks a pooled row that isn't drawn. The pool's order need not be the
        // display order, hence the sort.
        for (const auto& ref : info.MemberList->Pool())
            if (auto* row = dynamic_cast<UIGuild_List_ItemMember*>(ref.Get()); row && row->Index() >= 0)
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        return rows;
    }
    UIGuild_List_ItemMember* RowOf(UIGuild_InfoWindow& info, const std::string& userId) const
    {
        for (auto* row : MemberRows(info))
            if (row->Info() && row->Info()->Data->UserID == userId)
                return row;
        return nullptr;
    }
    // Answers the latest yes/no dialog. A failed ASSERT here ends only this helper, not the test
    // that called it.
    void Yes()
    {
        auto dialog = LastDialog(M::Call_Popup_ShowDialog_YesNo);
        ASSERT_NE(dialog, nullptr);
        dialog->CallBack(true, 0);
        RunFrames(1);
    }

    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} +
                                                std::chrono::hours(12);
};

TEST_F(GuildMembersTest, TheOwnerComesFirstThenTheManagersByTheInsertionRule)
{
    struct Case
    {
        std::vector<std::string> received;
        std::vector<std::string> managers;
        std::vector<std::string> listed;
    };
    // First case, step by step: A comes in, M1 is appended to the single row, O goes to the front,
    // and M2 enters at position 1, giving O, M2, A, M1; B and C follow. In the second, M1 is
    // appended after O and M2 then goes in ahead of it.
    const Case cases[] = {
        {{"A", "M1", "O", "M2", "B", "C"}, {"M1", "M2"}, {"O", "M2", "A", "M1", "B", "C"}},
        {{"O", "M1", "M2", "A"}, {"M1", "M2"}, {"O", "M2", "M1", "A"}},
    };
    for (const Case& c : cases)
    {
        auto guild = MakeGuild(GuildInOrder(c.received, c.managers));
        std::vector<std::string> listed;
        // Calls the ordering directly, with no popup. The player isn't in these guilds, which
        // affects only the manage flag and the stored id, not the order.
        for (const auto& row : UIGuild_ListMember::Ordered(*guild, Me))
            listed.push_back(row->Data->UserID);
        EXPECT_EQ(listed, c.listed) << ::testing::PrintToString(c.received);
    }
}

TEST_F(GuildMembersTest, OnlyTheOwnerSeesManageButtonsAndNeverOnTheOwnersRow)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> members;
        std::vector<std::string> managers;
        std::vector<std::string> withButton;
    };
    // The first member owns the guild. Ordered sets ModifyAble on each row when the player is the
    // owner, their own included, so it is the row that must keep the button off the owner's line.
    const Case cases[] = {
        {"the player owns the guild", {Me, "m1", "a"}, {"m1"}, {"m1", "a"}},
        {"the player is a manager", {"o", Me, "a"}, {Me}, {}},
        {"the player is a plain member", {"o", Me, "a"}, {}, {}},
    };
    for (const Case& c : cases)
    {
        auto guild = MakeGuild(GuildJson("g", c.members, c.managers));
        UIGuild_InfoWindow* info = OpenOwn(guild);
        ASSERT_NE(info, nullptr) << c.name;
        std::vector<std::string> withButton;
        for (auto* row : MemberRows(*info))
            if (row->Modify && row->Modify->ActiveSelf())
                withButton.push_back(row->Info()->Data->UserID);
        EXPECT_EQ(withButton, c.withButton) << c.name;
        // Marks: the owner's row the owner mark, a manager's the manager mark.
        UIGuild_List_ItemMember* owner = RowOf(*info, c.members.front());
        ASSERT_NE(owner, nullptr);
        EXPECT_TRUE(owner->OwnerMark->ActiveSelf()) << c.name;
        EXPECT_FALSE(owner->SubOwnerMark->ActiveSelf()) << c.name;
        // The popup is closed and given a few frames before the next case opens its own, so that
        // the cases don't overlap.
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
    }
}

TEST_F(GuildMembersTest, TheLastActivityReadsInMinutesHoursOrDaysAndAnUnreadableTimeReadsEmpty)
{
    using namespace std::chrono;
    struct Case
    {
        std::string updated;
        std::string age;
    };
    // Measured from noon and rounded down: 11:01 is 59 minutes ago, 12:01 the day before is 23
    // hours and 59 minutes and reads 23 hours, 11:00 the day before is 25 hours and reads 1 day.
    // Thirty seconds reads 0 minutes. An unreadable time drops the leading label too, not just the
    // number.
    const Case cases[] = {
        {"2026-12-29T11:01:00+00:00", "ui_history_lasttime_check59ui_ago_minute"},
        {"2026-12-28T12:01:00+00:00", "ui_history_lasttime_check23ui_ago_hour"},
        {"2026-12-28T11:00:00+00:00", "ui_history_lasttime_check1ui_ago_day"},
        {"2026-12-29T11:59:30+00:00", "ui_history_lasttime_check0ui_ago_minute"},
        {"yesterday", ""},
        {"", ""},
    };
    for (const Case& c : cases)
    {
        json record = GuildJson("g", {Me});
        // Changed in the JSON before MakeGuild, so the time is parsed along with the rest of the
        // record.
        record["members"][0]["updated_at"] = c.updated;
        UIGuild_InfoWindow* info = OpenOwn(MakeGuild(record));
        ASSERT_NE(info, nullptr);
        UIGuild_List_ItemMember* row = RowOf(*info, Me);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->LastTime->GetText(), c.age) << c.updated;
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
    }
}

TEST_F(GuildMembersTest, ApplicantsAreCountedOutOfThirtyAndApprovedOrRefusedAtOnce)
{
    UIGuild_InfoWindow* info = OpenOwn(MakeGuild(GuildJson("g", {Me})));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->WaitingList->WaitingCount->GetText(), "0/30");
    EXPECT_EQ(info->WaitingList->Rows().size(), 0u);
    recorder->SendMessage(M::Call_UI_Pop);
    RunFrames(6);

    info = OpenOwn(MakeGuild(GuildJson("g", {Me}, {}, {"w1", "w2", "w3"})));
    ASSERT_NE(info, nullptr);
    info->ShowWaitingPage(true);
    RunFrames(2);
    EXPECT_EQ(info->WaitingList->WaitingCount->GetText(), "3/30");
    std::vector<UIGuild_List_ItemWaiting*> rows;
    for (const auto& ref : info->WaitingList->Pool())
        if (auto* row = dynamic_cast<UIGuild_List_ItemWaiting*>(ref.Get()); row && row->Index() >= 0)
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
    EXPECT_EQ(rows[1]->Name->GetText(), "name-w2");
    // Both are pressed before a frame runs, so each row must send its own user id without waiting
    // on the other.
    rows[1]->ButtonAccept->OnClick().Invoke();
    rows[2]->ButtonReject->OnClick().Invoke();
    RunFrames(2);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<Network::GuildPacket_Approve>(sent[0]), nullptr);
    EXPECT_EQ(Arguments(*sent[0]), R"(["w2"])");
    EXPECT_NE(std::dynamic_pointer_cast<Network::GuildPacket_Refuse>(sent[1]), nullptr);
    EXPECT_EQ(Arguments(*sent[1]), R"(["w3"])");
    // Unlike the member panel's moves, these ask for no confirmation.
    EXPECT_TRUE(Strings(M::Call_Popup_ShowDialog_YesNo).empty());
}

TEST_F(GuildMembersTest, TheMemberPanelOffersTheRanksMovesAndSendsEachOnlyAfterYes)
{
    struct Case
    {
        const char* target;
        const char* button;
        const char* title;
        const char* text;
        const char* call;
    };
    // m1 is a manager and a is a plain member, and each target is paired with a button its panel
    // offers. The button's name picks the press below; title and text are what the dialog must
    // show.
    const Case cases[] = {
        {"m1", "ButtonMendateOwner", "ui_guild_mendate_owner", "name-m1\nui_warning_mendate_owner", "guild/ownership"},
        {"m1", "ButtonDemote", "ui_guild_demote", "name-m1\nui_warning_demote", "guild/depromote"},
        {"a", "ButtonMendateSubOwner", "ui_guild_mendate_subowner", "name-a\nui_warning_mendate_subowner",
         "guild/promote"},
        {"a", "ButtonExile", "ui_exile", "name-a\nui_warning_exile", "guild/kick"},
    };
    for (const Case& c : cases)
    {
        UIGuild_InfoWindow* info = OpenOwn(MakeGuild(GuildJson("g", {Me, "m1", "a"}, {"m1"})));
        ASSERT_NE(info, nullptr);
        UIGuild_MemberSetting* panel = info->MemberList->MemberSetting.Get();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->GameObject().ActiveSelf());
        UIGuild_List_ItemMember* row = RowOf(*info, c.target);
        ASSERT_NE(row, nullptr);
        // The press reaches the panel by way of UIGuild_ListMember::OnMessage, which switches it
        // on and fills it; the frames leave time for that.
        row->ButtonModify->OnClick().Invoke();
        RunFrames(3);
        ASSERT_TRUE(panel->GameObject().ActiveSelf()) << c.button;
        const bool manager = std::string(c.target) == "m1";
        EXPECT_EQ(panel->MendateOwner->ActiveSelf(), manager);
        EXPECT_EQ(panel->Demote->ActiveSelf(), manager);
        EXPECT_EQ(panel->MendateSubOwner->ActiveSelf(), !manager);
        EXPECT_EQ(panel->Position->GetText(), manager ? "ui_guild_subowner" : "ui_guild_member");

        // A name not matched here falls through to ButtonMendateSubOwner, so a case for another
        // button needs its own branch.
        engine::Ref<engine::ui::Button> button = std::string(c.button) == "ButtonMendateOwner" ? panel->ButtonMendateOwner
                                                 : std::string(c.button) == "ButtonDemote"     ? panel->ButtonDemote
                                                 : std::string(c.button) == "ButtonExile"      ? panel->ButtonExile
                                                                                               : panel->ButtonMendateSubOwner;
        button->OnClick().Invoke();
        RunFrames(1);
        // The panel closes as soon as the question is asked, before any answer.
        EXPECT_FALSE(panel->GameObject().ActiveSelf()) << c.button;
        auto dialog = LastDialog(M::Call_Popup_ShowDialog_YesNo);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Title, c.title);
        EXPECT_EQ(dialog->Text, c.text);
        EXPECT_TRUE(Sent().empty()) << "nothing goes before yes";
        Yes();
        // Exactly one request, with the target's id as its only argument.
        ASSERT_EQ(Sent().size(), 1u) << c.button;
        EXPECT_EQ(Sent()[0]->Path, c.call);
        EXPECT_EQ(Arguments(*Sent()[0]), json::array({c.target}).dump());
        recorder->SendMessage(M::Call_UI_Pop);
        RunFrames(6);
        recorder->Clear();
    }
}

TEST_F(GuildMembersTest, ADonationShowsThePlayersNewContributionBeforeAnyPush)
{
    Open(M::Call_UI_Set, UIGuild_Window::WindowName);
    auto* joined = Find<UIGuild_JoinedWIndow>();
    ASSERT_NE(joined, nullptr);
    auto guild = MakeGuild(GuildJson("g", {"o", Me}));
    // The main window and the popup are given the same guild object, so a change made through one
    // can be seen by the other.
    joined->SetGuildData(guild);
    UIGuild_InfoWindow* info = OpenOwn(guild);
    ASSERT_NE(info, nullptr);
    UIGuild_List_ItemMember* mine = RowOf(*info, Me);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Contribution->GetText(), "0");

    auto donation = std::make_shared<Network::Packet_GuildDonation>(1);
    ASSERT_TRUE(donation->SetResponseJsonText(R"({"guild_exp":1250,"rewards":[]})"));
    // The reply is injected directly and the test sends no guild update after it, so the new
    // figure has to come from the reply.
    recorder->SendMessage(M::Response_Net_Packet, std::shared_ptr<Network::Packet_Base>(donation));
    RunFrames(3);
    // The row found before the reply is read again, so it must be refreshed in place.
    EXPECT_EQ(mine->Contribution->GetText(), "1,250");
    // The reply names no member; its total goes to the player, and the other member's row stays at
    // 0.
    EXPECT_EQ(RowOf(*info, "o")->Contribution->GetText(), "0");
}

} // namespace
