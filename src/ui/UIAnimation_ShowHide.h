#pragma once
// Plays a show or a hide clip and calls back when it has ended.

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::skeleton
{
class Animator;
}

/// Two animators from the template, one for the show clip and one for the hide clip. Show
/// and Hide enable one, disable the other and replay it from its start; the frame in which
/// the enabled clip reaches its end calls OnFinish once and disables that animator. A Hide
/// right after a Show therefore finishes only the hide, with the hide's callback.
class UIAnimation_ShowHide : public engine::Component
{
public:
    using AnimationCallBack = std::function<void()>;

    engine::Ref<engine::skeleton::Animator> ShowAnimator;
    engine::Ref<engine::skeleton::Animator> HideAnimator;
    /// Replaced by the callback of each Show and Hide.
    AnimationCallBack OnFinish;

    void Show(AnimationCallBack onFinish);
    void Hide(AnimationCallBack onFinish);
    bool IsPlaying() const { return _play; }

protected:
    void Update() override;

private:
    void FinishWithoutAnimator(const char* which);

    bool _play = false;
};
