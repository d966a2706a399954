/*
 * Runs the rules of one fighter, and leaves what is seen to virtual hooks that a drawing subclass
 * fills in. Set must come first: it stores the model and wires up the condition, skill, sound and
 * effect components found on the same object, which later calls forward to. After that the fighter
 * is driven in two ways, by direct calls such as AddHP, ChangeState and SetMoveReady, and by bus
 * messages that OnMessage sorts into the awaken gauge and PlayData. Results go back out as
 * messages, so other parts learn of HP, death and gauge changes without polling.
 */
#include "battle/BattleCharacter.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/BattleSkillHost.h"
#include "battle/BattleUnitFx.h"
#include "battle/BattleUnitSound.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleCharacterCondition.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleSkill.h"
#include "core/LogManager.h"
#include "core/Test_Manager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Physics2D.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"
#include "model/TutorialDataManager.h"

BattleCharacter::BattleCharacter() = default;
BattleCharacter::~BattleCharacter() = default;

// The handle is boxed in a shared_ptr because the payload carries typed shared objects. A null
// unit still gives a filled payload, whose box holds null.
engine::Payload BattleCharacter::ToPayload(BattleCharacter* unit)
{
    return engine::Payload(std::make_shared<engine::Ref<BattleCharacter>>(unit));
}

BattleCharacter* BattleCharacter::FromPayload(const engine::Payload& payload)
{
    const auto boxed = payload.As<engine::Ref<BattleCharacter>>();
    // Null has two meanings here, a payload of another type or a box with no unit in it, and
    // callers treat both alike.
    return boxed ? boxed->Get() : nullptr;
}

void BattleCharacter::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (TargetMarkObject)
        TargetMarkObject->SetActive(false);
}

void BattleCharacter::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    // The sub-characters are separate objects placed beside this unit under the same parent (see
    // SetParent), not below it, so they have to be destroyed explicitly.
    if (BattleCharacter* sub = _subCharacter1.Get())
        engine::GameObject::Destroy(&sub->GameObject());
    if (BattleCharacter* sub = _subCharacter2.Get())
        engine::GameObject::Destroy(&sub->GameObject());
}

void BattleCharacter::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // Keep this list in step with the switch in OnMessage: a case whose id is not registered here
    // is not subscribed to by this class.
    for (MessageID id : {MessageID::Event_Battle_UseCard, MessageID::Event_Battle_ActionSkill,
                         MessageID::Call_Battle_SetCharacterContition, MessageID::Event_Battle_BeginTeamTurn,
                         MessageID::Event_Battle_BeginTurn, MessageID::Event_Battle_CharacterSkillDamage,
                         MessageID::Event_Battle_EndTurn, MessageID::Event_Battle_DeadAlly,
                         MessageID::Event_Battle_DeadMonster, MessageID::Event_Battle_DeadEnemy,
                         MessageID::Event_Battle_RevivalValkyrie_Stage, MessageID::Event_Battle_RevivalMonster_Stage,
                         MessageID::Event_Battle_StagePhaseNumber, MessageID::Event_Battle_StagePhaseReady,
                         MessageID::Event_Battle_IssueSkillCardSum, MessageID::Event_Battle_MoveSkillCardSum,
                         MessageID::Event_Battle_ResetCardList})
        AddListener(id);
}

// The plain fields are filled before any component is called, since each component receives this
// unit and may read its group, model or controller at once. Every component is optional; a missing
// one is skipped, and the forwarding methods then return neutral answers.
void BattleCharacter::Set(int32_t group, int32_t enemyGroup, std::shared_ptr<Data_Character> characterData,
                          BattleCharacterController* characterController, bool leader, float conditionScale)
{
    GroupID = group;
    EnemyGroupIDFlag = enemyGroup;
    IsLeader = leader;
    _characterController = characterController;
    _characterData = std::move(characterData);
    _conditionController = GetComponent<BattleConditionHost>();
    if (BattleConditionHost* conditions = _conditionController.Get())
        conditions->Set(this, characterController);
    if (BattleSkillHost* host = GetComponent<BattleSkillHost>())
    {
        // The handle is kept as the listener side of the component, and SkillController casts it
        // back to the host interface. A host that is not also a MessageListener would still get
        // its Set call, but SkillController would return null.
        _skillController = dynamic_cast<MessageListener*>(host);
        host->Set(characterController, this);
    }
    if (BattleUnitSound* sound = GetComponent<BattleUnitSound>())
        sound->Set(this);
    // The subclass hook runs once conditions, skills and sound are set, and before the effects.
    SetImpl();
    // After the model is loaded: the anchors look up its bones.
    if (BattleUnitFx* fx = GetComponent<BattleUnitFx>())
    {
        _fxController = fx;
        fx->Set(this, CharacterRoot.Get(), conditionScale);
    }
}

