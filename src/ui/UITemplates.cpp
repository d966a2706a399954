/*
 * Builds the UI root in code and registers it, with the other template groups, under names from
 * which objects are made later. BuildRoot puts the canvas, camera, loader, curtains, popups,
 * network wait, sleep screen and global layer on or under one object, with helpers for the larger
 * parts. The layers are created from back to front, so moving a block changes what covers what.
 * The helpers create their objects first and then hand them to the controller that works with
 * them.
 */
#include "ui/UITemplates.h"

#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "ui/InputEventController.h"
#include "ui/GachaProductionTemplates.h"
#include "ui/ItemInfoTemplates.h"
#include "ui/PopupTemplates.h"
#include "ui/SmallPopupTemplates.h"
#include "ui/ScreenManager.h"
#include "ui/UICanvas.h"
#include "ui/UICommonTemplates.h"
#include "ui/UIChangeAction.h"
#include "ui/UIGlobalCanvas.h"
#include "ui/UILoader.h"
#include "ui/UINetLodingController.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UIResolutionBackground.h"
#include "ui/UIResolutionCamera.h"
#include "ui/UIResolutionCanvas.h"
#include "ui/UISceneChangeAction.h"
#include "ui/UISleepModeContoller.h"
#include "ui/UIString.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/UserCurrencyUIController.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

constexpr const char* CurtainSkeleton = "UISkeletons/fx_ui_change_action_SkeletonData";

// A label whose text key is its object's name.
void KeyLabel(GameObject* parent, const char* key, int size, engine::ui::TextAnchor align)
{
    // Label names its object after the key, and that name is what UIString looks up, so renaming
    // the object changes the text it shows.
    Label(parent, key, size, align)->GameObject().AddComponent<UIString>();
}

// Starts inactive, so nothing is drawn until its owner turns it on. Unscaled time lets it play
// while the game is paused at time scale 0.
engine::skeleton::SkeletonGraphic* Curtain(GameObject* parent, const char* name)
{
    GameObject* o = Stretched(name, parent);
    auto* figure = o->AddComponent<engine::skeleton::SkeletonGraphic>();
    figure->Initialize(CurtainSkeleton);
    figure->SetUnscaledTime(true);
    o->SetActive(false);
    return figure;
}

void BuildNetLoding(GameObject* root)
{
    GameObject* holder = Stretched("UINetLoding", root);
    // Invisible but as large as its holder, it takes touches while active. It is separate from
    // Window, so input can be blocked without the wait bar showing.
    GameObject* blocker = Stretched("InputLock", holder);
    blocker->AddComponent<engine::ui::Image>()->SetColor(engine::Color::Clear());
    blocker->SetActive(false);
    GameObject* window = Stretched("Window", holder);
    GameObject* bar = Placed("MoveWindow", window, {0.5f, 0.0f}, {0, 60}, {320, 48});
    auto* barImage = bar->AddComponent<engine::ui::Image>();
    barImage->SetSprite("Sprites/ui_wait_bar");
    barImage->SetRaycastTarget(false);
    GameObject* label = Placed("Label", bar, {0.5f, 1.0f}, {0, 30}, {320, 28});
    Label(label, "ui_net_loading", 20, engine::ui::TextAnchor::MiddleCenter)
        ->GameObject()
        .AddComponent<UIString>();
    window->SetActive(false);

    // The controller sits on the holder, which stays active, while the window and the blocker
    // start inactive.
    auto* wait = holder->AddComponent<UINetLodingController>();
    wait->Window = window;
    wait->InputLock = blocker;
    wait->MoveWindow = bar;
}

