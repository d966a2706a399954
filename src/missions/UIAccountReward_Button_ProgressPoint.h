#pragma once

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIButtonBase.h"

namespace engine
{
namespace ui
{
class RectTransform;
class ScrollRect;
} // namespace ui
} // namespace engine

/// Scrolls the track so the end of the filled bar is in view.
class UIAccountReward_Button_ProgressPoint : public UIButtonBase
{
public:
    engine::Ref<engine::ui::ScrollRect> ScrollView;
    engine::Ref<engine::ui::RectTransform> ProgressbarFront;

    /// Tweens the scroll content to x (overshooting ease-out), unless a scroll is running.
    void ScrollTo(float x);
    bool IsMoving() const { return _isMoving; }

protected:
    void OnClickImpl() override;
    bool _isMoving = false;
    engine::tween::Tween _move;
};
