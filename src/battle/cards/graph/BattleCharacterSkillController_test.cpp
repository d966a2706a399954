// The skill host: building graph objects, the play of card skills with their messages, the
// leader, passive and turn-end graphs, and the skipped and stalled plays that keep a turn going.

#include <functional>

#include <gtest/gtest.h>

#include "battle/cards/graph/BoltMacro_Event.h"
#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "records/Msg_BattleSkill.h"
#include "engine/graph/GraphRunner.h"
#include "engine/graph/GraphVariables.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Skill.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;
using State = BattleCharacter::State;

/// A card skill that notes its start and target, then ends after one frame.
constexpr std::string_view EndsNextFrame = R"({"format": 1, "events": {
  "SkillStart": {"params": [{"name": "target", "type": "object"}], "steps": [
    {"call": "Note", "args": ["start", {"param": "target"}]},
    {"wait": {"frames": 1}},
    {"call": "EndBolt"}]}}})";

/// Notes every relayed event with its first argument.
constexpr std::string_view NotesRelays = R"({"format": 1, "events": {
  "LeaderSkillStart": {"steps": [{"call": "Note", "args": ["LeaderSkillStart", null]}]},
  "Play_Start": {"steps": [{"call": "Note", "args": ["Play_Start", null]}]},
  "Play_PhaseStart": {"steps": [{"call": "Note", "args": ["Play_PhaseStart", null]}]},
  "Play_TeamTurnStart": {"params": ["turn", "group"], "steps": [{"call": "Note", "args": ["Play_TeamTurnStart", {"param": "group"}]}]},
  "Play_CharacterTurnStart": {"params": ["target"], "steps": [{"call": "Note", "args": ["Play_CharacterTurnStart", {"param": "target"}]}]},
  "CelAnimation_End": {"steps": [{"call": "Note", "args": ["CelAnimation_End", null]}]},
  "SkillStart": {"params": ["target"], "steps": [{"call": "Note", "args": ["SkillStart", null]},
                                                  {"wait": {"event": "never"}}]}}})";

// Plays are sent as messages rather than called on the host, so these tests also cover the host's
// message handling. Most tests follow one pattern: register graphs, build units, choose what the
// recorder keeps, play, run frames, then compare the messages, notes and log lines left behind.
class SkillHostTest : public SkillGraphTest
{
protected:
    /// Plays the unit's first skill of `type` at `target` with rank `rank`.
    static void Play(BattleCharacter* unit, BattleCharacter* target, Type_Skill type = Type_Skill::Active,
                     int32_t rank = 1)
    {
        // The unit must own at least one skill of the asked type, since at(0) throws on an empty
        // list. The target may be null, which several tests use for a play without one.
        auto msg = std::make_shared<Msg_BattleSkill>();
        msg->Character = unit;
        msg->Target = target;
        msg->SkillData = unit->Data()->GetSkillDataByType(type).at(0);
        msg->CardRank = rank;
        Send(ID::Event_Battle_ActionSkill, engine::Payload(msg));
    }

    void RecordPlay()
    {
        // The tests compare recorder->Ids() with exact lists, so adding a message here means
        // extending every expected list in which it would occur.
        Record({ID::Event_Battle_SkillActionBegin, ID::Event_Battle_SkillAwakenActionBegin,
                ID::Event_BattleSound_SkillBegin, ID::Event_Battle_SkillAwakenActionEnd, ID::Event_BattleSound_SkillEnd,
                ID::Event_Battle_SkillActionEnd, ID::Event_Battle_EndTurnReady, ID::Event_Battle_EndTurnCheckBegin});
    }
};

// ---------------------------------------------------------------------------------------------
// Building

