#pragma once
// The team editor's records of an edited team, as the arena models read them.

#include <cstdint>
#include <memory>
#include <vector>

class Data_Character_Valkyrie;

/// The team and formation editor. Only its records live here: what the editor holds of one
/// team while the player edits it, which the 3v3 arena model turns into a team.
class UITeamWindow
{
public:
    /// The heroine in a slot and whether she leads the team.
    struct CharacterInfo
    {
        bool Leader = false;
        std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
    };

    /// One slot of the team; no character for an empty slot.
    struct SlotInfo
    {
        std::shared_ptr<CharacterInfo> CharacterInfo;
    };

    /// The chosen formation.
    class FormationInfo
    {
    public:
        FormationInfo(int32_t id, int32_t level) : _id(id), _level(level) {}
        int32_t ID() const { return _id; }
        int32_t Level() const { return _level; }

    private:
        int32_t _id = 0;
        int32_t _level = 0;
    };

    /// One edited team: its slots in slot order and its formation.
    struct TeamInfo
    {
        std::vector<std::shared_ptr<SlotInfo>> SlotList;
        std::shared_ptr<FormationInfo> Formation;
    };
};
