// The content's raid buff explanations carry the places the buff list fills: {0} for the first
// stat's rate and, on every buff with a second stat, {1} for it; in each language.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "buildpaths/BuildPaths.h"

namespace
{

namespace fs = std::filesystem;
const fs::path Content = fs::path(GC_SOURCE_DIR) / "content";

std::vector<std::string> Cells(const std::string& line, char separator)
{
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, separator);)
        cells.push_back(cell);
    return cells;
}

TEST(RaidBuffTextContent, EveryExplanationHasAPlaceForEachRateItsBuffGives)
{
    // Explanation key -> whether some row of it gives a second stat.
    std::map<std::string, bool> keys;
    std::ifstream table(Content / "tables" / "Guild_buff_info.csv");
    for (std::string line; std::getline(table, line);)
    {
        const auto cells = Cells(line, ',');
        ASSERT_EQ(cells.size(), 11u) << line;
        keys[cells[4]] = keys[cells[4]] || cells[9] != "0";
    }
    ASSERT_FALSE(keys.empty());
    for (const char* language : {"KO", "EN", "JA", "TW"})
    {
        std::map<std::string, std::string> texts;
        std::ifstream file(Content / "texts" / (std::string("String_") + language + ".txt"));
        for (std::string line; std::getline(file, line);)
            if (const size_t tab = line.find('\t'); tab != std::string::npos)
                texts[line.substr(0, tab)] = line.substr(tab + 1);
        for (const auto& [key, second] : keys)
        {
            ASSERT_TRUE(texts.count(key)) << language << " " << key;
            EXPECT_NE(texts[key].find("{0}"), std::string::npos) << language << " " << key;
            EXPECT_EQ(texts[key].find("{1}") != std::string::npos, second) << language << " " << key;
        }
    }
}

} // namespace
