// Two fresh engines in one process run the same scripted scene and must agree frame by
// frame: figures with animation events, tweens with shakes, routines and bus traffic. Any
// state kept by the process rather than by the engine (a random source, a cache, a
// registry) makes the second run differ from the first.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageController.h"
#include "core/MessageManager.h"
#include "core/TimeManager.h"
#include "core/testing/BusRecorder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/tween/Tweening.h"

namespace
{

// The events reach the listener that ReplayScene attaches: "hit" and "step" are acted on there,
// while "sound" matches neither branch and leaves no trace in the checksum.
constexpr const char* FigureJson = R"({
  "bones": [{"name": "root"}, {"name": "Fix_Body", "parent": "root", "y": 1.0}],
  "animations": [{"name": "Idle", "duration": 1.0, "loop": true,
                  "events": [{"name": "step", "time": 0.5}]},
                 {"name": "Skill_1", "duration": 0.5,
                  "events": [{"name": "hit", "time": 0.25}, {"name": "sound", "time": 0.4}]}]
})";

constexpr MessageID Hit = MessageID::Event_SceneChange_Start;
constexpr MessageID Step = MessageID::Event_SceneChange_End;

// Order-sensitive hash of a frame's state. Eight bytes go in per value, lowest first, by shifting
// rather than by reading memory, so the machine's byte order plays no part.
struct Checksum
{
    uint64_t value = 1469598103934665603ull;
    void Add(uint64_t bits)
    {
        for (int i = 0; i < 8; ++i)
        {
            value ^= (bits >> (i * 8)) & 0xFF;
            value *= 1099511628211ull;
        }
    }
    // Floats go in by bit pattern, so runs must agree to the last bit; even 0.0 and -0.0 count as
    // different.
    void Add(float f) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(f))); }
    void Add(double d) { Add(std::bit_cast<uint64_t>(d)); }
};

// A figure that casts every so often: a routine waits, plays the skill, and its events post
// delayed bus messages and shake the figure.
class Caster : public engine::Component
{
public:
    // Both fields are filled in after Instantiate has returned, so they may be read from Start
    // onwards but not in Awake.
    int index = 0;
    engine::Signal<int>* cue = nullptr;

protected:
    void Start() override { StartRoutine(Cast(this)); }

private:
    // Never finishes by itself: the loop has no exit, so the routine lasts until something outside
    // ends it.
    static engine::Routine Cast(Caster* self)
    {
        for (int round = 0;; ++round)
        {
            // The wait cycles through 0.05 to 0.25 s, shifted by index: figure 3 waits 0.2 s, then
            // 0.25 s, then 0.05 s.
            co_await engine::WaitSeconds(0.05f * static_cast<float>(1 + (self->index + round) % 5));
            // Figures 0, 3, 6 and 9 also wait for a cue divisible by 3. Cues are multiples of 7,
            // so 7 and 14 are turned down and 21 lets them go on.
            if (self->index % 3 == 0)
                co_await self->cue->Wait([self](const int& v) { return v % 3 == self->index % 3; });
            auto* figure = self->GetComponent<engine::skeleton::SkeletonAnimation>();
            // Idle is queued behind the skill on the same track, so the figure returns to its step
            // events unless the next cast comes first.
            figure->GetAnimationState()->SetAnimation(0, "Skill_1", false);
            figure->GetAnimationState()->AddAnimation(0, "Idle", true, 0.0f);
            co_await engine::WaitFrames(2 + self->index % 3);
        }
    }
};