// The slot's z is stored in SlotY, so SlotX and SlotY together are the cell on the ground.
// Sub-characters share the slot of their owner and get the same three values.
void BattleCharacter::SetSlotInfo(int32_t slotIndex, int32_t slotX, int32_t slotZ)
{
    SlotIndex = slotIndex;
    SlotX = slotX;
    SlotY = slotZ;
    for (BattleCharacter* sub : {SubCharacter1(), SubCharacter2()})
        if (sub != nullptr)
        {
            sub->SlotIndex = slotIndex;
            sub->SlotX = slotX;
            sub->SlotY = slotZ;
        }
}

void BattleCharacter::SetParent(engine::GameObject* parent)
{
    GameObject().SetParent(parent, false);
    for (BattleCharacter* sub : {SubCharacter1(), SubCharacter2()})
        if (sub != nullptr)
            sub->GameObject().SetParent(parent, false);
    // The hook comes last, when the unit and its sub-characters already hang under the new parent.
    SetParentImpl(parent);
}

BattleSkillHost* BattleCharacter::SkillController() const
{
    // This is a cast across two unrelated bases of the same component, which is why it must be
    // dynamic; it gives null when the handle is empty.
    return dynamic_cast<BattleSkillHost*>(_skillController.Get());
}

int32_t BattleCharacter::CharacterID() const
{
    // For example, model id 1200 in group 2 gives 1220. Without a model only the group part is
    // left, here 20.
    return (_characterData ? _characterData->ID() : 0) + 10 * GroupID;
}

bool BattleCharacter::IsFlip() const
{
    // World scale is read, so a mirrored ancestor counts as well as the node itself, and a
    // mirrored node under a mirrored ancestor reads as not flipped. Without a CharacterRoot the
    // answer is false.
    return CharacterRoot && CharacterRoot->Transform().LossyScale().x < 0.0f;
}

int32_t BattleCharacter::CurrentHp() const
{
    return _characterData ? _characterData->CurrentHp : 0;
}

int32_t BattleCharacter::MaxHp() const
{
    return _characterData ? _characterData->MaxHp() : 0;
}

float BattleCharacter::CurrentHpRate() const
{
    const int32_t max = MaxHp();
    // The zero check covers a unit without a model, whose MaxHp is 0, and avoids a division by
    // zero. 45 of 180 HP gives 0.25; the result is not clamped.
    return max == 0 ? 0.0f : static_cast<float>(CurrentHp()) / static_cast<float>(max);
}

void BattleCharacter::ChangeState(State state, bool force)
{
    // Die is final: later requests, such as the Idle at the end of a turn, fall out here.
    if (_currentState == State::Die)
        return;
    if (_currentState == State::Freezing)
    {
        if (!force)
            return;
        // The pause set on entering Freezing has to be lifted before the next animation is chosen.
        // Forcing Freezing onto a frozen unit resumes and then pauses it again.
        ResumeCurrentAnimation();
    }
    // Re-entering the current state makes LastState equal to CurrentState, so the state before it
    // is no longer known.
    _lastState = _currentState;
    _currentState = state;
    switch (state)
    {
    case State::Run: ChangeAnimationImpl(Type_SDAnimation::Run); break;
    case State::Damage: ChangeAnimationImpl(Type_SDAnimation::Damage); break;
    case State::Dash: ChangeAnimationImpl(Type_SDAnimation::Dash_1); break;
    case State::Dash_Back: ChangeAnimationImpl(Type_SDAnimation::Dash_Back_1); break;
    case State::Dashrun: ChangeAnimationImpl(Type_SDAnimation::DashRun); break;
    case State::Dashrun_Back: ChangeAnimationImpl(Type_SDAnimation::DashRun_Back); break;
    case State::Posture: ChangeAnimationImpl(Type_SDAnimation::Posture_Play); break;
    case State::Posture_Restore: ChangeAnimationImpl(Type_SDAnimation::Posture_End); break;
    // Freezing holds the animation that is playing instead of choosing a new one.
    case State::Freezing: PauseCurrentAnimation(); break;
    case State::Stun: ChangeAnimationImpl(Type_SDAnimation::Condition); break;
    // A dying unit leaves its parent, so later moves of that parent no longer carry it. The second
    // argument is true here, unlike in SetParent, which keeps the local position.
    case State::Die: GameObject().SetParent(nullptr, true); break;
    // Stand, Idle, Skill, Skill_End and Hax choose no animation here; they reach the subclass
    // through ChangeStateImpl alone.
    default: break;
    }
    // Called after both state fields are updated, so an override can compare CurrentState with
    // LastState.
    ChangeStateImpl(state);
}