TEST_F(SkillHostTest, SetBuildsCardSkillsInactiveAndLeavesPassivesToTheirEnabling)
{
    // The graphs are registered before the units are built, because the hosts already hold their
    // objects right after construction, as the first checks below show.
    for (const char* name : {"hero_701", "hero_702", "hero_703"})
        Graph(name, NotesRelays);
    BattleCharacter* member = Heroine(30, 1000, CharacterGroupID::Ally, false);
    BattleCharacter* leader = Heroine(30, 1000, CharacterGroupID::Ally, true);

    // Not a leader: no leader object; the passive is left out until it is enabled.
    EXPECT_EQ(SkillHost(member).GetSkillObjects().size(), 1u);
    EXPECT_NE(SkillHost(member).GetSkillObject(701), nullptr);
    EXPECT_EQ(SkillHost(member).GetSkillObject(703), nullptr);
    // Having an object and being enabled are separate states: 701 has its object from the start
    // but is enabled only for the length of a play.
    EXPECT_FALSE(SkillHost(member).IsEnableSkill(701)); // built inactive
    // 702 has no object at all at this point, and the query answers false for that too instead of
    // failing.
    EXPECT_FALSE(SkillHost(member).IsEnableSkill(702));
    // Enabling a passive both builds its object and switches it on. The list grows from one entry
    // to two, and the new object goes to the end.
    SkillHost(member).EanblePassiveSkill(member->Data()->GetSkillDataByType(Type_Skill::Passive).at(0));
    EXPECT_TRUE(SkillHost(member).IsEnableSkill(702));
    ASSERT_EQ(SkillHost(member).GetSkillObjects().size(), 2u);
    EXPECT_EQ(SkillHost(member).GetSkillObjects()[1], SkillHost(member).GetSkillObject(702));
    EXPECT_EQ(FuncOf(SkillHost(member).GetSkillObject(702))->SkillType(), Type_Skill::Passive);

    // The leader's object is built, without skill values.
    engine::GameObject* leaderObject = SkillHost(leader).GetSkillObject(703);
    ASSERT_NE(leaderObject, nullptr);
    EXPECT_EQ(leaderObject->GetComponent<engine::graph::GraphVariables>(), nullptr);
    // The card skill of the same unit does carry the values component, so its absence on the
    // leader object is due to the kind of skill and not to the unit.
    EXPECT_NE(SkillHost(leader).GetSkillObject(701)->GetComponent<engine::graph::GraphVariables>(), nullptr);
    EXPECT_EQ(leaderObject->Name(), "hero/hero_703");
}

// ---------------------------------------------------------------------------------------------
// Playing

