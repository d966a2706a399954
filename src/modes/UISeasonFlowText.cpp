#include "modes/UISeasonFlowText.h"

#include <algorithm>

#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/ModelTime.h"
#include "ui/kit/Helpers.h"

using engine::ui::RectTransform;

void UISeasonFlowText::SetTexts(const std::string& key, std::chrono::system_clock::duration left)
{
    using namespace std::chrono;
    const auto total = std::max(duration_cast<minutes>(left), minutes(0));
    const auto days = total.count() / (24 * 60);
    const auto hours = (total.count() / 60) % 24;
    const auto mins = total.count() % 60;
    const std::string text = kit::Format(key, days, hours, mins);
    for (const auto& t : TextList)
        if (t)
            t->SetText(text);
}

float UISeasonFlowText::Width() const
{
    return TextList.empty() || !TextList.front() ? 0.0f : RectTransform::Of(TextList.front()->GameObject()).SizeDelta().x;
}

void UISeasonFlowText::LayOut()
{
    const float w = Width();
    for (size_t i = 0; i < TextList.size(); ++i)
        if (TextList[i])
            RectTransform::Of(TextList[i]->GameObject())
                .SetAnchoredPosition({SlotStart_X + static_cast<float>(i) * (w + EmptySpace_X), SlotStart_Y});
    _laidOut = true;
}

void UISeasonFlowText::Update()
{
    if (!_laidOut || TextList.empty())
        return;
    const float step = FlowSpeed * engine::Time::DeltaTime();
    for (const auto& t : TextList)
        if (t)
        {
            RectTransform& rect = RectTransform::Of(t->GameObject());
            rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{step, 0});
        }
    const float w = Width();
    if (!TextList.front() || !TextList.back())
        return;
    RectTransform& first = RectTransform::Of(TextList.front()->GameObject());
    if (first.AnchoredPosition().x >= SlotStart_X - w - EmptySpace_X + FlowSpeed)
        return;
    const float lastX = RectTransform::Of(TextList.back()->GameObject()).AnchoredPosition().x;
    first.SetAnchoredPosition({lastX + w + EmptySpace_X, first.AnchoredPosition().y});
    std::rotate(TextList.begin(), TextList.begin() + 1, TextList.end());
}

// The maze ---------------------------------------------------------------------------------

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
        _seasonEnd = info->SeasonEndDate;
        _hasRecord = true;
        const auto left = _seasonEnd - engine::Time::LocalNow();
        SetTexts("maze_ui_season_expl", left);
        if (left > std::chrono::system_clock::duration::zero())
            LayOut();
        const double minutes = std::chrono::duration<double, std::ratio<60>>(left).count();
        ShowBanner(minutes > 0 && minutes <= BannerMinutes, static_cast<int32_t>(minutes));
    }
    else if (msgID == MessageID::Event_MazeSeason_UpdateRemainingMin)
    {
        if (_hasRecord)
            SetTexts("maze_ui_season_expl", _seasonEnd - engine::Time::LocalNow());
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

// The tower --------------------------------------------------------------------------------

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
            LayOut();
        }
    }
    else if (msgID == MessageID::Event_TowerSeason_UpdateRemainingMin)
        SetTexts("areaoftower_rest_time_2", std::chrono::minutes(data.ValueOr(0)));
}
