// The battle history: rows from both arenas' replies, the portrait kept by a recycled row, the
// statistics reopened from a row, and uploaded statistics texts of the wrong shape.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/LogManager.h"
#include "core/Msg_DeliveryData.h"
#include "engine/ui/Image.h"
#include "net/Packet_ArenaHistories.h"
#include "net/Packet_GroupArenaHistories.h"
#include "pvp/PvPFixture.h"
#include "pvp/UIPvP_History_List.h"
#include "pvp/UIPvP_History_ListItem.h"
#include "pvp/UIPvPUserInfo.h"
#include "stage/UIBattleStistics.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/testing/GameLogRecorder.h"

namespace
{

using Row = UIPvP_History_ListItem;

/// A statistics record as the result screen uploads it, `name` on the player's side.
std::string StatsText(const std::string& name = "Me", int32_t time = 42)
{
    // The name is spliced in unescaped, so it must hold no quote or backslash. The ally side has
    // one member and the enemy side none.
    return R"({"AllyTeam":{"Power":900,"Name":")" + name + R"(","GuildName":"","Members":[{"Info":{"ID":1,"Grade":1,"Skin":0},"KillInfos":[],"Value":[120,30,0],"IsDead":false}]},"EnermyTeam":{"Power":800,"Name":"Foe","GuildName":"","Members":[]},"Time":)" +
           std::to_string(time) + R"(,"IsWin":true})";
}

/// A team of heroines `ids` (0 an empty slot) led by `leader`, each of upgrade 2.
std::string Team(int32_t power, std::vector<int32_t> ids, int32_t leader)
{
    // Ids {1, 0, 2} give three hero objects with hero_id 0 in the middle, so a blank keeps its
    // place instead of shortening the list.
    std::string heroes;
    for (int32_t id : ids)
        heroes += std::string(heroes.empty() ? "" : ",") + R"({"hero_id":)" + std::to_string(id) +
                  R"(,"skin":0,"level":7,"star":1,"awake":0,"upgrade":2})";
    // The leader is not checked against the ids, which lets a test name a leader who is not on the
    // team.
    return R"({"formation_id":1,"formation_level":3,"leader_hero_id":)" + std::to_string(leader) +
           R"(,"battle_heroes":[)" + heroes + R"(],"attack_power":)" + std::to_string(power) + "}";
}

// One entry of a reply's pvp_histories. `teams` is the inside of an array, already joined by
// commas, and may be empty for an opponent without a team. `custom` travels as a JSON string, not
// as nested JSON: dump() quotes and escapes it, so even a broken text leaves the reply itself well
// formed.
std::string History(const std::string& name, bool win, const std::string& teams, const std::string& custom)
{
    return R"({"user_id":"me","win":)" + std::string(win ? "true" : "false") + R"(,"enemy":{"name":")" + name +
           R"(","level":31,"profile_hero_id":1,"profile_hero_skin_id":0,"rating":1400,"grade":2,"battle_teams":[)" +
           teams + R"(]},"custom":)" + nlohmann::json(custom).dump() + "}";
}

