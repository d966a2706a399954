#pragma once
// A heroine chosen in the workshop reset list.

#include <cstdint>
#include <memory>

#include "engine/Ref.h"

class Data_Character_Valkyrie;
class UIWorkshop_ResetCharacter_ListItem;

/// A heroine chosen in the workshop reset list (Event_Workshop_Reset_OnClick_Character). Travels as
/// a std::shared_ptr<Msg_Workshop_Reset>.
struct Msg_Workshop_Reset
{
    std::shared_ptr<Data_Character_Valkyrie> valkyrie;
    /// The list item that was clicked.
    engine::Ref<UIWorkshop_ResetCharacter_ListItem> Item;
};
