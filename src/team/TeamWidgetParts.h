#pragma once
// Small helpers of the team editor's widgets: labels and elements that may be absent from a
// template, and texts by key.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "game/TextManager.h"
#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace team_ui
{

/// Sets the label's text; nothing when the template has no such label.
inline void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text)
{
    if (auto* l = label.Get())
        l->SetText(text);
}

/// Hides a freshly built template object and hands it back, for building it in one line.
inline engine::GameObject* Inactive(engine::GameObject* o)
{
    o->SetActive(false);
    return o;
}

/// Shows or hides the element; nothing when the template has no such element.
inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (auto* o = object.Get())
        o->SetActive(shown);
}

/// The text of `key` in the current language.
inline std::string KeyText(std::string_view key)
{
    return TextManager::Instance().GetText(key);
}

/// The text of `key` with its place {0} filled by `value`; a text whose place cannot be filled
/// is shown as it stands, with one error line.
inline std::string KeyText(std::string_view key, int32_t value)
{
    const std::string text = KeyText(key);
    try
    {
        return fmt::format(fmt::runtime(text), value);
    }
    catch (const fmt::format_error& e)
    {
        engine::Log::Error("team text " + std::string(key) + ": " + e.what());
        return text;
    }
}

} // namespace team_ui
