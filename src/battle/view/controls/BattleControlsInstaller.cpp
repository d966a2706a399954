/*
 * Builds the battle HUD's controls in code and registers the builder of the pause popup.
 * InstallCanvas comes first in a scene, since the canvas it returns is the place for the HUD's
 * pieces; Install then fills a HUD root with the controls and puts the pause window beside it
 * under the view. Objects whose components hold references are built inactive, wired and only then
 * activated. The popup's builder runs on its own, through the template registered under
 * PauseTemplate, so registration has to come before the popup is first asked for.
 */
#include "battle/view/controls/BattleControlsInstaller.h"

#include <string>

#include "battle/view/controls/UIBattleCanvas.h"
#include "battle/view/controls/UIBattlePauseWindow.h"
#include "battle/view/controls/UIBattlePause_Button_Close.h"
#include "battle/view/controls/UIBattlePause_Button_Lobby.h"
#include "battle/view/controls/UIBattlePause_Button_Option.h"
#include "battle/view/controls/UIBattlePause_Button_PvP3vs3Skip.h"
#include "battle/view/controls/UIBattle_Button_AutoPlay.h"
#include "battle/view/controls/UIBattle_Button_Pause.h"
#include "battle/view/controls/UIBattle_Button_Repeat.h"
#include "battle/view/controls/UIBattle_Button_SpeedUp.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/Theme.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::TextAnchor;

constexpr Vector2 TopRight{1.0f, 1.0f};
constexpr Vector2 ControlSize{96, 48};
constexpr Color ControlColor = Color::FromBytes(40, 46, 66, 220);
constexpr Color AutoOnColor = Color::FromBytes(214, 168, 74);
constexpr Color FastColor = Color::FromBytes(70, 130, 210);
constexpr Color FasterColor = Color::FromBytes(210, 90, 60);
constexpr Color DimColor = Color(0.0f, 0.0f, 0.0f, 0.6f);
constexpr Vector2 PauseFrameSize{560, 400};

/// A look of a control laid over it (a state it shows): the button frame in `color` with a
/// caption, which takes no touches.
GameObject* Picture(const char* name, GameObject* parent, Color color, const char* caption)
{
    // Stretched over the whole control, so while it is active it covers the control's own face and
    // label, and hiding it brings them back.
    GameObject* o = ui_template::Stretched(name, parent);
    ui_template::ButtonFace(o, color, false);
    ui_template::Label(o, "Label", 20, TextAnchor::MiddleCenter)->SetText(caption);
    return o;
}

/// A control of the HUD at `x` from the upper right: its panel and button, built inactive so
/// that `T` wakes with the references `wire` sets.
template <typename T, typename Wire>
T* Control(const char* name, GameObject* hud, float x, Vector2 size, const char* caption, Wire wire)
{
    GameObject* o = ui_template::Placed(name, hud, TopRight, {x, -16}, size);
    // Adding T to an active object would wake it at once, before its pictures exist.
    o->SetActive(false);
    // The button frame in the control's tone, drawn a little see-through so that the field
    // shows behind the HUD as before.
    ui_template::ButtonFace(o, Theme::WithAlpha(ControlColor, 1.0f))->SetColor(ControlColor);
    o->AddComponent<engine::ui::Button>();
    ui_template::Label(o, "Label", 20, TextAnchor::MiddleCenter)->SetText(caption);
    T* control = o->AddComponent<T>();
    // `wire` gets the object as well as the component, because the pictures it makes become the
    // object's children.
    wire(*control, *o);
    o->SetActive(true);
    return control;
}

std::string Text(const char* key) { return TextManager::Instance().GetText(key); }

// Adds a popup button at `at` with its caption looked up by `key`, and gives it the behaviour T.
// Unlike Control there is no inactive phase, as no references are set on T here.
template <typename T> void PauseButton(const char* name, GameObject* frame, Vector2 at, Color color, const char* key)
{
    const ui_template::ButtonParts parts = ui_template::PushButton(name, frame, at, color);
    parts.label->SetText(Text(key));
    parts.button->GameObject().AddComponent<T>();
}

