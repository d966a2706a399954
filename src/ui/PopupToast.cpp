/*
 * Runs a toast from fade-in to removal with tweens on real time. Show resets the state, starts the
 * fade-in and at once queues the delayed fade-out, so a toast ends without further calls.
 * ForceHide cancels that queue and starts a shorter one. The tween returned by FadeOut is kept in
 * _moveDuration, and Finish, reached at the end of the float or directly, hands the toast back to
 * its controller.
 */
#include "ui/PopupToast.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "ui/PopupController.h"

namespace
{
constexpr float FadeInDuration = 0.2f;
} // namespace

void PopupToast::Awake()
{
    // Remembers the resting colour and position before a tween alters them. Show returns to these
    // values, so a reused toast neither drifts upwards nor loses its background alpha.
    if (Dialog)
        _dialogColor = Dialog->GetColor();
    if (MoveTransform)
        _moveTransformPos = MoveTransform->Transform().LocalPosition();
}

void PopupToast::StopAll()
{
    // Tweens are stopped by target: this cast matches the one used to tag the delayed calls in
    // FadeOut.
    engine::tween::KillTarget(static_cast<const engine::Component*>(this));
    if (Text)
        engine::tween::KillTarget(*Text);
    if (Dialog)
        engine::tween::KillTarget(*Dialog);
    if (MoveTransform)
        engine::tween::KillTarget(MoveTransform.Get());
}

void PopupToast::Show(const std::string& text, PopupController* controller)
{
    StopAll();
    _popupController = controller;
    _moveDuration = {};
    _hide = false;
    if (Text)
    {
        Text->SetText(text);
        Text->SetAlpha(0.0f);
        engine::ui::Fade(*Text, 1.0f, FadeInDuration).SetUpdate(true);
    }
    if (Dialog)
    {
        Dialog->SetAlpha(0.0f);
        // Fades to the remembered alpha and not to 1, which keeps a translucent background
        // translucent.
        engine::ui::Fade(*Dialog, _dialogColor.a, FadeInDuration).SetUpdate(true);
    }
    if (MoveTransform)
        MoveTransform->Transform().SetLocalPosition(_moveTransformPos);
    // The fade-in is over at 0.2 s, before the fade-out on the same targets begins at 1.0 s. The
    // toast ends at 1.5 s.
    _moveDuration = FadeOut(HideDuration, ShowDelay);
}

engine::tween::Tween PopupToast::FadeOut(float duration, float delay)
{
    engine::Ref<PopupToast> self(this);
    if (delay > 0.0f)
        engine::tween::DelayedCall(
            delay,
            [self]
            {
                if (self)
                    self->_hide = true;
            },
            true)
            .SetTarget(engine::tween::Target(static_cast<const engine::Component*>(this)));
    else
        _hide = true;
    if (Text)
        engine::ui::Fade(*Text, 0.0f, duration).SetDelay(delay).SetUpdate(true);
    if (Dialog)
        engine::ui::Fade(*Dialog, 0.0f, duration).SetDelay(delay).SetUpdate(true);
    const auto finish = [self]
    {
        if (self)
            self->Finish();
    };
    // With nothing to move, a plain delayed call of the same total length ends the toast instead.
    if (!MoveTransform)
        return engine::tween::DelayedCall(delay + duration, finish, true)
            .SetTarget(engine::tween::Target(static_cast<const engine::Component*>(this)));
    return engine::tween::LocalMoveY(MoveTransform->Transform(), _moveTransformPos.y + MoveAddY, duration)
        .SetDelay(delay)
        .SetUpdate(true)
        .OnComplete(finish);
}

void PopupToast::ForceHide(bool fast)
{
    if (!GameObject().ActiveInHierarchy())
        return;
    if (fast)
    {
        _hide = true;
        // No stored tween means that the float has ended or a fast hide is already running, so a
        // second fast call ends the toast at once.
        if (!_moveDuration)
        {
            StopAll();
            Finish();
            return;
        }
        // Must be read before StopAll kills the tween. With 0.2 s elapsed, t is (0.5 - 0.2) * 0.1
        // = 0.03 s.
        const float t = (HideDuration - _moveDuration.Elapsed()) * FastHideRate;
        StopAll();
        FadeOut(t, 0.0f);
        _moveDuration = {};
        return;
    }
    // A slow hide leaves a running fade-out alone; restarting it would prolong the toast.
    if (_hide)
        return;
    StopAll();
    _moveDuration = FadeOut(HideDuration, 0.0f);
}

void PopupToast::Finish()
{
    _moveDuration = {};
    if (_popupController)
        _popupController->RemoveToast(this);
}
