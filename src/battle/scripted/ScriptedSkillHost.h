#pragma once
// A skill host that plays a script instead of skill graphs.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSkillHost.h"
#include "engine/Routine.h"

class Msg_BattleCharacterCondition;

/// Stands in for the graph host where a battle runs without the real cards. When its unit's
/// Event_Battle_ActionSkill arrives it runs its script against the skill's target (or a
/// target named by the step): damage (with Event_Battle_CharacterSkillDamage), condition
/// requests, healing; then the death check of every unit it damaged, and the skill's end
/// (Event_Battle_EndTurnReady and Event_Battle_EndTurnCheckBegin, posted). Check graphs of
/// turn ends are plain objects; a check ends at once, or `CheckDelayFrames` frames later.
class ScriptedSkillHost : public MessageListener, public BattleSkillHost
{
public:
    struct Step
    {
        enum class Kind
        {
            Damage,
            Condition,
            Heal,
            Blow, // a skill's blow through the hit and damage rolls, `value` the attacking stat
        };
        Kind kind = Kind::Damage;
        int32_t value = 0;
        engine::Ref<BattleCharacter> target; // null: the skill's target
        std::shared_ptr<Msg_BattleCharacterCondition> condition;
    };

    std::vector<Step> Script;
    /// With no script, one blow at the skill's target whose attacking value is the caster's
    /// attack stat at this rate, in ten-thousandths (the battles fought on stand-ins, whose
    /// skills have no values of their own); 0 for no blow.
    int32_t UnscriptedBlowRate = 0;
    int32_t CheckDelayFrames = 0;
    int32_t CardLevel = 0;

    // What the battle asked of the host, for tests to read.
    BattleCharacter* Unit() const { return _unit.Get(); }
    int32_t SetCount = 0;
    std::vector<std::shared_ptr<Data_Skill>> EnabledPassives;
    std::vector<engine::Ref<BattleCharacter>> SubCharacters;
    std::vector<std::string> SubCharacterEvents; // "animation/event" heard from sub-models
    int32_t SkillsRun = 0;

    void Set(BattleCharacterController* characterController, BattleCharacter* character) override;
    TurnEndMacros CreateTurnEndMacro(const std::string& turnEndName, const std::string& teamTurnEndName,
                                     BattleCharacterController* characterController,
                                     BattleCharacter* character) override;
    void EanblePassiveSkill(const std::shared_ptr<Data_Skill>& passiveSkill) override;
    bool IsEnableSkill(int32_t skillID) const override;
    engine::GameObject* GetSkillObject(int32_t skillID) const override;
    std::vector<engine::GameObject*> GetSkillObjects() const override;
    int32_t SkillCardLevel() const override { return CardLevel; }
    void PlayTurnEndCheck(engine::GameObject* checkObject, bool teamTurn) override;
    void AddSubCharacterAnimationEvent(BattleCharacter* subCharacter) override;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// Posts the skill's end: Event_Battle_EndTurnReady with the unit, then the check begin.
    void EndBoltImpl();

protected:
    void AddMessageListener() override;

private:
    static engine::Routine EndCheckLater(engine::Ref<ScriptedSkillHost> self, int32_t frames, bool teamTurn);
    void RunScript(BattleCharacter* caster, BattleCharacter* skillTarget);

    engine::Ref<BattleCharacter> _unit;
    std::map<int32_t, engine::Ref<engine::GameObject>> _skillObjects;
};