TEST_F(SkillHostTest, PlayMessagesInOrder)
{
    Graph("mob_101", EndsNextFrame);
    Graph("mob_109", EndsNextFrame);
    // Both lists share a frame: the action opens, the sound begins and ends, the action closes,
    // then the turn is reported ready and its check begins. The awaken list adds its own begin
    // before the sound begins and its own end before the sound ends.
    const std::vector<ID> active = {ID::Event_Battle_SkillActionBegin, ID::Event_BattleSound_SkillBegin,
                                    ID::Event_BattleSound_SkillEnd, ID::Event_Battle_SkillActionEnd,
                                    ID::Event_Battle_EndTurnReady, ID::Event_Battle_EndTurnCheckBegin};
    const std::vector<ID> awaken = {ID::Event_Battle_SkillActionBegin,     ID::Event_Battle_SkillAwakenActionBegin,
                                    ID::Event_BattleSound_SkillBegin,      ID::Event_Battle_SkillAwakenActionEnd,
                                    ID::Event_BattleSound_SkillEnd,        ID::Event_Battle_SkillActionEnd,
                                    ID::Event_Battle_EndTurnReady,         ID::Event_Battle_EndTurnCheckBegin};
    // The two cases use different ranks, so a host that ignored the rank and fell back to 1 would
    // fail in the first one.
    const struct
    {
        Type_Skill type;
        int32_t rank;
        const std::vector<ID>& messages;
    } cases[] = {{Type_Skill::Active, 2, active}, {Type_Skill::Awaken, 1, awaken}};
    RecordPlay();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(EnumToString(c.type));
        // New units are made for each case, since a finished play leaves its unit in Skill_End.
        BattleCharacter* unit = Unit(3, CharacterGroupID::Monster);
        BattleCharacter* target = Unit(4, CharacterGroupID::Ally);
        // Clearing comes after the units are built, so messages sent while building them cannot
        // enter the comparison.
        recorder->Clear();
        Play(unit, target, c.type, c.rank);
        // No frame has run yet: the play starts inside the Send call, so state, level, target and
        // active object can be checked at once.
        EXPECT_EQ(unit->CurrentState(), State::Skill);
        EXPECT_EQ(SkillHost(unit).CurrentCardLevel(), c.rank);
        EXPECT_EQ(SkillHost(unit).TargetCharacter(), target);
        // The rank has to arrive in two places, the host's card level and the chain value of the
        // skill's graph functions. A card of rank 2 gives 2 in both.
        EXPECT_EQ(FuncOf(SkillHost(unit).CurrentActiveSkill())->CurrentSkillChain(), c.rank);
        // The graph waits one frame before EndBolt; the other frames leave room for the closing
        // messages that follow it.
        RunFrames(3);
        EXPECT_EQ(recorder->Ids(), c.messages);
        EXPECT_EQ(unit->CurrentState(), State::Skill_End);
        EXPECT_EQ(SkillHost(unit).CurrentActiveSkill(), nullptr);
        // The end of a play disables the skill's object again, which brings it back to the state
        // it was built in.
        EXPECT_FALSE(SkillHost(unit).IsEnableSkill(unit->Data()->GetSkillDataByType(c.type).at(0)->ID()));
    }
    // The log is not cleared between the cases, so it holds one SKILL line for each play, and
    // entry 0 belongs to the active skill of rank 2.
    const auto skillLines = GameLog(LogManager::Tag::SKILL);
    ASSERT_EQ(skillLines.size(), 2u);
    EXPECT_TRUE(skillLines[0].ends_with("[Bite] 랭크:2")) << skillLines[0];
    EXPECT_EQ(GameLog(LogManager::Tag::INFO).size(), 2u);
    EXPECT_TRUE(GameLog(LogManager::Tag::INFO)[0].ends_with(" 스킬 종료"));
    EXPECT_EQ(notes, (std::vector<std::string>{"start(1)", "start(1)"}));
}

TEST_F(SkillHostTest, ADeadTargetStartsTheGraphWithoutAList)
{
    Graph("mob_101", EndsNextFrame);
    BattleCharacter* unit = Unit(3, CharacterGroupID::Monster);
    BattleCharacter* target = Unit(4, CharacterGroupID::Ally);
    // The target is marked dead before the play is sent. The host then drops it but still runs the
    // graph, so the target parameter arrives as null and the note shows a dash.
    target->IsDead = true;
    Play(unit, target);
    EXPECT_EQ(notes, (std::vector<std::string>{"start(-)"}));
    EXPECT_EQ(SkillHost(unit).TargetCharacter(), nullptr);

}

TEST_F(SkillHostTest, ASecondPlayWhileOneRunsIsIgnored)
{
    Graph("mob_101", NotesRelays); // never ends on its own: waits for "never"
    BattleCharacter* unit = Unit(3, CharacterGroupID::Monster);
    Play(unit, nullptr);
    // The first flow is still waiting here. Had the second message restarted the graph or queued
    // another run, a second SkillStart note would appear.
    Play(unit, nullptr);
    EXPECT_EQ(notes, (std::vector<std::string>{"SkillStart(-)"}));
}

