#pragma once
// A formation: grid places and aggro values of the four slots, and one stat effect that
// grows with the formation's level.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Type_Attribution.h"
#include "engine/Payload.h"

class Table_Formation_Info;

/// The player's level and experience of one `Table_Formation_Info` row. Slot i of a team
/// stands at place i and carries aggro value i (the weight of the slot as a target of the
/// other side's automatic play). The effect, defalut_value + level_up_value × (level − 1),
/// buffs the own team (apply type 1) or debuffs the opposing team (apply type 2); a team
/// applies it only when all its slots are filled.
class Data_Formation : public engine::PayloadObject
{
public:
    /// A slot's place on the battle grid, 0-based (the tables write "x.z", 1-based). Shared:
    /// the story battle loader moves a formation's slots through the place it is handed.
    class PlaceInfo
    {
    public:
        PlaceInfo() = default;
        explicit PlaceInfo(std::string_view place) { Set(place); }
        /// Reads "x.z"; (0, 0), with one error line, for a text that is not two numbers.
        void Set(std::string_view place);

        int32_t X = 0;
        int32_t Z = 0;
    };

    Data_Formation(std::shared_ptr<const Table_Formation_Info> tableFormation, int32_t level, int32_t exp);

    std::shared_ptr<const Table_Formation_Info> TableData;
    int32_t Level = 0;
    int32_t Exp = 0;
    /// Aggro values of slots 1 to 4.
    std::vector<int32_t> Aggros;

    int32_t ID() const;
    std::string Name() const;
    std::string Information() const;
    std::string IconName() const;
    void SetLevel(int32_t level) { Level = level; }
    void SetExp(int32_t exp) { Exp = exp; }
    bool IsMaxLevel() const;
    /// Progress toward the next level: 1 at the top level; 0 (with one error line) for a level
    /// the experience table lacks.
    float ExpRate() const;
    Type_Attribution AllyAttribution() const;
    int32_t AllyAttributionValue() const;
    Type_Attribution EnemyAttribution() const;
    int32_t EnemyAttributionValue() const;
    /// The place of slot `index`; none (with one error line) for a slot the formation lacks.
    std::shared_ptr<PlaceInfo> GetPlaceInfo(int32_t index) const;
    int32_t PlaceCount() const { return static_cast<int32_t>(_placeInfo.size()); }
    /// A formation of the same row, level and experience with places and aggro values of its own.
    std::shared_ptr<Data_Formation> Copy() const;

private:
    int32_t EffectValue(int32_t applyType) const;

    std::vector<std::shared_ptr<PlaceInfo>> _placeInfo;
};
