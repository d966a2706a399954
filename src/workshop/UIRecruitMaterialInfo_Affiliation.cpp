/*
 * Runs one faction material card of the recruit window: its icon, its remaining count and its
 * raised position while selected. A click only sends the card's item id; the selection itself
 * happens in OnMessage, where each card compares that id with its own. This way one message
 * selects one card and releases the others. DrawModel has to set the item id before any of this
 * can match.
 */
#include "workshop/UIRecruitMaterialInfo_Affiliation.h"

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

// Without user data the stock counts as 0.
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
    // The row is tested first, so the icon name is read only from an existing row; a missing row
    // or sprite hides the image.
    i->GameObject().SetActive(row && ui_sprite::Apply(*i, ResourceLoad::GetIcon(row->item_image_name)));
}
} // namespace

// Returns 0 for an affiliation without a material, and OnMessage treats 0 as a card that cannot be
// selected.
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
        // A missing payload reads as 0, so without the first test a card with no item would match
        // it.
        if (_itemID > 0 && data.ValueOr<int>(0) == _itemID)
            Place(true);
        else
        {
            Place(false);
            // Gives the reserved amount back: with 40 owned and 10 chosen the card shows 30, and
            // 40 again once another card is picked.
            _selectedCount = 0;
            DrawCount();
        }
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode:
        Place(false);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliationValue:
        // The value message names no item, so only the selected card may take it.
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
    _selected = selected;
    if (auto* window = Window.Get())
        engine::ui::RectTransform::Of(*window).SetAnchoredPosition(selected ? SelectionPosition : engine::Vector2{0, 0});
    kit::Show(Selection, selected);
}

void UIRecruitMaterialInfo_Affiliation::DrawCount()
{
    // Shows what would be left, not what is owned: 40 owned with 25 chosen gives 15.
    kit::SetText(Count, GameUtil::ToNumberText(OwnedOf(_userData, _itemID) - _selectedCount));
}

void UIRecruitMaterialInfo_Affiliation::OnClickImpl()
{
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, _itemID);
}
