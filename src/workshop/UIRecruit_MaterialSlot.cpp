/*
 * Keeps one material slot in step with the recipe through messages. A click broadcasts the slot's
 * item ID, and the slot hears the same message back to decide whether it is the selected one. A
 * later value message carries only a count and no item, so the Selection object is what tells a
 * slot that the count is its own. Mode messages reset the slot's visible state.
 */
#include "workshop/UIRecruit_MaterialSlot.h"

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

bool IsShown(const engine::Ref<engine::GameObject>& object)
{
    const auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

void ShowItemIcon(const engine::Ref<engine::ui::Image>& image, int32_t itemID)
{
    auto* i = image.Get();
    if (i == nullptr)
        return;
    const auto row = Table_Manager::Instance().GetData<Table_Item>(itemID);
    // The image is hidden when the item has no table row or its icon cannot be applied; the row is
    // tested first, so a null row is not read.
    i->GameObject().SetActive(row && ui_sprite::Apply(*i, ResourceLoad::GetIcon(row->item_image_name)));
}
} // namespace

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
    // ItemID is the enum value plus one, so Material_Type1 gives item 1 and Material_Type3 gives
    // item 3. MaterialType therefore has to be set before Start, as the icons are not drawn again
    // here.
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
        kit::Show(Empty, slotMode);
        kit::Show(Production, !slotMode);
        // Either mode change drops the amount and selection shown from an earlier recipe.
        kit::Show(Added, false);
        kit::Show(Selection, false);
        break;
    }
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedAffiliation:
        kit::Show(Selection, false);
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial:
        // A payload without an int reads as 0, which matches no slot because the item IDs start at
        // 1. Selecting one material thus clears the mark on the others.
        kit::Show(Selection, data.ValueOr<int>(0) == ItemID());
        break;
    case M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterialValue:
        // Only the selected slot takes the count, and a count below MaterialMin leaves its display
        // unchanged.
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
    // Empty is shown in slot mode, where there is no recipe to fill. Production mode and an added
    // amount both hide it, so a filled slot can be clicked again to change its amount.
    if (IsShown(Empty))
        return;
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_SelectedMaterial, ItemID());
}
