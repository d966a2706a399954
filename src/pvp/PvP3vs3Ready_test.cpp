// The 3v3 ready panel: the round colours and first strike, the drag of the attack team rows
// through the engine's pointer input and its save, the refused save that brings the server's
// order back, the start guard, the ticket dialog, the failed start, and the curtain and ready
// record of a started match.

#include <gtest/gtest.h>

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_PvPBattleLoading.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "engine/ui/Image.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "net/Packet_GroupArenaBattleStart.h"
#include "net/Packet_GroupArenaTeams.h"
#include "net/Packet_GroupArenaUser.h"
#include "pvp/PvP3vs3Fixture.h"
#include "pvp/UIReadyPvP3vs3.h"
#include "pvp/UIReadyPvP3vs3FirstAttack.h"
#include "pvp/UIReadyPvP3vs3TeamSlot.h"
#include "pvp/UIReadyPvP3vs3TeamSlotController.h"
#include "model/TutorialDataManager.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"

namespace
{

using pvp3vs3_testing::GroupArenaTest;
using Key = UIStateInfoManager::Key;

// Opens the ready panel against an opponent of chosen strength and follows its two requests, the
// save of a dragged order and the start of a match, through success and refusal. OpenReady builds
// player, opponent and panel, and has to run before the other helpers. `bus` records what the
// panel sends; a test takes the packet out with SentOf and sends that same packet back as a
// response or an error, which plays the server. Round state lives in the UIStateInfoManager
// singleton, which the start tests fill and the destructor empties.
class PvP3vs3ReadyTest : public GroupArenaTest
{
protected:
    PvP3vs3ReadyTest()
    {
        // A second recorder limited to these messages, apart from recorder3, so that clearing one
        // leaves the other's counts alone.
        bus = Record({M::Request_Net_Packet, M::Call_UI_Push, M::Call_UI_MessageAfterPush,
                      M::Call_Popup_ShowDialog_LackPvP3vs3Ticket, M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock,
                      M::Call_Scene_MesssageAfterLoad, M::Call_Scene_Load});
    }
    ~PvP3vs3ReadyTest() override
    {
        // The store outlives the test object, so round results left in it would reach the tests
        // that run later.
        auto& store = UIStateInfoManager::Instance();
        for (Key key : {Key::PvP3vs3_Play, Key::PvP3vs3_Result_1, Key::PvP3vs3_Result_2, Key::PvP3vs3_Result_3,
                        Key::PvP3vs3_PlayTime, Key::PvP3vs3_Staistics})
            store.Remove(key);
    }

