#pragma once
// The seam through which the battle reaches a unit's skill host.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class BattleCharacter;
class BattleCharacterController;
class Data_Skill;

namespace engine
{
class GameObject;
}

/// A unit's skill host, as the battle sees it: an interface of a bus participant (a
/// MessageListener component) on the unit's object that creates and runs the unit's skill
/// graphs. It is an interface, not a component base, so that the graph host can keep its own
/// listener base. The cards subsystem implements it (the graph
/// host `BattleCharacterSkillController`); tests use the scripted host of battle/testing. The
/// battle calls nothing else of the cards subsystem's skill side.
///
/// A skill host that ends a skill posts Event_Battle_EndTurnReady with its unit and then
/// Event_Battle_EndTurnCheckBegin (its EndBoltImpl).
class BattleSkillHost
{
public:
    virtual ~BattleSkillHost() = default;

    /// The check graphs of a monster's turn ends; both set or both none.
    struct TurnEndMacros
    {
        engine::Ref<engine::GameObject> trunEndObj;
        engine::Ref<engine::GameObject> teamTurnEndObj;
    };

    /// Binds the host to its unit and the unit registry and creates the unit's skill graphs
    /// from its model's skills (passive skills excepted; the leader skill only for a leader).
    virtual void Set(BattleCharacterController* characterController, BattleCharacter* character) = 0;
    /// Loads the two named check graphs; only when both exist is one check object made,
    /// returned as both; otherwise none.
    virtual TurnEndMacros CreateTurnEndMacro(const std::string& turnEndName, const std::string& teamTurnEndName,
                                             BattleCharacterController* characterController,
                                             BattleCharacter* character) = 0;
    /// Records the passive skill and creates and enables its graph.
    virtual void EanblePassiveSkill(const std::shared_ptr<Data_Skill>& passiveSkill) = 0;
    /// Whether the graph object of that skill exists and is active.
    virtual bool IsEnableSkill(int32_t skillID) const = 0;
    virtual engine::GameObject* GetSkillObject(int32_t skillID) const = 0;
    /// A new list of every skill graph object.
    virtual std::vector<engine::GameObject*> GetSkillObjects() const = 0;
    /// The level of the card being played (its rank), read for animation effects.
    virtual int32_t SkillCardLevel() const = 0;
    /// The target of the skill being played, read for effects placed at it; none without one.
    virtual BattleCharacter* TargetCharacter() const { return nullptr; }
    /// Starts a check graph made by CreateTurnEndMacro and raises its event
    /// ("Play_TurnEndCheck", or "Play_TeamTurnEndCheck" for `teamTurn`); the graph ends the
    /// check itself with Event_Battle_EndTurnCheckMacroEnd or …TeamTurnCheckMacroEnd.
    virtual void PlayTurnEndCheck(engine::GameObject* checkObject, bool teamTurn) = 0;
    /// Lets the skill graphs hear the animation key events of a sub-model of the unit.
    virtual void AddSubCharacterAnimationEvent(BattleCharacter* subCharacter) = 0;
};
