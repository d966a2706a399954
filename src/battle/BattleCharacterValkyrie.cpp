/*
 * This is the heroine's side of a battle unit: it loads her figure, chooses her poses and turns
 * battle messages into healing, awaken points and state changes. The shared work stays in
 * BattleCharacterSpine, which SetImpl, AddMessageListener and OnMessage each call at a fixed place
 * in their own steps. Messages to others are mostly queued, and only the start of a turn-end check
 * is sent immediately. Death runs in stages: the Die state picks the animation and reports the
 * death, and the end of the Dead animation starts the fade that leads to the object's removal.
 */
#include "battle/BattleCharacterValkyrie.h"

#include "battle/BattleRate.h"
#include "battle/BattleSkillHost.h"
#include "battle/BattleTutorial.h"
#include "battle/BattleUnitResources.h"
#include "battle/CharacterGroupID.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Card.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill_Valkyrie.h"

// All four conditions are needed. The last one is set only by Event_Battle_ShowTextLeaderSkill, so
// the skill stays off until it has been announced, even for a leader with the ability open.
bool BattleCharacterValkyrie::EnableLeaderSkill() const
{
    return IsLeader && _valkyrieData && _valkyrieData->IsEnableAbility(Type_OpenAbility_Awake::LeaderSkill) &&
           _activateLeaderSkill;
}

// The list mirrors the cases in OnMessage. A new case there needs its id here, unless the base
// class already listens for it.
void BattleCharacterValkyrie::AddMessageListener()
{
    BattleCharacterSpine::AddMessageListener();
    for (MessageID id : {MessageID::Event_Battle_StagePhaseEnd, MessageID::Event_Battle_SelectionCard,
                         MessageID::Call_Battle_SelectionCardReset, MessageID::Event_Battle_RemoveCard,
                         MessageID::Call_Tutorial_ReadyAwakePoint, MessageID::Event_Battle_ShowTextLeaderSkill,
                         MessageID::Event_Battle_EndTurnCheckBegin, MessageID::Event_Battle_EndTeamTurnCheckBegin})
        AddListener(id);
}

void BattleCharacterValkyrie::SetImpl()
{
    const std::shared_ptr<Data_Character>& model = Data();
    // The unit's own scale, as a monster's comes from its model: the bars, texts and effects
    // that follow the figure see the size it is drawn at.
    Transform().SetLocalScale({FigureScale, FigureScale, FigureScale});
    // Has to come before the base SetImpl, which works with the loaded figure. Without a character
    // root the figure goes under the unit's own object.
    if (model)
        BattleUnitResources::LoadSpineCharacter(model->SDResourceName().value_or(std::string()),
                                                CharacterRoot ? CharacterRoot.Get() : &GameObject());
    BattleCharacterSpine::SetImpl();
    // The cast gives null for a missing model or one of another kind. The setup then stops before
    // passives and sub-models, and later uses of the pointer test it first.
    _valkyrieData = std::dynamic_pointer_cast<Data_Character_Valkyrie>(model);
    if (!_valkyrieData)
    {
        engine::Log::Error("BattleCharacterValkyrie: the unit's model is not a heroine");
        return;
    }
    if (_valkyrieData->IsEnableAbility(Type_OpenAbility_Awake::PassiveSkill) && _valkyrieData->PassiveSkill)
        if (BattleSkillHost* host = SkillController())
            host->EanblePassiveSkill(_valkyrieData->PassiveSkill);
    CreateSubCharacters(CharacterController());
}

void BattleCharacterValkyrie::ChangeStateImpl(State state)
{
    switch (state)
    {
    case State::Stand:
    case State::Idle:
        // A condition's pose takes precedence; the plain animation is played only if no condition
        // supplied one.
        if (!ChangeToConditionPose())
            ChangeAnimation(state == State::Stand ? Type_SDAnimation::Stand : Type_SDAnimation::Idle);
        break;
    case State::Die:
        // The choice also decides whether the unit is removed, because only the completion of Dead
        // starts the fade. The death message below is sent in both cases.
        ChangeAnimation(BattleTutorial::IsStep({"stage1_boss", "stage1_boss_attack"}) ? Type_SDAnimation::Condition
                                                                                      : Type_SDAnimation::Dead);
        SendMessage(GroupID == CharacterGroupID::Ally ? MessageID::Event_Battle_DeadAlly
                                                      : MessageID::Event_Battle_DeadEnemy,
                    ToPayload(this));
        break;
    default:
        break;
    }
}

