#pragma once
// The unit registry of a battle scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MessageListener.h"
#include "core/Type_Stage.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class BattleCharacter;
class BattleCharacterMonster;
class BattleCharacterTeam;
class Data_Character;
class Data_Team_Heroine;
class Msg_BattleCharacterCondition;

/// Knows every unit on the field by side: one list per side group (2 allies, 4 PvP enemies,
/// 8 monsters), in order of creation. It answers the unit queries of skills, the automatic
/// choice and the presentation, keeps a death record of each unit removed, brings dead units
/// back on the random-revival calls and destroys every unit at the first battle result.
///
/// The lists hold handles, so a unit destroyed by anyone else reads null and is skipped. The
/// queries answer new lists the caller may change. Base of the mode spawners.
class BattleCharacterController : public MessageListener
{
public:
    /// The record of one dead unit, enough to bring it back.
    class DeathCharacterInfo
    {
    public:
        std::shared_ptr<Data_Character> CharacterData;
        int32_t Index = 0;
        int32_t PositionX = 0;
        int32_t PositionY = 0;
        bool Leader = false;
        int32_t GroupID = 0; // not filled
        int32_t EnemyGroupID = 0;
        Type_Boss BossType = Type_Boss::None;
        int32_t RewardGold = 0;
        int32_t RewardBoxGrade = 0;
        std::string TurnEndMacro;
        std::string TeamTurnEndMacro;
    };
    using CharacterList = std::vector<BattleCharacter*>;

    engine::Ref<BattleCharacterTeam> Ally;
    engine::Ref<BattleCharacterTeam> Monster;
    engine::Ref<BattleCharacterTeam> Enemy;

    // Queries -----------------------------------------------------------------------------
    /// The units of the first side whose bit is set, tested 2, 4, 8; none without one.
    std::optional<CharacterList> GetCharacterList(int32_t group) const;
    /// Allies, then PvP enemies, then monsters.
    CharacterList GetAllCharacterList() const;
    /// The world position of the side's team root, tested as GetCharacterList; zero without.
    engine::Vector3 GetTeamPos(int32_t group) const;
    /// True without a side or when no unit of it is alive (an empty side counts as dead).
    bool IsAllDead(int32_t group) const;
    const std::vector<DeathCharacterInfo>& DeathList(int32_t group) const;
    bool Destroyed() const { return _destroyed; }

