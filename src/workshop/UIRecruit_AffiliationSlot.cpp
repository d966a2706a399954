/*
 * Draws the faction part of the recipe by switching between an empty, a production and an added
 * view as the recruit window's messages arrive. The chosen item is remembered from the selection
 * message and sent again on a click, which makes UIRecruitWindow offer it to the number input once
 * more. Slot mode forgets the item and blocks clicks by showing the empty view.
 */
#include "workshop/UIRecruit_AffiliationSlot.h"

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

// An unset reference counts as hidden.
bool IsShown(const engine::Ref<engine::GameObject>& object)
{
    const auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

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
    // The image is hidden when the item has no row or its sprite can't be applied, so an earlier
    // item's icon doesn't linger. The row is tested first because the icon name is read from it.
    i->GameObject().SetActive(row && ui_sprite::Apply(*i, ResourceLoad::GetIcon(row->item_image_name)));
}
} // namespace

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
    // Shared by entering production mode and by a selection that can't be used, so both end in the
    // same view.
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
        // Without this reset, the first click on the next recipe would select the previous faction
        // again.
        _itemID = 0;
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_ProdctionMode:
        production();
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation:
        _itemID = data.ValueOr<int>(0);
        // The same minimum as in UIRecruitWindow::SelectItem, so the slot shows an item as added
        // only when the window accepts it. With 9 owned it falls back to the production view, with
        // 10 it shows the icon.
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
        // The number input now belongs to a base material, so only the selection mark goes and the
        // chosen faction stays visible.
        kit::Show(Selection, false);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliationValue:
        // A count below 10, such as the 0 stored when too little is owned, leaves the text as it
        // was.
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
    // The item is 0 until a faction has been picked, and UIRecruitWindow answers 0 by hiding the
    // number input.
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation, _itemID);
}
