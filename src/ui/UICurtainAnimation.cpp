/*
 * Starts a single non-looping animation and forwards its completion through a listener on the
 * figure's animation state, with each new start detaching the previous listener first.
 */
#include "ui/UICurtainAnimation.h"

#include <utility>

#include "engine/skeleton/SkeletonGraphic.h"

void UICurtainAnimation::Play(engine::skeleton::SkeletonGraphic& figure, std::string_view animation,
                              Ended ended)
{
    Stop();
    auto* state = figure.GetAnimationState();
    // `ended` runs inside this call, before `Play` returns, and receives the requested name.
    if (state == nullptr || state->Data().FindAnimation(animation) == nullptr)
    {
        if (ended)
            ended(animation);
        return;
    }
    _figure = &figure;
    // Registered before the animation is set, so the listener is already in place when the track
    // starts.
    _listener = state->AddCompleteListener(
        [ended = std::move(ended)](const auto& entry)
        {
            if (ended)
                ended(entry->AnimationName());
        });
    if (auto entry = state->SetAnimation(0, animation, false))
        entry->SetTrackTime(0.0f);
}

void UICurtainAnimation::Stop()
{
    if (_listener != 0 && _figure)
        if (auto* state = _figure->GetAnimationState())
            state->RemoveListener(_listener);
    _listener = 0;
    _figure = nullptr;
}
