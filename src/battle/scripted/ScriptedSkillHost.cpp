/*
 * Plays a list of steps in place of a unit's skill and then reports the skill's end. `Set` has to
 * come first: it stores the unit that incoming skill messages are matched against and fills the
 * map that the skill lookups read. A matching message runs the whole script within `OnMessage`,
 * and only then are the end messages posted. Turn end checks take a separate path, answered at
 * once or by a routine that counts frames.
 */
#include "battle/scripted/ScriptedSkillHost.h"

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleRate.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleSkill.h"
#include "engine/GameObject.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"

void ScriptedSkillHost::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_ActionSkill);
}

void ScriptedSkillHost::Set(BattleCharacterController* /*characterController*/, BattleCharacter* character)
{
    ++SetCount;
    _unit = character;
    // Objects of the previous unit's skills must not answer for the new one. A null character
    // leaves the host without a unit, and `OnMessage` then ignores every skill.
    _skillObjects.clear();
    if (character == nullptr || !character->Data())
        return;
    // Passive skills get no object, so `GetSkillObject` gives null and `IsEnableSkill` false for
    // their IDs.
    for (const auto& skill : character->Data()->SkillList())
        if (skill && skill->Type != Type_Skill::Passive)
            _skillObjects[skill->ID()] =
                engine::GameObject::Create(fmt::format("Skill_{}", skill->ID()), &GameObject());
}

ScriptedSkillHost::TurnEndMacros ScriptedSkillHost::CreateTurnEndMacro(const std::string& turnEndName,
                                                                       const std::string& teamTurnEndName,
                                                                       BattleCharacterController* /*controller*/,
                                                                       BattleCharacter* /*character*/)
{
    // Both names are needed; with either one empty there is no check at all.
    if (turnEndName.empty() || teamTurnEndName.empty())
        return {};
    engine::Ref<engine::GameObject> check =
        engine::GameObject::Create(fmt::format("TurnEnd_{}_{}", turnEndName, teamTurnEndName), &GameObject());
    // One object serves as both checks, since `PlayTurnEndCheck` ignores the object and goes by
    // its `teamTurn` flag.
    return {check, check};
}

void ScriptedSkillHost::EanblePassiveSkill(const std::shared_ptr<Data_Skill>& passiveSkill)
{
    EnabledPassives.push_back(passiveSkill);
}

bool ScriptedSkillHost::IsEnableSkill(int32_t skillID) const
{
    const engine::GameObject* object = GetSkillObject(skillID);
    return object != nullptr && object->ActiveInHierarchy();
}

engine::GameObject* ScriptedSkillHost::GetSkillObject(int32_t skillID) const
{
    const auto it = _skillObjects.find(skillID);
    return it == _skillObjects.end() ? nullptr : it->second.Get();
}

std::vector<engine::GameObject*> ScriptedSkillHost::GetSkillObjects() const
{
    std::vector<engine::GameObject*> out;
    for (const auto& [id, object] : _skillObjects)
        if (object)
            out.push_back(object.Get());
    return out;
}

void ScriptedSkillHost::PlayTurnEndCheck(engine::GameObject* /*checkObject*/, bool teamTurn)
{
    // With no delay the end message goes out inside this call, so a caller must be ready for it
    // before the call returns.
    if (CheckDelayFrames <= 0)
    {
        SendMessageImmediate(teamTurn ? MessageID::Event_Battle_EndTeamTurnCheckMacroEnd
                                      : MessageID::Event_Battle_EndTurnCheckMacroEnd);
        return;
    }
    StartRoutine(EndCheckLater(engine::Ref<ScriptedSkillHost>(this), CheckDelayFrames, teamTurn));
}

// Static and given a handle instead of `this`, because the host may be destroyed while the routine
// waits; the check then ends without a message. With `frames` 3 it waits three times before it
// sends.
engine::Routine ScriptedSkillHost::EndCheckLater(engine::Ref<ScriptedSkillHost> self, int32_t frames, bool teamTurn)
{
    for (int32_t i = 0; i < frames; ++i)
        co_await engine::NextFrame();
    if (self)
        self->SendMessageImmediate(teamTurn ? MessageID::Event_Battle_EndTeamTurnCheckMacroEnd
                                            : MessageID::Event_Battle_EndTurnCheckMacroEnd);
}

