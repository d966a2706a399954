/*
 * Slides the target along one or both axes with tweens the step does not hold. The step ends in
 * its start call while the slide goes on, and pausing or completing the step does not touch it.
 */
#include "story/Sequence_Move.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "ui/UICommonMoveImage.h"

// The sign of `value` picks the direction: 1500 pixels and −2 give sqrt(2500) × −2 = −100.
float Sequence_Move::WorldTarget(float pixels, float value)
{
    return std::sqrt(std::fabs(pixels + 1000.0f)) * value;
}

void Sequence_Move::Seq_Initialize(engine::GameObject* target, bool onClient)
{
    Sequence_Base::Seq_Initialize(target, onClient);
    _isEnd = true;
    float v[3] = {};
    switch (SplitNumbers(Row().Value, 3, v))
    {
    case Parsed::TooFew: return;
    case Parsed::Bad: return EndWithWarning("the move \"" + Row().Value + "\" is not duration#x#y");
    case Parsed::Ok: break;
    }
    if (target == nullptr)
        return;
    // Stops older tweens on this transform first, so that two of them do not write the same
    // position.
    engine::tween::KillTarget(target->Transform());
    auto* widget = target->GetComponent<UICommonMoveImage>();
    if (widget != nullptr)
        widget->InitPosition();

    // The screen size serves only when there is no main camera.
    float width = static_cast<float>(engine::Application::ScreenWidth());
    float height = static_cast<float>(engine::Application::ScreenHeight());
    if (const engine::Camera* camera = engine::Camera::Main())
    {
        const engine::Rect pixels = camera->PixelRect();
        width = pixels.width;
        height = pixels.height;
    }
    // The widget may be gone when the slide ends, so it is held by a checked reference.
    const auto exit = [ref = engine::Ref<UICommonMoveImage>(widget)] {
        if (ref)
            ref->RemoveTarget();
    };
    if (v[1] != 0.0f)
    {
        auto move = engine::tween::MoveX(target->Transform(), WorldTarget(width, v[1]), v[0]);
        if (widget != nullptr)
            move.OnComplete(exit);
    }
    if (v[2] != 0.0f)
    {
        auto move = engine::tween::MoveY(target->Transform(), WorldTarget(height, v[2]), v[0]);
        // When both axes move, the x tween already carries the exit, so the character is removed
        // once.
        if (widget != nullptr && v[1] == 0.0f)
            move.OnComplete(exit);
    }
}

void Sequence_Move::Seq_Skip(engine::GameObject* target)
{
    Sequence_Base::Seq_Initialize(target, false);
    _isEnd = true;
}
