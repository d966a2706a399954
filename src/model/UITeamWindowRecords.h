#pragma once
// The team editor's records: one owned heroine, one slot, one formation with the player's
// state of it, and the edited team.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Type_AI.h"
#include "engine/Payload.h"
#include "model/Data_Formation.h"

class Data_Character_Valkyrie;
class Table_Formation_Info;

/// The records the team editor (`UITeamWindow`, which derives from this class) shares by
/// reference with its widgets, and which the 3v3 arena model turns into teams. They sit
/// below the editor so that the arena model can read them without the editor's screens.
class UITeamWindowRecords
{
public:
    /// One owned heroine as the editor sees her; lives as long as the editor.
    class CharacterInfo : public engine::PayloadObject
    {
    public:
        CharacterInfo() = default;
        explicit CharacterInfo(std::shared_ptr<Data_Character_Valkyrie> valkyrie, bool leader = false);

        /// 3v3: 1-based position of another sub-team of the side holding her; 0 for none.
        int32_t PvP3vs3Number = 0;
        /// 3v3: she is the only member of another sub-team of the side and cannot be picked.
        bool PvP3vs3Disable = false;
        /// Slot 0 to 3 of the edited team, -1 outside it.
        int32_t SlotIndex = -1;
        bool Leader = false;
        std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
        /// Never set: the list shows no locked look.
        bool Lock = false;
        bool IsEnable = true;
    };

    /// One of the four slots of a team; no character for an empty slot.
    class SlotInfo : public engine::PayloadObject
    {
    public:
        SlotInfo() = default;
        explicit SlotInfo(int32_t slotIndex) : SlotIndex(slotIndex) {}

        int32_t SlotIndex = 0;
        std::shared_ptr<CharacterInfo> CharacterInfo;
    };

    /// One formation row with the player's formation of that id (none when not owned).
    class FormationInfo : public engine::PayloadObject
    {
    public:
        /// Parses the row's slot places ("x.y" per slot, '#'-joined, 1-based) into 0-based
        /// XList and YList; an entry that is not two numbers counts as (1, 1).
        FormationInfo(std::shared_ptr<const Table_Formation_Info> tableData,
                      std::shared_ptr<Data_Formation> data);

        bool Equipped = false;
        /// 3v3: 1-based position of another sub-team of the side using it; 0 for none.
        int32_t PvP3vs3TeamNumber = 0;
        std::shared_ptr<const Table_Formation_Info> TableData;
        std::vector<int32_t> XList;
        std::vector<int32_t> YList;

        bool IsEnable() const { return _data != nullptr; }
        int32_t ID() const;
        std::string Name() const;
        std::string Information() const;
        std::string IconName() const;
        int32_t Level() const;
        int32_t Exp() const;
        float ExpRate() const;
        bool IsMaxLevel() const;
        int32_t OpenLevel() const;
        /// The player's place of slot `index`; none when not owned.
        std::shared_ptr<Data_Formation::PlaceInfo> GetPlaceInfo(int32_t index) const;
        const std::shared_ptr<Data_Formation>& Data() const { return _data; }

    private:
        std::shared_ptr<Data_Formation> _data;
    };

    /// The edited team: always four slots in slot order.
    class TeamInfo : public engine::PayloadObject
    {
    public:
        TeamInfo();

        int32_t TeamIndex = 0;
        std::string TeamName;
        std::shared_ptr<FormationInfo> Formation;
        std::vector<std::shared_ptr<SlotInfo>> SlotList;
        Type_AI AIType = Type_AI::Attack;

        /// The id of the first slot heroine, in slot order, marked as leader; 0 for none.
        int32_t LeaderID() const;
        /// Four ids in slot order, 0 for an empty slot.
        std::vector<int32_t> CharacterIDs() const;
        /// The summed power of the slot heroines.
        int32_t Power() const;
    };
};