void ScriptedSkillHost::AddSubCharacterAnimationEvent(BattleCharacter* subCharacter)
{
    if (subCharacter == nullptr)
        return;
    SubCharacters.emplace_back(subCharacter);
    engine::Ref<ScriptedSkillHost> self(this);
    // The sub-model may outlive the host, so the callback holds a handle and tests it. An event
    // "hit" during "attack" is stored as "attack/hit".
    subCharacter->OnAnimationEvent.Add([self](const std::string& animation, const std::string& event) {
        if (self)
            self->SubCharacterEvents.push_back(animation + "/" + event);
    });
}

void ScriptedSkillHost::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Battle_ActionSkill)
        return;
    const auto skill = data.As<Msg_BattleSkill>();
    BattleCharacter* caster = _unit.Get();
    // The message may concern another unit's skill; only the host whose unit is the caster may run
    // it, or one skill would be played and ended several times.
    if (!skill || caster == nullptr || skill->Character != caster)
        return;
    ++SkillsRun;
    RunScript(caster, skill->Target.Get());
    EndBoltImpl();
}

void ScriptedSkillHost::RunScript(BattleCharacter* caster, BattleCharacter* skillTarget)
{
    // Units are held by handle between steps: a step's messages may destroy a unit.
    const engine::Ref<BattleCharacter> casterRef(caster);
    std::vector<engine::Ref<BattleCharacter>> damaged;
    // Works on a copy, so the blow added below never stays in `Script` and the next skill computes
    // it afresh from the attack stat of that moment. A rate of 12500 on an attack of 200 gives a
    // blow of 250.
    std::vector<Step> script = Script;
    if (script.empty() && UnscriptedBlowRate > 0 && caster->Data())
        script.push_back({Step::Kind::Blow,
                          BattleRate::CeilOf(UnscriptedBlowRate,
                                             static_cast<float>(caster->Data()->GetCurrentStat(Type_Attribution::Attack))),
                          {},
                          nullptr});
    for (const Step& step : script)
    {
        // A step with an empty handle falls back to the skill's target. Both this and the caster's
        // data are looked up anew for each step, as an earlier one may have removed either unit.
        const engine::Ref<BattleCharacter> target = step.target ? step.target : engine::Ref<BattleCharacter>(skillTarget);
        const std::shared_ptr<Data_Character> casterData = casterRef ? casterRef->Data() : nullptr;
        switch (step.kind)
        {
        case Step::Kind::Damage:
            if (target && !target->IsDead)
            {
                // Takes off exactly `step.value`, without hit or damage rolls; the caster may be
                // gone by now, in which case its data is null.
                target->AddHP(-step.value, casterData);
                auto info = std::make_shared<Msg_BattleDamgeInfo>();
                info->Target = target;
                info->Damage = step.value;
                info->AttackType = Type_Attack::Physical;
                SendMessageImmediate(MessageID::Event_Battle_CharacterSkillDamage, engine::Payload(info));
                damaged.push_back(target);
            }
            break;
        case Step::Kind::Blow:
            if (target && !target->IsDead && casterRef)
            {
                const auto stat = [&casterData](Type_Attribution a) {
                    return casterData ? casterData->GetCurrentStat(a) : 0;
                };
                BattleCharacter::DamageInfo blow;
                // The damage roll is made only after a hit. A miss still goes through
                // `Damage_Apply`, with `blow` as it was constructed.
                if (target->IsHit(static_cast<float>(stat(Type_Attribution::Focus))))
                    blow = target->GetDamage(Type_Attack::Physical, step.value, stat(Type_Attribution::Critical),
                                             stat(Type_Attribution::Critical_Value), stat(Type_Attribution::Luck));
                target->Damage_Apply(casterRef.Get(), blow.damage, 1, 0, blow.criticalCheck, "", Type_Attack::Physical,
                                     Type_AttackMethod::ActiveSkill, true);
                damaged.push_back(target);
            }
            break;
        case Step::Kind::Condition:
            if (step.condition)
                SendMessageImmediate(MessageID::Call_Battle_SetCharacterContition, engine::Payload(step.condition));
            break;
        case Step::Kind::Heal:
            if (target)
                target->Recovery(casterData, step.value, true);
            break;
        }
    }
    // Deaths are settled after the last step, so a heal later in the script counts before the
    // check. A unit struck twice is listed twice, and one already marked dead is passed over.
    for (const engine::Ref<BattleCharacter>& unit : damaged)
        if (unit && !unit->IsDead && unit->CheckDead())
            unit->ChangeState(BattleCharacter::State::Die);
}

void ScriptedSkillHost::EndBoltImpl()
{
    SendMessage(MessageID::Event_Battle_EndTurnReady, BattleCharacter::ToPayload(_unit.Get()));
    SendMessage(MessageID::Event_Battle_EndTurnCheckBegin);
}