class PvPHistoryTest : public pvp_testing::PvPLobbyTest
{
protected:
    // These tests never call Open(), which would assign the player and build the lobby, so the
    // player is set here before a history window exists.
    PvPHistoryTest()
    {
        player = model_testing::ArenaPlayer();
        user->User = player;
    }
    // The store is a singleton that outlives the fixture. A test that stops before destroying its
    // window would otherwise hand its rounds to the next test; the base destructor removes other
    // keys only.
    ~PvPHistoryTest() override
    {
        UIStateInfoManager::Instance().Remove(Key::PvP3vs3_Staistics);
        UIStateInfoManager::Instance().Remove(Key::PvP3vs3_Staistics_Index);
    }
    // The message picks the arena, and with it the request that goes out and the packet type that
    // ReplyWith must be given. A frame runs first so the new window is up when the message
    // arrives.
    void OpenHistory(M message)
    {
        history = engine::Templates::Instantiate("UI/UIPvP_History", canvasObject);
        ASSERT_NE(history, nullptr);
        RunFrames(1);
        Send(message);
    }
    // Parses the joined entries as a server reply and sends it over the bus. `update` stays unset
    // in these tests, so Reply leaves the player's arena record alone.
    template <class P> void ReplyWith(const std::vector<std::string>& histories)
    {
        std::string list;
        for (const auto& h : histories)
            list += (list.empty() ? "" : ",") + h;
        auto packet = std::make_shared<P>();
        ASSERT_TRUE(packet->SetResponseJsonText(R"({"pvp_histories":[)" + list + "]}"));
        Reply<P>(packet);
    }
    /// The row that shows data item `index`.
    Row* RowAt(int index) const
    {
        // Rows are pooled and recycled, so a row's place in the pool says nothing about its data;
        // only Index() does. The result is null when no row shows the item, and callers must check
        // it.
        auto* list = history->GetComponentInChildren<UIPvP_History_List>(true);
        for (const auto& ref : list->Pool())
            if (ref && ref->Index() == index)
                return dynamic_cast<Row*>(ref.Get());
        return nullptr;
    }
    // A failed assertion here returns from this helper only: the test is marked failed, but the
    // caller carries on after the call.
    void Tap(int index)
    {
        Row* row = RowAt(index);
        ASSERT_NE(row, nullptr);
        row->Button->OnClick().Invoke();
        RunFrames(2);
    }

    // The window opened last. OpenHistory overwrites the pointer without destroying the earlier
    // window, so a test that opens several must destroy each one itself.
    engine::GameObject* history = nullptr;
};


TEST_F(PvPHistoryTest, OneVsOneRowsShowTheFirstTeamItsBlanksAndKeepARecycledPortrait)
{
    OpenHistory(M::Event_PvP_SetHistory);
    EXPECT_EQ(Requests(), std::vector<Network::PacketID>{Network::PacketID::ArenaHistories});
    ReplyWith<Network::Packet_ArenaHistories>(
        {History("<b>Rival</b>", true, Team(1500, {1, 0, 2, 0}, 2) + "," + Team(9999, {3}, 3), StatsText()),
         History("<b>Rival</b>", false, Team(1200, {2, 1, 0, 0}, 1), StatsText())});
    Row* first = RowAt(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Win->ActiveSelf());
    EXPECT_FALSE(first->Lose->ActiveSelf());
    EXPECT_TRUE(first->PvP1vs1->ActiveSelf());
    EXPECT_FALSE(first->PvP3vs3->ActiveSelf());
    // The second team's 9999 would show up here if it were drawn instead of the first or added to
    // it, as 11,499.
    EXPECT_EQ(first->PvPvUserInfo->TotalPowers->GetText(), "1,500") << "the first team only";
    // The tags are part of the name: they must arrive unchanged and, with rich text off, appear as
    // plain characters instead of styling the label.
    EXPECT_EQ(first->PvPvUserInfo->Name->GetText(), "<b>Rival</b>");
    EXPECT_FALSE(first->PvPvUserInfo->Name->SupportRichText());
    const auto* team = first->CommonTeamInfo.Get();
    EXPECT_TRUE(team->InfoSlots[0]->LevelWindow->ActiveSelf());
    EXPECT_FALSE(team->InfoSlots[1]->LevelWindow->ActiveSelf()) << "hero_id 0 is a blank member";
    // Team() sends formation_level 3; the digit may stand anywhere in the label, whatever text
    // surrounds it.
    EXPECT_EQ(team->FormationLevel->GetText().find('3') != std::string::npos, true);

    // The second row of the same opponent is drawn into a slot that already shows her.
    Row* second = RowAt(1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Lose->ActiveSelf());
    // A marker in place of the portrait: redrawing the same data must leave it alone, while a
    // fresh load would overwrite it.
    second->UserImage->SetSprite("kept");
    second->UpdateInfo();
    EXPECT_EQ(second->UserImage->Sprite(), "kept") << "the loaded portrait stays";
}

