// The arena's opponents: the sweep rule, short lists, the illustration reload, the cards'
// guild groups and plain names, the sweep's rating change, the ticket guard, the sweep that
// fails after its result screen went up and the sweep whose reply carries no result.

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_PvPBattleQuickGameResultInfo.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "engine/ui/Image.h"
#include "model/GameUtil_Rules.h"
#include "net/Packet_ArenaTeams.h"
#include "pvp/PvPFixture.h"
#include "pvp/UIPvP_Enemy_Info.h"
#include "pvp/UIPvPEnemySlot.h"
#include "pvp/UIPvPUserInfo.h"

namespace
{

using pvp_testing::Opponent;
using pvp_testing::PvPLobbyTest;
using Packet = Network::PacketID;

// Checks the opponent cards of the lobby and the sweep started from them. Most tests shape the
// opponents in `arena` or `update`, let Reply bring them into the model, and then look at the
// cards or press their buttons. A sweep pushes its result screen and sends its request; the test
// then announces the screen with Event_UI_Show in place of the window stack and answers with a
// reply or a network error. What the cards do about that is read from the recorder.
class PvPOpponentsTest : public PvPLobbyTest
{
protected:
    // Looks the card up anew on each call, since a test may destroy the lobby and open another.
    // The lobby must be open.
    UIPvPEnemySlot* Slot(int index) const
    {
        return lobby->FindInChildren("UIPvPEnemySlot" + std::to_string(index))->GetComponent<UIPvPEnemySlot>();
    }
    // Asks for activity in the hierarchy, so a part that is active itself but lies under a hidden
    // parent counts as not shown, and so does a part that is missing.
    bool SlotShows(int index, const char* part) const
    {
        const engine::GameObject* o = FindPath(&Slot(index)->GameObject(), part);
        return o != nullptr && o->ActiveInHierarchy();
    }
    // Invokes the click handlers directly rather than through pointer input. A press therefore
    // reaches the handler even on a covered button, and the handler's own guard is what gets
    // tested.
    void PressIn(int index, const char* part)
    {
        auto* button = Slot(index)->GameObject().FindInChildren(part)->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr);
        button->OnClick().Invoke();
        RunFrames(2);
    }
    // The highest opponent power that can still be swept, derived from the player's attack team by
    // the game's own rule, so the tests hold no fixed number.
    int32_t SweepPower() const { return GameUtil_Rules::GetSweepCheckPower(player->PvPData()->AttackTeam->Power()); }
    /// Sweeps the opponent of slot 0, its result screen put up by the window stack; the sent
    /// request.
    std::shared_ptr<Network::Packet_ArenaBattleQuick> Sweep()
    {
        recorder->Clear();
        PressIn(0, "SweepButton");
        Send(M::Event_UI_Show, std::string(pvp_window::QuickResult));
        // Each recorded request overwrites the one before, and one of another kind casts to null.
        // The result is thus a sweep only if the last request was one, and callers check it for
        // null.
        std::shared_ptr<Network::Packet_ArenaBattleQuick> sent;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                sent = std::dynamic_pointer_cast<Network::Packet_ArenaBattleQuick>(m.data.As<Network::Packet_Base>());
        return sent;
    }
};

TEST_F(PvPOpponentsTest, AnOpponentAtTheSweepPowerIsSweptAndOneAboveItFought)
{
    Open();
    const int32_t own = SweepPower();
    // With a limit of 0 the opponents "at" and "far" would have the same power and the cases would
    // say nothing.
    ASSERT_GT(own, 0);
    update = std::make_shared<Network::ArenaUserInfo>(*arena);
    // The limit itself is still swept and one point more is fought, so an exclusive comparison
    // would fail at "at".
    update->enemies = {Opponent("at", own), Opponent("above", own + 1), Opponent("far", own * 3)};
    Reply<Network::Packet_ArenaUser>();
    const bool sweeps[] = {true, false, false};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(SlotShows(i, "SweepButton"), sweeps[i]) << i;
        EXPECT_EQ(SlotShows(i, "FightButton"), !sweeps[i]) << "exactly one action: " << i;
    }
}

