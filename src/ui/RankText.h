#pragma once
// The text of a ranking place, as every screen that shows a rank writes it.

#include <cstdint>
#include <string>

namespace rank_text
{

/// `rank` with thousands separators and the place suffix of the current language: English
/// ordinals ("1st", "2nd", "3rd", "4th", "11th" to "13th", "21st", "101st", "1,002nd"), the
/// text "ui_ranking_suffix" in the other languages ("1위").
std::string RankText(int32_t rank);

/// The English ordinal suffix of `rank`: "st", "nd", "rd" or "th".
const char* EnglishOrdinalSuffix(int64_t rank);

} // namespace rank_text
