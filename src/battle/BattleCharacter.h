#pragma once
// One fighter on the battlefield.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/BattleConditionHost.h"
#include "battle/BattleUnitFx.h"
#include "battle/Type_SDAnimation.h"
#include "core/MessageListener.h"
#include "core/Type_Attack.h"
#include "core/Type_Condition.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

class BattleCharacterController;
class BattleCharacterTeam;
class BattleSkillHost;
class Data_Character;

/// An ordered list of handlers (a multicast delegate): handlers run in the order they were
/// added; Remove takes the id Add returned. A handler may add or remove handlers while the
/// list is raised; the raise walks the list as it stood when it began.
template <typename... Args>
class BattleEventList
{
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler)
    {
        _handlers.push_back({_nextId, std::move(handler)});
        return _nextId++;
    }
    void Remove(int id)
    {
        std::erase_if(_handlers, [id](const Entry& e) { return e.id == id; });
    }
    bool Empty() const { return _handlers.empty(); }
    void Raise(Args... args) const
    {
        const std::vector<Entry> handlers = _handlers;
        for (const Entry& e : handlers)
            e.handler(args...);
    }

private:
    struct Entry
    {
        int id;
        Handler handler;
    };
    std::vector<Entry> _handlers;
    int _nextId = 1;
};

/// A heroine of either side or a monster, for the length of one battle: its model (HP and
/// stats live there), its side and slot, the state that chooses its animation, the awaken
/// gauge, the play record the skill graphs query, and the façade through which skills, the
/// team and the conditions reach the fighter. This class holds the logic that does not depend
/// on drawing; the drawing hooks are virtual and empty here (BattleCharacterSpine draws).
///
/// Units travel on the bus as a boxed handle (`ToPayload`); a payload of any other type reads
/// as another unit. A dead unit (or one in state Die) ignores every message.
class BattleCharacter : public MessageListener
{
public:
    // clang-format off
#define GC_LIST_BattleCharacter_State(X) \
    X(Stand, 0) X(Idle, 1) X(Run, 2) X(Damage, 3) X(Skill, 4) X(Skill_End, 5) X(Dash, 6) X(Dash_Back, 7) \
    X(Dashrun, 8) X(Dashrun_Back, 9) X(Posture, 10) X(Posture_Restore, 11) X(Hax, 12) X(Freezing, 13) \
    X(Stun, 14) X(Die, 15)
    GC_NESTED_ENUM(State, GC_LIST_BattleCharacter_State);
#define GC_LIST_BattleCharacter_TypeSearch(X) X(None, 0) X(Aggro, 1) X(LowHp, 2)
    GC_NESTED_ENUM(TypeSearch, GC_LIST_BattleCharacter_TypeSearch);
    // clang-format on

    /// The play record the skill graphs query.
    class PlayInfo
    {
    public:
        bool LastTurnDamage = false;           // skill damage since the last unit turn began
        bool CheckDamageCountPerSkill = false; // this unit turn is counted already
        int32_t DamageCountPerSkill = 0;       // unit turns of this phase with skill damage
        Type_Attack DamageAttackType = Type_Attack::None;
        int32_t TeamDeadCharacterCount = 0; // own side's deaths less revivals
        std::vector<Type_Condition> UsedSkillConditions; // cast since this unit's turn began
    };

    using OnAnimationEndAction = std::function<void(const std::string& animationName)>;
    using OnAnimationEventAction = std::function<void(const std::string& animationName, const std::string& eventName)>;

    static constexpr float AnimationBaseSpeed = 1.0f;
    static constexpr int32_t MaxAwakenGageLimit = 10;

    BattleCharacter();
    ~BattleCharacter() override;

    /// The unit boxed for the bus, and back (null for a payload of any other type).
    static engine::Payload ToPayload(BattleCharacter* unit);
    static BattleCharacter* FromPayload(const engine::Payload& payload);

    // Nodes set by the unit's template.
    engine::Ref<engine::GameObject> CharacterRoot; // the drawn model goes under it
    engine::Ref<engine::GameObject> HeadPos;       // follows the head bone
    engine::Ref<engine::GameObject> ShadowPos;     // follows the root bone
    engine::Ref<engine::GameObject> TargetMarkObject;

