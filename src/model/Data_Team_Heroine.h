#pragma once
// What the player's heroine teams and the arena opponents' teams share.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumName.h"
#include "model/Data_Team.h"

class Data_Character_Valkyrie;
namespace Network
{
class Packet_Team;
}

// clang-format off
#define GC_LIST_Data_Team_Heroine_HPType(X) \
    X(Normal, 0) \
    X(PvP, 1) \
    X(PvP3vs3, 2)
// clang-format on

/// The common part of `Data_Team_Valkyrie` and `Data_Team_Enemy`: slots of heroine ids that
/// resolve against a bound heroine list (normally the account's whole list, shared, not owned),
/// a formation and a leader. The ready operations remember which refill ran (`HPType`), so a
/// later formation debuff refills hit points the same way.
///
/// Slot i stands at formation place i and carries formation aggro value i. The formation's
/// effect applies only when every slot holds a heroine.
class Data_Team_Heroine : public Data_Team
{
public:
    GC_NESTED_ENUM(HPType, GC_LIST_Data_Team_Heroine_HPType);
    using ValkyrieList = std::vector<std::shared_ptr<Data_Character_Valkyrie>>;

    std::shared_ptr<Data_Formation> Formation;

    /// The slot id list itself, not a copy.
    std::vector<int32_t>& ValkyrieIDs() { return _characterIDList; }
    const std::vector<int32_t>& ValkyrieIDs() const { return _characterIDList; }
    int32_t LeaderID() const { return _leaderID; }
    HPType LastHPType() const { return _hpType; }

    void SetFormation(std::shared_ptr<Data_Formation> formation) { Formation = std::move(formation); }
    void SetLeader(int32_t id) { _leaderID = id; }
    /// Puts an id into a slot; an index outside the slot list is refused with one error line.
    void SetSlot(int32_t index, int32_t id);
    void SetTeamName(std::string teamName) { _name = std::move(teamName); }
    void SetValkyrieList(std::shared_ptr<const ValkyrieList> valkyrieList) { _valkyrieList = std::move(valkyrieList); }

    /// The first slot holding `id`, or -1; asked for 0, the first empty slot.
    int32_t GetCharacterSlotIndexByID(int32_t id) const;
    std::shared_ptr<Data_Character> GetCharacterDataByIndex(int32_t slot) const override;
    /// The heroine of a slot from the bound list; none for an empty or unresolved slot.
    std::shared_ptr<Data_Character_Valkyrie> GetValkyrieByIndex(int32_t slot) const;
    std::shared_ptr<Data_Character_Valkyrie> GetCharacterDataByID(int32_t id) const;
    /// The slot's id, 0 outside the slot list.
    int32_t GetCharacterIDByIndex(int32_t index) const;
    /// One entry per slot: the slot's heroine, or none.
    ValkyrieList Valkyries() const;
    /// The heroine in the leader's slot, or none.
    std::shared_ptr<Data_Character_Valkyrie> Leader() const;
    int32_t MaxHp() const;
    int32_t CurrentHp() const;
    /// True when no slot is empty.
    bool FormationApplyEffect() const;
    /// The formation's aggro value of the slot holding `id`; 0 when no slot holds it.
    int32_t GetAggroValueByID(int32_t id) const;
    /// A team save request: index, formation, slot ids, leader and the display name.
    std::shared_ptr<Network::Packet_Team> GetPacket() const;

    void PlayReady() override { Ready(HPType::Normal); }
    void PlayPvPReady() override { Ready(HPType::PvP); }
    void PlayPvP3vs3Ready() override { Ready(HPType::PvP3vs3); }
    void SetEnemyFormationDebuff(const std::shared_ptr<Data_Formation>& formationData) override;
    void ResetEnemyFormationDebuff() override;

protected:
    Data_Team_Heroine() = default;

    /// The stores of both forms' Set: index, name, formation, leader and a copy of the ids.
    void Store(int32_t index, std::string name, int32_t leaderID, std::shared_ptr<Data_Formation> formation,
               const std::vector<int32_t>& valkyrieIDList);
    /// The ids of heroine models, 0 for an absent one.
    static std::vector<int32_t> IdsOf(const ValkyrieList* valkyries);

    int32_t _leaderID = 0;
    std::shared_ptr<const ValkyrieList> _valkyrieList;
    HPType _hpType = HPType::Normal;

private:
    void Ready(HPType hpType);
    void Refill(Data_Character_Valkyrie& valkyrie) const;
    /// The heroines of the slots in slot order, each as the first slot holding its id finds it.
    ValkyrieList ResolvedSlots() const;
};
