/*
 * Keeps the selected base material's item slot showing what is left once the amount chosen for the
 * recipe is taken off. The material message stores the item and clears the chosen amount, the
 * value message stores the amount and draws, and a user data update draws as well. Until a
 * material has been selected nothing is drawn, because drawing needs an item id above zero.
 */
#include "workshop/UIRecruitMaterialInfo_Material.h"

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
} // namespace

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
        // Nothing is drawn here, so the slot keeps its old picture until the value message or a
        // user data update.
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
    // With 50 owned and 20 chosen, the slot is given 30.
    if (auto* slot = ItemSlot.Get(); slot != nullptr && _itemID > 0)
        slot->Set(static_cast<int>(ID_Currency::Item), _itemID, OwnedOf(_userData, _itemID) - _selectedCount, true, true);
}
