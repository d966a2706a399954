/*
 * Checks the cell rules of TableRowReader through its public reads. Two tests run tables of single
 * cells, each with a fresh reader, because a failed reader would answer the next case with a
 * default. The others read several cells in a row to check which failure is kept, how columns are
 * counted in the messages and when a missing cell is noticed.
 */
#include "tables/TableRowReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// The cases sit on both ends of the 32-bit range and one step above it. The lowest value is
// written as -2147483647 - 1 because 2147483648 alone does not fit an int.
TEST(TableRowReader, IntCells)
{
    const struct
    {
        const char* cell;
        std::optional<int32_t> value; // nullopt: the row fails
    } cases[] = {
        {"", 0}, // empty: 0
        {"42", 42},
        {"-17", -17},
        {"+5", 5},      // a plus sign is accepted
        {"  12\t", 12}, // white space around the digits
        {" -3 ", -3},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, // outside the 32-bit range
        {"1.5", std::nullopt},        // a decimal point
        {"1.0", std::nullopt},
        {"12a", std::nullopt}, // a letter
        {"a", std::nullopt},
        {" ", std::nullopt}, // white space alone is not empty
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt}, // one sign only
        {"--1", std::nullopt},
        {"- 1", std::nullopt}, // no space after the sign
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& c : cases)
    {
        // The vector needs a name that outlives the reader, which keeps only a span over the
        // cells.
        const std::vector<std::string_view> cells{c.cell};
        TableRowReader reader(cells);
        const int32_t value = reader.Int("field");
        // The flag tells a real 0 from a failed read, since Int returns 0 for both.
        EXPECT_EQ(reader.Failed(), !c.value.has_value()) << '"' << c.cell << '"';
        EXPECT_EQ(value, c.value.value_or(0)) << '"' << c.cell << '"';
    }
}

// "3." and ".5" show that digits are needed on just one side of the point, while "inf" and "nan"
// are refused by their first letter, before from_chars sees them.
TEST(TableRowReader, FloatCells)
{
    const struct
    {
        const char* cell;
        std::optional<float> value;
    } cases[] = {
        {"", 0.0f},
        {"1.5", 1.5f},
        {" -0.25 ", -0.25f},
        {"+2", 2.0f},
        {".5", 0.5f},
        {"3.", 3.0f},
        {"1e2", 100.0f},
        {"1,5", std::nullopt}, // a comma never reaches a cell, but is no decimal point either
        {"abc", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e60", std::nullopt}, // beyond single precision
        {"1.5x", std::nullopt},
    };
    for (const auto& c : cases)
    {
        const std::vector<std::string_view> cells{c.cell};
        TableRowReader reader(cells);
        const float value = reader.Float("field");
        EXPECT_EQ(reader.Failed(), !c.value.has_value()) << '"' << c.cell << '"';
        // Exact comparison works because the expected values, such as 1.5 and -0.25, have exact
        // binary forms.
        EXPECT_EQ(value, c.value.value_or(0.0f)) << '"' << c.cell << '"';
    }
}

// Unlike number cells, strings are not trimmed, and an empty one is a valid value that leaves the
// row unfailed.
TEST(TableRowReader, StringCellsKeepTheirSpaces)
{
    const std::vector<std::string_view> cells{"  padded ", ""};
    TableRowReader reader(cells);
    EXPECT_EQ(reader.String("a"), "  padded ");
    EXPECT_EQ(reader.String("b"), "");
    EXPECT_FALSE(reader.Failed());
}

TEST(TableRowReader, TheFirstFailureIsKeptAndLaterReadsGiveDefaults)
{
    const std::vector<std::string_view> cells{"1", "x", "3", "text"};
    TableRowReader reader(cells);
    EXPECT_EQ(reader.Int("first"), 1);
    EXPECT_EQ(reader.Int("second"), 0);
    // "3" would parse by itself; the 0 comes from the failure of the column before it.
    EXPECT_EQ(reader.Int("third"), 0);
    EXPECT_EQ(reader.String("fourth"), "");
    // "x" is the second cell but column 1, as columns count from 0.
    EXPECT_EQ(reader.Failure(), "column 1 (second): \"x\" is not a 32-bit integer");
}

TEST(TableRowReader, AMissingCellFailsWhereItIsReached)
{
    const std::vector<std::string_view> cells{"1", "two"};
    TableRowReader reader(cells);
    reader.Int("id");
    reader.String("name");
    // Reading exactly as many cells as the line has is no failure; only the next read, at position
    // 2 of 2 cells, is.
    EXPECT_FALSE(reader.Failed());
    reader.Int("count");
    EXPECT_EQ(reader.Failure(), "column 2 (count) is missing: the line has 2 cells");
}

TEST(TableRowReader, IntNotEmptyRefusesAnEmptyCell)
{
    const std::vector<std::string_view> cells{"", "4"};
    TableRowReader reader(cells);
    EXPECT_EQ(reader.IntNotEmpty("type"), 0);
    EXPECT_EQ(reader.Failure(), "column 0 (type) is empty: this column needs a number");

    // A second reader is needed, as the first has failed and would give 0 even for its "4".
    const std::vector<std::string_view> filled{" 4 "};
    TableRowReader ok(filled);
    EXPECT_EQ(ok.IntNotEmpty("type"), 4);
    EXPECT_FALSE(ok.Failed());
}

} // namespace