void BuildSleepMode(GameObject* root)
{
    GameObject* holder = Stretched("UISleepMode", root);
    GameObject* window = Stretched("Window", holder);
    window->AddComponent<engine::ui::Image>()->SetSprite("Sprites/ui_sleep_back");
    // The button is on the window that fills the screen, so a touch on the backdrop counts as the
    // wake click.
    auto* wake = window->AddComponent<engine::ui::Button>();

    GameObject* title = Placed("Title", window, {0.5f, 0.5f}, {0, 150}, {800, 60});
    KeyLabel(title, "ui_sleep_mode_title", 40, engine::ui::TextAnchor::MiddleCenter);
    GameObject* clock = Placed("TimeText", window, {0.5f, 0.5f}, {0, 40}, {600, 120});
    auto* timeText = Label(clock, "Text", 96, engine::ui::TextAnchor::MiddleCenter);

    GameObject* battery = Placed("Battery", window, {0.5f, 0.5f}, {-40, -70}, {96, 40});
    battery->AddComponent<engine::ui::Image>()->SetSprite("Sprites/ui_battery_frame");
    GameObject* track = Stretched("Track", battery);
    GameObject* fill = Stretched("Fill", track);
    fill->AddComponent<engine::ui::Image>()->SetSprite("Sprites/ui_battery_fill");
    // Used as a gauge: the fill is the handle, the bar's size is the charge, and the value 0 keeps
    // the fill at the start of the track. It is not interactable, so it cannot be dragged.
    auto* scrollbar = battery->AddComponent<engine::ui::Scrollbar>();
    scrollbar->SetHandleRect(&RectTransform::Of(*fill));
    scrollbar->SetInteractable(false);
    scrollbar->SetValue(0.0f);
    auto* batteryBar = battery->AddComponent<UIProgressBarBase>();
    GameObject* percent = Placed("Percent", window, {0.5f, 0.5f}, {70, -70}, {120, 40});
    auto* percentText = Label(percent, "Text", 32, engine::ui::TextAnchor::MiddleLeft);

    GameObject* touch = Placed("Touch", window, {0.5f, 0.0f}, {0, 80}, {900, 50});
    KeyLabel(touch, "ui_sleep_mode_touch", 28, engine::ui::TextAnchor::MiddleCenter);

    auto* sleep = holder->AddComponent<UISleepModeContoller>();
    sleep->Window = window;
    sleep->Percent = percentText;
    sleep->TimeText = timeText;
    sleep->BatteryBar = batteryBar;
    sleep->Button = wake;
}

void BuildRoot(GameObject& root)
{
    auto* canvas = root.AddComponent<engine::ui::Canvas>();
    auto* scaler = root.AddComponent<engine::ui::CanvasScaler>();
    // A starting size only; UIResolutionCanvas may raise the height, for example to 960 on a 2048
    // x 1536 screen.
    scaler->SetReferenceResolution({ScreenManager::UIBaseWidth, ScreenManager::UIBaseHeight});
    root.AddComponent<UIResolutionCanvas>();
    root.AddComponent<UICanvas>();
    root.AddComponent<InputEventController>();

    // The scene's backdrop art goes under the background; the camera is the world camera of
    // the scene that instantiates the root, fitted to the screen.
    Placed("Background", &root, {0.5f, 0.5f}, {0, 0},
           {ScreenManager::UIBaseWidth, ScreenManager::UIBaseHeight})
        ->AddComponent<UIResolutionBackground>();
    GameObject* camera = GameObject::Create("Camera", &root);
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(UIResolutionCamera::BaseOrthographicSize);
    camera->AddComponent<UIResolutionCamera>();
    // The screens are drawn by that camera: what it sees nearer than their plane (the touch
    // ripple) shows over them.
    canvas->SetWorldCamera(camera->GetComponent<engine::Camera>());

    Stretched("UILoader", &root)->AddComponent<UILoader>();

    // Each curtain has its own holder and its own figure, so the two can play independently,
    // although both figures are named ScreenFx.
    GameObject* screenCurtain = Stretched("UIChangeAction", &root);
    auto* screenFx = Curtain(screenCurtain, "ScreenFx");
    screenCurtain->AddComponent<UIChangeAction>()->ScreenFx1 = screenFx;

    GameObject* sceneCurtain = Stretched("UISceneChangeAction", &root);
    auto* sceneFx = Curtain(sceneCurtain, "ScreenFx");
    sceneCurtain->AddComponent<UISceneChangeAction>()->ScreenFx = sceneFx;

    // Created after the curtains, so dialogs draw over them; the network wait and the sleep screen
    // follow and cover the dialogs.
    BuildPopupController(*GameObject::Create("PopupController", &root));
    BuildNetLoding(&root);
    BuildSleepMode(&root);
    // Only the newest screen's currency bar shows.
    GameObject::Create("UserCurrencyUIController", &root)->AddComponent<UserCurrencyUIController>();
    // The topmost layer: what is lifted onto it (the tutorial overlay, the inspection screen)
    // draws above every window, curtain and dialog.
    GameObject* global = Stretched("UIGlobalCanvas", &root);
    // TopUIPlace fills the layer, so what is moved under it still has the whole screen as its
    // frame.
    global->AddComponent<UIGlobalCanvas>()->TopUIPlace = Stretched("TopUIPlace", global);
}

} // namespace

// Only stores the builders; they run when a template is instantiated, so this must be called
// before the first one is. A template registered later under the same name replaces the earlier
// one, which is why the lobby's own have to come afterwards.
void RegisterUITemplates()
{
    engine::Templates::Register(std::string(UIRootTemplate), BuildRoot);
    RegisterPopupTemplates();
    RegisterCommonWidgetTemplates();
    RegisterSmallPopupTemplates();
    RegisterItemInfoTemplates();
    RegisterGachaProductionTemplates();
    // An empty overlay for runs without the lobby's templates, which register the real one over it.
    engine::Templates::Register("UI/UITutorial",
                                [](GameObject& root) { RectTransform::Of(root).StretchToParent(); });
}
