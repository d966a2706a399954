/*
 * Reacts to the message that opens a tower: it draws what belongs to the whole tower, then passes
 * the tower on by message. The info object received is the one forwarded, so the receivers share
 * it with the sender. Nothing is drawn or forwarded until a message with a usable tower arrives.
 */
#include "modes/UIPhantomTower_scroll.h"

#include <algorithm>
#include <cmath>

#include "analytics/GameAnalyticsManager.h"
#include "core/Type_GameEvent.h"
#include "core/Type_Stage.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage_Tower.h"
#include "model/Data_Tower.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "model/ReminingTimeChecker.h"
#include "model/UIStateInfoManager.h"
#include "modes/TowerWidgets.h"
#include "net/Packet_TowerStage.h"
#include "stage/UICommonSDReadyBattle.h"
#include "tables/Table_Stage_tower.h"
#include "modes/UIPhantomTower_List.h"

void UIPhantomTower_scroll::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_PhantomTower_Enter);
}

void UIPhantomTower_scroll::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_PhantomTower_Enter)
        return;
    const auto info = data.As<UIPhantomTowerInfo>();
    // Past this check the tower exists, so receivers of the forwarded message get info with
    // TowerData set.
    if (!info || !info->TowerData)
        return;
    const int32_t id = info->TowerData->TowerID();
    // Tower 2 shows the decoration at index 1. An id below 1 or above the number of decorations
    // hides them all.
    for (size_t i = 0; i < Decorations.size(); ++i)
        tower_ui::Show(Decorations[i], static_cast<int32_t>(i) + 1 == id);
    // Without a table row the name text keeps what it showed before.
    if (info->TowerData->Table())
        tower_ui::SetText(TMP_TowerName, TextManager::Instance().GetText(info->TowerData->Table()->tower_name));
    SendMessage(MessageID::Event_PhantomTower_Enter_Scroll, info);
    SendMessage(MessageID::Request_TowerSeason_DateInfo);
    SendMessage(MessageID::Call_TowerSeason_EnableAutoMaintenanceCheck, true);
}
