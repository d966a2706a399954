/*
 * Writes a remaining time onto a row of texts and keeps that row moving. SetTexts fills in the
 * words, and LayOut places the row and releases Update, which does nothing before that. The list
 * order is the order on screen from left to right, and both spacing and wrapping rely on it.
 */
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
    // The cast cuts off seconds before the split: 26 h 3 min 20 s becomes 1,563 minutes, shown as
    // 1, 2 and 3.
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
    // Speed is negative for leftward flow, so the limit lies one spacing step plus one second of
    // travel left of the start.
    if (first.AnchoredPosition().x >= SlotStart_X - w - EmptySpace_X + FlowSpeed)
        return;
    const float lastX = RectTransform::Of(TextList.back()->GameObject()).AnchoredPosition().x;
    // Measured from the last text's present position, so an overshoot past the limit doesn't
    // change the gaps.
    first.SetAnchoredPosition({lastX + w + EmptySpace_X, first.AnchoredPosition().y});
    // Keeps front and back true to the screen for the next wrap.
    std::rotate(TextList.begin(), TextList.begin() + 1, TextList.end());
}

// The maze ---------------------------------------------------------------------------------

// The tower --------------------------------------------------------------------------------
