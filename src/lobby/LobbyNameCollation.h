#pragma once
// Comparing display names the way a reader of the text language orders them.

#include <string_view>

#include "game/TextManager.h"

namespace lobby_collation
{

/// The ICU locale of a text language ("ko", "en", "ja", "zh_TW"); "en" for the others.
const char* LocaleOf(TextManager::Language language);

/// Below zero when `a` sorts before `b` in `language`, zero when both sort alike, above zero
/// otherwise. When no collator opens for the language, the names compare by code point.
int Compare(std::string_view a, std::string_view b, TextManager::Language language);

/// Code-point order of two UTF-8 strings (the same as their byte order).
int CompareCodePoints(std::string_view a, std::string_view b);

/// Whether a collator opens for `language` (tests skip the collated cases without one).
bool HasCollator(TextManager::Language language);

} // namespace lobby_collation