void BattleCharacter::PostChangedAwakePoint(int32_t before, int32_t after, bool full)
{
    auto msg = std::make_shared<Msg_BattleChangedAwakePoint>();
    msg->Target = this;
    msg->BeforeAwakePoint = before;
    msg->AfterAwakePoint = after;
    msg->Full = full;
    SendMessage(MessageID::Event_Battle_ChangedAwakePoint, engine::Payload(msg));
}

bool BattleCharacter::AddAwakenPoint(int32_t addPoint, bool /*condition*/)
{
    const int32_t before = _awakenGage;
    // A loss is applied before the test for a full gauge, so a full gauge can still be drained: 6
    // of 6 with -2 becomes 4 and is posted as 6 to 4. A gain waits until after the test, so a full
    // gauge refuses it.
    if (addPoint < 0)
        _awakenGage += addPoint;
    if (_awakenGage == _maxAwakenGage)
        return false;
    if (addPoint > 0)
        _awakenGage += addPoint;
    bool filled = false;
    if (_awakenGage >= _maxAwakenGage)
    {
        // Points beyond the maximum are lost: 5 of 6 plus 3 makes 8, is cut to 6, and the call
        // returns true.
        _awakenGage = _maxAwakenGage;
        filled = true;
    }
    else if (_awakenGage <= 0)
        _awakenGage = 0;
    // Posted even when the value did not move, for example for 0 points on a gauge that is not
    // full.
    PostChangedAwakePoint(before, _awakenGage, _awakenGage == _maxAwakenGage);
    return filled;
}

void BattleCharacter::MinusAwakenPoint(int32_t point)
{
    const int32_t before = _awakenGage;
    // Stops at zero: 2 less 5 gives 0. There is no upper limit here, so the point count must not
    // be negative.
    _awakenGage = std::max(0, _awakenGage - point);
    PostChangedAwakePoint(before, _awakenGage, _awakenGage == _maxAwakenGage);
}

void BattleCharacter::ResetAwakenPoint()
{
    // Posted before the field is cleared, because the message needs the old value as its starting
    // point.
    PostChangedAwakePoint(_awakenGage, 0, false);
    _awakenGage = 0;
}

void BattleCharacter::SetMaxAwakenGage(int32_t awakenGage)
{
    // 12 is stored as 10, while lower values pass unchanged. The gauge itself is not adjusted and
    // nothing is posted.
    _maxAwakenGage = std::min(awakenGage, MaxAwakenGageLimit);
}