// Faults: a play that cannot run its graph ends as a skipped skill so that the turn goes on.
TEST_F(SkillHostTest, SkippedPlaysEndTheirTurn)
{
    Graph("mob_101", EndsNextFrame);
    const struct
    {
        const char* name;
        int32_t unitKind; // 4 has no graph for its skill
        bool stunned;
        const char* line; // expected in the game log
    } cases[] = {
        {"no graph object", 4, false, "EnableSkill:4/201"},
        {"unable to act", 3, true, "스킬작동안됨: [넉백,스턴,핵스,빙결,밀치기,당기기,침묵] 상태"},
    };
    RecordPlay();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        BattleCharacter* unit = Unit(c.unitKind, CharacterGroupID::Monster);
        // The condition must be on the unit before the play is sent, because the decision to skip
        // is made when the play starts.
        if (c.stunned)
            unit->GetComponent<ScriptedConditions>()->Add(Type_Condition::stun);
        recorder->Clear();
        notes.clear();
        Play(unit, nullptr);
        RunFrames(2);
        // A skipped play sends no sound begin, yet it still sends the sound end, the action end
        // and both turn messages. Those last ones let the turn move on, so they must not depend on
        // a graph having run.
        EXPECT_EQ(recorder->Ids(), (std::vector<ID>{ID::Event_Battle_SkillActionBegin, ID::Event_BattleSound_SkillEnd,
                                                    ID::Event_Battle_SkillActionEnd, ID::Event_Battle_EndTurnReady,
                                                    ID::Event_Battle_EndTurnCheckBegin}));
        EXPECT_EQ(unit->CurrentState(), State::Skill_End);
        EXPECT_EQ(SkillHost(unit).CurrentActiveSkill(), nullptr);
        EXPECT_FALSE(SkillHost(unit).IsEnableSkill(101));
        // An empty list proves that no step of the graph ran, even for the stunned unit, whose
        // graph is registered and would have noted its start.
        EXPECT_TRUE(notes.empty());
        bool found = false;
        // The table does not say which tag a case logs under, so both are searched. Lines of the
        // earlier case are still in the log, but the two expected endings differ, so an old line
        // cannot satisfy the later case.
        for (const auto* tag : {"ERROR", "SKILL"})
            for (const auto& line : GameLog(*EnumFromString<LogManager::Tag>(tag)))
                found = found || line.ends_with(c.line);
        EXPECT_TRUE(found);
    }
}

// Fault: a graph whose flows all ended without its end operation would stall the battle.
TEST_F(SkillHostTest, AGraphThatStopsWithoutItsEndIsEndedByItsHost)
{
    Graph("mob_101", R"({"format": 1, "events": {"SkillStart": {"steps": [{"wait": {"frames": 2}}]}}})");
    // SkillStart finishes at once here and leaves only a delay behind. The delay later raises
    // delay_trigger, and that event calls EndBolt.
    Graph("mob_109", R"({"format": 1, "events": {"SkillStart": {"steps": [
        {"call": "SetDelay", "args": [1, 0.2]}]}, "delay_trigger": {"steps": [{"call": "EndBolt"}]}}})");
    BattleCharacter* unit = Unit(3, CharacterGroupID::Monster);
    RecordPlay();
    Play(unit, nullptr);
    RunFrames(2);
    EXPECT_EQ(unit->CurrentState(), State::Skill); // still waiting
    // The two-frame wait runs out with no step after it. The host notices that no flow is left and
    // ends the skill itself within these frames.
    RunFrames(3);
    EXPECT_EQ(unit->CurrentState(), State::Skill_End);
    // An end forced by the host takes the same way out as a normal one and starts the turn-end
    // check exactly once; a second one would answer the same turn twice.
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurnCheckBegin), 1u);
    ASSERT_EQ(GameLog(LogManager::Tag::ERROR).size(), 1u);
    EXPECT_NE(GameLog(LogManager::Tag::ERROR)[0].find("stopped without its end operation"), std::string::npos);

    // A pending delay keeps the graph alive: it ends itself, with no error.
    Play(unit, nullptr, Type_Skill::Awaken);
    // Recorder and log are not cleared before this play, so the check count rises from 1 to 2
    // while the error count stays at 1.
    RunFrames(30);
    EXPECT_EQ(unit->CurrentState(), State::Skill_End);
    EXPECT_EQ(recorder->Count(ID::Event_Battle_EndTurnCheckBegin), 2u);
    EXPECT_EQ(GameLog(LogManager::Tag::ERROR).size(), 1u);
}