TEST_F(PvPOpponentsTest, ShorterListsHideTheirSlotsAndFoughtOpponentsAreCovered)
{
    Open();
    EXPECT_FALSE(Slot(0)->Window->ActiveSelf()) << "hidden until the first arena reply";
    update = std::make_shared<Network::ArenaUserInfo>(*arena);
    update->enemies = {Opponent("a", 10, "G", 1, 1), Opponent("b", 10)};
    Reply<Network::Packet_ArenaUser>();
    EXPECT_TRUE(Slot(0)->Window->ActiveSelf());
    EXPECT_TRUE(Slot(1)->Window->ActiveSelf());
    EXPECT_FALSE(Slot(2)->Window->ActiveSelf());
    Reply<Network::Packet_ArenaEnemies>();
    EXPECT_TRUE(SlotShows(0, "SweepButton/Disable"));
    EXPECT_FALSE(SlotShows(1, "SweepButton/Disable"));
    // Both covers are looked at, although a card shows only one of its two buttons at a time.
    for (const char* cover : {"SweepButton/Disable", "FightButton/Disable"})
    {
        const auto* image = FindPath(&Slot(0)->GameObject(), cover)->GetComponent<engine::ui::Image>();
        ASSERT_NE(image, nullptr) << cover;
        EXPECT_EQ(image->GetColor().a, 1.0f) << cover << ": the button's own label must not show through";
    }
    // A covered opponent cannot be chosen.
    recorder->Clear();
    PressIn(0, "SweepButton");
    EXPECT_EQ(recorder->Count(M::Event_PvP_Click_Sweep), 0u);
}

TEST_F(PvPOpponentsTest, AnIllustrationOfTheSameLeaderIsNotLoadedAgain)
{
    Open({Opponent("a", 10, "G", 1)});
    Reply<Network::Packet_ArenaUser>();
    // As if the leader's picture had been found.
    const std::string key = player->PvPData()->Enemies[0]->LeaderResourceKey();
    ASSERT_FALSE(key.empty());
    Slot(0)->Illust->SetSprite("illustration_ally_" + key + "_0");
    // Loads are compared with this number and not with zero, because showing the first opponents
    // has already counted some.
    const int32_t loads = Slot(0)->IllustLoads();
    // A reply about teams leaves the opponents as they are. The card finds the leader's key in the
    // sprite it already shows and does not load again.
    Reply<Network::Packet_ArenaTeams>(std::make_shared<Network::Packet_ArenaTeams>("defense"));
    EXPECT_EQ(Slot(0)->IllustLoads(), loads);
    update = std::make_shared<Network::ArenaUserInfo>(*arena);
    update->enemies = {Opponent("a", 10, "G", 2)};
    Reply<Network::Packet_ArenaEnemies>();
    EXPECT_EQ(Slot(0)->IllustLoads(), loads + 1) << "another leader";
}

TEST_F(PvPOpponentsTest, CardsHideAnEmptyGuildAndShowNamesAsTheyStand)
{
    Open({Opponent("a", 10, ""), Opponent("b", 10, "Night Owls")});
    Reply<Network::Packet_ArenaUser>();
    EXPECT_FALSE(SlotShows(0, "GuildNameGroup"));
    EXPECT_TRUE(SlotShows(1, "GuildNameGroup"));
    const auto* name = Slot(0)->PvPUserInfo->Name.Get();
    // The tags stay in the text as plain characters. With rich text on they would be read as
    // markup and vanish from the name.
    EXPECT_EQ(name->GetText(), "<b>a</b>");
    EXPECT_FALSE(name->SupportRichText()) << "another player's name has markup off";

    // The player card of the rankings and histories: the same rule, its guild widgets optional.
    auto* holder = engine::GameObject::Create("Card", canvasObject);
    auto* card = holder->AddComponent<UIPvPUserInfo>();
    card->GuildNameGroup = engine::GameObject::Create("Group", holder);
    card->GuildName = engine::GameObject::Create("Guild", card->GuildNameGroup.Get())->AddComponent<engine::ui::Text>();
    // Only the guild widgets are set on this card, so Set also has to get past its other
    // references while they are empty.
    card->Set("n", "", 1, 10, 0, 1000);
    EXPECT_FALSE(card->GuildNameGroup->ActiveSelf());
    card->Set("n", "Owls", 1, 10, 0, 1000);
    EXPECT_TRUE(card->GuildNameGroup->ActiveSelf());
    card->Rating = {};
    card->Set("n", "Owls", 1, 10, 0, 1000); // absent widgets are skipped
}