    /// The panel against an opponent whose team k has the power of the player's attack team k
    /// plus `delta[k]`, as the fight opens it; the player holds `tickets`.
    void OpenReady(std::vector<int32_t> delta = {0, 0, 0}, int32_t tickets = 3)
    {
        // Build makes a new player on each call, so data pointers taken from an earlier call no
        // longer belong to `player`.
        player = builder.Build();
        // The numbers grow with the id, 300 and 30 for id 3, and are set before the team powers
        // are read below. Ids the player does not own are skipped.
        for (int id = 1; id <= 6; ++id)
            if (auto v = player->GetValkyrie(id))
                model_testing::PlayerBuilder::Stats(*v, 100 * id, 10 * id);
        player->SetPvP3vs3Info(group);
        player->SetPvP3vs3Ticket(tickets);
        user->User = player;
        auto info = pvp3vs3_testing::Opponent("rival");
        // Relative to the player's own power, so a delta of 0 is an exact tie whatever the stats
        // add up to. With {1, -1, 0} the rival is one point stronger in round 1, one weaker in
        // round 2 and level in round 3.
        for (size_t k = 0; k < 3; ++k)
            info.battle_teams[k].attack_power = player->PvP3vs3Data()->AttackTeams[k]->Power() + delta[k];
        opponent = std::make_shared<Data_PvPEnemy>(info);
        ready = engine::Templates::Instantiate("UI/UIReadyPvP3vs3", Parent());
        ASSERT_NE(ready, nullptr);
        // Sent at once, ahead of the opponent data, so the panel already knows the player and the
        // tickets when that data arrives.
        recorder3->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
        auto set = std::make_shared<Msg_ReadyPvP_Set>();
        set->AllyData_3vs3 = player->PvP3vs3Data();
        set->EnemyData = opponent;
        recorder3->SendMessage(M::Call_PvP3vs3_Ready_SetPvPData, engine::Payload(set));
        RunFrames(2);
        // Comes last, so that the counts in a test start from the opened panel and leave out the
        // traffic of opening it.
        bus->Clear();
    }
    // Rows are numbered from 1, while the attack teams they stand for are indexed from 0.
    engine::GameObject* Row(int n) const { return ready->FindInChildren("UIReadyPvP3vs3TeamSlot" + std::to_string(n)); }
    // Larger values are higher on screen: the first row rests at 105 and the third at -105, so a
    // negative `dy` drags down.
    float Y(int n) const { return engine::ui::RectTransform::Of(*Row(n)).AnchoredPosition().y; }
    /// Down on row `n`, held `seconds`, moved by `dy` over `steps` frames, then up.
    void Drag(int n, double seconds, float dy, int steps = 8)
    {
        // Taken once before the press, because the row itself moves during a drag and later points
        // must be measured from where it started.
        const engine::Vector2 at = Centre(*Row(n));
        engine::Input::PushPointerDown(at);
        RunFrames(1);
        // Counts 60 frames to the second: 0.3 gives 18 frames of holding, and 0.0 gives none,
        // which makes the gesture a tap.
        RunFrames(static_cast<int>(seconds * 60.0));
        for (int k = 1; k <= steps; ++k)
        {
            // Even steps that end exactly on `dy`: -230 over 8 frames moves 28.75 a frame.
            engine::Input::PushPointerMove({at.x, at.y + dy * static_cast<float>(k) / static_cast<float>(steps)});
            RunFrames(1);
        }
        engine::Input::PushPointerUp({at.x, at.y + dy});
        RunFrames(3);
    }
    // Picks the packets of type P out of the recorded requests, in sending order. Packets of other
    // types fail the cast and are left out. The pointers are the sent packets themselves, still
    // valid after bus->Clear() and fit to be sent back as replies.
    template <class P> std::vector<std::shared_ptr<P>> SentOf() const
    {
        std::vector<std::shared_ptr<P>> out;
        for (const auto& m : bus->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto p = std::dynamic_pointer_cast<P>(m.data.As<Network::Packet_Base>()))
                    out.push_back(p);
        return out;
    }
    // Some messages travel wrapped inside a carrier, to be passed on after a push or a scene load.
    // This unwraps the first one whose carrier and inner id both match, and gives null when there
    // is none.
    template <class T> std::shared_ptr<T> Delivered(MessageID carrier, MessageID inner) const
    {
        for (const auto& m : bus->Messages())
            if (m.id == carrier)
                if (const auto d = m.data.As<Msg_DeliveryData>(); d && d->SendMessageID == inner)
                    return d->SendMessageData.As<T>();
        return nullptr;
    }
    // Lists the Index of the attack teams in their present order, so {0, 1, 2} means that nothing
    // was moved.
    std::vector<int32_t> AttackLeaders() const
    {
        std::vector<int32_t> out;
        for (const auto& team : player->PvP3vs3Data()->AttackTeams)
            out.push_back(team->Index);
        return out;
    }
    // Finds one side's component by its UIType; the tests use 0 for the player and 1 for the
    // opponent. Null when no such side exists.
    template <class C> C* Side(int type) const
    {
        for (C* c : ready->GetComponentsInChildren<C>(true))
            if (c->UIType == type)
                return c;
        return nullptr;
    }

