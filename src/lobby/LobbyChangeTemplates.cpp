/*
 * Builds the lobby customisation screen from code and registers the builder under the name by
 * which the screen is instantiated. The builder first creates the panels, buttons and labels, then
 * adds the manager and hands it the widgets it has to fill, and finally connects the press on the
 * drag area to it. The tab windows are only empty, inactive holders here. Captions are looked up
 * during the build, so the texts must be loaded before the screen is instantiated.
 */
#include "lobby/LobbyChangeTemplates.h"

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyChangeListTemplates.h"
#include "lobby/LobbyTouchGesture.h"
#include "lobby/UIDirection_LobbyChange.h"
#include "lobby/UILobbyChangeTap.h"
#include "lobby/UILobbyChange_Button_Close.h"
#include "lobby/UILobbyChange_Button_Size.h"
#include "lobby/UILobbyChange_Button_Tap.h"
#include "lobby/UILobbyChange_Manager.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

std::string ChangeText(const char* key)
{
    return TextManager::Instance().GetText(key);
}

// T must be a component with a `Button` field, which is pointed at the engine button made here on
// the same object. A null key gives a button without a caption. The typed result lets the caller
// set the fields that only its own button type has, such as `Tap` or `Size`.
template <class T>
T* ChangeButton(const char* name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size, engine::Color color,
          const char* key, int fontSize = 20)
{
    GameObject* o = Placed(name, parent, anchor, position, size);
    ui_template::ButtonFace(o, color);
    auto* control = o->AddComponent<engine::ui::Button>();
    if (key != nullptr)
        Label(o, "Text", fontSize, TextAnchor::MiddleCenter)->SetText(ChangeText(key));
    auto* button = o->AddComponent<T>();
    button->Button = control;
    return button;
}

void ChangeTabButton(GameObject* parent, UILobbyChangeTap::Tap tap, float x, const char* key)
{
    // The object's name is built from the enum's name, so renaming an enum value also renames the
    // object.
    const std::string name = "Button_Tap_" + std::string(EnumToString(tap));
    auto* button = ChangeButton<UILobbyChange_Button_Tap>(name.c_str(), parent, {0.0f, 1.0f}, {x, 0}, {170, 56}, Theme::LobbySlate, key);
    button->Tap = tap;
    GameObject* o = &button->GameObject();
    // Two bars share the lower edge: a gold one 6 high for the selected state and a thin one 2
    // high for the other. Selection starts inactive and Unselection active, so every tab looks
    // unselected until its state is set.
    GameObject* selection = Placed("Selection", o, {0.5f, 0.0f}, {0, 0}, {170, 6});
    Fill(selection, Theme::Gold);
    selection->SetActive(false);
    button->Selection = selection;
    GameObject* unselection = Placed("Unselection", o, {0.5f, 0.0f}, {0, 0}, {170, 2});
    Fill(unselection, Theme::TabUnselected);
    button->Unselection = unselection;
    GameObject* mark = Placed("NewMark", o, {1.0f, 1.0f}, {-6, -6}, {16, 16});
    Fill(mark, Theme::TabNewMark);
    mark->SetActive(false);
    button->NewMark = mark;
}

