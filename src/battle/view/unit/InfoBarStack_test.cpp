// The stacking of the floating info bars of units that stand close together.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/view/unit/InfoBarStack.h"
#include "model/GameUtil_Rules.h"

namespace
{

using engine::Vector2;

// The battle camera's screen pixels per world unit at the reference screen, and the height of
// a unit's head over its feet.
constexpr float PixelsPerUnit = 100.0f;
constexpr float HeadHeight = 130.0f;

struct Formation
{
    const char* name;
    std::vector<std::pair<int, int>> places; // (column X, row Z) of each unit, as the tables give them
};

// The formations of the tables and the monster placements, cut to 2 to 5 units.
const Formation Formations[] = {
    {"line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
    {"wedge", {{1, 0}, {0, 1}, {2, 1}, {1, 2}, {3, 0}}},
    {"wall", {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}}},
    {"hunt", {{0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 1}}},
};

/// The heads of the first `count` units of a formation on one side of the field (the opposing
/// side mirrored), in screen units.
std::vector<Vector2> Heads(const Formation& formation, size_t count, bool opposing)
{
    std::vector<Vector2> heads;
    for (size_t i = 0; i < count; ++i)
    {
        const engine::Vector3 p =
            GameUtil_Rules::GetCharacterLocalPosition(formation.places[i].first, formation.places[i].second);
        heads.push_back({640.0f + (opposing ? -p.x : p.x) * PixelsPerUnit, 360.0f + p.y * PixelsPerUnit + HeadHeight});
    }
    return heads;
}

bool Overlap(Vector2 a, float liftA, Vector2 b, float liftB, const InfoBarStack::Footprint& f)
{
    return a.x + f.left < b.x + f.right && b.x + f.left < a.x + f.right && a.y + liftA + f.bottom < b.y + liftB + f.top &&
           b.y + liftB + f.bottom < a.y + liftA + f.top;
}

TEST(InfoBarStack, BarsOfTwoToFiveUnitsASideNeverCoverEachOther)
{
    const InfoBarStack::Footprint footprint;
    for (const Formation& formation : Formations)
        for (size_t count = 2; count <= 5; ++count)
        {
            SCOPED_TRACE(std::string(formation.name) + " with " + std::to_string(count) + " units a side");
            // Both sides at once, as the battle shows them.
            std::vector<Vector2> heads = Heads(formation, count, false);
            const std::vector<Vector2> opposing = Heads(formation, count, true);
            heads.insert(heads.end(), opposing.begin(), opposing.end());
            const std::vector<float> lifts = InfoBarStack::Lifts(heads);
            ASSERT_EQ(lifts.size(), heads.size());
            float lowest = lifts[0];
            for (size_t i = 0; i < heads.size(); ++i)
            {
                EXPECT_GE(lifts[i], 0.0f) << "bar " << i << " went below its head";
                lowest = std::min(lowest, lifts[i]);
                for (size_t j = i + 1; j < heads.size(); ++j)
                    EXPECT_FALSE(Overlap(heads[i], lifts[i], heads[j], lifts[j], footprint))
                        << "bars " << i << " and " << j << " cover each other";
            }
            EXPECT_EQ(lowest, 0.0f) << "no bar stays at its head";
            // A side's stack never grows beyond one level per unit: no bar rises higher over
            // the side's highest head than the bars under it fill. The two sides, apart on the
            // field, never lift each other's bars.
            const float level = footprint.top - footprint.bottom + InfoBarStack::Gap;
            for (size_t side = 0; side < 2; ++side)
            {
                float highestHead = heads[side * count].y;
                for (size_t i = side * count; i < (side + 1) * count; ++i)
                    highestHead = std::max(highestHead, heads[i].y);
                for (size_t i = side * count; i < (side + 1) * count; ++i)
                    EXPECT_LE(heads[i].y + lifts[i] - highestHead, static_cast<float>(count - 1) * level + 0.01f)
                        << "bar " << i << " of side " << side;
            }
        }
}

TEST(InfoBarStack, BarsThatCoverNothingStayAtTheirHeads)
{
    // Far apart, or one alone: no bar moves.
    EXPECT_EQ(InfoBarStack::Lifts({{100.0f, 400.0f}, {300.0f, 400.0f}, {300.0f, 600.0f}}),
              (std::vector<float>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(InfoBarStack::Lifts({{640.0f, 500.0f}}), std::vector<float>{0.0f});
    EXPECT_TRUE(InfoBarStack::Lifts({}).empty());
}

TEST(InfoBarStack, TheLeftBarStaysAndTheRightOneRisesJustOverIt)
{
    const InfoBarStack::Footprint f;
    const float height = f.top - f.bottom + InfoBarStack::Gap;
    // Given right to left: the order of the list does not choose who rises.
    const std::vector<float> lifts = InfoBarStack::Lifts({{535.0f, 490.0f}, {500.0f, 490.0f}});
    EXPECT_EQ(lifts, (std::vector<float>{height, 0.0f}));
    // A neighbour standing a row higher rises only by what it still covers.
    const std::vector<float> raised = InfoBarStack::Lifts({{500.0f, 490.0f}, {507.0f, 505.0f}});
    EXPECT_FLOAT_EQ(raised[1], height - 15.0f);
}

TEST(InfoBarStack, ABoxRisesJustOverWhatItCoversAndNoFurther)
{
    using InfoBarStack::Box;
    const float g = InfoBarStack::Gap;
    const struct
    {
        const char* what;
        Box box;
        std::vector<Box> taken;
        float lift;
    } cases[] = {
        {"nothing taken", {0, 50, 0, 10}, {}, 0.0f},
        {"beside another, farther than the gap", {0, 50, 0, 10}, {{60, 100, 0, 10}}, 0.0f},
        {"above another", {0, 50, 20, 30}, {{0, 50, 0, 10}}, 0.0f},
        {"on another", {0, 50, 0, 10}, {{10, 40, 0, 10}}, 10.0f + g},
        {"within the gap of one beside it", {0, 50, 0, 10}, {{51, 90, 0, 10}}, 10.0f + g},
        {"over one, then onto the one above", {0, 50, 0, 10}, {{0, 50, 0, 10}, {20, 70, 12, 22}}, 22.0f + g},
        // Rising over the low one leaves room under the high one: it stops there.
        {"between two", {0, 50, 0, 10}, {{0, 50, 0, 10}, {0, 50, 40, 60}}, 10.0f + g},
        {"lower than what it covers", {0, 50, 0, 10}, {{0, 50, 5, 30}}, 30.0f + g},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(InfoBarStack::LiftClear(c.box, c.taken), c.lift) << c.what;
}

} // namespace
