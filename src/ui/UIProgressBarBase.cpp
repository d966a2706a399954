/*
 * Forwards fill values to a scrollbar, or holds them until there is one. Both setters raise
 * negative values to 0 and, without a bar, hand the value to Store; AwakeImpl then looks for the
 * bar and applies what was kept. Only the latest value survives the wait.
 */
#include "ui/UIProgressBarBase.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Scrollbar.h"

void UIProgressBarBase::AwakeImpl()
{
    MessageListener::AwakeImpl();
    // A bar assigned beforehand is kept; the lookup on this object is the fallback.
    if (!Bar)
        Bar = GetComponent<engine::ui::Scrollbar>();
    if (!Bar)
    {
        engine::Log::Warning("UIScrollBarBase:" + GameObject().Name());
        return;
    }
    if (_isSet)
    {
        _isSet = false;
        // The fill is in place before the callback runs, and the exchange empties the member
        // first, so the same callback cannot run twice.
        Bar->SetSize(_value);
        // A gauge animated before its bar existed finishes now, and says so once.
        if (auto callBack = std::exchange(_pendingCallBack, {}))
            callBack();
    }
}

// A plain value keeps the callback of an animation still waiting for the bar.
void UIProgressBarBase::Store(float value, std::function<void()> callBack)
{
    _value = value;
    _isSet = true;
    if (callBack)
        _pendingCallBack = std::move(callBack);
}

void UIProgressBarBase::SetValue(float value)
{
    value = std::max(value, 0.0f);
    if (Bar)
        Bar->SetSize(value);
    else
        Store(value, {});
}

void UIProgressBarBase::SetValue_Animation(float value, std::function<void()> callBack)
{
    value = std::max(value, 0.0f);
    if (!Bar)
    {
        Store(value, std::move(callBack));
        return;
    }
    engine::ui::Scrollbar* bar = Bar.Get();
    // The getter supplies the bar's present size, so the fill moves on from where it stands, for
    // example from 0.3 to 0.8.
    engine::tween::To([bar] { return bar->Size(); }, [bar](float size) { bar->SetSize(size); }, value,
                      GageFillAnimationDuration)
        .SetTarget(bar)
        .SetUpdate(true)
        .OnComplete(std::move(callBack));
}
