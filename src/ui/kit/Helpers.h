#pragma once
// The screen kit's one set of text and visibility helpers: a translated text, a text with its
// places filled, and null-safe showing of an object, writing of a label and choosing of a
// numbered sprite. A template may lack an optional part, so every helper here accepts a missing
// object and does nothing.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace engine::ui
{
class Image;
}

namespace kit
{

/// The text of `key` in the current language.
std::string Text(std::string_view key);

/// One error line for a text whose places could not be filled.
void LogUnfilled(std::string_view key, const char* what);

/// The text of `key` with its numbered places filled by the fmt library (format options such as
/// "{0:02}" work); a text whose places cannot be filled is shown as it stands, with one
/// error line, never an exception.
template <typename... Args> std::string Format(std::string_view key, const Args&... args)
{
    const std::string text = Text(key);
    try
    {
        return fmt::format(fmt::runtime(text), args...);
    }
    catch (const fmt::format_error& e)
    {
        LogUnfilled(key, e.what());
        return text;
    }
}

/// `text` with every "{0}", "{1}", … replaced by `values` in order; other braces stay as they
/// are, so a text with a place the caller does not fill still shows.
std::string FillPlaces(std::string text, const std::vector<std::string>& values);

/// Shows or hides `object` when there is one.
inline void Show(engine::GameObject* object, bool shown)
{
    if (object != nullptr)
        object->SetActive(shown);
}
/// Shows or hides the object of `target` (an object or a component on one) while it lives.
template <class T> void Show(const engine::Ref<T>& target, bool shown)
{
    if (T* object = target.Get())
    {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            object->SetActive(shown);
        else
            object->GameObject().SetActive(shown);
    }
}

/// Hides a freshly built template object and hands it back, for building it in one line.
inline engine::GameObject* Inactive(engine::GameObject* object)
{
    object->SetActive(false);
    return object;
}

/// Writes `value` into `label` when there is one.
inline void SetText(engine::ui::Text* label, const std::string& value)
{
    if (label != nullptr)
        label->SetText(value);
}
inline void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& value)
{
    SetText(label.Get(), value);
}

/// Writes `value` into `label` on one line: a text wider than the label's box is cut after
/// as many whole characters as fit, with "…" after them (server and player texts of any
/// length stay in their box). Nothing when the label is gone.
void SetOneLine(const engine::Ref<engine::ui::Text>& label, const std::string& value);

/// Puts entry `index` of `sprites` on `image` (the last entry past the end, one warning line
/// naming `what` and `owner`); nothing when the image is gone.
void SetSpriteEntry(const engine::Ref<engine::ui::Image>& image, const std::vector<std::string>& sprites, int index,
                    std::string_view what, std::string_view owner);

/// The rich-text mark that opens `tone` ("<color=#RRGGBB>", with the alpha byte after when the
/// tone is see-through), so that a coloured run of a label takes its tone from the theme.
std::string ColorMark(engine::Color tone);
/// `text` drawn in `tone` inside a label's rich text: the tone's mark, the text, "</color>".
std::string Tinted(std::string_view text, engine::Color tone);

} // namespace kit
