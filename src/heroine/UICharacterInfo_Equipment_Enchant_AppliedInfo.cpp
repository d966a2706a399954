/*
 * Fills a set of stat lines from the enchantment messages, which an EnchantChoice member turns
 * into the piece, the picked row and the result. Picking a row shows what the piece already
 * carries of that row's type, and a shown success replaces it with the picked row itself.
 */
#include "heroine/UICharacterInfo_Equipment_Enchant_AppliedInfo.h"

#include <cstdint>
#include <memory>

#include "heroine/UICharacterInfo_Equipment_Enchant_StatInfo.h"
#include "model/Data_Equipment.h"
#include "tables/TableList.h"
#include "tables/Table_Enchant.h"

void UICharacterInfo_Equipment_Enchant_AppliedInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (MessageID id : EnchantChoice::Messages)
        AddListener(id);
}

void UICharacterInfo_Equipment_Enchant_AppliedInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                             const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (_choice.Follow(msgID, data))
    {
    case EnchantChoice::Change::Row:
        if (_choice.equipment)
        {
            // The piece's enchantment of the picked row's type, the second slot's last.
            std::shared_ptr<const Table_Enchant> shown;
            for (int32_t i = 0; i < Data_Equipment::MaxEnchantCount; ++i)
                if (auto carried = _choice.equipment->GetEnchant(i);
                    carried && carried->enchant_type == _choice.selected->enchant_type)
                    shown = std::move(carried);
            // With no slot of that type, shown is still null and the lines are emptied.
            ShowEnchantStats(StatInfos, shown.get());
        }
        break;
    // An Outcome change falls to the default, so the old stats stay up until the result has been
    // shown.
    case EnchantChoice::Change::Shown:
        if (_choice.shownSuccess && _choice.selected)
            ShowEnchantStats(StatInfos, _choice.selected.get());
        break;
    default:
        break;
    }
}
