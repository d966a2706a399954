/*
 * Keeps the materials chosen for an enchantment, checks that the gold covers them and shows the
 * resulting success rate. Clicked materials enter through Accept, which either refuses them with a
 * toast or stores them, passes them on and redraws. `_addCount` and `_addRates` share their item
 * keys and are cleared and filled together. Without a selected row Accept ignores materials and
 * Redraw leaves the total blank.
 */
#include "heroine/UICharacterInfo_Equipment_EnchantInfo.h"

#include "analytics/GameAnalyticsManager.h"
#include "core/Msg_CharacterInfoEquipmentSelectionItem.h"
#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "heroine/EnchantWidgetsParts.h"
#include "model/Data_User.h"
#include "net/Record.h"
#include "tables/Table_Enchant.h"
#include "ui/kit/Helpers.h"

namespace
{

using enchant_widgets::PickedRow;
using enchant_widgets::Toast;

using M = MessageID;

using SelectionItem = Msg_CharacterInfoEquipmentSelectionItem;

} // namespace

void UICharacterInfo_Equipment_EnchantInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (engine::ui::Text* total = TotalRate.Get())
        total->SetText({});
}

void UICharacterInfo_Equipment_EnchantInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {M::Event_CharacterInfo_Equipment_SelectedEnchantItem, M::Event_CharacterInfo_Equipment_Click_EnchantCancel,
                         M::Event_CharacterInfo_Equipment_Click_Enchant, M::Event_CharacterInfo_Equipment_Click_EnchantItem,
                         M::Event_EnhanceDirection_End})
        AddListener(id);
}

void UICharacterInfo_Equipment_EnchantInfo::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_CharacterInfo_Equipment_SelectedEnchantItem:
        // Materials chosen for the former row do not carry over. If PickedRow yields no row, the
        // total is blanked.
        _selected = PickedRow(data);
        _addCount.clear();
        _addRates.clear();
        Redraw();
        break;
    case M::Event_CharacterInfo_Equipment_Click_EnchantCancel:
        _addCount.clear();
        _addRates.clear();
        Redraw();
        break;
    case M::Event_CharacterInfo_Equipment_Click_Enchant:
        // Cleared without a Redraw, so the total of the attempt stays on screen until
        // Event_EnhanceDirection_End draws the one without materials.
        _addCount.clear();
        _addRates.clear();
        break;
    case M::Event_CharacterInfo_Equipment_Click_EnchantItem:
        Accept(data.As<SelectionItem>());
        break;
    case M::Event_EnhanceDirection_End:
        Redraw();
        break;
    default:
        break;
    }
}

void UICharacterInfo_Equipment_EnchantInfo::Redraw()
{
    engine::ui::Text* text = TotalRate.Get();
    if (text != nullptr)
        text->SetText({});
    if (!_selected)
        return;
    enchant_rules::Chosen chosen;
    for (const auto& [item, count] : _addCount)
        chosen[item] = {count, _addRates[item]};
    bool capped = false;
    const float total = enchant_rules::TotalRate(*_selected, chosen, &capped);
    // Sent again on each redraw while the total is capped, not just when the cap is first reached.
    if (capped)
        SendMessageImmediate(M::Event_CharacterInfo_Equipment_Enchant_MaxRate);
    // The cast drops the fraction, so 57.8 is recorded as 57; this happens even when there is no
    // text to fill.
    GameAnalyticsManager::Instance().EquipmentPercent = static_cast<int32_t>(total);
    if (text != nullptr)
        text->SetText(enchant_rules::RateText(total));
}

void UICharacterInfo_Equipment_EnchantInfo::Accept(const std::shared_ptr<SelectionItem>& item)
{
    if (!item || !_selected || !_userData)
        return;
    // The cost is tried on a copy, so a refusal leaves the accepted choice untouched. Count is the
    // item's new total and replaces the old one: 3 after 2 means 3, not 5. Gold equal to the cost
    // is enough.
    auto counts = _addCount;
    counts[item->ItemID] = item->Count;
    if (_userData->Gold() < enchant_rules::Cost(*_selected, counts))
    {
        Toast(*this, TextManager::Instance().GetText("ui_equipment_enhance_check_gold"));
        return;
    }
    _addCount[item->ItemID] = item->Count;
    _addRates[item->ItemID] = item->Rate;
    // Listeners hear of the accepted material before Redraw can report the maximum rate that it
    // brought about.
    SendMessageImmediate(M::Event_CharacterInfo_Equipment_SelectedEnchantEnhanceItem, item);
    Redraw();
}
