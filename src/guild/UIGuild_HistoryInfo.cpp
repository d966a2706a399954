/*
 * Writes a feed entry's text and age and fits the bubble's height to the text.
 */
#include "guild/UIGuild_HistoryInfo.h"

#include <charconv>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"

void UIGuild_HistoryInfo::SetHistoryLastTime(const std::string& text)
{
    if (TMP_LastTime)
        TMP_LastTime->SetText(text);
}

void UIGuild_HistoryInfo::SetHistoryContent(const std::string& text)
{
    if (Text_History)
        Text_History->SetText(text);
    if (!SizeFilter)
        return;
    // The fitter has to run before the measuring, or the height could be that of the previous
    // text; a laid-out text 40 high with a Padding of 12 gives a bubble of 52.
    SizeFilter->Apply();
    if (TargetTransform && Text_History)
        TargetTransform->SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical,
                                                   engine::ui::RectTransform::Of(Text_History->GameObject()).Size().y +
                                                       Padding);
}

float UIGuild_HistoryInfo::GetSizeOfFilter() const
{
    return TargetTransform ? TargetTransform->Size().y : 0.0f;
}
