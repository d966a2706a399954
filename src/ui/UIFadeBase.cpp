/*
 * Records the alpha of a panel's graphics on waking, then fades them to zero or back to the
 * recorded values. Both fades and the instant hide walk the list built by OnInitComponentInfo, so
 * a graphic added later takes no part until that method runs again. One sequence is held at a
 * time, and each new fade replaces it.
 */
#include "ui/UIFadeBase.h"

#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

void UIFadeBase::AwakeImpl()
{
    _fadeSeq = engine::tween::CreateSequence();
    MessageListener::AwakeImpl();
    OnInitComponentInfo();
}

void UIFadeBase::AddMessageListener()
{
    MessageListener::AddMessageListener();
}

void UIFadeBase::OnInitComponentInfo()
{
    // A second run replaces the list and records the alphas of that moment; run halfway through a
    // fade, it would make the half-faded value the target of the next fade in.
    _listComponent.clear();
    const auto add = [this](const auto& graphics, ComType type)
    {
        for (engine::ui::Graphic* graphic : graphics)
            _listComponent.push_back({graphic, graphic->Alpha(), type});
    };
    engine::GameObject& self = GameObject();
    add(self.GetComponents<engine::ui::Image>(), ComType::Image);
    add(self.GetComponents<engine::ui::Text>(), ComType::Text);
    add(self.GetComponents<engine::skeleton::SkeletonGraphic>(), ComType::Skeleton);
    add(self.GetComponentsInChildren<engine::ui::Image>(), ComType::Image);
    add(self.GetComponentsInChildren<engine::ui::Text>(), ComType::Text);
    add(self.GetComponentsInChildren<engine::skeleton::SkeletonGraphic>(), ComType::Skeleton);
}

engine::tween::Sequence UIFadeBase::Fade(float fadeTime, float delay, bool toOrigin)
{
    // Without this an unfinished fade would go on writing the same alphas as the new one.
    _fadeSeq.Kill();
    _fadeSeq = engine::tween::CreateSequence();
    for (const ComponentInfo& info : _listComponent)
        if (info.Com)
            _fadeSeq.Insert(0.0f, engine::ui::Fade(*info.Com, toOrigin ? info.OriAlpha : 0.0f, fadeTime)
                                      .SetDelay(delay));
    return _fadeSeq;
}

engine::tween::Sequence UIFadeBase::OnFadeOut(float fadeTime, float delay)
{
    return Fade(fadeTime, delay, false);
}

engine::tween::Sequence UIFadeBase::OnFadeIn(float fadeTime, float delay)
{
    if (!_listComponent.empty())
        ZeroAlphaComponent();
    return Fade(fadeTime, delay, true);
}

void UIFadeBase::OnFadeOutImedi()
{
    _fadeSeq.Kill();
    ZeroAlphaComponent();
}

void UIFadeBase::ZeroAlphaComponent()
{
    for (const ComponentInfo& info : _listComponent)
        if (info.Com)
            info.Com->SetAlpha(0.0f);
}

void UIFadeBase::ToOneOriAlphaComponent()
{
    // From here on a fade in ends at full opacity, also for graphics that were recorded half
    // transparent.
    for (ComponentInfo& info : _listComponent)
        info.OriAlpha = 1.0f;
}

void UIFadeBase::Kill()
{
    _fadeSeq.Pause();
    _fadeSeq.Kill();
}
