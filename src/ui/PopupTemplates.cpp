#include "ui/PopupTemplates.h"

#include <string>

#include "core/game/ObjectSpawnPool.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PopupController.h"
#include "ui/PopupDialog_Error.h"
#include "ui/PopupDialog_Normal.h"
#include "ui/PopupToast.h"
#include "ui/UIAnimation_ShowHide.h"
#include "ui/UITemplateParts.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

constexpr float ClipLength = 0.2f;
constexpr engine::Color FrameColor = engine::Color::FromBytes(38, 44, 62);
constexpr engine::Color TitleColor = engine::Color::FromBytes(58, 66, 92);
constexpr engine::Color YesColor = engine::Color::FromBytes(70, 130, 210);
constexpr engine::Color NoColor = engine::Color::FromBytes(110, 110, 120);

engine::ui::Image* Panel(GameObject* o, engine::Color color)
{
    auto* image = o->AddComponent<engine::ui::Image>();
    image->SetColor(color);
    return image;
}

struct ButtonParts
{
    engine::ui::Button* button;
    engine::ui::Text* label;
};

ButtonParts PushButton(const char* name, GameObject* parent, Vector2 position, engine::Color color)
{
    GameObject* o = Placed(name, parent, {0.5f, 0.0f}, position, {200, 56});
    Panel(o, color);
    auto* button = o->AddComponent<engine::ui::Button>();
    return {button, Label(o, "Text", 24, TextAnchor::MiddleCenter)};
}

// The show and hide clips: timing only, played in real time so that dialogs open and close
// while the game is paused.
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

// The frame of a dialog, its title bar and its text.
GameObject* DialogFrame(GameObject& root, GameObject** titleWindow, engine::ui::Text** title,
                        engine::ui::Text** text)
{
    RectTransform::Of(root).StretchToParent();
    GameObject* frame = Placed("Frame", &root, {0.5f, 0.5f}, {0, 0}, {640, 360});
    Panel(frame, FrameColor);
    *titleWindow = Placed("TitleWindow", frame, {0.5f, 1.0f}, {0, 0}, {640, 64});
    Panel(*titleWindow, TitleColor);
    *title = Label(*titleWindow, "Title", 30, TextAnchor::MiddleCenter);
    GameObject* body = Placed("Body", frame, {0.5f, 0.5f}, {0, 20}, {560, 170});
    *text = Label(body, "Text", 26, TextAnchor::MiddleCenter);
    ShowHideClips(root, frame);
    return frame;
}

engine::ui::Button* CloseButton(GameObject* frame)
{
    GameObject* o = Placed("CloseButton", frame, {1.0f, 1.0f}, {-8, -8}, {48, 48});
    Panel(o, NoColor);
    Label(o, "Text", 28, TextAnchor::MiddleCenter)->SetText("X");
    return o->AddComponent<engine::ui::Button>();
}

void BuildDialog(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = DialogFrame(root, &titleWindow, &title, &text);

    GameObject* okMode = Stretched("OKMode", frame);
    const ButtonParts ok = PushButton("OKButton", okMode, {0, 30}, YesColor);
    GameObject* yesNoMode = Stretched("YesNoMode", frame);
    const ButtonParts no = PushButton("NoButton", yesNoMode, {-120, 30}, NoColor);
    const ButtonParts yes = PushButton("YesButton", yesNoMode, {120, 30}, YesColor);

    auto* dialog = root.AddComponent<PopupDialog_Normal>();
    dialog->TitleWindow = titleWindow;
    dialog->Title = title;
    dialog->Text = text;
    dialog->OkText = ok.label;
    dialog->YesText = yes.label;
    dialog->NoText = no.label;
    dialog->OKMode = okMode;
    dialog->YesNoMode = yesNoMode;
    dialog->OKButton = ok.button;
    dialog->YesButton = yes.button;
    dialog->NoButton = no.button;
    dialog->CloseButton = CloseButton(frame);
}

void BuildErrorDialog(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = DialogFrame(root, &titleWindow, &title, &text);
    GameObject* code = Placed("ErrorCode", frame, {0.5f, 0.0f}, {0, 100}, {560, 32});
    engine::ui::Text* errorCode = Label(code, "Text", 20, TextAnchor::MiddleCenter);
    const ButtonParts ok = PushButton("OKButton", frame, {0, 30}, YesColor);

    auto* dialog = root.AddComponent<PopupDialog_Error>();
    dialog->TitleWindow = titleWindow;
    dialog->Title = title;
    dialog->Text = text;
    dialog->ErrorCode = errorCode;
    dialog->OkText = ok.label;
    dialog->OKButton = ok.button;
    dialog->CloseButton = CloseButton(frame);
}

void BuildToast(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    GameObject* move = Placed("MoveTransform", &root, {0.5f, 0.5f}, {0, -260}, {560, 56});
    auto* background = Panel(move, engine::Color(0.0f, 0.0f, 0.0f, 0.75f));
    background->SetRaycastTarget(false);
    auto* toast = root.AddComponent<PopupToast>();
    toast->MoveTransform = move;
    toast->Dialog = background;
    toast->Text = Label(move, "Text", 24, TextAnchor::MiddleCenter);
}

void Register(std::string_view name, engine::Templates::Factory factory)
{
    engine::Templates::Register("UI/SubUI/" + std::string(name), std::move(factory));
}

} // namespace

void RegisterPopupTemplates()
{
    Register(PopupController::PopupObjectName_Dialog, BuildDialog);
    Register(PopupController::PopupObjectName_Dialog_Error, BuildErrorDialog);
    Register(PopupController::PopupObjectName_Toast, BuildToast);
}

void BuildPopupController(GameObject& holder)
{
    RectTransform::Of(holder).StretchToParent();
    holder.AddComponent<ObjectSpawnPool>();
    GameObject* window = Stretched("Window", &holder);
    // The dim background also takes the presses meant for what lies under the dialogs.
    Panel(window, engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    holder.AddComponent<PopupController>()->Window = window;
}
