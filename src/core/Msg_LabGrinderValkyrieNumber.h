#pragma once
// The count of a heroine in the token grinder.

#include <cstdint>
#include <memory>

class Data_Character_Valkyrie;

/// The count of a heroine in the token grinder (Event_Workshop_Grinder_UpdateCharacterCount).
/// Travels as a std::shared_ptr<Msg_LabGrinderValkyrieNumber>.
struct Msg_LabGrinderValkyrieNumber
{
    std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
    int32_t Count = 0;
};