TEST_F(PvPOpponentsTest, AFightOpensTheReadyPanelWithBothSides)
{
    // A power of 1 << 30 (1,073,741,824) still fits into int32_t and lies far above the sweep
    // limit, so the card offers the fight.
    Open({Opponent("a", 1 << 30)});
    Reply<Network::Packet_ArenaUser>();
    recorder->Clear();
    PressIn(0, "FightButton");
    EXPECT_EQ(Pushed(), std::vector<std::string>{pvp_window::Ready});
    std::shared_ptr<Msg_ReadyPvP_Set> set;
    for (const auto& m : recorder->Messages())
        if (auto delivery = m.data.As<Msg_DeliveryData>(); delivery && delivery->SendMessageID == M::Call_ReadyPvP_SetPvPData)
            set = delivery->SendMessageData.As<Msg_ReadyPvP_Set>();
    ASSERT_NE(set, nullptr);
    // Pointers are compared: the ready panel gets the model's own objects, not copies. The 3v3
    // side stays null for a single fight.
    EXPECT_EQ(set->AllyData, player->PvPData());
    EXPECT_EQ(set->EnemyData, player->PvPData()->Enemies[0]);
    EXPECT_EQ(set->AllyData_3vs3, nullptr);
}

TEST_F(PvPOpponentsTest, ASweepShowsTheRatingGainedOnItsResultScreen)
{
    // Set before the lobby opens, so that 1500 is the rating the model holds when the sweep
    // starts. The reply brings 1512, and the result screen must show the difference, 12.
    arena->rating = 1500;
    Open({Opponent("a", 1)});
    player->SetPvPTicket(1);
    Reply<Network::Packet_ArenaUser>();
    recorder->Clear();
    PressIn(0, "SweepButton");
    EXPECT_EQ(Pushed(), std::vector<std::string>{pvp_window::QuickResult}) << "the result screen goes up first";
    ASSERT_EQ(Requests(), std::vector<Packet>{Packet::ArenaBattleQuick});
    std::shared_ptr<Network::Packet_ArenaBattleQuick> sent;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Request_Net_Packet)
            sent = std::dynamic_pointer_cast<Network::Packet_ArenaBattleQuick>(m.data.As<Network::Packet_Base>());
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->RequestData()->enemy_id, "a");

    // The reply is prepared in two halves, both before Reply: `update` is the arena the model
    // takes over, and the JSON text is the body the sent request itself carries. The sweep needs
    // both to show a result.
    update = std::make_shared<Network::ArenaUserInfo>(*arena);
    update->rating = 1512;
    update->enemies = {Opponent("a", 1, "G", 1, 1)};
    ASSERT_TRUE(sent->SetResponseJsonText(R"({"pvp_user":{"rating":1512}})"));
    Reply<Network::Packet_ArenaBattleQuick>(sent);
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Error), 0u);
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u);
    std::shared_ptr<Msg_PvPBattleQuickGameResultInfo> result;
    for (const auto& m : recorder->Messages())
        if (m.id == M::Event_PvPBattle_QuickGameResult_Info)
            result = m.data.As<Msg_PvPBattleQuickGameResultInfo>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->DiffScore, 12);
    EXPECT_EQ(result->PvPData, player->PvPData());
    // The default of -1 keeps a missing entry apart from a stored 0.
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::PvP_Quick).ValueOr(-1), 0);
    EXPECT_TRUE(SlotShows(0, "SweepButton/Disable"));
}

TEST_F(PvPOpponentsTest, WithoutATicketTheTicketDialogComesAndNothingIsSent)
{
    Open({Opponent("a", 1)});
    player->SetPvPTicket(0);
    Reply<Network::Packet_ArenaUser>();
    recorder->Clear();
    PressIn(0, "SweepButton");
    EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_LackPvPTicket), 1u);
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(Pushed().empty());
    // The ticket check comes before the push, the request and the input lock, so there is nothing
    // to take back when it refuses.
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Lock), 0u);
}

