// The 1v1 ready panel: first-strike marks and alphas, the redraw after the team editor saved,
// blank positions, the leader skill's disabled block, an opponent without its leader, the
// ticket guard, the failed start and the ready record the battle gets.

#include <gtest/gtest.h>

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "core/SceneName.h"
#include "game/GameUtil.h"
#include "model/GameUtil_Rules.h"
#include "engine/ui/Image.h"
#include "net/Packet_ArenaBattle.h"
#include "net/Packet_ArenaTeams.h"
#include "pvp/PvPBattleFixture.h"
#include "pvp/UIReadyPvP.h"
#include "pvp/UIReadyPvPFirstAttack.h"
#include "pvp/UIReadyPvPTeamInfo.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonTeamInfo.h"

namespace
{

using namespace pvp_testing;
using Packet = Network::PacketID;

// Fixture for the 1v1 ready panel. OpenReady builds the panel against a chosen opponent, and the
// helpers press its buttons and search `bus`, a second recorder that holds only the messages the
// start of a battle is judged by.
class PvPReadyTest : public PvPLobbyTest
{
protected:
    PvPReadyTest()
    {
        UseTexts({{"KO", "ui_awken_limit_leaderskill\tat awakening {0}\nui_total_power\tPower\n"}});
        // Some tests compare the whole recorded id list or its first and last entry, so adding a
        // message here can change what they see.
        bus = Record({M::Request_Net_Packet, M::Call_UI_Push, M::Call_UI_Pop, M::Call_UI_MessageAfterPush,
                      M::Call_Popup_ShowDialog_LackPvPTicket, M::Call_InputEvent_Lock, M::Call_InputEvent_Unlock,
                      M::Call_Scene_MesssageAfterLoad, M::Call_Scene_Load});
    }

    /// The panel against `enemy`, as the fight opens it; the player holds `tickets`.
    void OpenReady(const Network::PVPEnemyInfo& enemy, int32_t tickets = 3)
    {
        Open();
        player->SetPvPTicket(tickets);
        opponent = std::make_shared<Data_PvPEnemy>(enemy);
        ready = engine::Templates::Instantiate("UI/UIReadyPvP", canvasObject);
        ASSERT_NE(ready, nullptr);
        // The user comes before the ready set, so the player's card is drawn once without the
        // arena model and again with it.
        recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
        auto set = std::make_shared<Msg_ReadyPvP_Set>();
        set->AllyData = player->PvPData();
        set->EnemyData = opponent;
        recorder->SendMessage(M::Call_ReadyPvP_SetPvPData, engine::Payload(set));
        RunFrames(2);
        // Forgets what the opening itself sent; tests see only what follows.
        bus->Clear();
    }
    // Both sides use the same component class, so UIType tells them apart: 0 the player's, 1 the
    // opponent's. Null if no side matches.
    template <class C> C* Side(int type) const
    {
        for (C* c : ready->GetComponentsInChildren<C>(true))
            if (c->UIType == type)
                return c;
        return nullptr;
    }
    // Presses the button directly and runs two frames, so messages queued by the click have
    // arrived when it returns.
    void Click(const char* name)
    {
        auto* button = ready->FindInChildren(name)->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().Invoke();
        RunFrames(2);
    }
    // The first packet requested since `bus` was last cleared, or null if there was none.
    std::shared_ptr<Network::Packet_Base> SentRequest() const
    {
        for (const auto& m : bus->Messages())
            if (m.id == M::Request_Net_Packet)
                return m.data.As<Network::Packet_Base>();
        return nullptr;
    }
    // Looks for a `carrier` message whose delivery record wraps `inner` and returns the first such
    // record's data, or null.
    template <class T> std::shared_ptr<T> Delivered(MessageID carrier, MessageID inner) const
    {
        for (const auto& m : bus->Messages())
            if (m.id == carrier)
                if (const auto d = m.data.As<Msg_DeliveryData>(); d && d->SendMessageID == inner)
                    return d->SendMessageData.As<T>();
        return nullptr;
    }
    // Reads the power afresh at each call, so it follows a replaced attack team.
    int32_t Own() const { return player->PvPData()->AttackTeam->Power(); }