// Fault: a graph flow that never ends (waiting on an event nobody raises, or looping on frame
// waits) left its unit in state Skill for good, or its turn-end check unanswered, and logged
// nothing.
TEST_F(SkillHostTest, AGraphThatNeverEndsIsEndedByItsWatchdog)
{
    Graph("mob_101", R"({"format": 1, "events": {"SkillStart": {"steps": [{"wait": {"event": "never"}}]}}})");
    // The repeat count is far above the 183 frames run for each case, so the loop cannot finish by
    // itself. Its flow keeps making progress, which shows that the watchdog measures running time
    // and not idleness.
    Graph("mob_109", R"({"format": 1, "events": {"SkillStart": {"steps": [
        {"repeat": 1000000, "do": [{"wait": {"frames": 1}}]}]}}})");
    TurnCheckGraph("pattern_turn", R"({"format": 1, "events": {"Play_TurnEndCheck": {"steps": [
        {"wait": {"event": "never"}}]}}})");
    TurnCheckGraph("pattern_team", R"({"format": 1, "events": {"Play_TeamTurnEndCheck": {"steps": [
        {"wait": {"frames": 1}}, {"call": "EndTeamTurn"}]}}})");
    BattleCharacter* unit = Unit(3, CharacterGroupID::Monster);
    // Only the turn check is played below, but the team graph has to exist as well, because the
    // objects are created only when both graphs are found.
    const auto macros = SkillHost(unit).CreateTurnEndMacro("pattern_turn", "pattern_team", nullptr, unit);
    ASSERT_NE(macros.trunEndObj, nullptr);
    RecordPlay();
    Record({ID::Event_Battle_EndTurnCheckMacroEnd});
    // Each case brings its own test for having ended: a card play shows it in the unit's state,
    // while a turn-end check leaves that state alone and answers with a message.
    struct Case
    {
        const char* name;
        std::function<void()> start;
        std::function<bool()> ended;
        const char* line;
    };
    const Case cases[] = {
        {"waits on never", [&] { Play(unit, nullptr); }, [&] { return unit->CurrentState() == State::Skill_End; },
         "graph \"mob/mob_101\" flow \"SkillStart\" did not end in 60 s"},
        {"loops on frames", [&] { Play(unit, nullptr, Type_Skill::Awaken); },
         [&] { return unit->CurrentState() == State::Skill_End; },
         "graph \"mob/mob_109\" flow \"SkillStart\" did not end in 60 s"},
        {"turn-end check", [&] { SkillHost(unit).PlayTurnEndCheck(macros.trunEndObj.Get(), false); },
         [&] { return recorder->Count(ID::Event_Battle_EndTurnCheckMacroEnd) == 1; },
         "graph \"TurnEndCheck\" flow \"Play_TurnEndCheck\" did not end in 60 s"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        recorder->Clear();
        // Errors pile up in the log over the cases, so each case compares with the count taken
        // just before its start.
        const size_t errors = GameLog(LogManager::Tag::ERROR).size();
        c.start();
        // 177 frames of a third of a second make 59 seconds, just under the limit of 60.
        RunFrames(177, 1.0 / 3.0); // 59 game seconds: still running
        // The awaken case begins with the unit in Skill_End from the case before, so this check
        // also shows that a new play puts it back into Skill.
        EXPECT_FALSE(c.ended());
        EXPECT_EQ(GameLog(LogManager::Tag::ERROR).size(), errors);
        // Six more frames add 2 seconds, which takes the total to 61 and past the limit.
        RunFrames(6, 1.0 / 3.0);
        EXPECT_TRUE(c.ended());
        const auto lines = GameLog(LogManager::Tag::ERROR);
        // Exactly one new line is expected, so a flow ended by the watchdog must not also be
        // reported as stopped without its end operation.
        ASSERT_EQ(lines.size(), errors + 1);
        EXPECT_NE(lines.back().find(c.line), std::string::npos) << lines.back();
    }
    EXPECT_EQ(SkillHost(unit).CurrentActiveSkill(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Leader, passives, relays

TEST_F(SkillHostTest, TheLeaderSkillRunsOnlyWhenItsAbilityIsOpen)
{
    Graph("hero_703", NotesRelays);
    Record({ID::Event_Battle_LeaderSkillCharacter, ID::Event_Battle_ActionLeaderSkill});
    for (const int32_t step : {0, 1}) // the ability opens at step 0 (open) or 1 (closed)
    {
        SCOPED_TRACE(step);
        // The step is set before the leader is built, so the new units see the ability as open or
        // closed from the start.
        SetLeaderStep(step);
        BattleCharacter* leader = Heroine(30, 1000, CharacterGroupID::Ally, true);
        BattleCharacter* member = Heroine(30, 1000, CharacterGroupID::Ally, false);
        const State before = leader->CurrentState();
        recorder->Clear();
        notes.clear();
        // The message names no unit; the leader's host has to recognise that it is meant, and the
        // member's host must stay silent.
        Send(ID::Call_Battle_ActionLeaderSkill);
        if (step == 0)
        {
            EXPECT_EQ(notes, (std::vector<std::string>{"LeaderSkillStart(-)"}));
            EXPECT_EQ(recorder->Ids(),
                      (std::vector<ID>{ID::Event_Battle_LeaderSkillCharacter, ID::Event_Battle_ActionLeaderSkill}));
            EXPECT_TRUE(SkillHost(leader).IsEnableSkill(703)); // stays active
            EXPECT_EQ(leader->CurrentState(), before); // not begun as a card skill
        }
        else
        {
            EXPECT_TRUE(notes.empty());
            // With the ability closed the graph does not run and no leader character is announced,
            // but the action message is still sent, so a listener waiting for it gets its answer
            // either way.
            EXPECT_EQ(recorder->Ids(), (std::vector<ID>{ID::Event_Battle_ActionLeaderSkill}));
        }
        // In both rounds the last message is the action message, and its payload must be the
        // leader and not the member built beside it.
        EXPECT_EQ(BattleCharacter::FromPayload(recorder->Messages().back().data), leader);
        (void)member;
        leader->IsDead = true; // out of the next round
    }
}

TEST_F(SkillHostTest, PassivesHearTheRelays)
{
    Graph("mob_501", NotesRelays);
    auto* unit = Unit(3, CharacterGroupID::Monster);
    // The passive is added to the model by hand, and only then does the lookup by type in the next
    // line find an entry. The cast is unchecked, so the unit must be built from monster data.
    std::static_pointer_cast<Data_Character_Monster>(unit->Data())->AddPassiveSkill(501);
    SkillHost(unit).EanblePassiveSkill(unit->Data()->GetSkillDataByType(Type_Skill::Passive).at(0));

    // The turn number message triggers the relay, while the team turn message only stores the
    // group to pass along. That is why the first note carries 0 and the next one 8.
    Send(ID::Event_Battle_BeginTeamTurnNumber, engine::Payload(1)); // before any team turn: group 0
    Send(ID::Event_Battle_BeginTeamTurn, engine::Payload(8));
    Send(ID::Event_Battle_BeginTeamTurnNumber, engine::Payload(2));
    Send(ID::Event_Battle_BeginTurn, BattleCharacter::ToPayload(unit));
    // The first check names another unit and the second this one. Together they may leave just one
    // Play_Start and one Play_PhaseStart.
    Send(ID::Call_Battle_RebirthValkyriePassiveCheck, BattleCharacter::ToPayload(Unit(4)));
    Send(ID::Call_Battle_RebirthValkyriePassiveCheck, BattleCharacter::ToPayload(unit));
    EXPECT_EQ(notes, (std::vector<std::string>{"Play_TeamTurnStart(0)", "Play_TeamTurnStart(8)",
                                               "Play_CharacterTurnStart(1)", "Play_Start(-)",
                                               "Play_PhaseStart(-)"}));
}

TEST_F(SkillHostTest, ADeadUnitsHostRelaysNothing)
{
    Graph("mob_101", NotesRelays);
    BattleCharacter* unit = Unit(3, CharacterGroupID::Monster);
    // The graph notes its start and then waits, which keeps the skill active and able to hear the
    // animation message.
    Play(unit, nullptr);
    Send(ID::Event_Battle_CelAnimation_End, engine::Payload(std::string("clip")));
    unit->IsDead = true;
    // The same message is sent once alive and once dead, so the single CelAnimation_End note must
    // come from the first.
    Send(ID::Event_Battle_CelAnimation_End, engine::Payload(std::string("clip")));
    EXPECT_EQ(notes, (std::vector<std::string>{"SkillStart(-)", "CelAnimation_End(-)"}));
}

TEST_F(SkillHostTest, TurnEndChecksNeedBothGraphs)
{
    TurnCheckGraph("pattern_turn", R"({"format": 1, "events": {"Play_TurnEndCheck": {"steps": [
        {"wait": {"frames": 1}}, {"call": "EndTurn"}]}}})");
    TurnCheckGraph("pattern_team", R"({"format": 1, "events": {"Play_TeamTurnEndCheck": {"steps": [
        {"call": "Note", "args": ["team", null]}]}}})");
    BattleCharacter* unit = Unit(3, CharacterGroupID::Monster);
    const State before = unit->CurrentState();
    // When either graph is unavailable both handles come back null, so a caller never holds half a
    // pair.
    for (const auto& [a, b] : {std::pair{"pattern_turn", "missing"}, std::pair{"", "pattern_team"}})
    {
        const auto none = SkillHost(unit).CreateTurnEndMacro(a, b, nullptr, unit);
        EXPECT_EQ(none.trunEndObj, nullptr);
        EXPECT_EQ(none.teamTurnEndObj, nullptr);
    }
    const auto macros = SkillHost(unit).CreateTurnEndMacro("pattern_turn", "pattern_team", nullptr, unit);
    ASSERT_NE(macros.trunEndObj, nullptr);
    // One object serves both checks and carries two runners, one for each graph. The flag given to
    // PlayTurnEndCheck chooses between them: false for the turn, true for the team turn.
    EXPECT_EQ(macros.trunEndObj, macros.teamTurnEndObj);
    EXPECT_EQ(macros.trunEndObj->Name(), "TurnEndCheck");
    EXPECT_TRUE(macros.trunEndObj->ActiveSelf());
    EXPECT_EQ(macros.trunEndObj->GetComponents<engine::graph::GraphRunner>().size(), 2u);
    // Check objects stay out of the host's skill list. New skill objects are appended at the end,
    // so looking at the last entry is enough, and the empty test comes first because back() on an
    // empty vector is undefined.
    EXPECT_TRUE(SkillHost(unit).GetSkillObjects().empty() ||
                SkillHost(unit).GetSkillObjects().back() != macros.trunEndObj.Get());

    Record({ID::Event_Battle_EndTurnCheckMacroEnd, ID::Event_Battle_EndTeamTurnCheckMacroEnd});
    SkillHost(unit).PlayTurnEndCheck(macros.trunEndObj.Get(), false);
    RunFrames(3);
    EXPECT_EQ(recorder->Ids(), (std::vector<ID>{ID::Event_Battle_EndTurnCheckMacroEnd}));
    EXPECT_TRUE(GameLog(LogManager::Tag::ERROR).empty());

    // The team check's graph stops without EndTeamTurn: its host ends it, with one error line.
    SkillHost(unit).PlayTurnEndCheck(macros.teamTurnEndObj.Get(), true);
    EXPECT_EQ(notes, (std::vector<std::string>{"team(-)"}));
    RunFrames(3);
    // The recorder was not cleared, so the list holds the answers of both checks. The team check
    // is answered although its graph never called EndTeamTurn.
    EXPECT_EQ(recorder->Ids(),
              (std::vector<ID>{ID::Event_Battle_EndTurnCheckMacroEnd, ID::Event_Battle_EndTeamTurnCheckMacroEnd}));
    EXPECT_EQ(GameLog(LogManager::Tag::ERROR).size(), 1u);
    EXPECT_EQ(unit->CurrentState(), before); // a check is no card skill
}

} // namespace
