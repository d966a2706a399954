#pragma once
// What the story steps share: the graphics of a stage object, the preparation of portraits
// and character images, and the check of names that come from the scenario files.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumDictionary.h"
#include "engine/Ref.h"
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

class Sequence_Base;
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

/// A tap on the dialogue: completes the step at `index` when the runner plays and it is a line.
void CompleteLine(const std::vector<std::unique_ptr<Sequence_Base>>& steps, size_t index, bool playing);
/// Resumes (`play`) or pauses the tweens of the steps before `index`, while `index` lies
/// inside the list; the step at `index` keeps its own.
void PauseBefore(const std::vector<std::unique_ptr<Sequence_Base>>& steps, size_t index, bool play);

/// Lights the speakers of a line row: the character images named by its `ResourceKey` ("#"
/// removed, split at ",") in full colour and in front, the i-th with the i-th emotion of
/// `Emotion` when it names another, mirrored for a "#" key when `mirror`; the other images
/// dimmed. The portraits whose object bears a named character show, with that emotion's
/// half-body picture when one is named; the others hide.
void LightSpeakers(const Conversation_Sequence& row,
                   const Tessik::EnumDictionary<TargetTag, engine::Ref<UICommonMoveImage>>& characters,
                   const Tessik::EnumDictionary<TargetTag, engine::Ref<engine::ui::Image>>& portraits, bool mirror);

/// The graphics of `target` for the row's target tag, after the background picture
/// (`setBackground`) or the portrait and character preparation; a fade also takes a
/// portrait's own image when the portrait sits on a child (`fadeOwnImage`).
std::vector<StageGraphic> CollectGraphics(engine::GameObject& target, const Conversation_Sequence& row,
                                          bool setBackground, bool fadeOwnImage);

} // namespace story_stage