    // Created in the constructor; OpenReady and some tests clear it to start a new stretch of
    // messages.
    BusRecorder* bus = nullptr;
    // The same object the panel was given, so tests can compare pointers with it.
    std::shared_ptr<Data_PvPEnemy> opponent;
    engine::GameObject* ready = nullptr;
};

// Reopens the panel against opponents around the player's own power, then lets a saved team turn
// the order while the panel stays open.
TEST_F(PvPReadyTest, FirstStrikeMarksAndAlphasFollowThePowersAndTheSavedTeam)
{
    // This first opening serves only to have a player whose power Own can read; the loop replaces
    // the panel at once.
    OpenReady(Opponent("e", 1));
    struct Case
    {
        const char* what;
        int32_t enemyDelta;
        bool allyFirst;
    };
    // The opponent's power is the player's plus the delta. At 0 the two are equal and the player
    // strikes first; a single point more gives the first strike to the opponent.
    const Case cases[] = {{"tie goes to the player", 0, true}, {"weaker opponent", -1, true}, {"stronger", 1, false}};
    for (const Case& c : cases)
    {
        engine::GameObject::Destroy(ready);
        RunFrames(1);
        OpenReady(Opponent("e", Own() + c.enemyDelta));
        for (int type : {0, 1})
        {
            auto* first = Side<UIReadyPvPFirstAttack>(type);
            ASSERT_NE(first, nullptr);
            // Exactly one side strikes first, so the opponent's expectation is the reverse of the
            // player's. That side shows mark 0 and a full portrait, the other mark 1 and a
            // half-transparent one.
            const bool mine = type == 0 ? c.allyFirst : !c.allyFirst;
            EXPECT_EQ(first->AttackOrder[0]->ActiveSelf(), mine) << c.what << type;
            EXPECT_EQ(first->AttackOrder[1]->ActiveSelf(), !mine) << c.what << type;
            EXPECT_FLOAT_EQ(first->Portrait->GetColor().a, mine ? 1.0f : 0.5f) << c.what << type;
        }
    }
    // The editor saves a weaker attack team into the same arena model: both sides redraw.
    engine::GameObject::Destroy(ready);
    RunFrames(1);
    // Starts from a tie, which the player wins, so any weaker team must flip the order.
    OpenReady(Opponent("e", Own()));
    auto* allyFirst = Side<UIReadyPvPFirstAttack>(0);
    // Taken before the save, for the comparison with the size after it.
    const int bigger = allyFirst->TeamPower->FontSize();
    player->PvPData()->AttackTeam = player->GetTeamByIndex(0);
    auto weaker = std::make_shared<Network::ArenaUserInfo>(*arena);
    // One hero and three empty positions, so the power drops and the second slot has to go blank.
    weaker->attack_team = std::make_shared<Network::TeamInfo>(model_testing::TeamRecord(1, {1, 0, 0, 0}, 1));
    update = weaker;
    // The reply to the team request is what makes both sides redraw from the models they keep.
    Reply<Network::Packet_ArenaTeams>(std::make_shared<Network::Packet_ArenaTeams>("attack"));
    // Makes sure the power really dropped below the opponent's; without that the flipped marks
    // would prove nothing.
    ASSERT_LT(Own(), opponent->MainTeam()->Power);
    EXPECT_FALSE(allyFirst->AttackOrder[0]->ActiveSelf());
    EXPECT_TRUE(Side<UIReadyPvPFirstAttack>(1)->AttackOrder[0]->ActiveSelf());
    EXPECT_LT(allyFirst->TeamPower->FontSize(), bigger);
    auto* allyInfo = Side<UIReadyPvPTeamInfo>(0);
    // The label stands before the power on the player's side, so only the coloured part is
    // searched for.
    EXPECT_NE(allyInfo->TeamPowerValue->GetText().find("<color=#E86D77>" + GameUtil::ToPowerText(Own())),
              std::string::npos)
        << allyInfo->TeamPowerValue->GetText();
    EXPECT_FALSE(allyInfo->TeamInfo->InfoSlots[1]->CharacterImage->GameObject().ActiveSelf()) << "the emptied position is blank";
}

// Starts with a valid formation and then removes it, so the icon and the level text have to be
// cleared by a redraw.
TEST_F(PvPReadyTest, ATeamWithoutAFormationShowsNoFormationIcon)
{
    OpenReady(Opponent("e", 1));
    auto* allyInfo = Side<UIReadyPvPTeamInfo>(0);
    ASSERT_NE(allyInfo, nullptr);
    // Both references must be bound before the change, or the checks after it would say nothing
    // about the panel.
    ASSERT_TRUE(allyInfo->TeamInfo->FormationIcon);
    ASSERT_TRUE(allyInfo->TeamInfo->FormationLevel);
    EXPECT_FALSE(allyInfo->TeamInfo->FormationLevel->GetText().empty()) << "formation 1's level";
    // The reply stores the attack team on formation 0, which no row holds: no empty box.
    auto stored = std::make_shared<Network::ArenaUserInfo>(*arena);
    stored->attack_team = std::make_shared<Network::TeamInfo>(model_testing::TeamRecord(0, {1, 2, 0, 0}, 1));
    update = stored;
    Reply<Network::Packet_ArenaTeams>(std::make_shared<Network::Packet_ArenaTeams>("attack"));
    // Confirms that the model itself has no formation now, which is the case the panel must draw.
    ASSERT_EQ(player->PvPData()->AttackTeam->Formation, nullptr);
    EXPECT_FALSE(allyInfo->TeamInfo->FormationIcon->GameObject().ActiveSelf());
    EXPECT_EQ(allyInfo->TeamInfo->FormationLevel->GetText(), "") << "no level of a formation it has not";
}

// The opponent has heroes 1 and 2 around an empty middle position and a total power of 10. Both
// sides end with the disabled leader skill block, the player for lack of awakening and the
// opponent for lack of a leader.
TEST_F(PvPReadyTest, LeaderSkillBlocksAndAnOpponentWithoutItsLeader)
{
    // The opponent's team names leader 3, who is not in it.
    OpenReady(OpponentWith("e", 10, 3, {{1, 0}, {0, 0}, {2, 0}}));
    auto* ally = Side<UIReadyPvPTeamInfo>(0);
    auto* enemy = Side<UIReadyPvPTeamInfo>(1);
    // The fixture's heroines have not reached the awakening that opens leader skills.
    EXPECT_TRUE(ally->LeaderSkillDisable->ActiveSelf());
    EXPECT_FALSE(ally->LeaderSkillEnable->ActiveSelf());
    // The awakening number is taken from the rules, so this check follows a change of the rule.
    EXPECT_EQ(ally->LeaderSkillDisableText->GetText(),
              "at awakening " +
                  std::to_string(GameUtil_Rules::GetAwakeFromEnableAbility(Type_OpenAbility_Awake::LeaderSkill)));
    EXPECT_FALSE(enemy->Portrait->GameObject().ActiveSelf()) << "no leader, no portrait";
    EXPECT_TRUE(enemy->LeaderSkillDisable->ActiveSelf());
    EXPECT_FALSE(enemy->LeaderSkillEnable->ActiveSelf());
    EXPECT_FALSE(enemy->TeamInfo->InfoSlots[1]->CharacterImage->GameObject().ActiveSelf()) << "blank position";
    EXPECT_TRUE(enemy->TeamInfo->InfoSlots[2]->CharacterImage->GameObject().ActiveSelf());
    // The opponent's line has the power first and the label after it, with two spaces before the
    // closing tag.
    EXPECT_EQ(enemy->TeamPowerValue->GetText(), " <color=#E86D77>10  </color><size=20>Power</size>")
        << enemy->TeamPowerValue->GetText();
}

// Covers the two ways a start can end without a battle: stopped by the ticket guard, or answered
// with an error.
TEST_F(PvPReadyTest, NoTicketSendsNothingAndAFailedStartUnlocksWithThePanelUp)
{
    // With 0 tickets the dialog is the only recorded message, so neither the input lock nor a
    // request came before the guard.
    OpenReady(Opponent("e", 10), 0);
    Click("BattleStartButton");
    EXPECT_EQ(bus->Ids(), (std::vector<MessageID>{M::Call_Popup_ShowDialog_LackPvPTicket}));

    engine::GameObject::Destroy(ready);
    RunFrames(1);
    OpenReady(Opponent("e", 10), 1);
    Click("BattleStartButton");
    ASSERT_EQ(bus->Count(M::Call_InputEvent_Lock), 1u);
    const auto packet = SentRequest();
    ASSERT_NE(packet, nullptr);
    // The error carries the very packet the panel sent.
    recorder->SendMessage(M::Response_Net_Error, engine::Payload(packet));
    RunFrames(2);
    // Input is given back once, and no window is pushed or popped, so the player can try again on
    // the same panel.
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Unlock), 1u);
    EXPECT_EQ(bus->Count(M::Call_UI_Pop), 0u);
    EXPECT_EQ(bus->Count(M::Call_UI_Push), 0u);
    // After the failure no start is pending, so a loading window's ready message must not load a
    // scene.
    recorder->SendMessage(M::Event_PvPBattle_LoadingReady); // someone else's curtain
    RunFrames(2);
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 0u);
}