    BattleEventList<const std::string&> OnAnimationStart;
    BattleEventList<const std::string&, const std::string&> OnAnimationEvent;
    BattleEventList<const std::string&> OnAnimationEnd;

    int32_t GroupID = 0;
    int32_t EnemyGroupIDFlag = 0;
    TypeSearch SearchType = TypeSearch::Aggro;
    int32_t SlotIndex = 0;
    int32_t SlotX = 0;
    int32_t SlotY = 0;
    bool IsLeader = false;
    PlayInfo PlayData;
    bool IsDead = false;

    // Set-up, in the order the spawner and the team call it -------------------------------
    void Set(int32_t group, int32_t enemyGroup, std::shared_ptr<Data_Character> characterData,
             BattleCharacterController* characterController, bool leader, float conditionScale);
    void SetSlotInfo(int32_t slotIndex, int32_t slotX, int32_t slotZ);
    /// Re-parents the unit (local position kept), then its sub-characters.
    void SetParent(engine::GameObject* parent);
    void SetTeam(BattleCharacterTeam* team) { _team = team; }

    // Properties ------------------------------------------------------------------------
    virtual engine::GameObject* CharacterTransform() const { return nullptr; }
    virtual engine::Vector2 Size() const { return {}; }
    BattleConditionHost* ConditionController() const { return _conditionController.Get(); }
    BattleSkillHost* SkillController() const;
    BattleUnitFx* FxController() const { return _fxController.Get(); }
    BattleCharacterController* CharacterController() const { return _characterController; }
    BattleCharacterTeam* Team() const { return _team; }
    /// The model id + 10 × the side group: it names the unit in condition names.
    int32_t CharacterID() const;
    int32_t AwakenGage() const { return _awakenGage; }
    int32_t MaxAwakenGage() const { return _maxAwakenGage; }
    BattleCharacter* SubCharacter1() const { return _subCharacter1.Get(); }
    BattleCharacter* SubCharacter2() const { return _subCharacter2.Get(); }
    virtual engine::Vector3 SDLocalPosition() const { return {}; }
    const std::shared_ptr<Data_Character>& Data() const { return _characterData; }
    /// True when CharacterRoot's world scale has a negative x.
    bool IsFlip() const;
    int32_t CurrentHp() const;
    int32_t MaxHp() const;
    float CurrentHpRate() const;
    State CurrentState() const { return _currentState; }
    State LastState() const { return _lastState; }
    bool MoveReady() const { return _moveReady; }
    Type_MoveAnimationType MoveAnimationType() const { return _moveAnimationType; }
    engine::Vector3 MovePosition() const { return _movePosition; }
    int32_t TempAwakePoint() const { return _tempAwakePoint; }

    // State and animation ---------------------------------------------------------------
    /// Nothing out of Die; out of Freezing only when forced (the animation resumes first).
    /// Entering the same state again replays its animation.
    void ChangeState(State state, bool force = false);
    void ChangeAnimation(Type_SDAnimation type) { ChangeAnimationImpl(type); }
    void PlayAnimation(const std::string& animationName, bool animatinOverride)
    {
        PlayAnimationImpl(animationName, animatinOverride);
    }

    // Awaken gauge ------------------------------------------------------------------------
    /// True when this call filled the gauge. A full gauge takes nothing (and posts nothing).
    bool AddAwakenPoint(int32_t addPoint, bool condition = false);
    void MinusAwakenPoint(int32_t point);
    void ResetAwakenPoint();
    bool IsMaxAwakenPoint() const { return _awakenGage == _maxAwakenGage; }
    /// Stores the value, at most 10.
    void SetMaxAwakenGage(int32_t awakenGage);

