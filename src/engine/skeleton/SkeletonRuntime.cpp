/*
 * Builds, replaces and steps the animation state and skeleton of one figure. Data, skeleton and
 * state are set up together by Initialize and dropped together by Clear; both first retire the old
 * state, so either may be called from a callback running inside Update.
 */
#include "engine/skeleton/SkeletonRuntime.h"

namespace engine::skeleton
{

bool SkeletonRuntime::Initialize(std::string_view dataPath)
{
    auto data = SkeletonData::Load(dataPath);
    // A failed load returns before anything is touched, so the previous figure keeps playing.
    if (!data)
        return false;
    Initialize(std::move(data));
    return true;
}

void SkeletonRuntime::Initialize(std::shared_ptr<const SkeletonData> data)
{
    if (!data)
    {
        Clear();
        return;
    }
    RetireState();
    _data = std::move(data);
    _skeleton = std::make_unique<Skeleton>(_data);
    if (const Skin* skin = _data->DefaultSkin())
        _skeleton->SetSkin(*skin);
    _state = std::make_shared<AnimationState>(_data);
    if (!_startingAnimation.empty())
        _state->SetAnimation(0, _startingAnimation, _startingLoop);
}

void SkeletonRuntime::RetireState()
{
    // Earlier retired states are freed here, at the next retirement, once they have stopped
    // dispatching.
    std::erase_if(_retired, [](const auto& state) { return !state->Dispatching(); });
    if (!_state)
        return;
    _state->Retire();
    // A dispatching state is still on the call stack, so its ownership moves to the list instead
    // of ending here.
    if (_state->Dispatching())
        _retired.push_back(std::move(_state));
    _state.reset();
}

void SkeletonRuntime::Clear()
{
    RetireState();
    _skeleton.reset();
    _data.reset();
}

void SkeletonRuntime::SetStartingAnimation(std::string name, bool loop)
{
    // Takes effect at the next Initialize; a state already playing is left alone.
    _startingAnimation = std::move(name);
    _startingLoop = loop;
}

std::string SkeletonRuntime::CurrentAnimationName() const
{
    if (!_state)
        return {};
    auto entry = _state->GetCurrent(0);
    return entry ? entry->AnimationName() : std::string();
}

void SkeletonRuntime::Update(float delta)
{
    if (!_state)
        return;
    // A callback may re-initialise or clear the figure: the state updating stays alive.
    std::shared_ptr<AnimationState> state = _state;
    state->Update(delta * _timeScale);
    // Reads the members again, not the local copy: after a callback re-initialises, the new state
    // poses the new skeleton.
    if (_state && _skeleton)
        _state->Apply(*_skeleton);
}

std::string SkeletonRuntime::Describe() const
{
    if (!_data)
        return {};
    std::string text = _data->Name();
    if (const Skin* skin = _skeleton->GetSkin(); skin != nullptr && skin->Name() != "default")
        text += " [" + skin->Name() + "]";
    const std::string anim = CurrentAnimationName();
    if (!anim.empty())
        text += " " + anim;
    return text;
}

} // namespace engine::skeleton