    // Not owned here: Record hands it out, and this class does not delete it.
    BusRecorder* bus = nullptr;
    std::shared_ptr<Data_PvPEnemy> opponent;
    // Null until OpenReady, and replaced by each call; a test that opens the panel twice destroys
    // the first one beforehand.
    engine::GameObject* ready = nullptr;
};

TEST_F(PvP3vs3ReadyTest, RoundColoursAndTheFirstStrikeFollowThePowersTiesFavouringThePlayer)
{
    // Colours go round by round, while the expected first strike follows the sum of the deltas.
    // {1, 0, 0} leaves the player two rounds on offence, yet the sum of 1 gives the opponent the
    // first strike; {1, -1, 0} sums to 0, a tie, and the player keeps it. {-5, 3, 3} sums to 1, so
    // one big lead does not save it.
    const struct Case
    {
        std::vector<int32_t> delta; // the opponent's team power minus the player's, per round
        std::vector<bool> offence;
        bool allyFirst;
    } cases[] = {
        {{0, 0, 0}, {true, true, true}, true},
        {{1, -1, 0}, {false, true, true}, true},
        {{1, 0, 0}, {false, true, true}, false},
        {{-5, 3, 3}, {true, false, false}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.delta));
        OpenReady(c.delta);
        auto* panel = ready->GetComponent<UIReadyPvP3vs3>();
        // Fatal, because the loop below indexes the images by round.
        ASSERT_EQ(panel->NumberBackImages.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(panel->NumberBackImages[i]->GetColor(), c.offence[i] ? panel->OffenceColor : panel->DeffenseColor)
                << "round " << i + 1;
        auto* ally = Side<UIReadyPvP3vs3FirstAttack>(0);
        auto* enemy = Side<UIReadyPvP3vs3FirstAttack>(1);
        // Entry 0 is lit on the side that strikes first and entry 1 on the side that strikes
        // second, so the two sides must mirror each other.
        EXPECT_EQ(ally->AttackOrder[0]->ActiveSelf(), c.allyFirst);
        EXPECT_EQ(ally->AttackOrder[1]->ActiveSelf(), !c.allyFirst);
        EXPECT_EQ(enemy->AttackOrder[0]->ActiveSelf(), !c.allyFirst);
        // The side that strikes second is also dimmed to half opacity.
        EXPECT_FLOAT_EQ(ally->Portrait->GetColor().a, c.allyFirst ? 1.0f : 0.5f);
        EXPECT_FLOAT_EQ(enemy->Portrait->GetColor().a, c.allyFirst ? 0.5f : 1.0f);
        engine::GameObject::Destroy(ready);
        RunFrames(1);
    }
}

TEST_F(PvP3vs3ReadyTest, ADropInPlaceOrATapSendsNothingAndTheRowsStandAtTheirPlaces)
{
    OpenReady();
    Drag(1, 0.0, -210.0f, 1); // a tap: released before the hold
    // 20 is well short of the 105 between two rows, so the row still belongs to its own place.
    Drag(1, 0.3, -20.0f);     // held and dropped back on its own place
    EXPECT_TRUE(SentOf<Network::Packet_GroupArenaTeams>().empty());
    // The lock goes with a save; taken without one, no reply would come to release it.
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Lock), 0u);
    EXPECT_EQ(AttackLeaders(), (std::vector<int32_t>{0, 1, 2}));
    for (const auto& [n, y] : std::vector<std::pair<int, float>>{{1, 105.0f}, {2, 0.0f}, {3, -105.0f}})
        EXPECT_FLOAT_EQ(Y(n), y) << n;
}

TEST_F(PvP3vs3ReadyTest, TheFirstRowDraggedBelowTheLastSavesOneAttackOrderUnderAnInputLock)
{
    OpenReady();
    // Held from before the drag, so that the same team object can be recognised at its new index.
    const auto first = player->PvP3vs3Data()->AttackTeams[0];
    // From 105 down by 230 ends at -125, below the last row at -105. The first team goes to the
    // end and the other two move up one.
    Drag(1, 0.3, -230.0f);
    const auto saves = SentOf<Network::Packet_GroupArenaTeams>();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0]->WebPath, "/group-arena/teams/attack");
    ASSERT_EQ(saves[0]->RequestData()->teams.size(), 3u);
    // The former second team now leads and the former first is last. A team is sent with four ids,
    // 0 standing for an empty place.
    EXPECT_EQ(saves[0]->RequestData()->teams[0].hero_ids, (std::vector<int32_t>{3, 4, 5, 6}));
    EXPECT_EQ(saves[0]->RequestData()->teams[2].hero_ids, (std::vector<int32_t>{1, 2, 0, 0}));
    // Checked before any reply is sent: the model is already reordered while the save is pending.
    EXPECT_EQ(player->PvP3vs3Data()->AttackTeams[2], first);
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Lock), 1u);
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Unlock), 0u) << "locked until the reply";
    // The sent packet doubles as its own answer. It is wrapped as a base pointer, the same form in
    // which SentOf finds requests on the bus.
    recorder3->SendMessage(M::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(saves[0])));
    RunFrames(2);
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_TRUE(SentOf<Network::Packet_GroupArenaUser>().empty()) << "an accepted order needs no state";
}

// The model is reordered before the server agrees: when the server refuses the order, the
// panel asks for the arena state at once, so that the refused order is not what the next
// start plays.
TEST_F(PvP3vs3ReadyTest, ARefusedSaveAsksForTheServersOrderAtOnce)
{
    OpenReady();
    Drag(1, 0.3, -230.0f);
    const auto saves = SentOf<Network::Packet_GroupArenaTeams>();
    ASSERT_EQ(saves.size(), 1u);
    // Drops the save and its lock, so that what is counted below comes from the refusal alone.
    // `saves` keeps the packet alive.
    bus->Clear();
    recorder3->SendMessage(M::Response_Net_Error, engine::Payload(std::shared_ptr<Network::Packet_Base>(saves[0])));
    RunFrames(2);
    // A refusal has to release the input as well, or the panel would stay blocked.
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Unlock), 1u);
    ASSERT_EQ(SentOf<Network::Packet_GroupArenaUser>().size(), 1u);
    // Its reply carries the server's order, which replaces the reordered model.
    Reply<Network::Packet_GroupArenaUser>();
    // `group` was not changed, so its first team still begins with heroine 1. After the drag the
    // model began with 3, so finding 1 proves that the reply replaced it.
    EXPECT_EQ(player->PvP3vs3Data()->AttackTeams[0]->Valkyries()[0]->ID(), 1);
}

