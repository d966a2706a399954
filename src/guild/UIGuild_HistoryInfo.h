#pragma once

#include <string>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine
{
namespace ui
{
class ContentSizeFitter;
class RectTransform;
class Text;
} // namespace ui
} // namespace engine

/// One bubble of a feed row: the entry text, its age, and the bubble's rectangle whose height
/// follows the text (its fitter, when there is one, is laid out as the text is set).
class UIGuild_HistoryInfo : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> Text_History;
    engine::Ref<engine::ui::Text> TMP_LastTime;
    /// The fitter of the text; may be absent.
    engine::Ref<engine::ui::ContentSizeFitter> SizeFilter;
    engine::Ref<engine::ui::RectTransform> TargetTransform;
    /// The bubble's height beyond its text (margins and the age line).
    float Padding = 0.0f;

    void SetHistoryLastTime(const std::string& text);
    void SetHistoryContent(const std::string& text);
    /// The bubble's height after its text was laid out.
    float GetSizeOfFilter() const;
};
