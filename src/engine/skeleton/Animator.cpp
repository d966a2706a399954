/*
 * Moves each layer's time forward and calls the handlers of the clip events it passes. Layers
 * refer to states by index, which stays valid because states are added or replaced but never
 * removed. Play, and AddState for a state that is playing, derive a layer's cycle and count of
 * fired events from its time, and FireEvents carries on from those two. Play, AddState and
 * OnEnable raise the generation, by which FireEvents notices that a handler has changed the
 * animator.
 */
#include "engine/skeleton/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/skeleton/Cycles.h"

namespace engine::skeleton
{

namespace
{
// Play accepts layers 0 to 7 and ignores others, which bounds the resize there.
constexpr int MaxLayers = 8;
// Bounds the work for one layer in one update. Cycles beyond it are not dropped: the layer's cycle
// stays behind its time, and the next update goes on from there.
constexpr int MaxCyclesPerUpdate = 1000;
} // namespace

void Animator::AddState(std::string stateName, AnimationClip clip)
{
    clip.length = std::max(0.0f, clip.length);
    // An event placed after the end would never be reached, since FireEvents looks no further than
    // the clip's length; at 1.2 s in a 1 s clip it moves to 1 s.
    for (ClipEvent& e : clip.events)
        e.time = std::clamp(e.time, 0.0f, clip.length);
    // FireEvents keeps only a count of fired events, which works only if they are in time order.
    // The stable sort leaves events at one time in the order given.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // Has to come before the name is moved into the new state below.
    if (_defaultState.empty())
        _defaultState = stateName;
    ++_generation;
    const int i = FindState(stateName);
    if (i < 0)
    {
        _states.push_back(State{std::move(stateName), std::move(clip)});
        return;
    }
    // Layers playing the state go on at their time in the new clip.
    _states[static_cast<size_t>(i)].clip = std::move(clip);
    const AnimationClip& now = _states[static_cast<size_t>(i)].clip;
    for (Layer& l : _layers)
        if (l.state == i)
        {
            // With 0.75 s played and a new length of 2 s the cycle is 0, and an event at 1 s is
            // still to come.
            l.cycle = WholeCycles(l.time, now.length);
            // Worked out in double, as subtracting two large, close floats would lose the small
            // remainder.
            const float local = static_cast<float>(static_cast<double>(l.time) - static_cast<double>(l.cycle) * now.length);
            l.eventsFired = l.time > 0.0f ? EventsUpTo(now.events, local, [](const ClipEvent& e) { return e.time; }) : 0;
        }
}

bool Animator::HasState(std::string_view stateName) const { return FindState(stateName) >= 0; }

void Animator::SetDefaultState(std::string_view stateName)
{
    if (HasState(stateName))
        _defaultState = std::string(stateName);
}

// The state's name is looked up when the trigger is set, so the state may be added later. Adding a
// trigger again replaces its state.
void Animator::AddTrigger(std::string trigger, std::string stateName) { _triggers[std::move(trigger)] = std::move(stateName); }

void Animator::SetTrigger(std::string_view trigger)
{
    auto it = _triggers.find(std::string(trigger));
    if (it != _triggers.end())
        Play(it->second, 0, 0.0f);
}

int Animator::FindState(std::string_view stateName) const
{
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == stateName)
            return static_cast<int>(i);
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime)
{
    const int state = FindState(stateName);
    if (state < 0 || layer < 0 || layer >= MaxLayers)
        return;
    // Layers created below the requested one keep state -1, and Update skips them.
    if (static_cast<size_t>(layer) >= _layers.size())
        _layers.resize(static_cast<size_t>(layer) + 1);
    Layer& l = _layers[static_cast<size_t>(layer)];
    const float length = _states[static_cast<size_t>(state)].clip.length;
    l.state = state;
    // A negative start counts as 0, and one above 1 starts in a later cycle: 2.5 on a 1 s loop
    // gives cycle 2 and 0.5 s into it.
    l.time = Advance(0.0f, std::max(0.0f, normalizedTime) * length);
    l.cycle = WholeCycles(l.time, length);
    // From the start every event plays again; from further on, only those after that point.
    const auto& events = _states[static_cast<size_t>(state)].clip.events;
    const float local = static_cast<float>(static_cast<double>(l.time) - static_cast<double>(l.cycle) * length);
    l.eventsFired = l.time > 0.0f ? EventsUpTo(events, local, [](const ClipEvent& e) { return e.time; }) : 0;
    ++_generation;
}