    // HP --------------------------------------------------------------------------------
    /// Every HP change goes through here; a unit at 0 HP never changes. Posts the HP and
    /// death records at once; leaves IsDead and the state to the damage paths.
    void AddHP(int32_t addHp, const std::shared_ptr<Data_Character>& caster);
    void Recovery(const std::shared_ptr<Data_Character>& casterData, int32_t point, bool showText);
    /// Marks the unit dead when its HP is 0 or below; returns IsDead.
    bool CheckDead();
    void ForceDeath();

    // Hit and damage (BattleCharacterDamage.cpp); the unit is the target -------------------
    struct DamageInfo
    {
        int32_t damage = 0;
        bool criticalCheck = false;
    };
    bool IsHit(float attakerHit);
    bool IsCritical(int32_t attackerCriticalNumberRate);
    DamageInfo GetDamage(Type_Attack attackType, int32_t checkValue, int32_t critical, int32_t criticalValue,
                         int32_t luck);
    void Damage_Apply(BattleCharacter* attacker, int32_t damage, int32_t multipleHitCount, int32_t skillChain,
                      bool critical, const std::string& damageFxName, Type_Attack attackType,
                      Type_AttackMethod attackMethod, bool showText);
    /// A shot's blow on its arrival: its target, unless dead or going, takes its damage with
    /// one hit of chain 1 and text; false when nothing was hit.
    static bool ApplyProjectileHit(const class Data_Projectile_Target& shot);
    /// The HP step of a blow after the modifiers and shields; the heroine and monster do it.
    virtual void Damage_Apply_Normal(BattleCharacter* /*attacker*/, int32_t /*damage*/, int32_t /*multipleHitCount*/,
                                     int32_t /*skillChain*/, bool /*critical*/, const std::string& /*damageFxName*/,
                                     Type_Attack /*attackType*/, Type_AttackMethod /*attackMethod*/,
                                     bool /*showText*/)
    {
    }
    void Damage_Apply_Condition(BattleCharacter* attacker, int32_t resultDamage, const std::string& damageFxName,
                                Type_Attack attackType, bool showText);
    void Damage_Apply_Condition_Reflect(BattleCharacter* attacker, int32_t resultDamage,
                                        const std::string& damageFxName, Type_Attack attackType, bool showText);
    void Damage_Apply_PvPDot(int32_t resultDamage);
    int32_t CheckDamgeUpDown(int32_t damage);
    void CheckReflectDamage(BattleCharacter* attacker, int32_t damage);
    void CheckBloodsucking(BattleCharacter* attacker, int32_t hpValue);
    void CheckAdditionDamage(BattleCharacter* attacker, int32_t damage);
    /// The model's hit effect name (empty without one).
    std::string DamageFxName() const;

    // Conditions, forwarded to the condition host (none: no conditions) --------------------
    bool HasCondition(Type_Condition type) const;
    bool HasConditionKind(Type_ConditionKind kind) const;
    void ActivationCondition(Type_Condition type);
    void RemoveCondition(Type_Condition type);
    int32_t GetConditionValue(Type_Condition type) const;
    BattleConditionHost::ShieldValue GetConditionValue_Shield(Type_Condition type) const;
    /// False while the unit is stunned, hexed or frozen.
    bool IsSkillEnable() const;

    // Skills, forwarded to the skill host -------------------------------------------------
    bool IsEnableSkill(int32_t skillID) const;
    engine::GameObject* GetSkillObject(int32_t skillID) const;
    std::vector<engine::GameObject*> GetSkillObjects() const;

    // Moves -----------------------------------------------------------------------------
    void SetMoveReady(Type_MoveAnimationType animationType, engine::Vector3 arrivalPos, float pxPerSecond,
                      engine::tween::Ease ease, std::string moveEndTrigger, bool back);

    // Animation events --------------------------------------------------------------------
    void CallAnimationStart(const std::string& animationName);
    void CallAnimationEvent(const std::string& animationName, const std::string& eventName);
    void CallAnimationEnd(const std::string& animationName);