void BattleCharacter::AddHP(int32_t addHp, const std::shared_ptr<Data_Character>& caster)
{
    // A unit at 0 HP is left alone, so healing cannot raise it again and a further blow cannot
    // send a second death record.
    if (!_characterData || _characterData->CurrentHp < 1)
        return;
#ifdef GC_DEV_TOOLS
    const Test_Manager& test = Test_Manager::Instance();
    if (test.TestMode &&
        ((test.Option.Invincibility_Ally && GroupID == CharacterGroupID::Ally) ||
         (test.Option.Invincibility_Enemy && (GroupID == CharacterGroupID::Monster || GroupID == CharacterGroupID::Enemy))))
        addHp = 0;
#endif
    const int32_t old = _characterData->CurrentHp;
    // Saturates rather than wrapping: a blow beyond the int range still only empties the HP.
    const int64_t sum = static_cast<int64_t>(old) + addHp;
    _characterData->SetCurrentHp(static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));

    const TutorialDataManager& tutorial = TutorialDataManager::Instance();
    using First = TutorialDataManager::ID_FirstTutorial;
    // In these tutorial stages an ally cannot fall below 1 HP. The floor is set before the records
    // are built, so no death record follows.
    if (tutorial.IsTutorialPlay &&
        (tutorial.FirstTutorialType == static_cast<int32_t>(First::Stage2) ||
         tutorial.FirstTutorialType == static_cast<int32_t>(First::Lobby3)) &&
        GroupID == CharacterGroupID::Ally && _characterData->CurrentHp < 1)
        _characterData->CurrentHp = 1;

    // Held before anything is posted: a listener may destroy this unit, which frees nothing
    // before the end of the frame, but the model must outlive the records built from it.
    const std::shared_ptr<Data_Character> self = _characterData;
    // Without a caster no HP record is sent, but the death record below still is, with an empty
    // attacker.
    if (caster)
    {
        auto info = std::make_shared<Msg_BattleCharacterHpVarianceInfo>();
        info->Caster = caster;
        info->Target = self;
        // The change is taken from the stored HP, not from addHp, so the tutorial floor shows in
        // it: 5 HP hit for 20 and held at 1 records -4. The limits to MaxHp and to 0 are applied
        // after this record.
        info->Value = self->CurrentHp - old;
        info->TargetAlly = GroupID == CharacterGroupID::Ally;
        SendMessageImmediate(MessageID::Event_Battle_Info_Hp, engine::Payload(info));
    }
    if (self->CurrentHp > self->MaxHp())
        self->CurrentHp = self->MaxHp();
    if (self->CurrentHp <= 0)
    {
        self->CurrentHp = 0;
        auto death = std::make_shared<Msg_BattleCharacterDeathInfo>();
        death->Attacker = caster;
        death->Target = self;
        death->TargetAlly = GroupID == CharacterGroupID::Ally;
        SendMessageImmediate(MessageID::Event_Battle_Info_Death, engine::Payload(death));
    }
}

void BattleCharacter::Recovery(const std::shared_ptr<Data_Character>& casterData, int32_t point, bool showText)
{
    if (IsDead || !_characterData)
        return;
    if (HasCondition(Type_Condition::block_recovery_value))
    {
        // The blocking condition is told it took effect, and the heal ends there, with no HP
        // change, log entry or text.
        ActivationCondition(Type_Condition::block_recovery_value);
        return;
    }
    // Keeps the model alive through the messages AddHP sends at once, since its name and HP are
    // read afterwards.
    const std::shared_ptr<Data_Character> self = _characterData;
    const int32_t before = self->CurrentHp;
    AddHP(point, casterData);
    // The log and the floating text give the points asked for, not those gained. Healing 50 at 80
    // of 100 HP logs 50 with 80 and 100, and shows 50.
    LogManager::Instance().GameLog_Recovery(self->Name(), casterData ? casterData->Name() : std::string(), point,
                                            before, self->CurrentHp);
    if (showText)
    {
        auto text = std::make_shared<Msg_BattleCharacterText>();
        text->Text1 = std::to_string(point);
        text->TextType1 = Type_Text::Recovery;
        text->Target = this;
        SendMessageImmediate(MessageID::Call_Battle_CharacterText, engine::Payload(text));
    }
}

bool BattleCharacter::CheckDead()
{
    // With HP left, the stored flag is returned and not cleared, so a unit once marked dead stays
    // so until something else resets IsDead. A unit without a model counts as 0 HP and is marked
    // dead.
    if (CurrentHp() > 0)
        return IsDead;
    IsDead = true;
    return true;
}

void BattleCharacter::ForceDeath()
{
    // Writes the HP directly instead of through AddHP, so neither an HP nor a death record is
    // sent. IsDead is not set here; CheckDead does that.
    if (_characterData)
        _characterData->CurrentHp = 0;
    ChangeState(State::Die);
}

bool BattleCharacter::HasCondition(Type_Condition type) const
{
    // A unit without a condition host behaves as one with no conditions, so callers need no check
    // of their own.
    const BattleConditionHost* host = _conditionController.Get();
    return host != nullptr && host->HasCondition(type);
}

bool BattleCharacter::HasConditionKind(Type_ConditionKind kind) const
{
    const BattleConditionHost* host = _conditionController.Get();
    return host != nullptr && host->HasConditionKind(kind);
}

