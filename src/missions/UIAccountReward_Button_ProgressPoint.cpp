/*
 * Moves the scroll content by a tween so that the end of the filled bar comes into view. A click
 * computes the target and ScrollTo runs it, with _isMoving blocking further scrolls until the
 * tween completes. Derived buttons can reuse ScrollTo with their own target.
 */
#include "missions/UIAccountReward_Button_ProgressPoint.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "missions/UIAccountRewardParts.h"

namespace
{

using account_reward_detail::RewardHalf;
using account_reward_detail::RewardScrollInset;

using engine::ui::RectTransform;

constexpr float RewardMoveTime = 3.0f;

constexpr float RewardMinScrollX = 0.01f;

} // namespace

void UIAccountReward_Button_ProgressPoint::ScrollTo(float x)
{
    if (_isMoving || !ScrollView || !ScrollView->Content())
        return;
    // Targets at or right of the start collapse to one small offset, so the track is not pulled
    // past its beginning.
    if (x >= 0)
        x = RewardMinScrollX;
    RectTransform* content = ScrollView->Content();
    const engine::Vector2 from = content->AnchoredPosition();
    const float width = content->SizeDelta().x;
    // Time grows with distance: half the content width takes 1.5.
    const float duration = width > 0 ? std::fabs(x - from.x) / width * RewardMoveTime : 0.0f;
    engine::Ref<RectTransform> target = content;
    engine::Ref<UIAccountReward_Button_ProgressPoint> self = this;
    _isMoving = true;
    _move = engine::tween::To([target] { return target ? target->AnchoredPosition() : engine::Vector2{}; },
                              [target](engine::Vector2 v) {
                                  if (target)
                                      target->SetAnchoredPosition(v);
                              },
                              {x, from.y}, duration)
                .SetEase(engine::tween::Ease::OutBack)
                .OnComplete([self] {
                    if (self)
                        self->_isMoving = false;
                });
}

void UIAccountReward_Button_ProgressPoint::OnClickImpl()
{
    if (!ProgressbarFront)
        return;
    // With a width of 1920 and a bar of 1000: 960 - 1000 - 400 = -440.
    ScrollTo(static_cast<float>(engine::Application::ScreenWidth()) * RewardHalf - ProgressbarFront->SizeDelta().x - RewardScrollInset);
}
