#include "events/UIEventPanel_ThanksGiving_Button_Shop.h"

#include <cmath>

#include "game/Audio.h"
#include "game/TextManager.h"
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "ui/NavigationTabs.h"
#include "ui/kit/Helpers.h"

// Seasonal shop button ------------------------------------------------------------------------

void UIEventPanel_ThanksGiving_Button_Shop::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UIShop_popup"));
    // Delivered once the popup is up, so it opens on the seasonal list and on no other first.
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_Shop_Popup_Set_Type,
                                                   static_cast<int32_t>(UIShopTradeType::ThanksGiving)));
}
