/*
 * Builds the widget trees of the dialog service in code. RegisterPopupTemplates stores one factory
 * per template name, and each factory here receives an empty root, creates the child objects, adds
 * the behaviour component to the root and stores the created parts in that component's fields.
 * BuildPopupController works directly on the holder it is given and sets up the controller with
 * its background window.
 */
#include "ui/PopupTemplates.h"

#include <string>

#include "game/ObjectSpawnPool.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/FeatureDialogTemplates.h"
#include "ui/PopupController.h"
#include "ui/PopupDialog_Error.h"
#include "ui/PopupDialog_Normal.h"
#include "ui/PopupToast.h"
#include "ui/UIAnimation_ShowHide.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::ButtonParts;
using ui_template::CloseButton;
using ui_template::DialogFrame;
using ui_template::Label;
using ui_template::NoColor;
using ui_template::Panel;
using ui_template::PushButton;
using ui_template::YesColor;
using ui_template::Placed;
using ui_template::Stretched;

// One tree serves both button layouts. OKMode and YesNoMode are stretched over the same frame and
// overlap, so the component receives both holders as well as the buttons and labels inside them.
void BuildDialog(GameObject& root)
{
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    // Returns the frame and fills the three pointers through its out parameters, so they hold
    // nothing useful before this call.
    GameObject* frame = DialogFrame(root, &titleWindow, &title, &text);

    GameObject* okMode = Stretched("OKMode", frame);
    const ButtonParts ok = PushButton("OKButton", okMode, {0, 30}, YesColor);
    GameObject* yesNoMode = Stretched("YesNoMode", frame);
    // The offsets -120 and 120 mirror each other, which puts the two buttons 240 units apart at
    // the same height as the OK button.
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

// Differs from the normal dialog in having a single button, which therefore sits directly in the
// frame with no mode holder, and an extra line for the error code.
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
    // The background and the label both hang under this object and not under the root, so moving
    // it carries them together while the root stays stretched over its parent.
    GameObject* move = Placed("MoveTransform", &root, {0.5f, 0.5f}, {0, -260}, {560, 56});
    auto* background = Panel(move, Theme::Shade(0.75f));
    // Lets presses through the background to the controls beneath, so a toast does not block
    // input.
    background->SetRaycastTarget(false);
    auto* toast = root.AddComponent<PopupToast>();
    toast->MoveTransform = move;
    toast->Dialog = background;
    toast->Text = Label(move, "Text", 24, TextAnchor::MiddleCenter);
}

// Callers pass the bare name: "UIPopToast" is stored as "UI/SubUI/UIPopToast". The view is turned
// into a std::string first because the concatenation needs one.
void Register(std::string_view name, engine::Templates::Factory factory)
{
    engine::Templates::Register("UI/SubUI/" + std::string(name), std::move(factory));
}

} // namespace

void RegisterPopupTemplates()
{
    // The three names come from the controller's own constants, so a name changed there is
    // followed here.
    Register(PopupController::PopupObjectName_Dialog, BuildDialog);
    Register(PopupController::PopupObjectName_Dialog_Error, BuildErrorDialog);
    Register(PopupController::PopupObjectName_Toast, BuildToast);
    RegisterFeatureDialogTemplates();
}

void BuildPopupController(GameObject& holder)
{
    // The holder must fill its parent too, because Window stretches only as far as the holder
    // does.
    RectTransform::Of(holder).StretchToParent();
    holder.AddComponent<ObjectSpawnPool>();
    GameObject* window = Stretched("Window", &holder);
    // The dim background also takes the presses meant for what lies under the dialogs.
    Panel(window, Theme::Dim);
    holder.AddComponent<PopupController>()->Window = window;
}
