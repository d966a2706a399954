// The PvP loading curtain: banners and round pictures, first strike, the heroine frames, one
// report per phase at any time scale, its removal, and the round reload that waits for the
// old scene's unloading and needs a held record.

#include <gtest/gtest.h>

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_DeliveryData.h"
#include "core/SceneName.h"
#include "core/TimeManager.h"
#include "engine/ui/Image.h"
#include "pvp/PvPBattleFixture.h"
#include "pvp/UIPVP3vs3Loading.h"
#include "pvp/UIPVP3vs3Loading_Portrait.h"
#include "pvp/UIPVP3vs3Loading_Team.h"

namespace
{

using namespace pvp_testing;

// Drives the curtain with messages alone: OpenCurtain instantiates the template and fills it
// through Event_PvPBattle_LoadingInfo, the tests then send the closing, record and scene messages
// and run frames, and `bus` holds what the curtain answered. Frames matter, because the curtain
// reports only as its own steps run. The pause of TimeManager and the round kept in
// UIStateInfoManager are shared by the whole process, so the fixture resets both when a test ends.
class PvPLoadingTest : public PvPLobbyTest
{
protected:
    PvPLoadingTest()
    {
        // Only the ids listed here reach `bus`. The exact comparison of Ids() after a closing
        // relies on that: another id added here that is sent while the curtain closes would break
        // it.
        bus = Record({M::Event_PvPBattle_LoadingReady, M::Call_Battle_LoadingEnd, M::Event_PvPBattle_LoadingFinish,
                      M::Call_Scene_MesssageAfterLoad, M::Call_Scene_Load, M::Call_Canvas_MoveToGlobal});
    }
    ~PvPLoadingTest() override
    {
        // Done in the destructor so that it also happens when a failed ASSERT leaves a test early,
        // for instance between Pause and its SetNormal.
        TimeManager::SetNormal();
        UIStateInfoManager::Instance().Remove(Key::PvP3vs3_Play);
    }

    /// Opens the lobby's player, then the curtain filled against `enemy`.
    void OpenCurtain(const Network::PVPEnemyInfo& enemy, bool match = false)
    {
        // A repeated call keeps the player of the first one, so a test can open several curtains
        // against the same team. The caller sees to it that the former curtain is gone.
        if (!player)
            Open();
        opponent = std::make_shared<Data_PvPEnemy>(enemy);
        curtainObject = engine::Templates::Instantiate("UI/UIPVP3vs3_Loading", canvasObject);
        ASSERT_NE(curtainObject, nullptr);
        // The reference turns false once the curtain is destroyed, which the raw pointers beside
        // it cannot tell. Tests that expect the removal ask this one.
        curtainRef = curtainObject;
        curtain = curtainObject->GetComponent<UIPVP3vs3Loading>();
        auto info = LoadingOf(player, opponent);
        info->PvP3vs3 = match;
        recorder->SendMessage(M::Event_PvPBattle_LoadingInfo, engine::Payload(info));
        RunFrames(1);
    }
    UIPVP3vs3Loading_Team* Panel(bool ally) const { return curtain->Teams[ally ? 0 : 1].Get(); }
    // An unset reference counts as not shown, the same as an inactive object.
    static bool On(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }
    static bool On(const engine::Ref<UIPVP3vs3Loading_Portrait>& p) { return p && p->GameObject().ActiveSelf(); }
    /// Runs `seconds` of frames of a thirtieth of a second.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 30.0 + 0.5), 1.0 / 30.0); }