void BattleCharacter::ActivationCondition(Type_Condition type)
{
    if (BattleConditionHost* host = _conditionController.Get())
        host->ActivationCondition(type);
}

void BattleCharacter::RemoveCondition(Type_Condition type)
{
    if (BattleConditionHost* host = _conditionController.Get())
        host->RemoveCondition(type);
}

int32_t BattleCharacter::GetConditionValue(Type_Condition type) const
{
    const BattleConditionHost* host = _conditionController.Get();
    return host != nullptr ? host->GetConditionValue(type) : 0;
}

BattleConditionHost::ShieldValue BattleCharacter::GetConditionValue_Shield(Type_Condition type) const
{
    const BattleConditionHost* host = _conditionController.Get();
    return host != nullptr ? host->GetConditionValue_Shield(type) : BattleConditionHost::ShieldValue{};
}

bool BattleCharacter::IsSkillEnable() const
{
    // Asks the conditions, not CurrentState. OnMessage uses this to refuse gauge points for a card
    // used while the unit is held.
    return !HasCondition(Type_Condition::stun) && !HasCondition(Type_Condition::hax) &&
           !HasCondition(Type_Condition::freezing);
}

bool BattleCharacter::IsEnableSkill(int32_t skillID) const
{
    const BattleSkillHost* host = SkillController();
    return host != nullptr && host->IsEnableSkill(skillID);
}

engine::GameObject* BattleCharacter::GetSkillObject(int32_t skillID) const
{
    const BattleSkillHost* host = SkillController();
    return host != nullptr ? host->GetSkillObject(skillID) : nullptr;
}

std::vector<engine::GameObject*> BattleCharacter::GetSkillObjects() const
{
    const BattleSkillHost* host = SkillController();
    return host != nullptr ? host->GetSkillObjects() : std::vector<engine::GameObject*>{};
}

void BattleCharacter::SetMoveReady(Type_MoveAnimationType animationType, engine::Vector3 arrivalPos,
                                   float pxPerSecond, engine::tween::Ease ease, std::string moveEndTrigger, bool back)
{
    // One move at a time: a request made while another is pending is logged and dropped, leaving
    // the first one's target and trigger intact. The subclass has to call ClearMoveReady to allow
    // the next.
    if (_moveReady)
    {
        LogManager::LogWarning(fmt::format("{} SetMoveReady !! {}", GameObject().Name(), EnumToString(animationType)));
        return;
    }
    // The move's values are stored before any state change, because the hooks called from
    // ChangeState and DashMoveStart read them through the getters.
    _moveAnimationType = animationType;
    _movePosition = arrivalPos;
    _pxPerSecond = pxPerSecond;
    _moveEase = ease;
    _moveEndTrigger = std::move(moveEndTrigger);
    switch (animationType)
    {
    case Type_MoveAnimationType::DashRun:
        _moveReady = true;
        ChangeState(back ? State::Dashrun_Back : State::Dashrun);
        DashMoveStart(back);
        break;
    case Type_MoveAnimationType::Dash:
        _moveReady = true;
        // A backward dash starts moving at once, while a forward dash only changes state here.
        if (back)
        {
            ChangeState(State::Dash_Back);
            DashMoveStart(true);
        }
        else
            ChangeState(State::Dash); // the move starts when the first dash animation completes
        break;
    default:
        // Any other type jumps straight to the target. MoveReady stays false, so the next request
        // is accepted at once, and the state is unchanged.
        Transform().SetPosition(arrivalPos);
        break;
    }
}

void BattleCharacter::CallAnimationStart(const std::string& animationName)
{
    OnAnimationStart.Raise(animationName);
}

void BattleCharacter::CallAnimationEvent(const std::string& animationName, const std::string& eventName)
{
    OnAnimationEvent.Raise(animationName, eventName);
}

void BattleCharacter::CallAnimationEnd(const std::string& animationName)
{
    OnAnimationEnd.Raise(animationName);
}

void BattleCharacter::SetShowTarget(bool show)
{
    if (TargetMarkObject)
        TargetMarkObject->SetActive(show);
}

bool BattleCharacter::IsRayCastHit(engine::Vector2 origin, engine::Vector2 direction)
{
    return static_cast<bool>(engine::Physics2D::Raycast(origin, direction));
}

