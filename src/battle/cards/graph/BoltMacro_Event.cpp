/*
 * Turns C++ calls into named graph events on the object this component sits on. Each method goes
 * through the one local Raise helper, which hands the event name and a list of boxed arguments to
 * GraphRuntime. No state is kept between calls, so the methods themselves impose no order. The
 * names are plain strings that a graph's handlers have to match, and their spelling is not
 * uniform: SkillStart has no underscore, Play_Start has one.
 */
#include "battle/cards/graph/BoltMacro_Event.h"

#include <vector>

#include "battle/cards/graph/BoltMacro_Data_Target.h"
#include "engine/graph/GraphRuntime.h"
#include "engine/graph/ValueTraits.h"

namespace
{
using engine::graph::Value;

// Without arguments the event goes out with an empty vector. The result is returned to the caller,
// but only OnPlay_FillCardSlots passes it on.
engine::graph::RaiseResult Raise(BoltMacro_Event& self, std::string_view event, std::vector<Value> args = {})
{
    return engine::graph::GraphRuntime::Raise(&self.GameObject(), event, std::move(args));
}
} // namespace

void BoltMacro_Event::OnSkill_Start(Target target)
{
    Raise(*this, "SkillStart", {engine::graph::ToValue(std::move(target))});
}
void BoltMacro_Event::OnLeaderSkill_Start()
{
    Raise(*this, "LeaderSkillStart");
}
void BoltMacro_Event::OnSkill_Continue()
{
    Raise(*this, "SkillContinue");
}
void BoltMacro_Event::OnPlay_Start()
{
    Raise(*this, "Play_Start");
}
void BoltMacro_Event::OnPlay_Start_Monster()
{
    Raise(*this, "Play_Start_Monster");
}
void BoltMacro_Event::OnPlay_Start_PvPPassive()
{
    Raise(*this, "Play_Start_PvPPassive");
}
void BoltMacro_Event::OnPlay_CharacterTurnStart(Target target)
{
    Raise(*this, "Play_CharacterTurnStart", {engine::graph::ToValue(std::move(target))});
}
void BoltMacro_Event::OnPlay_CharacterTurnEnd(Target target)
{
    Raise(*this, "Play_CharacterTurnEnd", {engine::graph::ToValue(std::move(target))});
}
void BoltMacro_Event::OnPlay_TeamTurnStart(int32_t turn, int32_t groupID)
{
    // The order is part of the event: turn comes first, groupID second. Both are int32_t, so a
    // swap would compile unnoticed.
    Raise(*this, "Play_TeamTurnStart", {Value(turn), Value(groupID)});
}
void BoltMacro_Event::OnPlay_TeamTurnEnd(int32_t groupID)
{
    Raise(*this, "Play_TeamTurnEnd", {Value(groupID)});
}
void BoltMacro_Event::OnPlay_PhaseStart()
{
    Raise(*this, "Play_PhaseStart");
}
void BoltMacro_Event::OnPlay_PhaseEnd()
{
    Raise(*this, "Play_PhaseEnd");
}
engine::graph::RaiseResult BoltMacro_Event::OnPlay_FillCardSlots(int32_t slot)
{
    return Raise(*this, "Play_FillCardSlots", {Value(slot)});
}
void BoltMacro_Event::OnCelAnimation_Start(const std::string& /*animationName*/)
{
    Raise(*this, "CelAnimation_Start");
}
void BoltMacro_Event::OnCelAnimation_End(const std::string& /*animationName*/)
{
    Raise(*this, "CelAnimation_End");
}
void BoltMacro_Event::OnSDAnimation_Start(const std::string& animationName)
{
    Raise(*this, "SDAnimation_Start", {Value(animationName)});
}
void BoltMacro_Event::OnSDAnimation_Event(const std::string& animationName, const std::string& eventName)
{
    // Clip name first, event name second; both are strings, so the compiler cannot catch a mix-up
    // here either.
    Raise(*this, "SDAnimation_Event", {Value(animationName), Value(eventName)});
}
void BoltMacro_Event::OnSDAnimation_End(const std::string& animationName)
{
    Raise(*this, "SDAnimation_End", {Value(animationName)});
}
void BoltMacro_Event::OnAppearDirection_Ready()
{
    Raise(*this, "AppearDirection_Ready");
}
void BoltMacro_Event::OnAppearDirection_Start()
{
    Raise(*this, "AppearDirection_Start");
}
void BoltMacro_Event::OnPlay_TurnEndCheck()
{
    Raise(*this, "Play_TurnEndCheck");
}
void BoltMacro_Event::OnPlay_TeamTurnEndCheck()
{
    Raise(*this, "Play_TeamTurnEndCheck");
}
