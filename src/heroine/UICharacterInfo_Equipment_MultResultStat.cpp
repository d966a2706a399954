/*
 * Builds the before-and-after stat rows of a finished run and puts them in the vertical list. One
 * work copy is switched between the two levels for each stat, and the finished rows replace the
 * previous list.
 */
#include "heroine/UICharacterInfo_Equipment_MultResultStat.h"

#include <memory>
#include <utility>

#include "heroine/EnhanceRepeatParts.h"
#include "heroine/UICharacterInfo_Equipment_StatListItem.h"
#include "model/Data_Equipment.h"

namespace
{

using enhance_repeat::ResultOf;

} // namespace

void UICharacterInfo_Equipment_MultResultStat::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_CharacterInfo_Equipment_MultResultInfo);
}

void UICharacterInfo_Equipment_MultResultStat::OnMessage(MessageID msgID, MessageListener* sender,
                                                        const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    auto result = ResultOf(msgID, data);
    if (!result || !result->CurrentEquipment)
        return;
    const Data_Equipment& piece = *result->CurrentEquipment;
    // A copy of the piece without enchantments, read at the level before the run and now.
    Data_Equipment copy(piece.Slot, piece.ValkyrieData(), piece.TableData());
    DataList list;
    // Stat 0 is left out and `StatEnd` is an exclusive bound.
    for (int stat = 1; stat < static_cast<int>(Type_Attribution::StatEnd); ++stat)
    {
        const auto attribution = static_cast<Type_Attribution>(stat);
        // The previous pass may have left the copy at the new level, so each pass goes back to the
        // old one before it reads.
        copy.SetLevel(result->PreEquipLevel);
        UICharacterInfo_Equipment_StatListItem::Info row;
        row.Value = copy.GetValue_OnlyEquipment(attribution);
        row.IsMax = copy.IsMaxLevel();
        if (row.Value == 0)
            continue;
        row.Attribution = attribution;
        // For a run from level 3 to level 7, `Value` is read at 3 and `NextValue` at 7. A piece
        // that was already at the cap before the run gets no second reading.
        if (!row.IsMax)
        {
            copy.SetLevel(piece.Level);
            row.NextValue = copy.GetValue_OnlyEquipment(attribution);
        }
        row.EnchantValue = copy.GetValue_OnlyEnchant(attribution);
        list.emplace_back(std::make_shared<UICharacterInfo_Equipment_StatListItem::Info>(row));
    }
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(list));
    MoveToItem(0);
}
