/*
 * Closes the popup on a tap by sending Call_UI_Pop without a payload. A tapped entry sends the
 * same message, but only after its recipe; this button sends no recipe.
 */
#include "workshop/UIRecruitLatestList_Button_Close.h"

#include "workshop/UIRecruitLatestList.h"
#include <string>
#include "core/ID_Currency.h"
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_ItemInfo.h"
#include "core/Type_Contents.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Item.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UISprite.h"

namespace
{
using M = MessageID;
} // namespace

void UIRecruitLatestList_Button_Close::OnClickImpl()
{
    SendMessage(M::Call_UI_Pop);
}
