#pragma once
// A second form of the capture and fade of a panel's graphics, driven by one tween sequence.

#include <vector>

#include "core/MessageListener.h"
#include "engine/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine::ui
{
class Graphic;
}

/// Records the images, labels and figures of its object and its active children with their
/// alpha when it wakes, and fades them all through one sequence. The object's own graphics
/// are listed twice (once alone, once among the children); both entries fade alike.
class UIFadeBase : public MessageListener
{
public:
    enum class ComType
    {
        Image = 0,
        Text = 1,
        Skeleton = 2,
    };

    struct ComponentInfo
    {
        engine::Ref<engine::ui::Graphic> Com;
        float OriAlpha = 1.0f;
        ComType Type = ComType::Image;
    };

    void OnInitComponentInfo();
    engine::tween::Sequence OnFadeOut(float fadeTime, float delay);
    engine::tween::Sequence OnFadeIn(float fadeTime, float delay);
    void OnFadeOutImedi();
    void ZeroAlphaComponent();
    void ToOneOriAlphaComponent();
    void Kill();

    const std::vector<ComponentInfo>& ComponentList() const { return _listComponent; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    engine::tween::Sequence Fade(float fadeTime, float delay, bool toOrigin);

    engine::tween::Sequence _fadeSeq;
    std::vector<ComponentInfo> _listComponent;
};
