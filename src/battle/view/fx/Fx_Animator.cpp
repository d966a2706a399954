/*
 * Finds the animator once in Awake and answers each call from its current state on layer 0, so
 * length and looping follow whatever state is current.
 */
#include "battle/view/fx/Fx_Animator.h"

#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"

void Fx_Animator::Awake()
{
    _animator = GameObject().GetComponentInChildren<engine::skeleton::Animator>(true);
}

void Fx_Animator::PlayImpl()
{
    if (engine::skeleton::Animator* animator = _animator.Get())
        animator->Replay(0);
}

bool Fx_Animator::IsLoop() const
{
    // Without an animator, or with an unnamed state, the effect counts as not looping.
    const engine::skeleton::Animator* animator = _animator.Get();
    if (animator == nullptr)
        return false;
    const engine::skeleton::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    return !state.name.empty() && state.loop;
}

float Fx_Animator::GetDuration() const
{
    const engine::skeleton::Animator* animator = _animator.Get();
    // Falls back to the base's 10 seconds when there is no animator.
    return animator != nullptr ? animator->GetCurrentAnimatorStateInfo(0).length : DefaultDuration;
}
