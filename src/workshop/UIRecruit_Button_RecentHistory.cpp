/*
 * Handles a click by logging an analytics event for opening the records, then sending the message
 * that asks for the recent history. It holds no state and does not open anything itself; a
 * listener to that message has to do so. Both steps run on each click that reaches OnClickImpl,
 * with no condition in between.
 */
#include "workshop/UIRecruit_Button_RecentHistory.h"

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
} // namespace

void UIRecruit_Button_RecentHistory::OnClickImpl()
{
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Recruit,
                                                 GameAnalyticsManager::Event2::Record, "On");
    SendMessage(M::Event_Workshop_ValkyrieProduction_Click_RecentHistory);
}
