/*
 * Keeps the maze season's end time and drives both the season text and a banner for its last
 * minutes. The date reply stores the end time and draws everything at once; later minute messages
 * redraw the text from the stored time and set the banner from the number they carry.
 */
#include "modes/UIMazeMode_FlowText.h"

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

void UIMazeMode_FlowText::AddMessageListener()
{
    UISeasonFlowText::AddMessageListener();
    AddListener(MessageID::Response_MazeSeason_DateInfo);
    AddListener(MessageID::Event_MazeSeason_UpdateRemainingMin);
}

void UIMazeMode_FlowText::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UISeasonFlowText::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_MazeSeason_DateInfo)
    {
        const auto info = data.As<Msg_MazeSeasonDateInfo>();
        if (!info)
            return;
        // Kept so that the minute messages can work out the time left without another reply.
        _seasonEnd = info->SeasonEndDate;
        _hasRecord = true;
        const auto left = _seasonEnd - engine::Time::LocalNow();
        SetTexts("maze_ui_season_expl", left);
        if (left > std::chrono::system_clock::duration::zero())
            LayOut();
        // Once the season is over this is negative and the banner hides. With 12.7 minutes left it
        // shows 12; with 30.5 it stays hidden.
        const double minutes = std::chrono::duration<double, std::ratio<60>>(left).count();
        ShowBanner(minutes > 0 && minutes <= BannerMinutes, static_cast<int32_t>(minutes));
    }
    else if (msgID == MessageID::Event_MazeSeason_UpdateRemainingMin)
    {
        // Before the first reply the end time is still the clock's epoch, so no text is drawn from
        // it.
        if (_hasRecord)
            SetTexts("maze_ui_season_expl", _seasonEnd - engine::Time::LocalNow());
        // A message without a number counts as 0, which hides the banner.
        const int32_t minutes = data.ValueOr(0);
        ShowBanner(minutes >= 1 && minutes <= BannerMinutes, minutes);
    }
}

void UIMazeMode_FlowText::ShowBanner(bool show, int32_t minutes)
{
    if (Banner)
        Banner->SetActive(show);
    if (show && BannerText)
        BannerText->SetText(kit::Format("maze_ui_season_end", minutes));
}
