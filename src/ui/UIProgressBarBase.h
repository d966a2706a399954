#pragma once
// A gauge over a scrollbar: its handle size is the fill.

#include <functional>

#include "core/MessageListener.h"
#include "engine/Ref.h"

namespace engine::ui
{
class Scrollbar;
}

/// Sets the fill at once or animates it over 0.2 real seconds. A value below 0 empties it.
/// A value set before the bar is found waits and is applied when the bar is found; an
/// animated one also calls its callback then, once.
class UIProgressBarBase : public MessageListener
{
public:
    static constexpr float GageFillAnimationDuration = 0.2f;

    engine::Ref<engine::ui::Scrollbar> Bar;

    void SetValue(float value);
    void SetValue_Animation(float value, std::function<void()> callBack);

protected:
    void AwakeImpl() override;

private:
    void Store(float value, std::function<void()> callBack);

    float _value = 0.0f;
    bool _isSet = false;
    std::function<void()> _pendingCallBack;
};
