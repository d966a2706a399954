/*
 * Folds the enchantment messages of the bus into one small state and tells the caller which part
 * of it moved. Follow writes the fields while Carried, ScrollCount and CountOf only read them, so
 * a message has to go through Follow before its effect can be asked for. A payload of the wrong
 * kind leaves the state as it was.
 */
#include "heroine/EnchantChoice.h"

#include "core/Msg_CharacterInfoEquipmentSelectionItem.h"
#include "engine/ui/Text.h"
#include "heroine/EnchantWidgetsParts.h"
#include "model/Data_Equipment.h"
#include "net/Record.h"
#include "tables/TableList.h"
#include "tables/Table_Enchant.h"
#include "ui/UISprite.h"

namespace
{

using enchant_widgets::PickedRow;

using M = MessageID;

using SelectionItem = Msg_CharacterInfoEquipmentSelectionItem;

} // namespace

EnchantChoice::Change EnchantChoice::Follow(MessageID msgID, const engine::Payload& data)
{
    switch (msgID)
    {
    case M::Call_CharacterInfo_Equipment_SetEnchantWindow:
        if (auto piece = data.As<Data_Equipment>())
        {
            // Only the piece is replaced here; the picked row and its counts stay until their own
            // messages arrive.
            equipment = std::move(piece);
            return Change::Piece;
        }
        break;
    case M::Event_CharacterInfo_Equipment_SelectedEnchantItem:
        if (auto row = PickedRow(data))
        {
            selected = std::move(row);
            // The counts belong to the row they were chosen for, so a pick starts from none, even
            // a pick of the same row.
            counts.clear();
            return Change::Row;
        }
        break;
    case M::Event_CharacterInfo_Equipment_Click_EnchantCancel:
        counts.clear();
        return Change::Cancel;
    case M::Event_CharacterInfo_Equipment_SelectedEnchantEnhanceItem:
        if (auto item = data.As<SelectionItem>())
        {
            // Count is the new total for this scroll, not a step: messages with 1 and then 2 leave
            // 2.
            counts[item->ItemID] = item->Count;
            return Change::Scroll;
        }
        break;
    case M::Event_CharacterInfo_Equipment_Click_Enchant:
        sent = std::move(counts);
        // A moved-from map has unspecified contents, so it is emptied explicitly.
        counts.clear();
        return Change::Apply;
    case M::Event_CharacterInfo_Equipment_Enchant_Result:
        if (const bool* succeed = data.As<bool>())
        {
            success = *succeed;
            return Change::Outcome;
        }
        break;
    case M::Event_EnhanceDirection_End:
        // The outcome is handed over once: a second end message without a new reply in between
        // reads as a failure.
        shownSuccess = success;
        success = false;
        return Change::Shown;
    default:
        break;
    }
    return Change::None;
}

bool EnchantChoice::Carried() const
{
    return equipment && selected && (equipment->Enchant1 == selected->id || equipment->Enchant2 == selected->id);
}

int32_t EnchantChoice::ScrollCount() const
{
    int32_t chosen = 0;
    for (const auto& [item, count] : counts)
        chosen += count;
    return chosen;
}

int32_t EnchantChoice::CountOf(int32_t item) const
{
    const auto entry = counts.find(item);
    return entry == counts.end() ? 0 : entry->second;
}