void Animator::Replay(int layer)
{
    std::string name = _defaultState;
    if (layer >= 0 && static_cast<size_t>(layer) < _layers.size() && _layers[static_cast<size_t>(layer)].state >= 0)
        name = _states[static_cast<size_t>(_layers[static_cast<size_t>(layer)].state)].name;
    Play(name, layer, 0.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    AnimatorStateInfo info;
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size() || _layers[static_cast<size_t>(layer)].state < 0)
        return info;
    const Layer& l = _layers[static_cast<size_t>(layer)];
    const AnimationClip& clip = _states[static_cast<size_t>(l.state)].clip;
    info.name = _states[static_cast<size_t>(l.state)].name;
    info.length = clip.length;
    info.loop = clip.loop;
    // Not capped at 1: a 0.5 s clip after 0.75 s reads 1.5. The fixed 1 avoids a division by zero.
    info.normalizedTime = clip.length > 0.0f ? l.time / clip.length : 1.0f;
    return info;
}

void Animator::SetEventHandler(std::string functionName, EventHandler handler)
{
    _handlers[std::move(functionName)] = std::move(handler);
}

void Animator::OnEnable()
{
    // Layers above 0 are dropped too, and only layer 0 starts again.
    _layers.clear();
    ++_generation;
    Play(_defaultState, 0, 0.0f);
}

void Animator::Update() { Update(_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void Animator::Update(float delta)
{
    // A negative speed holds the animator; it does not play backwards.
    const float step = std::max(0.0f, delta * _speed);
    for (size_t i = 0; i < _layers.size(); ++i)
    {
        if (_layers[i].state < 0)
            continue;
        // Taken afresh for each layer, so a change made by one layer's handler does not stop the
        // walk of the next.
        const int64_t generation = _generation;
        _layers[i].time = Advance(_layers[i].time, step);
        FireEvents(i, _layers[i].state, generation);
    }
}

void Animator::FireEvents(size_t layerIndex, int state, int64_t generation)
{
    // Indexes, not references: a handler may play states, which can add layers.
    const AnimationClip& clip = _states[static_cast<size_t>(state)].clip;
    auto layer = [&]() -> Layer& { return _layers[layerIndex]; };
    const float length = clip.length;
    for (int round = 0; round < MaxCyclesPerUpdate; ++round)
    {
        const double played =
            length > 0.0f ? static_cast<double>(layer().time) - static_cast<double>(layer().cycle) * length : 0.0;
        const float upTo = static_cast<float>(std::min(played, static_cast<double>(length)));
        // Events in time order, each once per cycle: several at one time all fire.
        while (layer().eventsFired < clip.events.size() && clip.events[layer().eventsFired].time <= upTo)
        {
            // Counted before the handler runs, so an event whose handler ends the walk is not
            // fired again by the next update.
            const ClipEvent& e = clip.events[layer().eventsFired++];
            auto it = _handlers.find(e.functionName);
            if (it != _handlers.end() && it->second)
            {
                EventHandler handler = it->second; // a copy: the handler may replace itself
                handler(e);
                if (_generation != generation)
                    return;
            }
        }
        // A 1 s loop at 2.25 s with cycle 0 takes three rounds, with 2.25, 1.25 and 0.25 s played:
        // the first two fire their whole cycle, the third the events up to 0.25 s and returns.
        if (!clip.loop || length <= 0.0f || played < length || layer().cycle >= MaxCycles)
            return;
        ++layer().cycle;
        layer().eventsFired = 0;
    }
}

} // namespace engine::skeleton