TEST_F(PvPHistoryTest, GroupRowsShowLeadersWithUpgradesAndReopenRoundOne)
{
    OpenHistory(M::Event_PvP3vs3_SetHistory);
    EXPECT_EQ(Requests(), std::vector<Network::PacketID>{Network::PacketID::GroupArenaHistories});
    // The times 11, 22 and 33 tell the rounds apart, so the record that gets shown can be
    // identified by its time.
    const std::string rounds = "[" + StatsText("R1", 11) + "," + StatsText("R2", 22) + "," + StatsText("R3", 33) + "]";
    ReplyWith<Network::Packet_GroupArenaHistories>(
        {History("Trio", true, Team(100, {1, 2}, 2) + "," + Team(200, {0, 3}, 3) + "," + Team(300, {1}, 9), rounds)});
    Row* row = RowAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->PvP3vs3->ActiveSelf());
    EXPECT_FALSE(row->PvP1vs1->ActiveSelf());
    EXPECT_EQ(row->PvPvUserInfo->TotalPowers->GetText(), "600") << "the teams' powers summed";
    // Team 1's leader is its second member, team 2's comes after a null member, team 3 has none.
    EXPECT_TRUE(row->PvP3vs3InfoSlots[0]->CharacterImage->GameObject().ActiveSelf());
    EXPECT_TRUE(row->PvP3vs3InfoSlots[1]->CharacterImage->GameObject().ActiveSelf());
    EXPECT_FALSE(row->PvP3vs3InfoSlots[2]->CharacterImage->GameObject().ActiveSelf()) << "a leader matching none";
    const auto info = row->Data().As<Row::Info>();
    ASSERT_NE(info, nullptr);
    // A hero_id of 0 becomes a null entry and is not dropped, so heroine 3 stays at index 1 and
    // code that walks the members must test for null.
    EXPECT_EQ(info->TeamInfos[1].CharacterInfos[0], nullptr);
    EXPECT_EQ(info->TeamInfos[1].CharacterInfos[1]->Upgrade, 2) << "3v3 members carry their upgrade";

    // Drops the messages recorded while opening, so that what follows sees only those caused by
    // the tap.
    recorder->Clear();
    Tap(0);
    EXPECT_EQ(Pushed(), std::vector<std::string>{UIBattleStistics::WindowName});
    std::vector<M> after;
    std::shared_ptr<Msg_BattleStaistics> shown;
    // The follow-up messages travel wrapped in Msg_DeliveryData, which names the message to
    // deliver and carries its data. Others fail the cast and are skipped. Their order is kept
    // because the 3v3 message has to come before the record.
    for (const auto& m : recorder->Messages())
        if (auto d = m.data.As<Msg_DeliveryData>())
        {
            after.push_back(d->SendMessageID);
            if (d->SendMessageID == M::Event_BattleStaistics_Info)
                shown = d->SendMessageData.As<Msg_BattleStaistics>();
        }
    EXPECT_EQ(after, (std::vector<M>{M::Event_BattleStaistics_PvP3vs3, M::Event_BattleStaistics_Info}));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Time, 11) << "round 1 first";
    auto& store = UIStateInfoManager::Instance();
    const auto list = store.GetInfo(Key::PvP3vs3_Staistics).As<StaisticsList>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->size(), 3u);
    // The fallback of -1 makes a missing index fail, where a fallback of 0 would pass for round
    // one.
    EXPECT_EQ(store.GetInfo(Key::PvP3vs3_Staistics_Index).ValueOr<int32_t>(-1), 0);

    // A language change redraws the rows in place; closing the history forgets the rounds.
    Send(M::Event_TextManager_ChangedLanguage);
    // The same pointer shows that the row was reused, not rebuilt.
    EXPECT_EQ(RowAt(0), row);
    engine::GameObject::Destroy(history);
    // The frame lets the destruction finish before the store is checked.
    RunFrames(1);
    EXPECT_TRUE(store.GetInfo(Key::PvP3vs3_Staistics).IsEmpty());
    EXPECT_TRUE(store.GetInfo(Key::PvP3vs3_Staistics_Index).IsEmpty());
}