    BusRecorder* bus = nullptr;
    std::shared_ptr<Data_PvPEnemy> opponent;
    engine::GameObject* curtainObject = nullptr;
    engine::Ref<engine::GameObject> curtainRef;
    UIPVP3vs3Loading* curtain = nullptr;
};

TEST_F(PvPLoadingTest, BannersRoundPictureAndFirstStrike)
{
    struct Case
    {
        const char* what;
        bool match;
        int round; // -1: no round stored
        int32_t enemyPower; // against the player's power
        bool allyFirst;
        const char* roundPicture;
    };
    // Opened only to have a player whose attack power the table can be built from. The loop
    // destroys this curtain before its first case.
    OpenCurtain(Opponent("probe", 1));
    const int32_t own = player->PvPData()->AttackTeam->Power();
    // Stored rounds count from 0, so a stored 1 shows pvp_round_2. Powers are set one below, equal
    // to and one above the player's own, which pins the tie: at `own` the player strikes first, at
    // `own + 1` the opponent does.
    const Case cases[] = {
        {"1v1, weaker opponent", false, -1, own - 1, true, "Sprites/pvp_round_1"},
        {"tie goes to the player", false, -1, own, true, "Sprites/pvp_round_1"},
        {"stronger opponent", false, -1, own + 1, false, "Sprites/pvp_round_1"},
        {"3v3 second round", true, 1, own, true, "Sprites/pvp_round_2"},
        {"3v3 without a stored round keeps the template's", true, -1, own, true, "Sprites/pvp_round_1"},
    };
    for (const Case& c : cases)
    {
        auto& store = UIStateInfoManager::Instance();
        if (c.round >= 0)
            store.SetInfo(Key::PvP3vs3_Play, engine::Payload(c.round));
        else
            store.Remove(Key::PvP3vs3_Play);
        // The old curtain goes, with a frame to do so, before the next is opened, so that a single
        // curtain takes the info message of each case.
        engine::GameObject::Destroy(curtainObject);
        RunFrames(1);
        OpenCurtain(Opponent("e", c.enemyPower), c.match);
        EXPECT_EQ(On(curtain->Vs), !c.match) << c.what;
        EXPECT_EQ(On(curtain->Round), c.match) << c.what;
        // Also checked for 1v1, where the round group is hidden: the picture must then still be
        // the template's.
        EXPECT_EQ(curtain->RoundNumbers[0]->Sprite(), c.roundPicture) << c.what;
        // The four checks together demand one banner per side and opposite banners on the two
        // sides. For `own + 1` the player shows Deffence and the opponent Offence.
        EXPECT_EQ(On(Panel(true)->Offence), c.allyFirst) << c.what;
        EXPECT_EQ(On(Panel(true)->Deffence), !c.allyFirst) << c.what;
        EXPECT_EQ(On(Panel(false)->Offence), !c.allyFirst) << c.what;
        EXPECT_EQ(On(Panel(false)->Deffence), c.allyFirst) << c.what;
    }
}

TEST_F(PvPLoadingTest, TheLeaderTakesHerFrameWhereverSheStandsAndUnusedFramesHide)
{
    // Leader 3 in the last slot, a skin on her, an empty slot and an id without a heroine model.
    OpenCurtain(OpponentWith("e", 10, 3, {{1, 0}, {0, 0}, {2, 0}, {3, 2}}));
    // The leader is found by her id, not by her slot: 3 goes to the leader frame from the last
    // slot, then 1 and 2 fill the small frames in order. The empty slot between them uses up no
    // frame, so the third one hides.
    UIPVP3vs3Loading_Team* enemy = Panel(false);
    ASSERT_TRUE(On(enemy->LeaderPortraits));
    EXPECT_EQ(enemy->LeaderPortraits->ShownID(), 3);
    EXPECT_FALSE(enemy->LeaderPortraits->Face->GameObject().ActiveSelf()) << "a skin hides the face layer";
    ASSERT_EQ(enemy->Portraits.size(), 3u);
    EXPECT_TRUE(On(enemy->Portraits[0]));
    EXPECT_EQ(enemy->Portraits[0]->ShownID(), 1);
    EXPECT_TRUE(On(enemy->Portraits[1]));
    EXPECT_EQ(enemy->Portraits[1]->ShownID(), 2);
    EXPECT_FALSE(On(enemy->Portraits[2]));

    // The player's attack team: heroines 1 (the leader) and 2.
    UIPVP3vs3Loading_Team* ally = Panel(true);
    EXPECT_EQ(ally->LeaderPortraits->ShownID(), 1);
    EXPECT_EQ(ally->Portraits[0]->ShownID(), 2);
    EXPECT_FALSE(On(ally->Portraits[1]));
    EXPECT_FALSE(On(ally->Portraits[2]));
}

TEST_F(PvPLoadingTest, EachPhaseReportsOnceAndTheCurtainGoesAtAnyTimeScale)
{
    for (const bool paused : {false, true})
    {
        // Paused before the curtain opens, so that its opening runs at time scale zero as well as
        // its closing.
        if (paused)
            TimeManager::Pause();
        OpenCurtain(Opponent("e", 10));
        EXPECT_EQ(bus->Count(M::Call_Canvas_MoveToGlobal), 1u);
        RunSeconds(3);
        EXPECT_EQ(bus->Count(M::Event_PvPBattle_LoadingReady), 1u) << paused;
        EXPECT_EQ(bus->Count(M::Event_PvPBattle_LoadingFinish), 0u);

        // Drops the opening's messages, so the exact list below holds those of the closing alone.
        bus->Clear();
        recorder->SendMessage(M::Event_PvPBattle_LoadingEnd);
        // The closing takes about 1.6 s (0.5 + 0.6 + 0.5), so after one second the repeated
        // message arrives in the middle of it. The two seconds that follow cover the rest and the
        // removal delay.
        RunSeconds(1);
        recorder->SendMessage(M::Event_PvPBattle_LoadingEnd); // a second one changes nothing
        RunSeconds(2);
        EXPECT_EQ(bus->Ids(), (std::vector<MessageID>{M::Call_Battle_LoadingEnd, M::Event_PvPBattle_LoadingFinish}))
            << paused;
        EXPECT_EQ(bus->Count(M::Event_PvPBattle_LoadingReady), 0u);
        EXPECT_FALSE(curtainRef) << paused;
        // The counts of the next pass start from zero again.
        bus->Clear();
        TimeManager::SetNormal();
    }
}

TEST_F(PvPLoadingTest, TheCurtainLeavesOnlyAfterItsRemovalDelay)
{
    OpenCurtain(Opponent("e", 10));
    RunSeconds(3);
    recorder->SendMessage(M::Event_PvPBattle_LoadingEnd);
    // Closing: 0.5 s, "End" (0.6 s), then the check after the second 0.5 s wait.
    while (bus->Count(M::Event_PvPBattle_LoadingFinish) == 0u && engine::Time::FrameCount() < 100000)
        RunFrames(1, 1.0 / 30.0);
    ASSERT_TRUE(curtain->Window);
    EXPECT_FALSE(curtain->Window->ActiveSelf()) << "hidden at once";
    // Counted from the frame of the finish report: 3 frames are 0.1 s, within the 0.2 s delay, and
    // 5 more make 8 / 30 = 0.27 s, past it.
    RunFrames(3, 1.0 / 30.0);
    EXPECT_TRUE(curtainRef) << "still there before 0.2 s";
    RunFrames(5, 1.0 / 30.0);
    EXPECT_FALSE(curtainRef);
}

TEST_F(PvPLoadingTest, TheRoundReloadWaitsForThePopAndNeedsAHeldRecord)
{
    OpenCurtain(Opponent("e", 10), true);
    RunSeconds(3);
    // The fault: a scene pop without a record loaded the battle with nothing to fight.
    recorder->SendMessage(M::Event_Scene_PopEnd);
    RunFrames(2);
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 0u);

