#include "engine/skeleton/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine::skeleton
{

namespace
{
constexpr int MaxLayers = 8;
constexpr int MaxCyclesPerUpdate = 1000;
} // namespace

void Animator::AddState(std::string stateName, AnimationClip clip)
{
    clip.length = std::max(0.0f, clip.length);
    for (ClipEvent& e : clip.events)
        e.time = std::clamp(e.time, 0.0f, clip.length);
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    if (_defaultState.empty())
        _defaultState = stateName;
    if (int i = FindState(stateName); i >= 0)
        _states[static_cast<size_t>(i)].clip = std::move(clip);
    else
        _states.push_back(State{std::move(stateName), std::move(clip)});
}

bool Animator::HasState(std::string_view stateName) const { return FindState(stateName) >= 0; }

void Animator::SetDefaultState(std::string_view stateName)
{
    if (HasState(stateName))
        _defaultState = std::string(stateName);
}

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
    if (static_cast<size_t>(layer) >= _layers.size())
        _layers.resize(static_cast<size_t>(layer) + 1);
    Layer& l = _layers[static_cast<size_t>(layer)];
    const float length = _states[static_cast<size_t>(state)].clip.length;
    l.state = state;
    l.time = std::max(0.0f, normalizedTime) * length;
    l.cycle = length > 0.0f ? static_cast<int64_t>(std::floor(l.time / length)) : 0;
    // From the start every event plays again; from further on, only those after that point.
    l.eventsDone = l.time > 0.0f ? l.time - static_cast<float>(l.cycle) * length : -1.0f;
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
    info.normalizedTime = clip.length > 0.0f ? l.time / clip.length : 1.0f;
    return info;
}

void Animator::SetEventHandler(std::string functionName, EventHandler handler)
{
    _handlers[std::move(functionName)] = std::move(handler);
}

void Animator::OnEnable()
{
    _layers.clear();
    Play(_defaultState, 0, 0.0f);
}

void Animator::Update() { Update(_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void Animator::Update(float delta)
{
    const float step = std::max(0.0f, delta * _speed);
    for (size_t i = 0; i < _layers.size(); ++i)
    {
        if (_layers[i].state < 0)
            continue;
        const int64_t generation = _generation;
        _layers[i].time += step;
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
        const float played = length > 0.0f ? layer().time - static_cast<float>(layer().cycle) * length : 0.0f;
        const float upTo = std::min(played, length);
        for (const ClipEvent& e : clip.events)
        {
            if (e.time <= layer().eventsDone || e.time > upTo)
                continue;
            layer().eventsDone = e.time;
            auto it = _handlers.find(e.functionName);
            if (it != _handlers.end() && it->second)
            {
                EventHandler handler = it->second; // a copy: the handler may replace itself
                handler(e);
                if (_generation != generation)
                    return;
            }
        }
        layer().eventsDone = std::max(layer().eventsDone, upTo);
        if (!clip.loop || length <= 0.0f || played < length)
            return;
        ++layer().cycle;
        layer().eventsDone = -1.0f;
    }
}

} // namespace engine::skeleton