void BattleCharacter::DebugLog(std::string_view tag, std::string_view text) const
{
    LogManager::Log(fmt::format("{}/{}/{}:{}", GroupID, GameObject().Name(), tag, text));
}

void BattleCharacter::Update()
{
#ifdef GC_DEV_TOOLS
    // Limited to slot 0 so that one key press does not act on the whole team; a unit in slot 0 of
    // each side still reacts.
    if (Test_Manager::Instance().TestMode && SlotIndex == 0)
        ReadDeveloperKeys();
#endif
    // Update is final, so subclasses do their frame work in this hook and cannot skip the key
    // handling above.
    UpdateImpl();
}

#ifdef GC_DEV_TOOLS
void BattleCharacter::ReadDeveloperKeys()
{
    using engine::Input;
    using engine::Key;
    if (GroupID == CharacterGroupID::Monster && Input::GetKeyDown(Key::T))
    {
        auto info = std::make_shared<Msg_BattleDamgeInfo>();
        info->Target = this;
        info->Damage = engine::Random::Current().RangeInclusive(10, 9998);
        // Sends the damage message alone, without changing HP here. Like real skill damage, it
        // comes back through OnMessage and counts in PlayData.
        SendMessageImmediate(MessageID::Event_Battle_CharacterSkillDamage, engine::Payload(info));
    }
    static constexpr struct
    {
        Key key;
        Type_Text type;
        const char* text;
    } samples[] = {
        {Key::BackQuote, Type_Text::Formation, "포메이션"},
        {Key::Alpha1, Type_Text::LeaderSkill, "리더 스킬 발동"},
        {Key::Alpha2, Type_Text::PassiveSkill, "공격력 증가"},
        {Key::Alpha3, Type_Text::Condition, "치명 배율 증가"},
        {Key::Alpha4, Type_Text::PhysicalDamage, "999"},
        {Key::Alpha5, Type_Text::PhysicalCriticalDamage, "999"},
        {Key::Alpha6, Type_Text::MagicDamage, "999"},
        {Key::Alpha7, Type_Text::MagicCriticalDamage, "999"},
        {Key::Alpha8, Type_Text::DotDamage, "999"},
        {Key::Alpha9, Type_Text::Shield, "999"},
        {Key::Alpha0, Type_Text::Recovery, "999"},
        {Key::Minus, Type_Text::Dodge, "저항"},
        {Key::Equals, Type_Text::Immun, "면역"},
    };
    for (const auto& sample : samples)
        if (Input::GetKeyDown(sample.key))
        {
            auto text = std::make_shared<Msg_BattleCharacterText>();
            text->TextType1 = sample.type;
            text->Text1 = sample.text;
            text->Target = this;
            SendMessageImmediate(MessageID::Call_Battle_CharacterText, engine::Payload(text));
        }
}
#endif

void BattleCharacter::LateUpdate()
{
    LateUpdateImpl();
}

bool BattleCharacter::IsOwnLiveCard(const engine::Payload& data, bool heroinesOnly) const
{
    const auto card = data.As<Data_Card>();
    if (!card)
        return false;
    const BattleCharacter* unit = card->Character.Get();
    // A card with no unit gives null, which differs from this, so the test ends before IsDead is
    // read.
    if (unit != this || unit->IsDead)
        return false;
    // With heroinesOnly set, a monster's cards are refused, so monsters gain no gauge from card
    // merges or moves but do from used cards.
    return !heroinesOnly || unit->GroupID == CharacterGroupID::Ally || unit->GroupID == CharacterGroupID::Enemy;
}