    auto ready = std::make_shared<Msg_BattlePvPReady>();
    ready->PvP3vs3 = true;
    // The curtain only holds the record now. The load needs both the record and the end of the
    // scene pop, in this order.
    recorder->SendMessage(M::Call_3vs3Info_Send, engine::Payload(ready));
    RunFrames(3);
    EXPECT_TRUE(curtain->HoldsReadyRecord());
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 0u) << "nothing loads before the old scene is gone";
    recorder->SendMessage(M::Event_Scene_PopEnd);
    RunFrames(2);
    // These counts must stand before the loop, which checks just the messages it finds and would
    // pass on an empty list.
    ASSERT_EQ(bus->Count(M::Call_Scene_Load), 1u);
    ASSERT_EQ(bus->Count(M::Call_Scene_MesssageAfterLoad), 1u);
    for (const auto& m : bus->Messages())
        if (m.id == M::Call_Scene_MesssageAfterLoad)
        {
            // The load request names only the scene, so the record travels in a delivery to be
            // sent after the load. The comparison with `ready` is one of pointers: the battle gets
            // the very record that was handed in.
            const auto delivery = m.data.As<Msg_DeliveryData>();
            ASSERT_NE(delivery, nullptr);
            EXPECT_EQ(delivery->SendMessageID, M::Call_Battle_LoadingStart);
            EXPECT_EQ(delivery->SendMessageData.As<Msg_BattlePvPReady>(), ready);
        }
        else if (m.id == M::Call_Scene_Load)
            EXPECT_EQ(m.data.ValueOr<SceneName>(SceneName::LobbyScene), SceneName::BattlePvPScene);
    // The curtain lets go of the record with the load, so a later scene pop finds nothing to
    // start.
    EXPECT_FALSE(curtain->HoldsReadyRecord());
    recorder->SendMessage(M::Event_Scene_PopEnd);
    RunFrames(2);
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 1u) << "the record is used once";
}

} // namespace