void BuildLobbyChange(GameObject& root)
{
    engine::ui::RectTransform::Of(root).StretchToParent();
    auto* direction = root.AddComponent<UIDirection_LobbyChange>();
    auto* gesture = root.AddComponent<LobbyTouchGesture>();

    // The area over the lobby heroine: a press there starts a drag.
    GameObject* dragArea = Placed("DragArea", &root, {0.0f, 0.5f}, {0, 0}, {700, 720});
    // The fill is fully transparent: the area exists to take presses, not to be seen. Its listener
    // is attached at the end of the build, once the manager exists.
    Fill(dragArea, engine::Color::Clear(), true);
    auto* trigger = dragArea->AddComponent<engine::ui::EventTrigger>();

    // The panel of tabs on the right.
    GameObject* right = Placed("Right", &root, {1.0f, 0.5f}, {-16, 20}, {540, 620});
    ui_template::PanelFace(right, Theme::Frame, true);
    auto* tapHost = right->AddComponent<UILobbyChangeTap>();
    GameObject* tabs = Placed("Tabs", right, {0.0f, 1.0f}, {8, -8}, {524, 56});
    // The tabs are 170 wide and placed 176 apart, which leaves a gap of 6.
    ChangeTabButton(tabs, UILobbyChangeTap::Tap::TavrinList, 0, "ui_lobby_change_tab_heroine");
    ChangeTabButton(tabs, UILobbyChangeTap::Tap::BackGround, 176, "ui_lobby_change_tab_wallpaper");
    ChangeTabButton(tabs, UILobbyChangeTap::Tap::Music, 352, "ui_lobby_change_tab_music");
    // One holder for each of the three tabs, numbered from 1 and added to the list in that order.
    // They all occupy the same place, so two active at once would overlap; each therefore starts
    // inactive.
    for (int i = 1; i <= 3; ++i)
    {
        const std::string name = "TapWindow" + std::to_string(i);
        GameObject* holder = Placed(name.c_str(), right, {0.5f, 0.0f}, {0, 8}, {524, 540});
        holder->SetActive(false);
        tapHost->TapWindowList.emplace_back(holder);
    }

    // The heroine's name, grade and voice credit, top left.
    GameObject* info = Placed("ValkyrieInfo", &root, {0.0f, 1.0f}, {16, -16}, {420, 96});
    ui_template::PanelFace(info, Theme::Frame);
    GameObject* grade = Placed("ValkyrieGrade", info, {0.0f, 0.5f}, {10, 0}, {72, 72});
    auto* gradeImage = grade->AddComponent<engine::ui::Image>();
    // Hidden because the image has no sprite yet. The manager gets the image below and can reach
    // it while its object is inactive.
    grade->SetActive(false);
    auto* name = Label(Placed("ValkyrieName", info, {0.0f, 1.0f}, {92, -8}, {320, 40}), "Text", 28, TextAnchor::MiddleLeft);
    auto* cv = Label(Placed("ValkyrieCVName", info, {0.0f, 0.0f}, {92, 8}, {320, 32}), "Text", 18, TextAnchor::MiddleLeft);

    // The size presets and the close button along the bottom.
    GameObject* bottom = Placed("Bottom", &root, {0.0f, 0.0f}, {16, 16}, {720, 64});
    const std::pair<Type_LobbyChangeSize, const char*> sizes[] = {
        {Type_LobbyChangeSize::Small, "ui_lobby_change_size_small"},
        {Type_LobbyChangeSize::Mediume, "ui_lobby_change_size_medium"},
        {Type_LobbyChangeSize::Large, "ui_lobby_change_size_large"},
        {Type_LobbyChangeSize::Free, "ui_lobby_change_size_free"},
    };
    float x = 0.0f;
    for (const auto& [size, key] : sizes)
    {
        const std::string buttonName = "Button_Size_" + std::string(EnumToString(size));
        ChangeButton<UILobbyChange_Button_Size>(buttonName.c_str(), bottom, {0.0f, 0.5f}, {x, 0}, {130, 56}, Theme::LobbySlate, key)
            ->Size = size;
        // The button width of 130 plus a gap of 8, so the four buttons start at 0, 138, 276 and
        // 414. A change of width has to be made here too.
        x += 138.0f;
    }
    ChangeButton<UILobbyChange_Button_Close>("Button_Close", &root, {1.0f, 0.0f}, {-16, 16}, {160, 56}, Theme::Gold,
                                       "ui_lobby_change_close");

    // The two-finger hint, shown for a moment when the heroine is handed over.
    GameObject* hint = Placed("ZoomInOutAnimation", &root, {0.0f, 0.5f}, {260, 0}, {160, 160});
    auto* hintImage = ui_template::Picture(hint, "Sprites/lobby_hint_zoom");

    auto* manager = root.AddComponent<UILobbyChange_Manager>();
    manager->ValkyrieName = name;
    manager->ValkyrieCVName = cv;
    manager->ValkyrieGrade = gradeImage;
    // Ordered by grade from 1 to 5, so grade 1 is at index 0.
    manager->GradeMarkSprites = {"Sprites/mark_grade_1", "Sprites/mark_grade_2", "Sprites/mark_grade_3",
                                 "Sprites/mark_grade_4", "Sprites/mark_grade_5"};
    manager->ZoomInOutAnimation = hintImage;
    manager->Gesture = gesture;
    // The listener keeps a Ref and tests it at each press. A press that comes after the manager is
    // gone then does nothing, where a captured raw pointer would dangle.
    engine::Ref<UILobbyChange_Manager> ref = manager;
    trigger->AddListener(engine::ui::EventTriggerType::PointerDown, [ref](const engine::PointerEvent&) {
        if (ref)
            ref->OnPress();
    });
    // Only the tab panel and the size bar are handed to the direction component; the info box, the
    // hint and the close button are not.
    direction->Right = right;
    direction->Bottom = bottom;
}

} // namespace

// Has to run before the screen is instantiated by this name. It registers the list templates as
// well, so callers need just this one call.
void RegisterLobbyChangeTemplates()
{
    engine::Templates::Register("UI/UILobby_Change_01", BuildLobbyChange);
    RegisterLobbyChangeListTemplates();
}
