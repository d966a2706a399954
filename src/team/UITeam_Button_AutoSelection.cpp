/*
 * A click records the Teams/AutoChange analytics event, then posts the auto-selection message,
 * which the save buttons listen for too.
 */
#include "team/UITeam_Button_AutoSelection.h"

#include "analytics/GameAnalyticsManager.h"

void UITeam_Button_AutoSelection::OnClickImpl()
{
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Teams,
                                                 GameAnalyticsManager::Event2::AutoChange, "On");
    SendMessage(MessageID::Event_Team_Click_CharacterAutoSelection);
}
