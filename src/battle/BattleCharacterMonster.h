#pragma once
// A monster in battle.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/BattleCharacterSpine.h"
#include "core/Type_Stage.h"

class Data_Character_Monster;

namespace engine
{
class BoxCollider2D;
}

/// A monster of a stage, maze or tutorial wave. Until its wave is made ready
/// (`SetReadyMonster`) it ignores every message and does no per-frame work; then it fights,
/// enables its passive skills and runs its turn-end checks through its skill host (a monster
/// without check graphs ends each check at once).
class BattleCharacterMonster : public BattleCharacterSpine
{
public:
    Type_Boss BossType = Type_Boss::None;
    int32_t RewardGold = 0;
    int32_t RewardBoxGrade = 0;
    std::string TurnEndMacro;
    std::string TeamTurnEndMacro;

    void SetMonsterInfo(int32_t rewardGold, int32_t rewardBoxGrade, Type_Boss bossType, std::string trunEndMacro,
                        std::string teamTurnEndMacro);
    void SetReadyMonster();
    bool IsBattleReady() const { return _battleReady; }
    const std::shared_ptr<Data_Character_Monster>& MonsterData() const { return _monsterData; }
    /// The touch area, when the unit's template has one.
    engine::BoxCollider2D* TouchArea() const { return _boxCollider.Get(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void Damage_Apply_Normal(BattleCharacter* attacker, int32_t damage, int32_t multipleHitCount, int32_t skillChain,
                             bool critical, const std::string& damageFxName, Type_Attack attackType,
                             Type_AttackMethod attackMethod, bool showText) override;
    void SetAppearDirectionReady() override;

protected:
    void AddMessageListener() override;
    void ChangeStateImpl(State state) override;
    void UpdateImpl() override;
    void LateUpdateImpl() override;
    void PrepareDraw() override;
    void SetImpl() override;
    void TrackEntryStartDelegateImpl(int track, Type_SDAnimation type, const std::string& name) override;
    void TrackEntryEventDelegateImpl(int track, Type_SDAnimation type, const std::string& name,
                                     const std::string& eventName) override;
    void TrackEntryCompleteDelegateImpl(int track, Type_SDAnimation type, const std::string& name) override;

private:
    void RunTurnEndCheck(bool teamTurn);

    std::shared_ptr<Data_Character_Monster> _monsterData;
    bool _battleReady = false;
    engine::Ref<engine::BoxCollider2D> _boxCollider;
    engine::Ref<engine::GameObject> _trunEndMacro;
    engine::Ref<engine::GameObject> _teamTrunEndMacro;
};
