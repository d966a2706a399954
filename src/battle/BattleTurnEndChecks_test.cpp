// The count of running turn-end checks that the stage and maze phase drivers share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleTurnEndChecks.h"

namespace
{

using ID = MessageID;
using Closed = BattleTurnEndChecks::Closed;

// Short names keep the step tables below readable as sequences; the Team names drive the second
// count.
constexpr ID Ready = ID::Event_Battle_EndTurnReady;
constexpr ID Start = ID::Event_Battle_EndTurnCheckMacroStart;
constexpr ID End = ID::Event_Battle_EndTurnCheckMacroEnd;
constexpr ID TeamReady = ID::Event_Battle_EndTeamTurnReady;
constexpr ID TeamStart = ID::Event_Battle_EndTeamTurnCheckMacroStart;
constexpr ID TeamEnd = ID::Event_Battle_EndTeamTurnCheckMacroEnd;

// One message to send and the answer expected at once, so a case fails at the very step where the
// count goes wrong.
struct Step
{
    ID id;
    Closed closed; // what the message closes
};

struct Case
{
    const char* name;
    std::vector<Step> steps;
};

// Each case replays a sequence of messages and checks the answer to every one, not just the last.
// In the case of late messages, a start and an end after the close change nothing, and the next
// ready lets a single start and end close again. In the last case the begin notes a frame but
// leaves the count at 1, so the one end still closes.
TEST(BattleTurnEndChecksTest, ATurnClosesWhenItsLastRunningCheckEnds)
{
    const Case cases[] = {
        {"two checks: the second end closes",
         {{Ready, Closed::None}, {Start, Closed::None}, {Start, Closed::None}, {End, Closed::None}, {End, Closed::Turn}}},
        {"late messages of a closed turn are ignored until the next ready",
         {{Ready, Closed::None}, {Start, Closed::None}, {End, Closed::Turn}, {Start, Closed::None}, {End, Closed::None},
          {Ready, Closed::None}, {Start, Closed::None}, {End, Closed::Turn}}},
        {"a ready starts the count again",
         {{Ready, Closed::None}, {Start, Closed::None}, {Start, Closed::None}, {Ready, Closed::None},
          {Start, Closed::None}, {End, Closed::Turn}}},
        {"an end without a start closes nothing",
         {{Ready, Closed::None}, {End, Closed::None}, {Start, Closed::None}, {End, Closed::None}}},
        {"the unit turn's and the team turn's counts are apart",
         {{Ready, Closed::None}, {TeamReady, Closed::None}, {Start, Closed::None}, {TeamStart, Closed::None},
          {TeamStart, Closed::None}, {TeamEnd, Closed::None}, {End, Closed::Turn}, {TeamEnd, Closed::TeamTurn}}},
        {"other messages count nothing",
         {{TeamReady, Closed::None}, {TeamStart, Closed::None}, {ID::Event_Battle_EndTurn, Closed::None},
          {ID::Event_Battle_EndTeamTurnCheckBegin, Closed::None}, {TeamEnd, Closed::TeamTurn}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new object for each case, so no count or closed flag carries over.
        BattleTurnEndChecks checks;
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(checks.OnMessage(c.steps[i].id, engine::Payload(4)), c.steps[i].closed) << "step " << i;
    }
}

// The group comes from the ready message alone: the start and the end carry no data, yet 8 is
// still known after the close, until the next ready replaces it with 2.
TEST(BattleTurnEndChecksTest, TheTeamTurnsReadyNamesTheGroupItCloses)
{
    BattleTurnEndChecks checks;
    checks.OnMessage(TeamReady, engine::Payload(8));
    checks.OnMessage(TeamStart, {});
    EXPECT_EQ(checks.OnMessage(TeamEnd, {}), Closed::TeamTurn);
    EXPECT_EQ(checks.TeamGroupID(), 8);
    checks.OnMessage(TeamReady, engine::Payload(2));
    EXPECT_EQ(checks.TeamGroupID(), 2);
    // No unit turn was ever made ready here, so there is no unit to name.
    EXPECT_EQ(checks.TurnCharacter(), nullptr);
}

} // namespace
