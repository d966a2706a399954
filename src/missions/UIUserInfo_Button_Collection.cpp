/*
 * Records a design event for the history book, then asks for the UICollection screen to be pushed.
 */
#include "missions/UIUserInfo_Button_Collection.h"

#include "analytics/GameAnalyticsManager.h"

void UIUserInfo_Button_Collection::OnClickImpl()
{
    using Analytics = GameAnalyticsManager;
    Analytics::Instance().DesignEvent(Analytics::Event1::AccountPop, Analytics::Event2::HistoryBook, "");
    SendMessage(MessageID::Call_UI_Push, std::string("UICollection"));
}
