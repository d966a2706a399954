/*
 * Answers a click by running the base class's click handling first and then sending the help
 * popup's name in an immediate push message.
 */
#include "events/UIEventPanel_RudolfRace_Popup_Help_Button.h"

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

// Help button ---------------------------------------------------------------------------------

void UIEventPanel_RudolfRace_Popup_Help_Button::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    // The payload carries its own std::string, not the bare pointer behind HelpPopup.
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(HelpPopup));
}
