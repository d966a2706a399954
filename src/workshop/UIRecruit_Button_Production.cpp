/*
 * Gates the start of a production behind two independent conditions: the last enable or disable
 * message received, and whether enough kits are owned. Messages set the first, a model redraw sets
 * the second, and both then go through DrawState, which shows or hides the Disable object. A click
 * looks at that object and not at the two flags, so a change to either flag has to be followed by
 * DrawState.
 */
#include "workshop/UIRecruit_Button_Production.h"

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
#include "ui/kit/Theme.h"

namespace
{
using M = MessageID;

bool IsShown(const engine::Ref<engine::GameObject>& object)
{
    const auto* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}

// With no user model the count is 0, which DrawModel treats as lacking kits.
int32_t OwnedOf(const std::shared_ptr<Data_User>& user, int32_t itemID)
{
    return user ? user->GetItemCount(itemID) : 0;
}
} // namespace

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
        _enabled = msgID == M::Event_Workshop_ValkyrieProduction_ProductionEnable;
        DrawState();
    }
}

void UIRecruit_Button_Production::DrawModel()
{
    // With 0 kits and NeededKits at 1, the text reads 0 of 1 in the lack colour and _lack keeps
    // the button disabled even after an enable message. _lack is set before the Value check, so a
    // missing text does not affect the gate.
    const int32_t kits = OwnedOf(_userData, ID_Item::AvatarProductionKit);
    _lack = kits < NeededKits;
    if (auto* value = Value.Get())
    {
        value->SetText(GameUtil::ToNumberText(kits) + "/" + GameUtil::ToNumberText(NeededKits));
        value->SetColor(_lack ? Theme::MaterialLack : engine::Color::White());
    }
    DrawState();
}

void UIRecruit_Button_Production::DrawState()
{
    kit::Show(Disable, IsDisabled());
}

void UIRecruit_Button_Production::OnClickImpl()
{
    if (IsShown(Disable))
        return;
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_Product);
}
