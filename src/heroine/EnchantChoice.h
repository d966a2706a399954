#pragma once
// The enchantment popup's widgets keep the picked row and the chosen scrolls in step through
// the bus: Event_CharacterInfo_Equipment_SelectedEnchantItem picks a row, ..._Click_EnchantItem
// asks for one more scroll, ..._SelectedEnchantEnhanceItem accepts it, ..._Click_EnchantCancel
// drops the scrolls and ..._Click_Enchant sends the request.

#include <cstdint>
#include <map>
#include <memory>

#include "core/MessageID.h"
#include "engine/Payload.h"

class Data_Equipment;
class Table_Enchant;

/// What the popup's widgets keep in step through the bus: the piece
/// (Call_CharacterInfo_Equipment_SetEnchantWindow), the picked row (..._SelectedEnchantItem
/// with a row; the enhancement popup's piece payload is ignored), the scrolls chosen for it
/// (reset by a new row, ..._Click_EnchantCancel and ..._Click_Enchant, set by
/// ..._SelectedEnchantEnhanceItem) and the outcome of the last reply
/// (..._Enchant_Result) until its result popup ends (Event_EnhanceDirection_End).
class EnchantChoice
{
public:
    enum class Change
    {
        None,
        Piece,
        Row,
        Cancel,
        Scroll,
        Apply,
        Outcome,
        Shown
    };
    static constexpr MessageID Messages[] = {MessageID::Call_CharacterInfo_Equipment_SetEnchantWindow,
                                             MessageID::Event_CharacterInfo_Equipment_SelectedEnchantItem,
                                             MessageID::Event_CharacterInfo_Equipment_Click_EnchantCancel,
                                             MessageID::Event_CharacterInfo_Equipment_SelectedEnchantEnhanceItem,
                                             MessageID::Event_CharacterInfo_Equipment_Click_Enchant,
                                             MessageID::Event_CharacterInfo_Equipment_Enchant_Result,
                                             MessageID::Event_EnhanceDirection_End};

    /// Keeps what the message carries and says what changed (None for another message or a
    /// payload of another kind).
    Change Follow(MessageID msgID, const engine::Payload& data);

    /// Whether the piece already carries the picked row in either slot.
    bool Carried() const;
    /// How many scrolls are chosen in all.
    int32_t ScrollCount() const;
    int32_t CountOf(int32_t item) const;

    std::shared_ptr<Data_Equipment> equipment;
    std::shared_ptr<const Table_Enchant> selected;
    /// Scroll id → chosen count.
    std::map<int32_t, int32_t> counts;
    /// The counts the last apply took with it.
    std::map<int32_t, int32_t> sent;
    /// The outcome of the last reply; on Shown, whether the result just shown was a success.
    bool success = false;
    bool shownSuccess = false;
};
