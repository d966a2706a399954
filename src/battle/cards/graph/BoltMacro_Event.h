#pragma once
// Raises the program's named events on the graph object it sits on.

#include <cstdint>
#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/graph/GraphRuntime.h"

class BoltMacro_Data_Target;

/// Each operation raises one event on this object, at once: the graphs of the object run
/// their handlers inside the call, up to their first wait. An inactive object hears nothing.
class BoltMacro_Event : public MessageListener
{
public:
    using Target = std::shared_ptr<BoltMacro_Data_Target>;

    void OnSkill_Start(Target target);
    void OnLeaderSkill_Start();
    void OnSkill_Continue();
    void OnPlay_Start();
    void OnPlay_Start_Monster();
    void OnPlay_Start_PvPPassive();
    void OnPlay_CharacterTurnStart(Target target);
    void OnPlay_CharacterTurnEnd(Target target);
    void OnPlay_TeamTurnStart(int32_t turn, int32_t groupID);
    void OnPlay_TeamTurnEnd(int32_t groupID);
    void OnPlay_PhaseStart();
    void OnPlay_PhaseEnd();
    /// The raise's result tells whether a graph heard it and when its flows end.
    engine::graph::RaiseResult OnPlay_FillCardSlots(int32_t slot);
    /// The clip name is not passed on.
    void OnCelAnimation_Start(const std::string& animationName);
    void OnCelAnimation_End(const std::string& animationName);
    void OnSDAnimation_Start(const std::string& animationName);
    void OnSDAnimation_Event(const std::string& animationName, const std::string& eventName);
    void OnSDAnimation_End(const std::string& animationName);
    void OnAppearDirection_Ready();
    void OnAppearDirection_Start();
    void OnPlay_TurnEndCheck();
    void OnPlay_TeamTurnEndCheck();
};
