#pragma once
// The heroine screens' templates build with the kit's parts and theme; these names of tones are
// the ones the heroine templates were written with.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/kit/WidgetParts.h"

namespace heroine_template
{

// The heroine templates build with the kit's parts and tones.
using namespace kit;

inline constexpr engine::Color Backdrop = Theme::Backdrop;
inline constexpr engine::Color PanelColor = Theme::Panel;
inline constexpr engine::Color InnerColor = Theme::InnerPanel;
inline constexpr engine::Color SlateColor = Theme::Slate;
inline constexpr engine::Color GoldColor = Theme::PrimaryButton;
inline constexpr engine::Color TrackColor = Theme::Track;
inline constexpr engine::Color DimColor = Theme::Dim;
inline constexpr engine::Color Clear = engine::Color::Clear();

} // namespace heroine_template
