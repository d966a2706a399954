/*
 * Implements the parts of the recruit panel as separate widgets that work together through
 * messages instead of calling one another. The mode messages reset what is visible, the selection
 * messages carry an item id with 0 for nothing chosen, and the value messages carry just a count.
 * A click sends a message, and the look changes when the handlers receive it. Visibility doubles
 * as state: some handlers test whether Empty, Selection, Production or Disable is shown, so a
 * change to the Show calls can change behaviour too.
 */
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



// A missing object counts as hidden, so callers need no null check of their own.
bool IsShown(const engine::Ref<engine::GameObject>& object)
{
    const auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

// Gives 0 while there is no user data, so the minimum checks fail and the counts draw as nothing
// owned.
int32_t OwnedOf(const std::shared_ptr<Data_User>& user, int32_t itemID)
{
    return user ? user->GetItemCount(itemID) : 0;
}

void ShowItemIcon(const engine::Ref<engine::ui::Image>& image, int32_t itemID)
{
    auto* i = image.Get();
    if (i == nullptr)
        return;
    const auto row = Table_Manager::Instance().GetData<Table_Item>(itemID);
    // The row is tested first because the icon name is read from it. With no row, or when Apply
    // reports failure, the image object is hidden, so no stale picture stays up.
    i->GameObject().SetActive(row && ui_sprite::Apply(*i, ResourceLoad::GetIcon(row->item_image_name)));
}

/// The text of `key` with {0} and {1} filled.
std::string KeyText2(const char* key, int32_t first, int32_t second)
{
    const std::string text = kit::Text(key);
    try
    {
        // The pattern comes from the text table at run time, so fmt cannot check it during
        // compilation. A pattern that does not fit the two numbers throws, and the raw text is
        // then returned so the label still shows something.
        return fmt::format(fmt::runtime(text), first, second);
    }
    catch (const fmt::format_error&)
    {
        return text;
    }
}

} // namespace

// UIRecruit_ProductionMode -------------------------------------------------------------------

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
        // Item 0 means that no faction is chosen. Handled through Select, it hides the notice and
        // the count range, and it also returns the faction slot to its waiting look and clears the
        // chosen counts of the faction buttons.
        SendMessageImmediate(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, 0);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation:
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial:
        // Both messages carry an item id in the same form, so the message id is what tells a
        // faction item from a base material.
        Select(data.ValueOr<int>(0), msgID == M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation);
        break;
    case M::Event_TextManager_ChangedLanguage:
        DrawTexts();
        break;
    default:
        break;
    }
}

// Switches between the faction and material lists, then shows either the count range or the
// shortage notice, never both. If the minimum were 10, owning 9 would show the notice and owning
// 10 the range.
void UIRecruit_ProductionMode::Select(int32_t itemID, bool faction)
{
    _itemID = itemID;
    _faction = faction;
    kit::Show(AffiliationWindow, faction);
    kit::Show(MaterialWindow, !faction);
    // Hidden before the id is checked, so the early return for no item leaves no range on screen.
    // It comes back further down only when enough is owned.
    if (auto* range = SelectedValueRange.Get())
        range->GameObject().SetActive(false);
    if (itemID < 1)
    {
        kit::SetText(SelectedItemName, "");
        kit::Show(NoticeWindow, false);
        return;
    }
    const int32_t minimum = faction ? UIRecruitWindow::AffiliationMin : UIRecruitWindow::MaterialMin;
    const bool enough = OwnedOf(_userData, itemID) >= minimum;
    kit::Show(NoticeWindow, !enough);
    if (auto* range = SelectedValueRange.Get())
        range->GameObject().SetActive(enough);
    // Reads _itemID and _faction, so it has to run after both are stored above.
    DrawTexts();
}

// Rebuilds the texts from the stored selection, which lets a language change repeat the work
// without a new selection message. With nothing selected there is no text to translate.
void UIRecruit_ProductionMode::DrawTexts()
{
    if (_itemID < 1)
        return;
    const auto row = Table_Manager::Instance().GetData<Table_Item>(_itemID);
    const int32_t owned = OwnedOf(_userData, _itemID);
    if (_faction)
    {
        // A faction item is labelled with the name of its faction, not with its own item name. A
        // missing row or a missing name gives an empty label.
        kit::SetText(SelectedItemName, row ? GameUtil::GetContentName(Type_ContentResources::Affiliation, row->affiliation)
                                             .value_or(std::string())
                                       : std::string());
        // For whole numbers this is the same test as the shortage test in Select, so the notice
        // text is written in the case where Select shows the notice window.
        if (owned <= UIRecruitWindow::AffiliationMin - 1)
            kit::SetText(Notice, kit::Format("ui_valkyrieproduction_notice", UIRecruitWindow::AffiliationMin));
        // Written even while the range object is hidden, since visibility is decided in Select
        // alone.
        kit::SetText(SelectedValueRange,
                 KeyText2("ui_roduction_guide", UIRecruitWindow::AffiliationMin, UIRecruitWindow::AffiliationMax));
        return;
    }
    kit::SetText(SelectedItemName, row ? kit::Text(row->item_name) : std::string());
    if (owned <= UIRecruitWindow::MaterialMin - 1)
        kit::SetText(Notice, kit::Format("ui_valkyrieproduction_notice", UIRecruitWindow::MaterialMin));
    kit::SetText(SelectedValueRange, KeyText2("ui_roduction_guide", UIRecruitWindow::MaterialMin, UIRecruitWindow::MaterialMax));
}

