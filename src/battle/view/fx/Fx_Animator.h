#pragma once
// An effect played by a frame animator.

#include "battle/view/fx/Fx_Base.h"

namespace engine::skeleton
{
class Animator;
}

/// Restarts the animator's current state on its first layer; lasts that state's length and
/// loops as its clip does.
class Fx_Animator : public Fx_Base
{
public:
    void PlayImpl() override;
    bool IsLoop() const override;
    float GetDuration() const override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::skeleton::Animator> _animator;
};
