/*
 * Plays sequences frame by frame in the engine fixture and checks what their children did. Most
 * tests build a timeline from recorded or plain tweens, advance it with RunFrames in fixed steps,
 * then compare the event list, the tweened values and the handle's state. The order of entries in
 * the event list stands for the order of play, including inside a single frame.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/tween/Tweening.h"

namespace engine::tween
{
namespace
{

constexpr double Step = 0.125;

class SequenceTest : public engine::testing::EngineTest
{
protected:
    // A linear tween of `value` that records when it starts and ends.
    Tween Recorded(const char* name, float* value, float end, float duration)
    {
        // The setter is stored in a std::function, which needs copyable captures, so it holds a
        // raw pointer and its copies share one flag; _flags owns the memory for the life of the
        // fixture.
        bool* begun = new bool(false);
        _flags.emplace_back(begun);
        return To([value] { return *value; },
                  [this, name, value, begun](float v) {
                      // A start is recorded at the first write of the value, so a tween that never
                      // writes leaves no start event.
                      if (!*begun)
                      {
                          *begun = true;
                          events.push_back(std::string(name) + " start");
                      }
                      *value = v;
                  },
                  end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { events.push_back(std::string(name) + " end"); });
    }

    std::vector<std::string> events;

private:
    std::vector<std::unique_ptr<bool>> _flags;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksPlayInTimelineOrder)
{
    float a = 0, b = 0, c = 0, d = 0;
    Sequence s = CreateSequence();
    s.Append(Recorded("a", &a, 1, 0.25f))       // 0 .. 0.25
        .Join(Recorded("b", &b, 1, 0.5f))       // 0 .. 0.5
        .AppendInterval(0.25f)                  // end 0.75
        .AppendCallback([this] { events.push_back("callback"); })
        .Append(Recorded("c", &c, 1, 0.25f))    // 0.75 .. 1.0
        .Insert(0.25f, Recorded("d", &d, 1, 0.125f).SetDelay(0.125f)); // 0.375 .. 0.5
    s.OnComplete([this] { events.push_back("sequence end"); });
    // The interval moves the end from 0.5 to 0.75 and c takes it to 1.0; the callback and d, which
    // ends at 0.5, add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

    // Four steps reach 0.5 s, just where d ends and before c begins at 0.75.
    RunFrames(4, Step);
    EXPECT_FLOAT_EQ(s.ElapsedPercentage(), 0.5f);
    EXPECT_FLOAT_EQ(d, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    RunFrames(4, Step);
    // At 0.5 both b and d finish, and b comes first because its position is 0 against 0.25. The
    // callback and c share 0.75, where the order of adding decides.
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "b start", "a end", "d start", "b end", "d end",
                                                "callback", "c start", "c end", "sequence end"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ALongFrameCrossingSeveralStepsPlaysThemInOrder)
{
    float value = 0;
    Sequence s = CreateSequence();
    s.Append(Recorded("first", &value, 1, 0.125f)).Append(Recorded("second", &value, 3, 0.125f));
    // One frame of 0.3 s passes the border at 0.125 and the end at 0.25. Both tweens write the
    // same value, so a final 3 also shows that the second wrote last.
    RunFrames(1, 0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"first start", "first end", "second start", "second end"}));
    EXPECT_FLOAT_EQ(value, 3.0f);
}

TEST_F(SequenceTest, KillDoesNotCompleteAndKillCompletingCompletesOnce)
{
    struct Case
    {
        const char* name;
        bool complete;
        int sequenceEnds;
        float value;
    } cases[] = {
        {"killed", false, 0, 0.5f},
        {"killed completing", true, 1, 2.0f},
    };
    for (const Case& c : cases)
    {
        events.clear();
        float value = 0;
        int ends = 0;
        Sequence s = CreateSequence();
        s.Append(Recorded("one", &value, 1, 0.5f)).Append(Recorded("two", &value, 2, 0.5f));
        s.OnComplete([&] { ++ends; });
        // Two steps are 0.25 s, half of the first tween, so the value stands at 0.5 when the kill
        // comes.
        RunFrames(2, Step);
        s.Kill(c.complete);
        // The handle is inactive by now, so this second kill returns at once: it neither completes
        // the first case late nor counts a second end in the other.
        s.Kill(true);
        RunFrames(10, Step);
        EXPECT_EQ(ends, c.sequenceEnds) << c.name;
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
    }
}

TEST_F(SequenceTest, FadesInsertedAtTheStartWithDelaysRunTogether)
{
    // The shape of a group fade: every graphic's fade at position 0, each after the same delay.
    float alphas[3] = {1, 0.8f, 0.6f};
    Sequence s = CreateSequence();
    for (float& alpha : alphas)
        s.Insert(0, To([&alpha] { return alpha; }, [&alpha](float v) { alpha = v; }, 0.0f, 0.25f)
                        .SetEase(Ease::Linear)
                        .SetDelay(0.25f));
    // The 0.25 s delay has just run out, so nothing has moved yet; the next step is half of the
    // fade, taking 1 to 0.5 and 0.6 to 0.3.
    RunFrames(2, Step);
    EXPECT_FLOAT_EQ(alphas[0], 1.0f);
    RunFrames(1, Step);
    EXPECT_FLOAT_EQ(alphas[0], 0.5f);
    EXPECT_FLOAT_EQ(alphas[2], 0.3f);
    RunFrames(1, Step);
    EXPECT_EQ(alphas[1], 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AChildWhoseObjectIsDestroyedDropsOutAndTheRestGoesOn)
{
    GameObject* gone = GameObject::Create("gone");
    GameObject* kept = GameObject::Create("kept");
    int ends = 0;
    Sequence s = CreateSequence();
    s.Append(LocalMoveX(gone->Transform(), 1.0f, 0.5f)).Join(LocalMoveX(kept->Transform(), 1.0f, 0.5f));
    s.OnComplete([&] { ++ends; });
    RunFrames(1, Step);
    GameObject::Destroy(gone);
    // Seven steps in all make 0.875 s, past the 0.5 s end that the dropped child had helped to
    // set.
    RunFrames(6, Step);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(kept->Transform().LocalPosition().x, 1.0f);

    // Killing by target reaches tweens inside sequences.
    Sequence other = CreateSequence();
    other.Append(LocalMoveX(kept->Transform(), 5.0f, 0.5f)).AppendInterval(0.5f);
    RunFrames(1, Step);
    // A transform's target is keyed by its GameObject, so the object finds the move. The count is
    // 1 because the move in the first sequence has already ended.
    EXPECT_EQ(KillTarget(kept), 1);
    const float x = kept->Transform().LocalPosition().x;
    RunFrames(8, Step);
    EXPECT_EQ(kept->Transform().LocalPosition().x, x);
    EXPECT_FALSE(other.IsActive()) << "the sequence itself ran out";
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequenceOrAddToIt)
{
    float value = 0;
    Sequence s = CreateSequence();
    // A callback adds no length, so the tween also sits at position 0, after the callback in
    // order. The walk stops once the sequence is killed, and the tween never writes.
    s.AppendCallback([&] { s.Kill(); }).Append(Recorded("after", &value, 1, 0.25f));
    RunFrames(4, Step);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(s.IsActive());

    Sequence grows = CreateSequence();
    grows.AppendInterval(0.125f).AppendCallback([&] {
        // The new callback lands at 0.125, the position being played, and a further round of the
        // same walk picks it up. The lambda refers to the handle, which must outlive the frames
        // run below.
        grows.AppendCallback([this] { events.push_back("added later"); });
    });
    RunFrames(3, Step);
    EXPECT_EQ(events, std::vector<std::string>{"added later"});
}

} // namespace
} // namespace engine::tween