TEST_F(PvP3vs3ReadyTest, TheStartIsGuardedByATicketAndAFailedStartLeavesTheRoundsAlone)
{
    OpenReady({0, 0, 0}, 0);
    Click(ready, "BattleStartButton");
    // The whole list is compared: without a ticket there is the dialog and nothing else, neither a
    // request nor a lock.
    EXPECT_EQ(bus->Ids(), (std::vector<MessageID>{M::Call_Popup_ShowDialog_LackPvP3vs3Ticket}));
    engine::GameObject::Destroy(ready);
    RunFrames(1);

    OpenReady({0, 0, 0}, 1);
    // Marks of a match under way, planted to show that a failed start does not wipe them.
    UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Play, engine::Payload(int32_t{2}));
    UIStateInfoManager::Instance().SetInfo(Key::PvP3vs3_Result_1, engine::Payload(true));
    Click(ready, "BattleStartButton");
    RunFrames(30); // past the button's own repeat guard: the pending request holds it
    Click(ready, "BattleStartButton");
    const auto starts = SentOf<Network::Packet_GroupArenaBattleStart>();
    ASSERT_EQ(starts.size(), 1u) << "two clicks, one request";
    EXPECT_EQ(starts[0]->RequestData()->enemy_id, "rival");
    recorder3->SendMessage(M::Response_Net_Error, engine::Payload(std::shared_ptr<Network::Packet_Base>(starts[0])));
    RunFrames(2);
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_EQ(bus->Count(M::Call_UI_Push), 0u);
    // The fallback of -1 differs from the planted 2, so a removed entry fails here just as a
    // changed one does.
    EXPECT_EQ(UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Play).ValueOr<int32_t>(-1), 2);
    EXPECT_TRUE(UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Result_1).ValueOr<bool>(false));
    // Waits out the button's repeat guard again, so that the next click tests whether the failed
    // request was let go.
    RunFrames(30);
    Click(ready, "BattleStartButton");
    // The bus was not cleared in between, so 2 is the failed request plus the new one.
    EXPECT_EQ(SentOf<Network::Packet_GroupArenaBattleStart>().size(), 2u) << "clickable again";
}