// UIRecruit_MaterialSlot ---------------------------------------------------------------------

void UIRecruit_MaterialSlot::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (M id : {M::Event_Workshop_ValkyrieProduction_Click_SlotMode, M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode,
                 M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation,
                 M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial,
                 M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterialValue})
        AddListener(id);
}

void UIRecruit_MaterialSlot::Start()
{
    // The icons are set once here and no message handler draws them again, so ItemID() must
    // already give its final value at this point.
    for (const auto& icon : Icons)
        ShowItemIcon(icon, ItemID());
}

void UIRecruit_MaterialSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Workshop_ValkyrieProduction_Click_SlotMode:
    case M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode:
    {
        const bool slotMode = msgID == M::Event_Workshop_ValkyrieProduction_Click_SlotMode;
        // Slot mode shows the Empty look and production mode the Production look. Added and
        // Selection are cleared in both, so a count from an earlier recipe is not left visible.
        kit::Show(Empty, slotMode);
        kit::Show(Production, !slotMode);
        kit::Show(Added, false);
        kit::Show(Selection, false);
        break;
    }
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation:
        // One selection is shared by factions and materials, so choosing a faction takes the
        // highlight off this slot.
        kit::Show(Selection, false);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial:
        // A material slot compares the id with its own, so the matching one lights up and the
        // others go dark on the same message.
        kit::Show(Selection, data.ValueOr<int>(0) == ItemID());
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterialValue:
        // The value message does not say which item it is for, so the visible Selection mark
        // decides which slot takes the count. The selection message must therefore be handled
        // first. A count below the minimum is ignored and the slot keeps its present look.
        if (const int count = data.ValueOr<int>(0); IsShown(Selection) && count >= UIRecruitWindow::MaterialMin)
        {
            kit::Show(Added, true);
            kit::Show(Empty, false);
            kit::Show(Production, false);
            kit::SetText(Count, GameUtil::ToNumberText(count));
        }
        break;
    default:
        break;
    }
}

void UIRecruit_MaterialSlot::OnClickImpl()
{
    // Empty is the slot mode look, in which there is no recipe to choose for. A slot that already
    // shows Added can still be clicked to select its material again.
    if (IsShown(Empty))
        return;
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, ItemID());
}

// UIRecruit_AffiliationSlot ------------------------------------------------------------------

void UIRecruit_AffiliationSlot::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (M id : {M::Event_Workshop_ValkyrieProduction_Click_SlotMode, M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode,
                 M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation,
                 M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial,
                 M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliationValue})
        AddListener(id);
}

void UIRecruit_AffiliationSlot::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    // The look of a highlighted slot that waits for a faction. It is used on entering production
    // mode and again when the chosen item is 0 or too few are owned.
    const auto production = [this]
    {
        kit::Show(Production, true);
        kit::Show(Selection, true);
        kit::Show(Empty, false);
        kit::Show(Added, false);
    };
    switch (msgID)
    {
    case M::Event_Workshop_ValkyrieProduction_Click_SlotMode:
        kit::Show(Empty, true);
        kit::Show(Production, false);
        kit::Show(Added, false);
        kit::Show(Selection, false);
        // Forgets the faction of the last recipe, so a later click or count message cannot refer
        // to it.
        _itemID = 0;
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode:
        production();
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation:
        // Stored before the owned count is checked, so a faction the player has too few of is
        // still remembered and is sent again by a click on this slot.
        _itemID = data.ValueOr<int>(0);
        if (_itemID > 0 && OwnedOf(_userData, _itemID) >= UIRecruitWindow::AffiliationMin)
        {
            kit::Show(Added, true);
            kit::Show(Empty, false);
            kit::Show(Production, false);
            ShowItemIcon(Icon, _itemID);
            kit::Show(Selection, true);
        }
        else
            production();
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial:
        kit::Show(Selection, false);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliationValue:
        // Only the number changes here, because the selection message has already switched the
        // slot to Added. The material slot differs: it switches its look when the count arrives.
        if (const int count = data.ValueOr<int>(0); _itemID > 0 && count >= UIRecruitWindow::AffiliationMin)
            kit::SetText(Count, GameUtil::ToNumberText(count));
        break;
    default:
        break;
    }
}

