#pragma once
// Texts of the adventure modes' screens.

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "game/TextManager.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "modes/ModesUi.h"

namespace modes_text
{

/// The text of `key` with its {0}, {1}, ... filled; a text whose placeholders do not fit the
/// values is shown as it stands.
template <typename... Args> std::string Format(std::string_view key, const Args&... args)
{
    const std::string text = TextManager::Instance().GetText(key);
    try
    {
        return fmt::format(fmt::runtime(text), args...);
    }
    catch (const fmt::format_error&)
    {
        return text;
    }
}

using modes_ui::SetText;

} // namespace modes_text