TEST_F(PvPHistoryTest, OneVsOneTapOpensTheRecordAndARecordWithoutTeamsShowsAnEmptyTeam)
{
    OpenHistory(M::Event_PvP_SetHistory);
    ReplyWith<Network::Packet_ArenaHistories>({History("Solo", true, Team(700, {1}, 1), StatsText("Me", 77)),
                                               History("Nobody", false, "", StatsText())});
    recorder->Clear();
    Tap(0);
    EXPECT_EQ(Pushed(), std::vector<std::string>{UIBattleStistics::WindowName});
    bool sent = false;
    // Time 77 differs from the default 42 that the second row carries, so a match proves the
    // tapped row's own record was sent.
    for (const auto& m : recorder->Messages())
        if (auto d = m.data.As<Msg_DeliveryData>(); d && d->SendMessageID == M::Event_BattleStaistics_Info)
            sent = d->SendMessageData.As<Msg_BattleStaistics>()->Time == 77;
    EXPECT_TRUE(sent);

    // An empty team list must still give a row with the arena's layout and the opponent's name,
    // and no slot may keep a level from elsewhere.
    Row* empty = RowAt(1);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->PvP1vs1->ActiveSelf());
    EXPECT_EQ(empty->PvPvUserInfo->Name->GetText(), "Nobody");
    for (const auto& slot : empty->CommonTeamInfo->InfoSlots)
        EXPECT_FALSE(slot->LevelWindow->ActiveSelf());
}

TEST_F(PvPHistoryTest, UploadedTextsOfTheWrongShapeGiveOneLineAndOpenNothing)
{
    std::string members;
    for (int i = 0; i < 1000; ++i)
        members += std::string(members.empty() ? "" : ",") + R"({"Info":{"ID":1},"Value":[1,1,1]})";
    const std::string many = R"({"AllyTeam":{"Members":[)" + members + R"(]},"Time":1})";
    // The brackets balance, so this is valid JSON and only its depth is out of the ordinary.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    const std::string longName = StatsText(std::string(10000, 'n'));
    // `what` labels a failure, `group` picks the arena's message and packet, and `custom` is the
    // uploaded text under test.
    const struct
    {
        const char* what;
        bool group;
        std::string custom;
    } cases[] = {
        {"not JSON", false, "{oops"},
        {"not JSON, 3v3", true, "{oops"},
        {"an object for 3v3", true, StatsText()},
        {"four rounds", true, "[" + StatsText() + "," + StatsText() + "," + StatsText() + "," + StatsText() + "]"},
        {"1,000 members", false, many},
        {"1,000 members in a round", true, "[" + many + "]"},
        {"a 10,000-character name", false, longName},
        {"deep nesting", false, deep},
        {"deep nesting, 3v3", true, deep},
    };
    // Each pass opens its own window and destroys it at the end, so no row or stored round reaches
    // the next case.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ui_testing::GameLogRecorder log;
        OpenHistory(c.group ? M::Event_PvP3vs3_SetHistory : M::Event_PvP_SetHistory);
        const std::string teams = c.group ? Team(1, {1}, 1) + "," + Team(1, {2}, 2) + "," + Team(1, {3}, 3) : Team(1, {1}, 1);
        if (c.group)
            ReplyWith<Network::Packet_GroupArenaHistories>({History("X", true, teams, c.custom)});
        else
            ReplyWith<Network::Packet_ArenaHistories>({History("X", true, teams, c.custom)});
        recorder->Clear();
        // Flushes lines still queued from opening before the count is taken, so the difference
        // covers the tap alone.
        LogManager::Instance().Update();
        const size_t before = log.Lines().size();
        Tap(0);
        LogManager::Instance().Update(); // the record reader's lines go through the engine's log
        EXPECT_TRUE(Pushed().empty());
        // Exactly one line, whatever the size of the text: 1,000 members must not log 1,000 times.
        // Being an ASSERT, it also guards the call to back() below against an empty log.
        ASSERT_EQ(log.Lines().size() - before, 1u);
        EXPECT_NE(log.Lines().back().find("ERROR"), std::string::npos) << log.Lines().back();
        // A rejected text must leave no rounds behind in the store, for either arena.
        EXPECT_TRUE(UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Staistics).IsEmpty());
        engine::GameObject::Destroy(history);
        RunFrames(1);
    }
}

} // namespace