void UIRecruit_AffiliationSlot::OnClickImpl()
{
    if (IsShown(Empty))
        return;
    // With no faction chosen this sends 0, which brings up the faction list with nothing selected.
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, _itemID);
}

// UIRecruitMaterialInfo_Affiliation ----------------------------------------------------------

int32_t UIRecruitMaterialInfo_Affiliation::ItemOf(Type_Affiliation affiliation)
{
    switch (affiliation)
    {
    case Type_Affiliation::Rosemary:
        return ID_Item::Faction_Material_Rosemary;
    case Type_Affiliation::Volkslock:
        return ID_Item::Faction_Material_Volkslock;
    case Type_Affiliation::Fairysong:
        return ID_Item::Faction_Material_Fairy;
    case Type_Affiliation::Zwaensara:
        return ID_Item::Faction_Material_Zwaensara;
    case Type_Affiliation::VeltraSeal:
        return ID_Item::Faction_Material_Veltra;
    default:
        // 0 stands for no item. OnMessage requires an id above zero before it treats this button
        // as the selected one.
        return 0;
    }
}

void UIRecruitMaterialInfo_Affiliation::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (M id : {M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation,
                 M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode,
                 M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliationValue})
        AddListener(id);
}

void UIRecruitMaterialInfo_Affiliation::DrawModel()
{
    // Worked out on each model draw, so until the first one _itemID is 0 and the button cannot
    // become selected.
    _itemID = ItemOf(Affiliation);
    ShowItemIcon(Icon, _itemID);
    DrawCount();
}

void UIRecruitMaterialInfo_Affiliation::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIRecruitModelDrawn::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation:
        // The test for an id above zero keeps a button without an item from matching the 0 that is
        // sent to clear the selection.
        if (_itemID > 0 && data.ValueOr<int>(0) == _itemID)
            Place(true);
        else
        {
            Place(false);
            // A button that loses the selection goes back to its full owned count. The matching
            // button keeps its count until the next value message replaces it.
            _selectedCount = 0;
            DrawCount();
        }
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode:
        // Resets only the position and the highlight. The chosen count is cleared by the item 0
        // selection that UIRecruit_ProductionMode sends on the same mode change.
        Place(false);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliationValue:
        // The message carries a count without an item id, so the buttons that are not selected
        // must skip it or they would all take off the same amount.
        if (_selected)
        {
            _selectedCount = data.ValueOr<int>(0);
            DrawCount();
        }
        break;
    default:
        break;
    }
}

void UIRecruitMaterialInfo_Affiliation::Place(bool selected)
{
    // Besides moving the window, this flag decides whether the button accepts the next value
    // message. An unselected window goes back to the anchored position 0, 0.
    _selected = selected;
    if (auto* window = Window.Get())
        engine::ui::RectTransform::Of(*window).SetAnchoredPosition(selected ? SelectionPosition : engine::Vector2{0, 0});
    kit::Show(Selection, selected);
}

void UIRecruitMaterialInfo_Affiliation::DrawCount()
{
    // With 120 owned and 50 chosen the label reads 70.
    kit::SetText(Count, GameUtil::ToNumberText(OwnedOf(_userData, _itemID) - _selectedCount));
}

void UIRecruitMaterialInfo_Affiliation::OnClickImpl()
{
    // There is no toggle: clicking the selected button sends the same id once more.
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, _itemID);
}

// UIRecruitMaterialInfo_Material -------------------------------------------------------------

void UIRecruitMaterialInfo_Material::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial);
    AddListener(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterialValue);
}

void UIRecruitMaterialInfo_Material::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial)
    {
        _itemID = data.ValueOr<int>(0);
        // The amount belonged to the previous material, so it must not be taken off the new one.
        // Drawing is left to the value message or to a user data update.
        _selectedCount = 0;
    }
    else if (msgID == M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterialValue && _itemID > 0)
    {
        _selectedCount = data.ValueOr<int>(0);
        Draw();
    }
}

void UIRecruitMaterialInfo_Material::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIBase::UpdateUserData(userData);
    Draw();
}

void UIRecruitMaterialInfo_Material::Draw()
{
    // An id of 0 leaves the slot as it was last drawn.
    if (auto* slot = ItemSlot.Get(); slot != nullptr && _itemID > 0)
        slot->Set(static_cast<int>(ID_Currency::Item), _itemID, OwnedOf(_userData, _itemID) - _selectedCount, true, true);
}

