// The graphs' sound and cut-in operations: the fast and slow sound variants, the cut-in
// request a frame later, the skip option through the battle's seam, and the seen mark for
// the graph's own cut-in only.

#include <gtest/gtest.h>

#include "battle/BattleCutInSkip.h"
#include "battle/cards/graph/SkillGraphTestSupport.h"
#include "core/TimeManager.h"

namespace
{

using namespace cards_testing;
using ID = MessageID;

constexpr std::string_view NoGraph = R"({"format": 1, "events": {}})";

/// Skips the heroines it lists and records what it is told was seen.
class FakeSkip final : public BattleCutInSkip
{
public:
    bool IsSkip(int32_t valkyrieID) override { return valkyrieID == Skipped; }
    void CheckSkip(int32_t valkyrieID) override { Seen.push_back(valkyrieID); }
    int32_t Skipped = 0;
    std::vector<int32_t> Seen;
};

class SoundCutInTest : public SkillGraphTest
{
protected:
    SoundCutInTest() { BattleCutInSkip::SetCurrent(&skip); }
    ~SoundCutInTest() override { BattleCutInSkip::SetCurrent(nullptr); }
    FakeSkip skip;
};

TEST_F(SoundCutInTest, PlaySoundAsksForTheFastOrSlowVariantAtOnce)
{
    BoltMacro_Func* func = GraphObject(NoGraph, Heroine(30));
    Record({ID::Call_Audio_PlayFX});
    const struct
    {
        const char* what;
        float speed;
        bool paused;
        const char* name;
    } cases[] = {
        {"speed 1", 1.0f, false, "cd_slash_slow"},
        {"speed 1.4", 1.4f, false, "cd_slash_fast"},
        {"speed 1.8", 1.8f, false, "cd_slash_fast"},
        {"paused at 1.4", 1.4f, true, "cd_slash_slow"},
    };
    for (const auto& c : cases)
    {
        recorder->Clear();
        TimeManager::SetBaseSpeed(c.speed);
        if (c.paused)
            TimeManager::Pause();
        func->PlaySound("cd_slash");
        ASSERT_EQ(recorder->Messages().size(), 1u) << c.what;
        EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), c.name) << c.what;
    }
    recorder->Clear();
    BoltMacro_Func::PlayPCAudio("pc");
    BoltMacro_Func::PlayFXAudio("fx");
    EXPECT_TRUE(recorder->Messages().empty());
}

TEST_F(SoundCutInTest, ACutInIsRequestedNextFrameAndOnlyItsOwnEndMarksItSeen)
{
    BattleCharacter* heroine = Heroine(30);
    BoltMacro_Func* func = GraphObject(NoGraph, heroine);
    BoltMacro_Func* other = GraphObject(NoGraph, Heroine(30));
    Record({ID::Call_Battle_PlayCelAnimation});
    func->Play_CelAnimation("cut_30");
    EXPECT_TRUE(recorder->Messages().empty());
    RunFrames(1);
    ASSERT_EQ(recorder->Messages().size(), 1u);
    EXPECT_EQ(*recorder->Messages()[0].data.As<std::string>(), "cut_30");

    Send(ID::Event_Battle_CelAnimation_End, engine::Payload(std::string("movie_tutorial_end")));
    EXPECT_TRUE(skip.Seen.empty());
    Send(ID::Event_Battle_CelAnimation_End, engine::Payload(std::string("cut_30")));
    // The own graph marks its heroine (by heroine id); the other graph started no cut-in.
    EXPECT_EQ(skip.Seen, std::vector<int32_t>{30});
    (void)other;

    EXPECT_FALSE(func->IsCelAnimationSkip());
    skip.Skipped = 30;
    EXPECT_TRUE(func->IsCelAnimationSkip());
    BattleCutInSkip::SetCurrent(nullptr); // no option installed: nothing is skipped
    EXPECT_FALSE(func->IsCelAnimationSkip());
}

} // namespace