// Fills `root`, the popup's root object, from back to front: the dimming panel goes in before the
// frame so that it lies behind it.
void PausePopup(GameObject& root)
{
    ui_template::Panel(ui_template::Stretched("Dim", &root), DimColor);
    // DialogFrame fills in these three pointers; the title and the text are used below, the title
    // window is not needed further.
    GameObject* titleWindow = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Text* text = nullptr;
    GameObject* frame = ui_template::DialogFrame(root, &titleWindow, &title, &text, PauseFrameSize);
    title->SetText(Text("ui_ingame_pause_title"));
    text->SetText(Text("ui_ingame_pause_text"));
    // The X and the resume button carry the same component, so both leave the popup by the same
    // path.
    ui_template::CloseButton(frame)->GameObject().AddComponent<UIBattlePause_Button_Close>();
    PauseButton<UIBattlePause_Button_Option>("OptionButton", frame, {-110, 100}, ui_template::NoColor,
                                             "ui_ingame_pause_option");
    // Built for every battle; whether it shows is decided later, when the popup opens, and not by
    // the template.
    PauseButton<UIBattlePause_Button_PvP3vs3Skip>("SkipButton", frame, {110, 100}, ui_template::NoColor,
                                                  "ui_ingame_pause_skip");
    PauseButton<UIBattlePause_Button_Lobby>("LobbyButton", frame, {-110, 30}, ui_template::NoColor,
                                            "ui_ingame_pause_lobby");
    PauseButton<UIBattlePause_Button_Close>("ResumeButton", frame, {110, 30}, ui_template::YesColor,
                                            "ui_ingame_pause_close");
}

} // namespace

void BattleControlsInstaller::RegisterTemplates() { engine::Templates::Register(PauseTemplate, PausePopup); }

GameObject* BattleControlsInstaller::InstallCanvas(GameObject* view, GameObject* worldCamera)
{
    // The switch sits on this outer object and the canvas on its child. Hiding the child therefore
    // leaves the switch itself active, able to show the HUD again.
    GameObject* root = GameObject::Create("UIBattleCanvas", view);
    root->SetActive(false);
    GameObject* ui = GameObject::Create("UI", root);
    // Below the window stack's canvas (order 0), so that the pause popup, the detail and the
    // result screens are drawn over the HUD and take the touches first.
    ui->AddComponent<engine::ui::Canvas>()->SetSortingOrder(HudSortingOrder);
    ui->AddComponent<engine::ui::CanvasScaler>()->SetReferenceResolution({1280, 720});
    auto* canvas = root->AddComponent<UIBattleCanvas>();
    canvas->UI = ui;
    canvas->WorldCamera = worldCamera;
    // Only now does the switch wake, with both the canvas and the camera object set.
    root->SetActive(true);
    return ui;
}

void BattleControlsInstaller::Install(GameObject* view, GameObject* hud)
{
    // The four controls stand 112 apart, at -352, -240, -128 and -16: 96 of width and a gap of 16.
    // A further control to the left would go to -464.
    Control<UIBattle_Button_AutoPlay>("UIBattle_Button_AutoPlay", hud, -240, ControlSize, "AUTO",
                                      [](UIBattle_Button_AutoPlay& toggle, GameObject& o) {
                                          toggle.EnableImage = Picture("EnableImage", &o, AutoOnColor, "AUTO");
                                      });
    Control<UIBattle_Button_SpeedUp>("UIBattle_Button_SpeedUp", hud, -128, ControlSize, "x1",
                                     [](UIBattle_Button_SpeedUp& speed, GameObject& o) {
                                         // No picture stands for x1: with both hidden, the
                                         // control's own "x1" label is what shows.
                                         speed.EnableImage1 = Picture("EnableImage1", &o, FastColor, "x1.4");
                                         speed.EnableImage2 = Picture("EnableImage2", &o, FasterColor, "x1.8");
                                     });
    // Has no second look, so there is nothing to wire.
    Control<UIBattle_Button_Pause>("UIBattle_Button_Pause", hud, -16, {64, 48}, "II",
                                   [](UIBattle_Button_Pause&, GameObject&) {});
    // Left of the automatic play; it hides itself until the battle shows that a further run is
    // possible.
    Control<UIBattle_Button_Repeat>("UIBattle_Button_Repeat", hud, -352, ControlSize, "LOOP",
                                    [](UIBattle_Button_Repeat& toggle, GameObject& o) {
                                        toggle.EnableImage = Picture("EnableImage", &o, AutoOnColor, "LOOP");
                                    });
    // Goes under the view and not under the HUD, so that it does not depend on the HUD root being
    // active.
    GameObject::Create("UIBattlePauseWindow", view)->AddComponent<UIBattlePauseWindow>();
}