    // Changes -----------------------------------------------------------------------------
    /// Appends to the list of group 2, 4 or 8 (by equality); other groups are ignored.
    void AddCharacter(int32_t group, BattleCharacter* character);
    /// Logs the death, records the unit and takes it off its side's list.
    void RemoveCharacter(int32_t group, BattleCharacter* character);
    BattleCharacter* RebirthAlly(std::shared_ptr<Data_Character> characterData, int32_t enemyGroupID, int32_t index,
                                 int32_t positionX, int32_t positionY, bool leader);
    BattleCharacter* RebirthEnemy(std::shared_ptr<Data_Character> characterData, int32_t enemyGroupID, int32_t index,
                                  int32_t positionX, int32_t positionY, bool leader);
    BattleCharacter* RebirthMonster(const DeathCharacterInfo& deathCharacterInfo);

#ifdef GC_DEV_TOOLS
    // Developer inspector commands: act on the first unit of the side in that slot, when it
    // lives; the unit is both target and caster of any condition.
    void Test_Damage(int32_t groupID, int32_t slot, int32_t value);
    void Test_Heal(int32_t groupID, int32_t slot, int32_t value);
    void Test_Death(int32_t groupID, int32_t slot, int32_t value);
    void Test_Purify(int32_t groupID, int32_t slot, int32_t value);
    void Test_Freeze(int32_t groupID, int32_t slot, int32_t turn);
    void Test_Stun(int32_t groupID, int32_t slot, int32_t turn);
    void Test_Hax(int32_t groupID, int32_t slot, int32_t turn);
    void Test_Defile(int32_t groupID, int32_t slot, int32_t turn);
    void Test_BlockAttack(int32_t groupID, int32_t slot, int32_t turn);
    void Test_BlockRecovery(int32_t groupID, int32_t slot, int32_t turn);
    void Test_BlockAwaken(int32_t groupID, int32_t slot, int32_t turn);
    void Test_Devine(int32_t groupID, int32_t slot, int32_t turn);
    void Test_DotHeal(int32_t groupID, int32_t slot, int32_t turn);
    void Test_DotFire(int32_t groupID, int32_t slot, int32_t turn);
    void Test_AttackUp(int32_t groupID, int32_t slot, int32_t turn);
    void Test_AttackDown(int32_t groupID, int32_t slot, int32_t turn);
    void Test_AwakeGageUp(int32_t groupID, int32_t slot, int32_t value);
    void Test_AwakeGageDown(int32_t groupID, int32_t slot, int32_t value);
    void Test_CardRankUp(int32_t groupID, int32_t slot, int32_t value);
    void Test_CardRankDown(int32_t groupID, int32_t slot, int32_t value);
    void Test_ImmunCondition(int32_t groupID, int32_t slot, int32_t turn);
    void Test_Skill1(int32_t groupID, int32_t slot, int32_t value);
    void Test_Skill2(int32_t groupID, int32_t slot, int32_t value);
    void Test_Skill3(int32_t groupID, int32_t slot, int32_t value);
    void Test_Sacrifice(int32_t groupID, int32_t slot, int32_t value);
#endif

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;

    virtual void UpdateImpl() {}
    virtual void RebirthValkyrieImpl(BattleCharacter* /*rebirthCharacter*/) {}
    virtual void RebirthMonsterImpl(BattleCharacter* /*rebirthCharacter*/) {}

    /// Creates a unit object from a unit template, named.
    static engine::GameObject* CreateUnitObject(const char* templateName, const std::string& name);

    /// Calls `create` for each slot of the team holding a heroine, in slot order, with the
    /// heroine, the slot index, the formation's place of that slot (0, 0 without one) and
    /// whether she leads the team.
    using SlotCreate = std::function<void(std::shared_ptr<Data_Character>, int32_t, int32_t, int32_t, bool)>;
    static void ForEachTeamSlot(const Data_Team_Heroine& team, const SlotCreate& create);

private:
    using UnitList = std::vector<engine::Ref<BattleCharacter>>;
    const UnitList* ListOf(int32_t group) const;
    UnitList* ListByEquality(int32_t group);
    std::vector<DeathCharacterInfo>* DeathListByEquality(int32_t group);
    BattleCharacter* RebirthValkyrie(int32_t group, std::shared_ptr<Data_Character> characterData,
                                     int32_t enemyGroupID, int32_t index, int32_t positionX, int32_t positionY,
                                     bool leader);
    void RandomRebirth(int32_t group, int32_t hp);
    void DestroyAllUnits();
    static engine::Routine ShowMonsterFx(engine::Ref<BattleCharacterController> self,
                                         engine::Ref<BattleCharacterMonster> monster);
#ifdef GC_DEV_TOOLS
    BattleCharacter* FindTestUnit(int32_t groupID, int32_t slot) const;
    void TestCondition(int32_t groupID, int32_t slot, const char* label, const std::string& text, bool immediate,
                       const std::function<std::shared_ptr<Msg_BattleCharacterCondition>(BattleCharacter*)>& make);
    void TestSkill(int32_t groupID, int32_t slot, int32_t index, int32_t value);
#endif

    UnitList _characterList;
    UnitList _enemyList;
    UnitList _monsterList;
    std::vector<DeathCharacterInfo> _deathAllyList;
    std::vector<DeathCharacterInfo> _deathEnemyList;
    std::vector<DeathCharacterInfo> _deathMonsterList;
    bool _destroyed = false;
};
