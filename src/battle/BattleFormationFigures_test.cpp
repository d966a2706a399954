// The shipped formations put a team's heroines beside each other: at the size a heroine's
// figure is drawn in battle, no two of a team's four figures cover more than a little of
// each other, in every formation of the content.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleCharacterValkyrie.h"
#include "buildpaths/BuildPaths.h"
#include "model/Data_Formation.h"
#include "model/GameUtil_Rules.h"

namespace
{

namespace fs = std::filesystem;

// An axis-aligned rectangle: x and y are its lower edges and it extends by width and height from
// there. The model bounds and the placed figures both use it.
struct Box
{
    float x, y, width, height;
    float Area() const { return width * height; }
};

// The overlap on an axis is the smaller far edge minus the larger near edge. Spans 0 to 4 and 3 to
// 7 give 4 - 3 = 1. Both sides must be positive before multiplying: boxes apart on both axes give
// two negative numbers, whose product would look like an overlap.
float Covered(const Box& a, const Box& b)
{
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

/// The largest box any heroine's battle model declares, at full size.
Box WidestHeroine()
{
    Box widest{0, 0, 0, 0};
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(GC_SOURCE_DIR) / "content" / "resources" / "Characters"))
    {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("sd_ally_") || !name.ends_with("_normal_SkeletonData.json"))
            continue;
        std::ifstream in(entry.path());
        const nlohmann::json bounds = nlohmann::json::parse(in).at("bounds");
        const Box box{bounds.at("x").get<float>(), bounds.at("y").get<float>(), bounds.at("width").get<float>(),
                      bounds.at("height").get<float>()};
        // x is replaced together with width, since the offset belongs to the same model.
        if (box.width > widest.width)
            widest = box;
        widest.height = std::max(widest.height, box.height);
    }
    return widest;
}

TEST(BattleFormationFigures, NoTwoFiguresOfATeamCoverMoreThanALittleOfEachOther)
{
    const Box model = WidestHeroine();
    ASSERT_GT(model.width, 0.0f) << "the content has no heroine models";
    // Width and height both shrink by this factor, so the area shrinks by its square.
    const float s = BattleCharacterValkyrie::FigureScale;
    // "A little": a tenth of a figure's box.
    const float allowed = 0.1f * model.Area() * s * s;

    std::ifstream in(fs::path(GC_SOURCE_DIR) / "content" / "tables" / "Formation_Info.csv");
    ASSERT_TRUE(in) << "no formation table";
    int formations = 0;
    for (std::string line; std::getline(in, line);)
    {
        // getline removes the line feed alone; with CRLF endings the carriage return would stay in
        // the last cell.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');)
            cells.push_back(cell);
        // The places are read from cell 16, so a shorter row, such as a blank line, has none to
        // offer.
        if (cells.size() < 17)
            continue;
        ++formations;
        std::vector<Box> figures;
        std::stringstream places(cells[16]);
        for (std::string place; std::getline(places, place, '#');)
        {
            const Data_Formation::PlaceInfo cell(place);
            const engine::Vector3 at = GameUtil_Rules::GetCharacterLocalPosition(cell.X, cell.Z);
            // The model's offset is scaled like its size and then moved to the slot: position 2
            // with offset -1 at scale 0.5 starts at 1.5.
            figures.push_back({at.x + model.x * s, at.y + model.y * s, model.width * s, model.height * s});
        }
        ASSERT_EQ(figures.size(), 4u) << "formation " << cells[0];
        // Starting at i + 1 takes each pair once and no figure against itself: six comparisons for
        // four figures.
        for (size_t i = 0; i < figures.size(); ++i)
            for (size_t j = i + 1; j < figures.size(); ++j)
                EXPECT_LE(Covered(figures[i], figures[j]), allowed)
                    << "formation " << cells[0] << ": slots " << i + 1 << " and " << j + 1 << " stand on each other";
    }
    // Without this, a table whose rows were all skipped would pass with nothing compared.
    EXPECT_GT(formations, 0);
}

} // namespace
