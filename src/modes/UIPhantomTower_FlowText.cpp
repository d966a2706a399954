/*
 * Adds the tower season messages to the season ticker it derives from, which supplies the text
 * setting and layout. The full date info sets the texts and then lays them out, while the
 * remaining minutes update replaces the texts alone. An update without a usable number counts as 0
 * minutes.
 */
#include "modes/UIPhantomTower_FlowText.h"

#include <algorithm>

#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/ModelTime.h"
#include "ui/kit/Helpers.h"
#include "modes/UISeasonFlowText.h"

using engine::ui::RectTransform;

void UIPhantomTower_FlowText::AddMessageListener()
{
    UISeasonFlowText::AddMessageListener();
    AddListener(MessageID::Response_TowerSeason_DateInfo);
    AddListener(MessageID::Event_TowerSeason_UpdateRemainingMin);
}

void UIPhantomTower_FlowText::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UISeasonFlowText::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_TowerSeason_DateInfo)
    {
        if (const auto info = data.As<Msg_TowerSeasonDateInfo>())
        {
            SetTexts("areaoftower_rest_time_2", std::chrono::minutes(info->SeasonReminingMinute));
            // The layout follows SetTexts so that it works with the new texts.
            LayOut();
        }
    }
    else if (msgID == MessageID::Event_TowerSeason_UpdateRemainingMin)
        SetTexts("areaoftower_rest_time_2", std::chrono::minutes(data.ValueOr(0)));
}