// UIRecruit_LeftInfo -------------------------------------------------------------------------

void UIRecruit_LeftInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (M id : {M::Event_Workshop_ValkyrieProduction_Click_SlotMode, M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode,
                 M::Event_Workshop_ValkyrieProduction_ResearchStart})
        AddListener(id);
}


void UIRecruit_LeftInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case M::Event_Workshop_ValkyrieProduction_Click_SlotMode:
    case M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode:
    {
        const bool slotMode = msgID == M::Event_Workshop_ValkyrieProduction_Click_SlotMode;
        kit::Show(Empty, slotMode);
        kit::Show(Production, !slotMode);
        kit::Show(Notice, !slotMode);
        // Must follow the Show calls, because DrawModel returns at once while Production is still
        // visible.
        DrawModel();
        break;
    }
    case M::Event_Workshop_ValkyrieProduction_ResearchStart:
        kit::Show(StartFx, true);
        // Update counts this down and hides the effect after about one second. Another start in
        // the meantime sets the full second again.
        _startFxLeft = 1.0f;
        break;
    default:
        break;
    }
}

void UIRecruit_LeftInfo::Update()
{
    // Once the timer has run out this returns on each frame, so the hide call below happens a
    // single time per start.
    if (_startFxLeft <= 0.0f)
        return;
    _startFxLeft -= engine::Time::DeltaTime();
    if (_startFxLeft <= 0.0f)
        kit::Show(StartFx, false);
}

void UIRecruit_LeftInfo::DrawModel()
{
    // The two hints drawn below belong to slot mode, so there is nothing to refresh while the
    // production view is up.
    if (IsShown(Production) || !_userData)
        return;
    bool busy = false;
    bool empty = false;
    for (const auto& slot : _userData->ValkyrieProductionList())
    {
        // Locked slots count for neither flag, and both flags can be true together. One used, one
        // free and one locked slot give busy and empty; one used and one locked slot give busy
        // alone.
        busy = busy || (slot && !slot->IsEmpty() && !slot->IsLock());
        empty = empty || (slot && slot->IsEmpty() && !slot->IsLock());
    }
    kit::Show(EmptyNorne, busy);
    // With every open slot busy, "tap an empty slot" would ask for what is not there beside
    // the note that a production is under way.
    kit::Show(EmptyHint, empty);
}

// UIRecruit_Button_Production ----------------------------------------------------------------

void UIRecruit_Button_Production::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(M::Event_Workshop_ValkyrieProduction_ProductionEnable);
    AddListener(M::Event_Workshop_ValkyrieProduction_ProductionDisable);
}


void UIRecruit_Button_Production::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == M::Event_Workshop_ValkyrieProduction_ProductionEnable ||
        msgID == M::Event_Workshop_ValkyrieProduction_ProductionDisable)
    {
        // The outer test lets just two ids through, so comparing with one of them also gives the
        // right value for the other.
        _enabled = msgID == M::Event_Workshop_ValkyrieProduction_ProductionEnable;
        DrawState();
    }
}

void UIRecruit_Button_Production::DrawModel()
{
    const int32_t kits = OwnedOf(_userData, ID_Item::AvatarProductionKit);
    // Owning exactly NeededKits is enough. If 3 were needed and 2 owned, the text would read 2/3
    // in red.
    _lack = kits < NeededKits;
    if (auto* value = Value.Get())
    {
        value->SetText(GameUtil::ToNumberText(kits) + "/" + GameUtil::ToNumberText(NeededKits));
        value->SetColor(_lack ? engine::Color::FromBytes(230, 70, 70) : engine::Color::White());
    }
    // Comes last because the overlay should be drawn after _lack has its new value.
    DrawState();
}

void UIRecruit_Button_Production::DrawState()
{
    kit::Show(Disable, IsDisabled());
}

void UIRecruit_Button_Production::OnClickImpl()
{
    // The overlay drawn by DrawState is itself the guard against clicks, so a change of state
    // takes effect only once DrawState has run.
    if (IsShown(Disable))
        return;
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_Product);
}

// The plain buttons --------------------------------------------------------------------------

void UIRecruit_Button_Random::OnClickImpl()
{
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Recruit,
                                                 GameAnalyticsManager::Event2::Random, "On");
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_Random);
}

void UIRecruit_Button_RecentHistory::OnClickImpl()
{
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Recruit,
                                                 GameAnalyticsManager::Event2::Record, "On");
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_RecentHistory);
}

void UIRecruit_Button_Close::OnClickImpl()
{
    // Closing sends the panel's parts back to slot mode, where they reset their own looks; no
    // window is closed here.
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_SlotMode);
}