// Follows a successful start in order: lock and request, the reply, the loading window, its ready
// message, then the battle record and the scene load.
TEST_F(PvPReadyTest, TheStartOpensTheCurtainThenHandsTheBattleItsRecord)
{
    OpenReady(Opponent("rival", 10), 2);
    Click("BattleStartButton");
    const auto packet = std::dynamic_pointer_cast<Network::Packet_ArenaBattle>(SentRequest());
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->RequestData()->enemy_id, "rival");
    // The lock comes before the request, so no second press can slip in between.
    EXPECT_EQ(bus->Ids().front(), M::Call_InputEvent_Lock);
    // Counts from here on cover only what the reply causes.
    bus->Clear();
    // The payload is built from a base class pointer, the type in which the request itself was
    // sent.
    recorder->SendMessage(M::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
    RunFrames(2);
    ASSERT_EQ(Pushed().back(), "UIPVP3vs3_Loading");
    const auto loading = Delivered<Msg_PvPBattleLoading>(M::Call_UI_MessageAfterPush, M::Event_PvPBattle_LoadingInfo);
    ASSERT_NE(loading, nullptr);
    // The 1v1 start uses the loading window named for 3v3, and this flag tells it which kind to
    // show.
    EXPECT_FALSE(loading->PvP3vs3);
    EXPECT_EQ(loading->Ally, player->PvPData()->AttackTeam);
    EXPECT_EQ(loading->EnemyUser, opponent);
    EXPECT_EQ(loading->UserGrade, player->PvPData()->Grade);
    EXPECT_EQ(bus->Count(M::Call_InputEvent_Unlock), 0u) << "input stays locked";
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 0u) << "nothing loads before the curtain is up";

    // The window reporting that it is up is what releases the scene load.
    recorder->SendMessage(M::Event_PvPBattle_LoadingReady);
    RunFrames(2);
    const auto record = Delivered<Msg_BattlePvPReady>(M::Call_Scene_MesssageAfterLoad, M::Call_Battle_LoadingStart);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->MapName, "Map_Arena");
    EXPECT_FALSE(record->PvP3vs3);
    EXPECT_EQ(record->EnemyUserID, "rival");
    EXPECT_EQ(record->EnemyUserName, opponent->Name);
    EXPECT_EQ(record->PvPData, player->PvPData());
    EXPECT_EQ(record->AllyTeamData, player->PvPData()->AttackTeam);
    ASSERT_NE(record->EnemyTeamData, nullptr);
    // The loading window and the battle get separate enemy team objects, so a change to one does
    // not reach the other.
    EXPECT_NE(record->EnemyTeamData, loading->Enemy) << "each record has its own enemy team";
    EXPECT_EQ(record->AllyTeamData->LastHPType(), Data_Team_Heroine::HPType::PvP);
    EXPECT_EQ(record->EnemyTeamData->LastHPType(), Data_Team_Heroine::HPType::PvP);
    // The 3v3 lists stay empty in a 1v1 battle.
    EXPECT_TRUE(record->PvP3vs3AllyTeams.empty() && record->PvP3vs3EnemyTeams.empty());
    ASSERT_EQ(bus->Count(M::Call_Scene_Load), 1u);
    // The record must be queued before the load is asked for, so the load is the last message.
    EXPECT_EQ(bus->Ids().back(), M::Call_Scene_Load);
    // A repeated ready message finds the start already used up and must not load the scene again.
    recorder->SendMessage(M::Event_PvPBattle_LoadingReady);
    RunFrames(2);
    EXPECT_EQ(bus->Count(M::Call_Scene_Load), 1u) << "one battle per start";
}

} // namespace