TEST_F(PvPOpponentsTest, AFailedSweepTakesDownItsResultScreenAndUnlocks)
{
    Open({Opponent("a", 1)});
    player->SetPvPTicket(3);
    Reply<Network::Packet_ArenaUser>();
    // A packet of its own, not the one the press sent: the failure is recognised by the kind of
    // packet, not by the object.
    auto failed = std::make_shared<Network::Packet_ArenaBattleQuick>();
    // Clears first, so the checks after each call see only the answer to that failure.
    const auto fail = [&](std::shared_ptr<Network::Packet_Base> packet) {
        recorder->Clear();
        Send(M::Response_Net_Error, engine::Payload(std::move(packet)));
    };

    // Another request's failure touches nothing.
    PressIn(0, "SweepButton");
    Send(M::Event_UI_Show, std::string(pvp_window::QuickResult)); // the window stack put it up
    fail(std::make_shared<Network::Packet_ArenaEnemies>());
    EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 0u);
    EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 0u);

    fail(failed);
    // The exact list also fixes the order: the result screen is taken down first, then input is
    // unlocked.
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{M::Call_UI_Pop, M::Call_InputEvent_Unlock}));

    // A result screen that never came up (its push still pending) leaves the stack alone.
    RunFrames(30);
    PressIn(0, "SweepButton");
    // The lobby is now the window last shown, so a pop would take down the lobby instead of the
    // result screen. Only the lock is released.
    Send(M::Event_UI_Show, std::string(pvp_window::Lobby));
    fail(failed);
    EXPECT_EQ(recorder->Ids(), (std::vector<MessageID>{M::Call_InputEvent_Unlock}));
}

TEST_F(PvPOpponentsTest, ASweepReplyWithoutItsResultShowsTheErrorTakesDownTheResultScreenAndAsksForTheArena)
{
    struct Case
    {
        const char* name;
        const char* reply;
        /// The arena the model took from the reply; none leaves the model as it was.
        std::function<void(Network::ArenaUserInfo&)> arenaAfter;
    };
    // Works through references, so the ids change in the record itself. The teams keep their size
    // and only lose heroines the client knows.
    const auto unknownHeroes = [](std::vector<Network::BattleTeamInfo>& teams) {
        for (auto& team : teams)
            for (auto& hero : team.battle_heroes)
                hero.hero_id = 99999;
    };
    // The first two replies carry nothing of use and leave the model alone. The last two do carry
    // a pvp_user, but the arena that comes with it has a team without a known heroine, so the
    // result cannot be shown either.
    const Case cases[] = {
        {"no members", "{}", nullptr},
        {"every member null", R"({"pvp_user":null,"rewards":null,"ticket":null,"cash":null})", nullptr},
        {"opponents of unknown heroines", R"({"pvp_user":{}})",
         [&](Network::ArenaUserInfo& after) {
             for (auto& enemy : after.enemies)
                 unknownHeroes(enemy.battle_teams);
         }},
        {"an attack team of unknown heroines", R"({"pvp_user":{}})",
         [](Network::ArenaUserInfo& after) {
             // Replaces the team instead of changing it in place: the copied record shares this
             // pointer with `arena`, and a write through it would carry over into later cases.
             after.attack_team = std::make_shared<Network::TeamInfo>(model_testing::TeamRecord(1, {99999, 0, 0, 0}, 99999));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Open({Opponent("a", 1), Opponent("b", 1)});
        player->SetPvPTicket(3);
        // Drops the arena of the case before, so that each case starts from the plain opponents.
        update = nullptr;
        Reply<Network::Packet_ArenaUser>();
        const auto sent = Sweep();
        ASSERT_NE(sent, nullptr);
        ASSERT_TRUE(sent->SetResponseJsonText(c.reply));
        // A case without a function tests false here, so `update` stays null and the reply changes
        // nothing in the model.
        if (c.arenaAfter)
        {
            update = std::make_shared<Network::ArenaUserInfo>(*arena);
            update->enemies[0].battle_result = 1;
            c.arenaAfter(*update);
        }
        // Removes the sweep's own push and request, so that everything counted below is a
        // consequence of the reply.
        recorder->Clear();
        Reply<Network::Packet_ArenaBattleQuick>(sent);
        EXPECT_EQ(recorder->Count(M::Call_Popup_ShowDialog_Error), 1u) << "the generic error";
        EXPECT_EQ(recorder->Count(M::Event_PvPBattle_QuickGameResult_Info), 0u) << "no result to show";
        EXPECT_EQ(recorder->Count(M::Call_UI_Pop), 1u) << "the empty result screen goes";
        EXPECT_EQ(recorder->Count(M::Call_InputEvent_Unlock), 1u);
        EXPECT_FALSE(UIStateInfoManager::Instance().ContainsKey(Key::PvP_Quick));
        const auto asked = Requests();
        EXPECT_NE(std::find(asked.begin(), asked.end(), Packet::ArenaUser), asked.end()) << "the arena is asked again";
        // The next case opens a lobby of its own. This one has to be gone by then, or two lobbies
        // would answer the same messages and the counts of 1 would not hold.
        lobby->Destroy();
        RunFrames(2);
    }
}

} // namespace
