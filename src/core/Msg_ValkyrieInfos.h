#pragma once
// The heroine list update of the player model.

#include <cstdint>
#include <memory>
#include <vector>

class Data_Character_Valkyrie;

/// The heroine list update of the player model (Event_InfoUpdate_Valkyries). Travels as a
/// std::shared_ptr<Msg_ValkyrieInfos>.
struct Msg_ValkyrieInfos
{
    /// One heroine and whether she is new.
    struct Info
    {
        bool New = false;
        std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
    };

    std::vector<Info> ValkyrieInfos;
    std::vector<int32_t> NewValkyries;
};
