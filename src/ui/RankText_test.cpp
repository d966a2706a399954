// The text of a ranking place: English ordinals, the other languages' place suffix.

#include "ui/RankText.h"

#include <gtest/gtest.h>

#include "ui/testing/UIFrameworkTest.h"

namespace
{

class RankTextTest : public ui_testing::UIFrameworkTest
{
};

TEST_F(RankTextTest, EnglishPlacesReadAsOrdinals)
{
    UseTexts({{"EN", "ui_ranking_suffix\tth\n"}}, TextManager::Language::EN);
    // Ends in 1, 2 or 3 normally give "st", "nd" and "rd", but 11 to 13, 111 and 112 must stay
    // "th", while 21, 101 and 1002 follow the last digit again. 1002 also expects its thousands
    // comma.
    const std::pair<int32_t, const char*> cases[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},         {10, "10th"},
        {11, "11th"},   {12, "12th"},   {13, "13th"},   {21, "21st"},       {22, "22nd"},
        {23, "23rd"},   {101, "101st"}, {111, "111th"}, {112, "112th"},     {1002, "1,002nd"},
        {0, "0th"},
    };
    for (const auto& [rank, text] : cases)
        EXPECT_EQ(rank_text::RankText(rank), text) << rank;
}

TEST_F(RankTextTest, OtherLanguagesUseTheirPlaceSuffix)
{
    // The suffix follows the number without a space, and 1234 keeps its comma.
    UseTexts({{"KO", "ui_ranking_suffix\t위\n"}});
    EXPECT_EQ(rank_text::RankText(1), "1위");
    EXPECT_EQ(rank_text::RankText(1234), "1,234위");
}

} // namespace
