// The team-turn sequencer: the two-request start of a phase, strict alternation, numbering
// across both sides, dropped requests, the opening decision and the phase restart.

#include <gtest/gtest.h>

#include "battle/cards/CardTestSupport.h"
#include "battle/cards/UIBattleTeamTurnController.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;

class TeamTurnTest : public CardTest
{
protected:
    TeamTurnTest()
    {
        Record({ID::Event_Battle_BeginTeamTurn, ID::Event_Battle_BeginTeamTurnNumber});
        sequencer = engine::GameObject::Create("TeamTurn")->AddComponent<UIBattleTeamTurnController>();
        Send(ID::Event_Battle_CreatedAlly, BattleCharacter::ToPayload(Unit(3, CharacterGroupID::Ally)));
        Send(ID::Event_Battle_CreatedMonster, BattleCharacter::ToPayload(Unit(4, CharacterGroupID::Monster)));
    }
    /// The turns begun so far as "group:number", each pair posted together by the sequencer.
    std::vector<std::string> Turns() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
        {
            EXPECT_EQ(m.senderAtDelivery, sequencer);
            if (m.id == ID::Event_Battle_BeginTeamTurn)
                out.push_back(std::to_string(m.data.ValueOr<int32_t>(0)));
            else if (!out.empty())
                out.back() += ":" + std::to_string(m.data.ValueOr<int32_t>(0));
        }
        return out;
    }
    UIBattleTeamTurnController* sequencer = nullptr;
};

TEST_F(TeamTurnTest, Sequences)
{
    // Steps: 'a' and 'm' a request from the player's or the monsters' hand, 'e' a team turn's
    // end, 'f' a false decision, 'p' a phase end, 'n' a new phase.
    struct Case
    {
        const char* steps;
        std::vector<std::string> turns;
    };
    for (const Case& c : {
             Case{"a", {}},                                  // the first request alone
             Case{"am", {"2:1"}},                            // both sides dealt
             Case{"amm", {"2:1"}},                           // a request during the turn
             Case{"ame", {"2:1"}},                           // the end alone starts nothing
             Case{"amem", {"2:1", "8:2"}},                   // then the opposing side
             Case{"amemeaema", {"2:1", "8:2", "2:3", "8:4"}}, // strict alternation
             Case{"famem", {"8:1", "2:2"}},                  // the opposing side opens
             Case{"amempam", {"2:1", "8:2"}},                // requests after the phase end dropped
             Case{"amempnam", {"2:1", "8:2", "2:1"}},        // a new phase: the player's side, 1
             Case{"amemnma", {"2:1", "8:2"}},               // a new phase mid-turn waits for the end
         })
    {
        recorder->Clear();
        engine::GameObject::Destroy(&sequencer->GameObject());
        RunFrames(1);
        recorder->Clear();
        sequencer = engine::GameObject::Create("TeamTurn")->AddComponent<UIBattleTeamTurnController>();
        for (const char* step = c.steps; *step != '\0'; ++step)
        {
            switch (*step)
            {
            case 'a': Send(ID::Call_Battle_NextTurnCheck, engine::Payload(2)); break;
            case 'm': Send(ID::Call_Battle_NextTurnCheck, engine::Payload(8)); break;
            case 'e': Send(ID::Event_Battle_EndTeamTurn, engine::Payload(2)); break;
            case 'f': Send(ID::Evnet_Battle_TurnDecision, engine::Payload(false)); break;
            case 'p': Send(ID::Event_Battle_StagePhaseEnd); break;
            case 'n': Send(ID::Event_Battle_StagePhaseReady); break;
            default: break;
            }
            RunFrames(1);
        }
        EXPECT_EQ(Turns(), c.turns) << c.steps;
    }
}

TEST_F(TeamTurnTest, TurnLinesAndTheGroupsOfTheCreatedUnits)
{
    Send(ID::Event_Battle_CreatedEnemy, BattleCharacter::ToPayload(Unit(4, CharacterGroupID::Enemy)));
    Send(ID::Call_Battle_NextTurnCheck, engine::Payload(2));
    Send(ID::Call_Battle_NextTurnCheck, engine::Payload(4));
    RunFrames(1);
    Send(ID::Event_Battle_EndTeamTurn, engine::Payload(2));
    Send(ID::Call_Battle_NextTurnCheck, engine::Payload(2));
    RunFrames(1);
    EXPECT_EQ(Turns(), (std::vector<std::string>{"2:1", "4:2"}));
    EXPECT_EQ(GameLog(LogManager::Tag::TURN),
              (std::vector<std::string>{"TURN\t아군 턴시작 --------------------------------------------------",
                                        "TURN\t적군 턴시작 --------------------------------------------------"}));
}

} // namespace
