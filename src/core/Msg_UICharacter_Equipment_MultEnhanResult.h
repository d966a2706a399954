#pragma once
// The end of a repeated enhancement run.

#include <cstdint>
#include <map>
#include <memory>

class Data_Equipment;
class CountSet;

/// The end of a repeated enhancement run (Event_CharacterInfo_Equipment_MultResultInfo). Travels as
/// a std::shared_ptr<Msg_UICharacter_Equipment_MultEnhanResult>.
struct Msg_UICharacter_Equipment_MultEnhanResult
{
    /// The controller's own map of what the run spent (material id to pieces, 1000 to gold),
    /// shared with it.
    std::shared_ptr<std::map<int32_t, int32_t>> Useitem;
    int32_t PreEquipLevel = 0;
    std::shared_ptr<Data_Equipment> CurrentEquipment;
    /// The controller's own counters of the run, shared with it.
    std::shared_ptr<CountSet> CountSetting;
    /// The reason the run stopped.
    int32_t stringNum = 0;
};
