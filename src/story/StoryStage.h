#pragma once
// What the story steps share: the graphics of a stage object, the preparation of portraits
// and character images, and the check of names that come from the scenario files.

#include <string>
#include <string_view>
#include <vector>

#include "story/StoryRecords.h"

namespace engine
{
class GameObject;
namespace ui
{
class Graphic;
class Image;
} // namespace ui
} // namespace engine

class UICommonMoveImage;

namespace story_stage
{

/// One graphic a colour or fade step changes.
struct StageGraphic
{
    enum class Kind
    {
        Image,
        Text,
        Skeleton,
    };
    engine::ui::Graphic* graphic = nullptr;
    Kind kind = Kind::Image;
    bool face = false; // a character's face image
};

/// Whether a name from a scenario (a picture, a portrait, a sound, a voice) may reach the
/// resource lookups: an empty name, or one holding "/", "\\" or "..", is refused with one
/// error line naming `what`.
bool AllowedName(std::string_view name, std::string_view what);

/// The entry of the four-language lists for the current text language: 0 for Korean (and
/// none), 1 English, 2 Japanese, 3 Taiwanese.
int LanguageIndex();

/// The character key of a row's `ResourceKey`: every "#" removed.
std::string CharacterKey(std::string_view resourceKey);
/// Whether the key marks a mirrored character.
inline bool IsMirrored(std::string_view resourceKey) { return resourceKey.find('#') != std::string_view::npos; }

/// The image of a portrait object: its own without children, else its first child's.
engine::ui::Image* PortraitImage(engine::GameObject& target);
/// Portrait preparation: reloads the half-body portrait unless the one shown already fits
/// the row, names its object after the character, mirrors it for a "#" key and hides the
/// object when there is no picture.
void PreparePortrait(engine::GameObject& target, const Conversation_Sequence& row);

/// Character image preparation, common part: a different character key loads the new one.
/// Returns whether the illustration was replaced.
bool PrepareCharacter(UICommonMoveImage& widget, const Conversation_Sequence& row);
/// `SetEmotion` when the row names one that differs from the widget's.
void ApplyEmotion(UICommonMoveImage& widget, const Conversation_Sequence& row);

/// The graphics of `target` for the row's target tag, after the background picture
/// (`setBackground`) or the portrait and character preparation; a fade also takes a
/// portrait's own image when the portrait sits on a child (`fadeOwnImage`).
std::vector<StageGraphic> CollectGraphics(engine::GameObject& target, const Conversation_Sequence& row,
                                          bool setBackground, bool fadeOwnImage);

} // namespace story_stage