TEST_F(PvP3vs3ReadyTest, TheStartResetsTheRoundsThenTheCurtainHandsTheMatchItsRecord)
{
    OpenReady({0, 0, 0}, 2);
    auto& store = UIStateInfoManager::Instance();
    // Leftovers of a finished match. An accepted start sets the round back to 0 but removes the
    // other entries, so a reader can tell a round not yet played from one with a result.
    store.SetInfo(Key::PvP3vs3_Play, engine::Payload(int32_t{3}));
    for (Key key : {Key::PvP3vs3_Result_1, Key::PvP3vs3_Result_2, Key::PvP3vs3_Result_3})
        store.SetInfo(key, engine::Payload(true));
    store.SetInfo(Key::PvP3vs3_PlayTime, engine::Payload(int32_t{90}));
    Click(ready, "BattleStartButton");
    const auto start = SentOf<Network::Packet_GroupArenaBattleStart>().at(0);
    recorder3->SendMessage(M::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(start)));
    RunFrames(2);
    EXPECT_EQ(store.GetInfo(Key::PvP3vs3_Play).ValueOr<int32_t>(-1), 0);
    for (Key key : {Key::PvP3vs3_Result_1, Key::PvP3vs3_Result_2, Key::PvP3vs3_Result_3, Key::PvP3vs3_PlayTime,
                    Key::PvP3vs3_Staistics})
        EXPECT_TRUE(store.GetInfo(key).IsEmpty()) << static_cast<int>(key);
    ASSERT_EQ(Pushed().back(), "UIPVP3vs3_Loading");
    // The loading curtain gets its data with the push. It names the pair of the first round, team
    // 0 of either side, besides the opponent as a whole.
    const auto loading = Delivered<Msg_PvPBattleLoading>(M::Call_UI_MessageAfterPush, M::Event_PvPBattle_LoadingInfo);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->PvP3vs3);
    EXPECT_EQ(loading->Ally, player->PvP3vs3Data()->AttackTeams[0]);
    EXPECT_EQ(loading->EnemyUser, opponent);
    ASSERT_NE(loading->Enemy, nullptr);
    EXPECT_EQ(loading->Enemy->Power(), opponent->Teams()[0]->Power);
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 0u) << "nothing loads before the curtain is up";

    // Plays the curtain's signal that it is up; the scene load waits for it.
    recorder3->SendMessage(M::Event_PvPBattle_LoadingReady);
    RunFrames(2);
    // The record rides along with the scene load and is handed on afterwards, so the battle scene
    // receives the full line-up of both sides.
    const auto record = Delivered<Msg_BattlePvPReady>(M::Call_Scene_MesssageAfterLoad, M::Call_Battle_LoadingStart);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->PvP3vs3);
    EXPECT_EQ(record->MapName, "Map_Arena");
    EXPECT_EQ(record->EnemyUserID, "rival");
    EXPECT_EQ(record->PvP3vs3Data, player->PvP3vs3Data());
    EXPECT_EQ(record->PvP3vs3AllyTeams, player->PvP3vs3Data()->AttackTeams);
    // Fatal, since an empty list would let the loop over the opponent's teams pass unseen.
    ASSERT_EQ(record->PvP3vs3EnemyTeams.size(), 3u);
    for (const auto& team : record->PvP3vs3AllyTeams)
        EXPECT_EQ(team->LastHPType(), Data_Team_Heroine::HPType::PvP3vs3);
    for (const auto& team : record->PvP3vs3EnemyTeams)
        EXPECT_EQ(team->LastHPType(), Data_Team_Heroine::HPType::PvP3vs3);
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 1u);
    // A repeated signal must not load the scene a second time.
    recorder3->SendMessage(M::Event_PvPBattle_LoadingReady);
    RunFrames(2);
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 1u) << "one match per start";
}

// The tutorial's press on the first row arms its drag; the drag's save moves the tutorial on
// only while its step waits for this drag.
TEST_F(PvP3vs3ReadyTest, TheDragTutorialPressesTheFirstRowAndGoesOnAtItsSave)
{
    // Two steps of one tutorial; the test later makes 2802, the one with the drag2 key, the
    // current step.
    tables.Set<Table_Tutorial>("id,tutorial_type,tutorial_id,touch_event_key\n2801,2,28,3v3pvp_drag1\n"
                               "2802,2,28,3v3pvp_drag2\n");
    tables.Load();
    OpenReady();
    auto* controller = ready->GetComponentInChildren<UIReadyPvP3vs3TeamSlotController>(true);
    const engine::Vector2 at = Centre(*Row(1));
    // Pointer events are sent by hand, because Drag would press and hold by itself and the
    // tutorial message has to arrive while the row is pressed.
    engine::Input::PushPointerDown(at);
    RunFrames(1);
    recorder3->SendMessageImmediate(M::Call_Tutorial_PvP3vs3Drag2);
    // With the frame after the press this makes 9 frames, about 0.15 seconds. That is half the
    // hold of the other drags, and the row is already moving because the message armed it.
    RunFrames(8);
    EXPECT_TRUE(controller->IsMoving());
    auto& tutorials = TutorialDataManager::Instance();
    tutorials.IsTutorialPlay = true;
    tutorials.CurrentTutorial = Table_Manager::Instance().GetData<Table_Tutorial>(2802);
    ASSERT_NE(tutorials.CurrentTutorial, nullptr);
    for (int k = 1; k <= 8; ++k)
    {
        engine::Input::PushPointerMove({at.x, at.y - 230.0f * static_cast<float>(k) / 8.0f});
        RunFrames(1);
    }
    engine::Input::PushPointerUp({at.x, at.y - 230.0f});
    RunFrames(3);
    const auto saves = SentOf<Network::Packet_GroupArenaTeams>();
    ASSERT_EQ(saves.size(), 1u);
    // Cleared after the drag, so the one step forward counted below is tied to the accepted save.
    recorder3->Clear();
    recorder3->SendMessage(M::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(saves[0])));
    RunFrames(2);
    EXPECT_EQ(recorder3->Count(M::Call_Tutorial_Next), 1u);
    // The manager is a singleton, so the tutorial is switched off again for the tests that follow.
    tutorials.IsTutorialPlay = false;
    tutorials.CurrentTutorial = nullptr;
}

} // namespace
