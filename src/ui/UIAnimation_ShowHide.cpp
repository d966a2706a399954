#include "ui/UIAnimation_ShowHide.h"

#include <string>
#include <utility>

#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"

// Without the animator of the clip there is nothing to wait for: the play ends at once, so
// that a dialog or panel that waits for it is not left half open or half closed.
void UIAnimation_ShowHide::FinishWithoutAnimator(const char* which)
{
    LogManager::LogError("UIAnimation_ShowHide: no " + std::string(which) + " animator on " + GameObject().Name() +
                         "; finished at once");
    _play = false;
    if (OnFinish)
    {
        AnimationCallBack finish = OnFinish;
        finish();
    }
}

void UIAnimation_ShowHide::Show(AnimationCallBack onFinish)
{
    _play = true;
    OnFinish = std::move(onFinish);
    if (!ShowAnimator)
    {
        if (HideAnimator)
            HideAnimator->SetEnabled(false);
        FinishWithoutAnimator("show");
        return;
    }
    if (ShowAnimator)
        ShowAnimator->SetEnabled(true);
    if (HideAnimator)
    {
        HideAnimator->SetEnabled(false);
        HideAnimator->GameObject().Transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (ShowAnimator)
        ShowAnimator->Replay(0);
}

void UIAnimation_ShowHide::Hide(AnimationCallBack onFinish)
{
    _play = true;
    OnFinish = std::move(onFinish);
    if (!HideAnimator)
    {
        if (ShowAnimator)
            ShowAnimator->SetEnabled(false);
        FinishWithoutAnimator("hide");
        return;
    }
    if (HideAnimator)
        HideAnimator->SetEnabled(true);
    if (ShowAnimator)
        ShowAnimator->SetEnabled(false);
    if (HideAnimator)
        HideAnimator->Replay(0);
}

void UIAnimation_ShowHide::Update()
{
    if (!_play)
        return;
    engine::skeleton::Animator* animator = nullptr;
    if (ShowAnimator && ShowAnimator->Enabled())
        animator = ShowAnimator.Get();
    else if (HideAnimator && HideAnimator->Enabled())
        animator = HideAnimator.Get();
    if (animator == nullptr || animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f)
        return;
    // Stopped before the callback runs, so that a callback that shows or hides again starts
    // a new play that this frame does not end.
    animator->SetEnabled(false);
    _play = false;
    if (OnFinish)
    {
        AnimationCallBack finish = OnFinish;
        finish();
    }
}
