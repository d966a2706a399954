/*
 * Lists the stats of the selected piece with their values now and one level up. Selecting a piece
 * stores it, and the end of an attempt or a successful enchantment rebuilds the rows from that
 * same stored object. A language change only refreshes the rows that exist. Rows does the reading
 * and Rebuild hands its result to the list.
 */
#include "heroine/UICharacterInfo_Equipment_StatList.h"
#include "heroine/UICharacterInfo_Equipment_StatListItem.h"

#include "core/Type_Attribution.h"
#include "model/Data_Equipment.h"

// Takes the piece by non-const reference because reading the next value changes its level for a
// moment. On return the level is what it was on entry.
std::vector<UICharacterInfo_Equipment_StatListItem::Info> UICharacterInfo_Equipment_StatList::Rows(
    Data_Equipment& equipment)
{
    std::vector<UICharacterInfo_Equipment_StatListItem::Info> rows;
    // The cap and the level are read once, before the loop starts to move the level. `level` is
    // what each pass restores.
    const bool isMax = equipment.IsMaxLevel();
    const int32_t level = equipment.Level;
    for (int stat = 1; stat < static_cast<int>(Type_Attribution::StatEnd); ++stat)
    {
        const auto attribution = static_cast<Type_Attribution>(stat);
        UICharacterInfo_Equipment_StatListItem::Info row;
        row.Value = equipment.GetValue_OnlyEquipment(attribution);
        row.IsMax = isMax;
        row.EnchantValue = equipment.GetValue_OnlyEnchant(attribution);
        // At level 4 the piece is set to 5, read, and set back to 4. A capped piece is never
        // raised past its cap, and a stat without a value of its own is not read again.
        if (row.Value != 0 && !isMax)
        {
            // The live piece is read at the next level and put back before anything else sees it.
            equipment.SetLevel(level + 1);
            row.NextValue = equipment.GetValue_OnlyEquipment(attribution);
            equipment.SetLevel(level);
        }
        // Both values must be zero for a stat to be dropped, so one that comes from an enchantment
        // alone still gets its row.
        if (row.Value == 0 && row.EnchantValue == 0)
            continue;
        row.Attribution = attribution;
        rows.push_back(row);
    }
    return rows;
}

void UICharacterInfo_Equipment_StatList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_Click_Equipment);
    AddListener(MessageID::Event_EnhanceDirection_End);
    AddListener(MessageID::Event_CharacterInfo_Equipment_Enchant_Result);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UICharacterInfo_Equipment_StatList::OnMessage(MessageID msgID, MessageListener* sender,
                                                   const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_CharacterInfo_Equipment_Click_Equipment:
        if (auto equipment = data.As<Data_Equipment>())
        {
            _equipment = std::move(equipment);
            Rebuild();
        }
        break;
    case MessageID::Event_EnhanceDirection_End:
        // Also runs after a failed attempt, as the message is not examined for the outcome.
        Rebuild();
        break;
    case MessageID::Event_CharacterInfo_Equipment_Enchant_Result:
        // A failed enchantment, or a payload that is not a bool, keeps the present rows.
        if (const bool* succeeded = data.As<bool>(); succeeded && *succeeded)
            Rebuild();
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        // The numbers do not depend on the language, so the rows redraw their texts without being
        // rebuilt.
        UpdateInfos();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_StatList::Rebuild()
{
    // An attempt or an enchantment may be reported before a piece has been selected.
    if (!_equipment)
        return;
    DataList list;
    for (const auto& row : Rows(*_equipment))
        list.emplace_back(std::make_shared<UICharacterInfo_Equipment_StatListItem::Info>(row));
    // The old rows are cleared before the new ones go in, and the list then returns to its first
    // row.
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(list));
    MoveToItem(0);
}
