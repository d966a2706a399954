#include "ui/kit/PopupTemplateParts.h"

#include "engine/GameObject.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIAnimation_ShowHide.h"
#include "ui/kit/UITemplateParts.h"

namespace ui_template
{

namespace
{
constexpr float ClipLength = 0.2f;
}

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;

engine::ui::Image* Panel(GameObject* o, engine::Color color)
{
    return PanelFace(o, color, true);
}

ButtonParts PushButton(const char* name, GameObject* parent, Vector2 position, engine::Color color)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.0f}, position, {200, 56});
    ButtonFace(o, color);
    auto* button = o->AddComponent<engine::ui::Button>();
    return {button, Label(o, "Text", 24, TextAnchor::MiddleCenter)};
}

void ShowHideClips(GameObject& root, GameObject* frame)
{
    const auto clip = [frame](const char* state)
    {
        auto* animator = frame->AddComponent<engine::skeleton::Animator>();
        animator->AddState(state, engine::skeleton::AnimationClip{state, ClipLength, false, {}});
        animator->SetUnscaledTime(true);
        animator->SetEnabled(false);
        return animator;
    };
    auto* animation = root.AddComponent<UIAnimation_ShowHide>();
    animation->ShowAnimator = clip("Show");
    animation->HideAnimator = clip("Hide");
}

GameObject* TitleBar(GameObject* frame, float width)
{
    GameObject* bar =
        Placed("TitleWindow", frame, {0.5f, 1.0f}, {0, -TitleInset}, {width - 2 * TitleInset, 64});
    Panel(bar, TitleColor);
    return bar;
}

GameObject* DialogFrame(GameObject& root, GameObject** titleWindow, engine::ui::Text** title, engine::ui::Text** text,
                        Vector2 size)
{
    RectTransform::Of(root).StretchToParent();
    GameObject* frame = Placed("Frame", &root, {0.5f, 0.5f}, {0, 0}, size);
    Panel(frame, FrameColor);
    *titleWindow = TitleBar(frame, size.x);
    *title = Label(*titleWindow, "Title", 30, TextAnchor::MiddleCenter);
    GameObject* body = Placed("Body", frame, {0.5f, 0.5f}, {0, 20}, {size.x - 80, 170});
    *text = Label(body, "Text", 26, TextAnchor::MiddleCenter);
    ShowHideClips(root, frame);
    return frame;
}

engine::ui::Button* CloseButton(GameObject* frame)
{
    GameObject* o = Placed("CloseButton", frame, {1.0f, 1.0f}, {-8, -8}, {48, 48});
    ButtonFace(o, NoColor);
    Label(o, "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
    return o->AddComponent<engine::ui::Button>();
}

} // namespace ui_template