    // Other -----------------------------------------------------------------------------
    void SetShowTarget(bool show);
    /// Whether the ray hits any touch area of the battlefield.
    static bool IsRayCastHit(engine::Vector2 origin, engine::Vector2 direction);
    /// "<group>/<name>/<tag>:<text>" through the game log.
    void DebugLog(std::string_view tag, std::string_view text) const;
    void Condition_KnockBack(float /*distnace*/, float /*pxPerSecond*/) {}

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    // Drawing hooks, empty here -------------------------------------------------------------
    virtual void SetAppearDirectionReady() {}
    virtual void AppliedConditionImpl(Type_Condition /*type*/) {}
    virtual void UnappliedConditionImpl(Type_Condition /*type*/) {}
    virtual void SetColor(engine::Color /*color*/, float /*delay*/) {}
    virtual void ShowFont_DodgeEffect();
    virtual void ShowFont_Damage(int32_t damage, Type_Attack attackType, int32_t multipleHitCount, bool critical);
    virtual void PlayFx(const std::string& /*fxName*/, float /*x*/, float /*y*/, const std::string& /*boneName*/) {}
    virtual void PauseCurrentAnimation() {}
    virtual void ResumeCurrentAnimation() {}
    virtual void TurnOnHax() {}
    virtual void TurnOffHax() {}
    virtual void UpdateSDLocalPosition() {}

protected:
    void AwakeImpl() override;
    void OnDestroyImpl() override;
    void AddMessageListener() override;
    void Update() final;
    void LateUpdate() final;

    /// Whether the unit ignores messages now: dead or in state Die.
    bool IgnoresMessages() const { return IsDead || _currentState == State::Die; }

    virtual void ChangeStateImpl(State /*state*/) {}
    virtual void PlayAnimationImpl(const std::string& /*animationName*/, bool /*animatinOverride*/) {}
    virtual void ChangeAnimationImpl(Type_SDAnimation /*type*/) {}
    virtual void UpdateImpl() {}
    virtual void LateUpdateImpl() {}
    virtual void SetImpl() {}
    virtual void SetParentImpl(engine::GameObject* /*parent*/) {}
    virtual void DashMoveStart(bool /*back*/) {}

    void SetSubCharacter1(BattleCharacter* sub) { _subCharacter1 = sub; }
    void SetSubCharacter2(BattleCharacter* sub) { _subCharacter2 = sub; }
    void SetCharacterData(std::shared_ptr<Data_Character> data) { _characterData = std::move(data); }
    void SetCharacterController(BattleCharacterController* controller) { _characterController = controller; }
    void SetFxController(BattleUnitFx* fx) { _fxController = fx; }
    void ClearMoveReady() { _moveReady = false; }
    float PxPerSecond() const { return _pxPerSecond; }
    engine::tween::Ease MoveEase() const { return _moveEase; }
    const std::string& MoveEndTrigger() const { return _moveEndTrigger; }

private:
    void PostChangedAwakePoint(int32_t before, int32_t after, bool full);
#ifdef GC_DEV_TOOLS
    /// The test harness's keys: sample damage and floating texts on the unit of slot 0.
    void ReadDeveloperKeys();
#endif
    bool IsOwnLiveCard(const engine::Payload& data, bool heroinesOnly) const;

    engine::Ref<BattleConditionHost> _conditionController;
    engine::Ref<BattleUnitFx> _fxController;
    engine::Ref<MessageListener> _skillController;
    BattleCharacterTeam* _team = nullptr;                      // lives as long as the battle scene
    BattleCharacterController* _characterController = nullptr; // the same
    engine::Ref<BattleCharacter> _subCharacter1;
    engine::Ref<BattleCharacter> _subCharacter2;
    bool _moveReady = false;
    Type_MoveAnimationType _moveAnimationType = Type_MoveAnimationType::None;
    engine::Vector3 _movePosition;
    float _pxPerSecond = 0.0f;
    engine::tween::Ease _moveEase = engine::tween::Ease::Unset;
    std::string _moveEndTrigger;
    int32_t _awakenGage = 0;
    int32_t _maxAwakenGage = 6;
    std::shared_ptr<Data_Character> _characterData;
    int32_t _tempAwakePoint = 0;
    State _currentState = State::Stand;
    State _lastState = State::Stand;
};