class ReplayScene
{
public:
    explicit ReplayScene(engine::Engine& engine) : _engine(engine)
    {
        engine::Templates::Register("Units/Figure", [](engine::GameObject& root) {
            auto* figure = root.AddComponent<engine::skeleton::SkeletonAnimation>();
            figure->SetStartingAnimation("Idle", true);
            root.AddComponent<Caster>();
        });
        _runner = engine::GameObject::Create("MessageController")->AddComponent<MessageController>();
        _recorder = engine::GameObject::Create("recorder")->AddComponent<BusRecorder>(std::vector<MessageID>{Hit, Step});
        const auto data = engine::skeleton::SkeletonData::Parse("sd_replay", FigureJson);
        // Twelve figures in rows of four, the last six mirrored: figure 6 stands at x 2, y 1 with
        // x scale -1.
        for (int i = 0; i < 12; ++i)
        {
            engine::GameObject* unit = engine::Templates::Instantiate("Units/Figure");
            unit->Transform().SetLocalPosition({static_cast<float>(i % 4), static_cast<float>(i / 4), 0});
            if (i >= 6)
                unit->Transform().SetLocalScale({-1, 1, 1});
            auto* figure = unit->GetComponent<engine::skeleton::SkeletonAnimation>();
            figure->Initialize(data);
            unit->GetComponent<Caster>()->index = i;
            unit->GetComponent<Caster>()->cue = &_cue;
            // The listener keeps this raw pointer, which holds good only while the unit exists; it
            // is attached to that same unit's animation state.
            engine::Transform* t = &unit->Transform();
            figure->GetAnimationState()->AddEventListener(
                [t, i](const std::shared_ptr<engine::skeleton::TrackEntry>&, const engine::skeleton::EventData& e) {
                    if (e.name == "hit")
                    {
                        // Hit is posted first but due last, so delivery has to follow the due time
                        // and not the order of posting. A long frame can make both due together.
                        engine::tween::ShakePosition(*t, 0.3f, {0.2f, 0.2f, 0}, 12, 90.0f);
                        MessageManager::SendMessageDelay(Hit, int32_t{i}, 0.3f);
                        MessageManager::SendMessageDelay(Step, int32_t{i}, 0.1f);
                    }
                    else if (e.name == "step")
                    {
                        // Payloads 100 to 111 keep these immediate messages apart from the delayed
                        // ones, which carry 0 to 11.
                        MessageManager::SendMessage(Step, int32_t{100 + i});
                    }
                });
            _figures.emplace_back(unit);
        }
        TimeManager::SetBaseSpeed(1.4f);
    }

    void Frame(int n)
    {
        // The cue is raised before the engine's frame, and also while paused: 91 and 98 fall
        // between Pause and Resume.
        if (n % 7 == 0)
            _cue.Raise(n);
        if (n == 90)
            TimeManager::Pause();
        if (n == 100)
            TimeManager::Resume();
        // Frame lengths from a smooth 60 Hz to stalls that bring several waits due at once.
        static constexpr double Lengths[] = {1.0 / 60.0, 1.0 / 60.0, 1.0 / 30.0, 1.0 / 3.0, 0.5, 1.0 / 60.0};
        // Six lengths add up to about 0.92 s, so 240 frames feed the engine some 36.7 s.
        _engine.Frame(Lengths[n % 6]);
    }

    // The whole message log is added anew on every call, so a message that differs once keeps the
    // later sums apart too.
    uint64_t State() const
    {
        Checksum sum;
        sum.Add(engine::Time::GameTime());
        sum.Add(engine::Time::UnscaledTime());
        sum.Add(static_cast<uint64_t>(_engine.RunningRoutineCount()));
        for (const auto& unit : _figures)
        {
            const engine::Vector3 p = unit->Transform().Position();
            sum.Add(p.x);
            sum.Add(p.y);
            auto entry = unit->GetComponent<engine::skeleton::SkeletonAnimation>()->GetAnimationState()->GetCurrent(0);
            // -1 marks an empty track, which would otherwise look like an entry at time 0.
            sum.Add(entry ? entry->TrackTime() : -1.0f);
        }
        for (const BusRecorder::Received& m : _recorder->Messages())
        {
            sum.Add(static_cast<uint64_t>(m.id));
            sum.Add(static_cast<uint64_t>(m.frame));
            if (const int32_t* v = m.data.As<int32_t>())
                sum.Add(static_cast<uint64_t>(*v));
        }
        return sum.value;
    }

    size_t MessageCount() const { return _recorder->Messages().size(); }

private:
    engine::Engine& _engine;
    // The casters hold the address of this signal, so the scene must not be moved or copied once
    // built.
    engine::Signal<int> _cue;
    MessageController* _runner = nullptr;
    BusRecorder* _recorder = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _figures;
};

struct SceneRun
{
    std::vector<uint64_t> states;
    size_t messages = 0;
};

SceneRun RunScene(int frames)
{
    SceneRun run;
    // Declared before the scene, so it is destroyed after it and the scene's reference stays
    // valid. Both are gone before the next run starts.
    engine::Engine engine;
    ReplayScene scene(engine);
    for (int n = 0; n < frames; ++n)
    {
        scene.Frame(n);
        run.states.push_back(scene.State());
    }
    run.messages = scene.MessageCount();
    return run;
}

TEST(SceneReplay, TwoFreshEnginesInOneProcessAgreeFrameByFrame)
{
    const SceneRun first = RunScene(240);
    const SceneRun second = RunScene(240);
    // Guards against two runs that agree only because hardly anything happened.
    ASSERT_GT(first.messages, 50u) << "the scene exercises the bus";
    ASSERT_EQ(first.states.size(), second.states.size());
    // Stops at the first frame that differs, which is the one to look into; later frames mostly
    // repeat the difference.
    for (size_t i = 0; i < first.states.size(); ++i)
        ASSERT_EQ(first.states[i], second.states[i]) << "first difference at frame " << i;
}

} // namespace