void BattleCharacterValkyrie::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    if (IgnoresMessages())
        return;
    BattleCharacterSpine::OnMessage(msgID, sender, data);
    // The base handling may have ended the unit (a state change into Die).
    if (IgnoresMessages())
        return;
    switch (msgID)
    {
    case MessageID::Call_Tutorial_ReadyAwakePoint:
        // The full-gauge message follows without a look at the result, so it goes out even if the
        // gauge was already full.
        AddAwakenPoint(10);
        SendMessage(MessageID::Event_Battle_FullAwakenPoint, ToPayload(this));
        SendMessage(MessageID::Call_Tutorial_ReadyAwakeCard);
        break;
    case MessageID::Event_Battle_ShowTextLeaderSkill:
        if (IsLeader && _valkyrieData && _valkyrieData->IsEnableAbility(Type_OpenAbility_Awake::LeaderSkill))
            _activateLeaderSkill = true;
        break;
    case MessageID::Event_Battle_EndTurnCheckBegin:
        // The start goes out within this call and the end is queued, so a listener that counts
        // open checks sees the start first.
        SendMessageImmediate(MessageID::Event_Battle_EndTurnCheckMacroStart);
        SendMessage(MessageID::Event_Battle_EndTurnCheckMacroEnd);
        break;
    case MessageID::Event_Battle_EndTeamTurnCheckBegin:
        SendMessageImmediate(MessageID::Event_Battle_EndTeamTurnCheckMacroStart);
        SendMessage(MessageID::Event_Battle_EndTeamTurnCheckMacroEnd);
        break;
    case MessageID::Event_Battle_StagePhaseEnd:
        if (Data() && !BattleTutorial::IsStep({"stage1_attack", "stage1_boss"}))
            Recovery(Data(), BattleRate::CeilOf(PhaseEndRecoveryRate,
                                                static_cast<float>(Data()->GetCurrentStat(Type_Attribution::HP))),
                     true);
        break;
    case MessageID::Event_Battle_RemoveCard:
        // A card counts only for its own heroine and only on the player's side. Its rank is added,
        // so a card of rank 2 gives 2 points, and the message follows only when AddAwakenPoint
        // returns true.
        if (const auto card = data.As<Data_Card>(); card && GroupID == CharacterGroupID::Ally && card->Character == this)
            if (AddAwakenPoint(card->Rank))
                SendMessage(MessageID::Event_Battle_FullAwakenPoint, ToPayload(this));
        break;
    case MessageID::Event_Battle_SelectionCard:
        if (const auto card = data.As<Data_Card>(); card && card->Character == this)
        {
            PlayFx(BattleIdleFx, 0.0f, 0.0f, Bone_Root);
            ChangeState(State::Idle);
        }
        break;
    case MessageID::Call_Battle_SelectionCardReset:
        // There is no card to compare, so every listening heroine goes back to Stand, whether or
        // not she was selected.
        ChangeState(State::Stand);
        break;
    default:
        break;
    }
}

void BattleCharacterValkyrie::TrackEntryStartDelegateImpl(int /*track*/, Type_SDAnimation /*type*/,
                                                          const std::string& name)
{
    // Reset before the start is announced, so that the key events of the previous animation do not
    // count against the new one.
    ResetKeyEvent();
    CallAnimationStart(name);
}

void BattleCharacterValkyrie::TrackEntryEventDelegateImpl(int /*track*/, Type_SDAnimation /*type*/,
                                                          const std::string& name, const std::string& eventName)
{
    ReportKeyEvent(name, eventName);
}

void BattleCharacterValkyrie::TrackEntryEndDelegateImpl(int /*track*/, Type_SDAnimation /*type*/,
                                                        const std::string& /*name*/)
{
    ResetKeyEvent();
}

void BattleCharacterValkyrie::TrackEntryCompleteDelegateImpl(int /*track*/, Type_SDAnimation type,
                                                             const std::string& /*name*/)
{
    ResetKeyEvent();
    // Other animations also end here and need nothing beyond the reset.
    if (type != Type_SDAnimation::Dead)
        return;
    // The fade outlives this call, and the unit may be destroyed before it ends. The reference
    // then reads as false and the callback does nothing, where a captured this would dangle.
    engine::Ref<BattleCharacterValkyrie> self(this);
    DeathDirection(0.2f, [self] {
        if (!self)
            return;
        self->GameObject().SetActive(false);
        // The second delay holds the game object, not the unit. The object is hidden first and
        // destroyed 0.1 s later.
        engine::Ref<engine::GameObject> object(&self->GameObject());
        engine::tween::DelayedCall(0.1f, [object] { engine::GameObject::Destroy(object.Get()); });
    });
}
