#pragma once
// A frame animator: named states, each playing a clip of some length with timed events.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"

namespace engine::skeleton
{

/// A timed event of a clip: calls the animator's handler registered under `functionName`.
struct ClipEvent
{
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

/// A clip: its length in seconds, whether it loops, and its events.
struct AnimationClip
{
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<ClipEvent> events;
};

/// Where a layer of an animator stands.
struct AnimatorStateInfo
{
    std::string name;     // the state's name, empty when none plays
    float length = 0.0f;  // of its clip
    bool loop = false;
    /// Cycles played: 1 or more once a clip that does not loop has ended (a clip of no
    /// length counts as ended at once).
    float normalizedTime = 0.0f;
    bool IsName(std::string_view n) const { return name == n; }
};

/// Plays clips by state name on layers (layer 0 the main one). The states, triggers and
/// event handlers are a fixed table given by the template that builds the object: event
/// handlers are called by name from that table, never looked up by reflection.
///
/// Time runs by the game's frame time (scaled: a time scale of 0 holds it) times Speed, or
/// by the real frame time with SetUnscaledTime(true), as screens that play while the game
/// is paused need. Enabling the animator starts its default state from the start, as
/// switching a frame animation on does; disabling it holds it.
class Animator : public Component
{
public:
    using EventHandler = std::function<void(const ClipEvent&)>;

    /// Adds a state; the first one added is the default state.
    void AddState(std::string stateName, AnimationClip clip);
    bool HasState(std::string_view stateName) const;
    void SetDefaultState(std::string_view stateName);
    const std::string& DefaultState() const { return _defaultState; }
    /// A trigger that plays `stateName` from its start when set.
    void AddTrigger(std::string trigger, std::string stateName);
    /// Plays the trigger's state; an unknown trigger does nothing.
    void SetTrigger(std::string_view trigger);

    /// Plays `stateName` on `layer` from `normalizedTime` (0 the start); an unknown state
    /// does nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    /// Plays the layer's current state (the default state when none) from its start.
    void Replay(int layer = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool UnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    void SetEventHandler(std::string functionName, EventHandler handler);
    /// A boolean parameter; one never set reads false. The states of this animator do not
    /// change by them: whoever reads them (a template's look) follows them.
    void SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }
    bool GetBool(std::string_view name) const
    {
        const auto found = _bools.find(std::string(name));
        return found != _bools.end() && found->second;
    }

    /// Advances every layer by `delta` seconds (times Speed) and fires the events passed.
    void Update(float delta);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct State
    {
        std::string name;
        AnimationClip clip;
    };
    struct Layer
    {
        int state = -1;
        float time = 0.0f;
        size_t eventsFired = 0; // the first events of cycle `cycle` that have fired
        int64_t cycle = 0;
    };

    int FindState(std::string_view stateName) const;
    void FireEvents(size_t layerIndex, int state, int64_t generation);

    std::vector<State> _states;
    std::string _defaultState;
    std::unordered_map<std::string, std::string> _triggers;
    std::unordered_map<std::string, EventHandler> _handlers;
    std::unordered_map<std::string, bool> _bools;
    std::vector<Layer> _layers;
    // Changes with every Play, AddState and enable, so a handler that changes the animator
    // stops the walk before it reads a clip or layer that may have gone.
    int64_t _generation = 0;
    float _speed = 1.0f;
    bool _unscaledTime = false;
};

} // namespace engine::skeleton
