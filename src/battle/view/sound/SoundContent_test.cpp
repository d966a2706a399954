// The content's battle sounds are whole: a skill-sound text for every unit kind with every
// sound set, a random group and delays, no line that would be skipped, and a clip for every
// sound name the texts and the condition sound table use; the cut-in clip of an SSR heroine.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/view/sound/BattleCharacterSoundController.h"
#include "battle/view/sound/BattleSoundRows.h"
#include "buildpaths/BuildPaths.h"
#include "core/Type_Condition.h"
#include "game/GameUtil.h"

namespace
{

namespace fs = std::filesystem;
const fs::path Content = fs::path(GC_SOURCE_DIR) / "content";

// A clip is the pack's when it is kept in the content's audio bundle (the voices) or
// synthesised by the art generator into the build's art folder (music and effects).
bool HasClip(const std::string& file)
{
    return fs::is_regular_file(fs::path(GC_SOURCE_DIR) / "content" / "bundles" / "audio" / file) ||
           fs::is_regular_file(fs::path(GC_ART_DIR) / "Audio" / file);
}

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The cells of a headerless table source.
std::vector<std::vector<std::string>> Rows(const std::string& table)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(Read(Content / "tables" / table));
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        if (!cells.empty())
            rows.push_back(cells);
    }
    return rows;
}

TEST(SoundContent, EveryUnitKindHasItsSoundSetsAndEverySoundItsClip)
{
    std::set<std::string> kinds;
    for (const auto& row : Rows("Character.csv"))
        kinds.insert(row.at(11));
    for (const auto& row : Rows("Enemy.csv"))
        kinds.insert(row.at(22));
    ASSERT_GE(kinds.size(), 2u);
    std::set<std::string> names;
    for (const std::string& kind : kinds)
    {
        const fs::path file = Content / "bundles" / "data" / "skillsound" / (kind + ".txt");
        const std::string text = Read(file);
        const auto rows = BattleCharacterSoundController::ParseSkillSounds(text);
        size_t lines = 0;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines += !line.empty();
        EXPECT_EQ(rows.size(), lines) << kind << ": a line would be skipped";
        std::set<int32_t> sets;
        bool randomGroup = false, delayed = false;
        for (const Data_SkillSound& row : rows)
        {
            sets.insert(row.Type);
            randomGroup |= row.Random != 0;
            delayed |= row.PlayDelay > 0;
            names.insert(row.Resource);
        }
        EXPECT_EQ(sets, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << kind;
        EXPECT_TRUE(randomGroup) << kind;
        EXPECT_TRUE(delayed) << kind;
    }
    for (const auto& row : Rows("Condition_sounds.csv"))
    {
        ASSERT_EQ(row.size(), 9u);
        EXPECT_NE(GameUtil::StringToConditionType(row[0]), Type_Condition::none) << row[0];
        names.insert(BattleSoundRows::SoundName(row[8]));
    }
    for (const std::string& name : names)
        EXPECT_TRUE(HasClip(name + ".wav")) << name;
}

TEST(SoundContent, TheCutInClipBelongsToAnSsrHeroine)
{
    bool found = false;
    for (const auto& row : Rows("Character.csv"))
        if (row.at(11) == "corra")
        {
            found = true;
            EXPECT_EQ(row.at(2), "4") << "grade SSR";
        }
    EXPECT_TRUE(found);
    EXPECT_GT(fs::file_size(Content / "videos" / "cutin_corra.mp4"), 0u);
}

} // namespace
