#pragma once
// Building blocks of the UI framework's templates.

#include <string>

#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
}

namespace ui_template
{

/// A child that fills its parent.
engine::GameObject* Stretched(const char* name, engine::GameObject* parent);
/// A child rectangle of `size` whose anchor and pivot are the same point of the parent.
engine::GameObject* Placed(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size);
/// A stretched label child in the framework's light text colour, not a raycast target.
engine::ui::Text* Label(engine::GameObject* parent, const char* name, int size, engine::ui::TextAnchor align);
/// An image of one colour on `o`, a raycast target only when asked.
engine::ui::Image* Fill(engine::GameObject* o, engine::Color color, bool raycast = false);
/// An image of the sprite `sprite` on `o`, a raycast target only when asked.
engine::ui::Image* Picture(engine::GameObject* o, const std::string& sprite, bool raycast = false);
/// The looks of the art's nine-slice frames: the panel (deep blue-grey, a lighter inner edge, a
/// thin warm-gold trim) and the buttons' three tones (a light top edge, 8 px corners).
enum class Dress
{
    Panel,
    PrimaryButton,
    SecondaryButton,
    DangerButton
};
/// The frame of `dress` on `o`, its corners kept and its edges stretched to any size; a raycast
/// target only when asked.
engine::ui::Image* Dressed(engine::GameObject* o, Dress dress, bool raycast = false);
/// The look of a button of `tone` on `o`: the buttons' frame (a light top edge, 8 px corners)
/// tinted by the tone, so that the theme's button roles (primary gold, secondary slate, danger
/// red) and any other tone a screen gives its button keep their colour, and a later change of the
/// image's colour still reads. A see-through tone (a hit area, a veil) stays a plain fill.
engine::ui::Image* ButtonFace(engine::GameObject* o, engine::Color tone, bool raycast = true);
/// A cover of `tone` on `o` over a framed button (locked, done, dimmed): the button frame tinted
/// by the tone made opaque, then given the tone's own alpha, so that a see-through cover keeps
/// the frame's round corners where `ButtonFace` would draw a plain rectangle; a raycast target
/// only when asked.
engine::ui::Image* CoverFace(engine::GameObject* o, engine::Color tone, bool raycast = false);
/// The look of a panel of `tone` on `o`: the panel frame when the tone is the theme's panel or
/// window body, a plain fill of the tone otherwise (title bars, rows, veils).
engine::ui::Image* PanelFace(engine::GameObject* o, engine::Color tone, bool raycast = false);
/// An icon-and-label button's parts on the button `o`: the picture `sprite`, `iconSize` square,
/// at its left `inset` from the edge, and the rectangle right of the icon (named "Name", as tall
/// as the button) that takes the button's label; returns that rectangle.
engine::GameObject* IconBeside(engine::GameObject* o, const std::string& sprite, float iconSize, float inset);
/// The screens' framed panel: the panel frame (its warm-gold trim 2 px wide) around a deep
/// blue-grey body, placed as `Placed` places it; returns the body.
engine::GameObject* Frame(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                          engine::Vector2 position, engine::Vector2 size);
/// The widget template `templateName` under `parent`, anchored at `anchor`, pivoted at `pivot`,
/// at `position` and scaled by `scale` (its parts keep their places); null when it is missing.
engine::GameObject* ScaledWidget(const char* templateName, engine::GameObject* parent, engine::Vector2 anchor,
                                 engine::Vector2 pivot, engine::Vector2 position, float scale);
/// The common reward cell ("UI/CommonUI/UICommonRewardSlot", laid out 110 units across) under
/// `parent`, centred at `position` and drawn scaled to `size` units across, so that its icon,
/// frame and count keep their places inside it; null when the template is missing.
engine::GameObject* ScaledRewardCell(engine::GameObject* parent, engine::Vector2 position, float size);

} // namespace ui_template
