#pragma once
// Building blocks of the dialog and popup templates: panels, push buttons, the dialog frame
// and the show and hide clips every dialog template carries.

#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace engine
{
class GameObject;
struct Color;
namespace ui
{
class Button;
class Image;
} // namespace ui
} // namespace engine

namespace ui_template
{

inline constexpr engine::Color FrameColor = engine::Color::FromBytes(38, 44, 62);
inline constexpr engine::Color TitleColor = engine::Color::FromBytes(58, 66, 92);
inline constexpr engine::Color YesColor = engine::Color::FromBytes(70, 130, 210);
inline constexpr engine::Color NoColor = engine::Color::FromBytes(110, 110, 120);

/// A panel of `color` on `o`: the panel frame for the window body's tone, a plain fill otherwise;
/// a raycast target.
engine::ui::Image* Panel(engine::GameObject* o, engine::Color color);

struct ButtonParts
{
    engine::ui::Button* button;
    engine::ui::Text* label;
};

/// A 200 by 56 button anchored at the bottom centre of `parent`, with a centred label.
ButtonParts PushButton(const char* name, engine::GameObject* parent, engine::Vector2 position, engine::Color color);

/// The show and hide clips of a dialog (a UIAnimation_ShowHide on `root` playing clips of
/// 0.2 s on `frame`): timing only, in real time, so that dialogs open and close while the
/// game is paused.
void ShowHideClips(engine::GameObject& root, engine::GameObject* frame);

/// How far a dialog's title bar keeps inside its frame's edges, so that the frame's warm-gold
/// trim shows above and beside the bar.
inline constexpr float TitleInset = 2.0f;

/// The title bar, 64 high, across the top of the dialog frame `frame` `width` wide, inside the
/// frame's trim.
engine::GameObject* TitleBar(engine::GameObject* frame, float width);

/// The frame of a dialog of `size`, its title bar and its text, with the show and hide clips.
engine::GameObject* DialogFrame(engine::GameObject& root, engine::GameObject** titleWindow, engine::ui::Text** title,
                                engine::ui::Text** text, engine::Vector2 size = {640, 360});

/// The "X" button at the upper right of a frame.
engine::ui::Button* CloseButton(engine::GameObject* frame);

} // namespace ui_template
