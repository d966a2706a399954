/*
 * Shows the production panel and, for the item last selected, its name together with either the
 * allowed range or a notice that too few are owned. Selection messages go through Select, which
 * stores the item and its kind, sets visibility and then calls DrawTexts. A language change calls
 * DrawTexts alone, which rebuilds the texts from the stored selection without touching visibility.
 * An item ID below 1 means that nothing is selected.
 */
#include "workshop/UIRecruit_ProductionMode.h"

#include "workshop/UIRecruitParts.h"
#include <string>
#include "analytics/GameAnalyticsManager.h"
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_ValkyrieProduction.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"
#include "workshop/UIRecruitWindow.h"

namespace
{
using M = MessageID;

int32_t OwnedOf(const std::shared_ptr<Data_User>& user, int32_t itemID)
{
    return user ? user->GetItemCount(itemID) : 0;
}

/// The text of `key` with {0} and {1} filled.
std::string KeyText2(const char* key, int32_t first, int32_t second)
{
    // The format string comes from the text table and is only known at run time, hence
    // fmt::runtime. A text that asks for an argument beyond {1} throws format_error, and the raw
    // text is shown instead of letting the exception leave the message handler.
    const std::string text = kit::Text(key);
    try
    {
        return fmt::format(fmt::runtime(text), first, second);
    }
    catch (const fmt::format_error&)
    {
        return text;
    }
}
} // namespace

void UIRecruit_ProductionMode::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (M id : {M::Event_Workshop_ValkyrieProduction_Click_SlotMode, M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode,
                 M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation,
                 M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, M::Event_TextManager_ChangedLanguage})
        AddListener(id);
}

void UIRecruit_ProductionMode::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Workshop_ValkyrieProduction_Click_SlotMode:
        kit::Show(Window, false);
        kit::Show(AffiliationWindow, false);
        kit::Show(MaterialWindow, false);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode:
        kit::Show(Window, true);
        kit::Show(AffiliationWindow, true);
        kit::Show(MaterialWindow, false);
        kit::SetText(SelectedItemName, "");
        // Item 0 stands for no selection. This panel listens to the message too, so it reaches
        // Select(0, true), which clears the stored item from an earlier visit; the material slots
        // drop their selection mark on the same message.
        SendMessageImmediate(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, 0);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation:
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial:
        // Faction and base material selections carry the same int payload, so the message ID alone
        // tells which minimum, maximum and name source apply.
        Select(data.ValueOr<int>(0), msgID == M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation);
        break;
    case M::Event_TextManager_ChangedLanguage:
        DrawTexts();
        break;
    default:
        break;
    }
}

void UIRecruit_ProductionMode::Select(int32_t itemID, bool faction)
{
    // Both fields are stored before the early return below, so a later language change finds ID 0
    // and does not redraw an item that was deselected.
    _itemID = itemID;
    _faction = faction;
    kit::Show(AffiliationWindow, faction);
    kit::Show(MaterialWindow, !faction);
    // The range is hidden first so that the path without a selection leaves it hidden; it comes
    // back below only when enough is owned.
    if (auto* range = SelectedValueRange.Get())
        range->GameObject().SetActive(false);
    if (itemID < 1)
    {
        kit::SetText(SelectedItemName, "");
        kit::Show(NoticeWindow, false);
        return;
    }
    const int32_t minimum = faction ? UIRecruitWindow::AffiliationMin : UIRecruitWindow::MaterialMin;
    // Owning exactly the minimum is enough. The notice and the range exclude each other: one below
    // the minimum shows the notice, the minimum itself shows the range.
    const bool enough = OwnedOf(_userData, itemID) >= minimum;
    kit::Show(NoticeWindow, !enough);
    if (auto* range = SelectedValueRange.Get())
        range->GameObject().SetActive(enough);
    DrawTexts();
}

void UIRecruit_ProductionMode::DrawTexts()
{
    if (_itemID < 1)
        return;
    const auto row = Table_Manager::Instance().GetData<Table_Item>(_itemID);
    const int32_t owned = OwnedOf(_userData, _itemID);
    if (_faction)
    {
        // A faction item is named after its affiliation and not after the item itself. A missing
        // row or content name gives an empty string.
        kit::SetText(SelectedItemName, row ? GameUtil::GetContentName(Type_ContentResources::Affiliation, row->affiliation)
                                             .value_or(std::string())
                                       : std::string());
        // For whole numbers this is the same test as owned < AffiliationMin, the case in which
        // Select shows the notice. Otherwise the old notice text stays, as it is hidden.
        if (owned <= UIRecruitWindow::AffiliationMin - 1)
            kit::SetText(Notice, kit::Format("ui_valkyrieproduction_notice", UIRecruitWindow::AffiliationMin));
        kit::SetText(SelectedValueRange,
                 KeyText2("ui_roduction_guide", UIRecruitWindow::AffiliationMin, UIRecruitWindow::AffiliationMax));
        return;
    }
    kit::SetText(SelectedItemName, row ? kit::Text(row->item_name) : std::string());
    if (owned <= UIRecruitWindow::MaterialMin - 1)
        kit::SetText(Notice, kit::Format("ui_valkyrieproduction_notice", UIRecruitWindow::MaterialMin));
    kit::SetText(SelectedValueRange, KeyText2("ui_roduction_guide", UIRecruitWindow::MaterialMin, UIRecruitWindow::MaterialMax));
}
