#pragma once
// A short text that fades in, floats up and fades out.

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

class PopupController;

namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// "UIPopToast". Show fades the text and the background in over 0.2 s; after 1 s both fade
/// out over 0.5 s while MoveTransform floats 50 units up, and then the toast reports its end
/// to its controller. Everything runs in real time, so toasts also move while the game is
/// paused. ForceHide starts the fade-out early: over 0.5 s, or fast over a tenth of what is
/// left of the float (at most 0.05 s).
class PopupToast : public engine::Component
{
public:
    static constexpr float ShowDelay = 1.0f;
    static constexpr float HideDuration = 0.5f;
    static constexpr float MoveAddY = 50.0f;
    static constexpr float FastHideRate = 0.1f;

    engine::Ref<engine::GameObject> MoveTransform;
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::Image> Dialog;

    void Show(const std::string& text, PopupController* controller);
    void ForceHide(bool fast);
    /// Whether fading out has begun.
    bool IsHide() const { return _hide; }
    /// Stops the toast's fades and its float.
    void StopAll();

protected:
    void Awake() override;

private:
    /// Fades text and background to 0 and floats up, all over `duration` after `delay`;
    /// the float, which ends the toast, is returned.
    engine::tween::Tween FadeOut(float duration, float delay);
    void Finish();

    engine::Color _dialogColor;
    engine::Vector3 _moveTransformPos;
    engine::Ref<PopupController> _popupController;
    engine::tween::Tween _moveDuration;
    bool _hide = false;
};
