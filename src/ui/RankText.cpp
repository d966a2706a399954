/*
 * Turns a ranking place into display text, using computed ordinals for English and one localized
 * suffix for other languages.
 */
#include "ui/RankText.h"

#include "game/GameUtil.h"
#include "game/TextManager.h"

namespace rank_text
{

const char* EnglishOrdinalSuffix(int64_t rank)
{
    // The sign is dropped because % keeps it in C++: -21 % 10 is -1, which would miss the "st"
    // case.
    const int64_t place = rank < 0 ? -rank : rank;
    // 11, 12 and 13 (and 111 ...) are read "eleventh", "twelfth", "thirteenth".
    if (const int64_t lastTwo = place % 100; lastTwo >= 11 && lastTwo <= 13)
        return "th";
    // Here 112 has already returned "th", while 122 leaves 2 and gets "nd".
    switch (place % 10)
    {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

std::string RankText(int32_t rank)
{
    TextManager& texts = TextManager::Instance();
    if (texts.CurrentLanguage() == TextManager::Language::EN)
        return GameUtil::ToNumberText(rank) + EnglishOrdinalSuffix(rank);
    return GameUtil::ToNumberText(rank) + texts.GetText("ui_ranking_suffix");
}

} // namespace rank_text
