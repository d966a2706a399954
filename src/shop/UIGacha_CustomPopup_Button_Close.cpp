/*
 * A click asks for a window to be popped and does nothing else; the message names no window, so
 * which one closes is decided by its receiver and not by this button.
 */
#include "shop/UIGacha_CustomPopup_Button_Close.h"

#include "shop/UIGacha_CustomPopup.h"
#include <string>
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "shop/GachaShared.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_GachaCustomGroup.h"
#include "shop/UIGachaReward_Slot.h"
#include "tables/Table_Character.h"
#include "tables/Table_Gacha_custom_group.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

namespace
{
using M = MessageID;
} // namespace

void UIGacha_CustomPopup_Button_Close::OnClickImpl()
{
    SendMessage(M::Call_UI_Pop);
}
