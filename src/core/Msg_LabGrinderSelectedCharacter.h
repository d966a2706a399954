#pragma once
// A heroine chosen in the token grinder.

#include <cstdint>
#include <memory>

class Data_Character_Valkyrie;

/// A heroine chosen in the token grinder (Event_Workshop_Grinder_Click_Token,
/// Event_Workshop_Grinder_SelectedCharacter). Travels as a
/// std::shared_ptr<Msg_LabGrinderSelectedCharacter>.
struct Msg_LabGrinderSelectedCharacter
{
    std::shared_ptr<Data_Character_Valkyrie> ValkyrieData;
    int32_t SelectedCount = 0;
};