void BattleCharacter::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    // Tested before the base class is called, so a dead unit skips the base handling as well.
    if (IgnoresMessages())
        return;
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Battle_SetCharacterContition:
        // Matched on the caster, so this lists what the unit inflicted, whoever received it.
        if (const auto condition = data.As<Msg_BattleCharacterCondition>(); condition && condition->Caster == this)
            PlayData.UsedSkillConditions.push_back(condition->ConditionType);
        break;
    case MessageID::Event_Battle_CharacterSkillDamage:
        if (const auto info = data.As<Msg_BattleDamgeInfo>(); info && info->Target == this)
        {
            PlayData.LastTurnDamage = true;
            // Counts turns with damage, not hits. Three hits in one turn add 1, and a hit after
            // the next EndTurn makes 2. The attack type kept is that of the turn's first hit.
            if (!PlayData.CheckDamageCountPerSkill)
            {
                PlayData.CheckDamageCountPerSkill = true;
                ++PlayData.DamageCountPerSkill;
                PlayData.DamageAttackType = info->AttackType;
            }
        }
        break;
    case MessageID::Event_Battle_DeadMonster:
    case MessageID::Event_Battle_DeadAlly:
    case MessageID::Event_Battle_DeadEnemy:
        if (const BattleCharacter* dead = FromPayload(data); dead != nullptr && dead->GroupID == GroupID)
            ++PlayData.TeamDeadCharacterCount;
        break;
    case MessageID::Event_Battle_RevivalValkyrie_Stage:
    case MessageID::Event_Battle_RevivalMonster_Stage:
        if (const BattleCharacter* revived = FromPayload(data); revived != nullptr && revived->GroupID == GroupID)
            --PlayData.TeamDeadCharacterCount;
        break;
    case MessageID::Event_Battle_ActionSkill:
        // Using the awaken skill spends the whole gauge, whatever the maximum is.
        if (const auto skill = data.As<Msg_BattleSkill>();
            skill && skill->Character == this && skill->SkillData && skill->SkillData->Type == Type_Skill::Awaken)
            ResetAwakenPoint();
        break;
    case MessageID::Event_Battle_UseCard:
        // A used card is worth its rank: rank 3 at 4 of 6 fills the gauge and announces it. The
        // payload is known to be a card once IsOwnLiveCard has passed.
        if (IsOwnLiveCard(data, false) && IsSkillEnable())
            if (AddAwakenPoint(data.As<Data_Card>()->Rank))
                SendMessage(MessageID::Event_Battle_FullAwakenPoint, ToPayload(this));
        break;
    case MessageID::Event_Battle_IssueSkillCardSum:
        if (IsOwnLiveCard(data, true) && AddAwakenPoint(1))
            SendMessageImmediate(MessageID::Event_Battle_FullAwakenPoint, ToPayload(this));
        break;
    case MessageID::Event_Battle_MoveSkillCardSum:
        if (IsOwnLiveCard(data, true))
        {
            // Counted before the point is added, and just when the gauge has room, so that a reset
            // takes back exactly what moves gave. At 5 of 6, two moves give 6 with one point
            // noted, and the reset returns to 5.
            if (_awakenGage < _maxAwakenGage)
                ++_tempAwakePoint;
            if (AddAwakenPoint(1))
                SendMessageImmediate(MessageID::Event_Battle_FullAwakenPoint, ToPayload(this));
        }
        break;
    case MessageID::Event_Battle_ResetCardList:
        if (_tempAwakePoint >= 1)
        {
            // The full state must be tested before the points are taken back, since afterwards the
            // gauge is no longer full and the cancel message would not be sent.
            if (IsMaxAwakenPoint())
                SendMessageImmediate(MessageID::Event_Battle_FullCancelAwakenPoint, ToPayload(this));
            MinusAwakenPoint(_tempAwakePoint);
            _tempAwakePoint = 0;
        }
        break;
    case MessageID::Event_Battle_BeginTeamTurn:
        // Points from moves become permanent when a team turn begins; a later reset finds nothing
        // to take back.
        _tempAwakePoint = 0;
        break;
    case MessageID::Event_Battle_BeginTurn:
        // Cleared at the start of any unit's turn, while the list of used conditions is cleared
        // just for the unit whose turn it is.
        PlayData.LastTurnDamage = false;
        if (FromPayload(data) == this)
            PlayData.UsedSkillConditions.clear();
        break;
    case MessageID::Event_Battle_EndTurn:
        // Any unit's turn end opens a new count for the damage check above.
        PlayData.CheckDamageCountPerSkill = false;
        // The change is not forced, so a frozen unit stays frozen past the end of its turn.
        if (FromPayload(data) == this)
            ChangeState(State::Idle);
        break;
    case MessageID::Event_Battle_StagePhaseNumber:
    case MessageID::Event_Battle_StagePhaseReady:
        // The damage count covers one stage phase, so both phase messages restart it; deaths and
        // used conditions carry over.
        PlayData.DamageCountPerSkill = 0;
        PlayData.DamageAttackType = Type_Attack::None;
        break;
    default:
        break;
    }
}
