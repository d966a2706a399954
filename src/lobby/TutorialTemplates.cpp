#include "lobby/TutorialTemplates.h"

#include <array>
#include <string>
#include <string_view>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/UITutorial.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"
#include "ui/kit/UITemplateParts.h"
#include "ui/kit/Theme.h"

namespace
{

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using ui_template::Fill;
using ui_template::Label;
using ui_template::Placed;
using ui_template::Stretched;

constexpr engine::Color TutorialShade = Theme::Shade(0.35f);
constexpr engine::Color TutorialClear = engine::Color::Clear();
constexpr engine::Color TutorialBlack = Theme::Veil;

// The guides: heroines of the pack, the same ten on each side.
constexpr std::array<std::string_view, 10> GuideHeroines = {"aster", "brielle", "corra", "delphine", "esme",
                                                            "fenna", "gwen",    "halle", "iris",     "juno"};
constexpr Vector2 GuideSize{340, 500};

std::string TutorialText(const char* key)
{
    return TextManager::Instance().GetText(key);
}

GameObject* Guide(GameObject* parent, std::string_view heroine, bool right)
{
    const std::string name = "Guide_" + std::string(heroine);
    GameObject* o = Placed(name.c_str(), parent, {right ? 1.0f : 0.0f, 0.0f}, {right ? -20.0f : 20.0f, 0}, GuideSize);
    engine::ui::Image* picture = ui_template::Picture(o, {});
    ui_sprite::Apply(*picture, ResourceLoad::GetCharacterIllustImage(heroine, 0));
    return o;
}

// A speech bubble beside its side's guide; returns its text.
engine::ui::Text* Speech(GameObject* root, const char* name, bool right, GameObject** bubble)
{
    *bubble = Placed(name, root, {right ? 1.0f : 0.0f, 0.0f}, {right ? -330.0f : 330.0f, 36}, {620, 156});
    GameObject* body = ui_template::Frame("Frame", *bubble, {0.5f, 0.5f}, {0, 0}, {620, 156});
    engine::ui::Text* text = Label(body, "Text", 26, TextAnchor::MiddleLeft);
    RectTransform::Of(text->GameObject()).SetSizeDelta({-48, -32});
    return text;
}

// A step object: the screen shaded and blocked below it, and an object of its own above.
GameObject* TutorialStep(GameObject* tutorials, const char* name)
{
    GameObject* step = Stretched(name, tutorials);
    Fill(step, TutorialShade, true);
    return step;
}

// A button of the step that reports the touch on its first click.
void NextButtonOn(GameObject* o)
{
    auto* button = o->AddComponent<engine::ui::Button>();
    o->AddComponent<UITutorial_Button_Next>()->Button = button;
}

// A step that moves on at a tap anywhere, with a small prompt at the bottom right.
GameObject* TapAnywhere(GameObject* tutorials, const char* name)
{
    GameObject* step = Stretched(name, tutorials);
    Fill(step, TutorialClear, true);
    NextButtonOn(step);
    // Under the guide's bubble, in the strip at the screen's foot: higher up at the right it
    // covered the lobby's banner and the world button. Where a battle's hand takes the foot,
    // the overlay lifts it clear.
    GameObject* prompt = Placed("Prompt", step, {0.5f, 0.0f}, {0, 2}, {400, 32});
    Label(prompt, "Text", 20, TextAnchor::MiddleCenter)->SetText(TutorialText("tutorial_ui_tap"));
    return prompt;
}

// A step that highlights one spot of the screen below and moves on when it is touched.
void TutorialSpot(GameObject* tutorials, const char* group, const char* name, Vector2 anchor, Vector2 position, Vector2 size)
{
    GameObject* parent = tutorials;
    if (group != nullptr)
    {
        parent = tutorials->FindInChildren(group);
        if (parent == nullptr)
            parent = Stretched(group, tutorials);
    }
    GameObject* step = TutorialStep(parent, name);
    // A gold ring around the spot; the screen below shows through it.
    GameObject* trim = Placed("Highlight", step, anchor, position, {size.x + 12, size.y + 12});
    Fill(Placed("Top", trim, {0.5f, 1.0f}, {0, 0}, {size.x + 12, 6}), Theme::Gold);
    Fill(Placed("Bottom", trim, {0.5f, 0.0f}, {0, 0}, {size.x + 12, 6}), Theme::Gold);
    Fill(Placed("Left", trim, {0.0f, 0.5f}, {0, 0}, {6, size.y + 12}), Theme::Gold);
    Fill(Placed("Right", trim, {1.0f, 0.5f}, {0, 0}, {6, size.y + 12}), Theme::Gold);
    GameObject* hole = Placed("Button", trim, {0.5f, 0.5f}, {0, 0}, size);
    Fill(hole, TutorialClear, true);
    NextButtonOn(hole);
    // Shown by its step only.
    step->SetActive(false);
}

// Calls `method` of `component` on the trigger's pointer event `type`, while the component lives.
template <class T>
void OnTutorialPointer(engine::ui::EventTrigger& trigger, engine::ui::EventTriggerType type, T* component,
                       void (T::*method)())
{
    engine::Ref<T> ref(component);
    trigger.AddListener(type, [ref, method](const engine::PointerEvent&) {
        if (T* c = ref.Get())
            (c->*method)();
    });
}

// A step whose button is held until the detail shows.
void HoldButton(GameObject* tutorials, const char* name)
{
    GameObject* step = TutorialStep(tutorials, name);
    GameObject* button = Placed("Button_Detail", step, {0.5f, 0.5f}, {0, 40}, {280, 88});
    ui_template::ButtonFace(button, Theme::TutorialButton);
    Label(button, "Text", 26, TextAnchor::MiddleCenter)->SetText(TutorialText("tutorial_ui_hold"));
    auto* detail = button->AddComponent<UITutorial_Button_Detail>();
    auto* trigger = button->AddComponent<engine::ui::EventTrigger>();
    OnTutorialPointer(*trigger, engine::ui::EventTriggerType::PointerDown, detail,
                      &UITutorial_Button_Detail::OnPointerDown);
    OnTutorialPointer(*trigger, engine::ui::EventTriggerType::PointerUp, detail, &UITutorial_Button_Detail::OnPointerUp);
}

// A step whose button is pressed down over a button of the screen below.
void PressButton(GameObject* tutorials, const char* name)
{
    GameObject* step = TutorialStep(tutorials, name);
    // Just above the guide's bubble, clear of the face of the lobby's heroine in the middle.
    GameObject* button = Placed("Button_Press", step, {0.5f, 0.5f}, {0, -110}, {280, 88});
    ui_template::ButtonFace(button, Theme::TutorialButton);
    Label(button, "Text", 26, TextAnchor::MiddleCenter)->SetText(TutorialText("tutorial_ui_press"));
    auto* press = button->AddComponent<UITutorial_Button_Press>();
    press->Button = button->AddComponent<engine::ui::Button>();
    auto* trigger = button->AddComponent<engine::ui::EventTrigger>();
    OnTutorialPointer(*trigger, engine::ui::EventTriggerType::PointerDown, press, &UITutorial_Button_Press::OnPress);
}

void BuildTutorial(GameObject& root)
{
    RectTransform::Of(root).StretchToParent();
    auto* overlay = root.AddComponent<UITutorial>();

    GameObject* tutorials = Stretched("Tutorials", &root);
    overlay->Tutorials = tutorials;
    overlay->TapPrompt = TapAnywhere(tutorials, "Guide_Next");
    HoldButton(tutorials, "Guide_Detail");
    PressButton(tutorials, "Guide_Press");
    // The spots of the screens the tutorial rows point at, placed as those screens place them.
    TutorialSpot(tutorials, "UIWorld", "World_1", {0.5f, 0.5f}, {-300, 60}, {220, 72});
    TutorialSpot(tutorials, "UILobby", "Button_Stage", {1.0f, 0.0f}, {-120, 40}, {200, 120});
    TutorialSpot(tutorials, "UIStage", "Stage_101", {0.5f, 0.5f}, {-420, 0}, {200, 120});
    TutorialSpot(tutorials, "UIMazeMode_Main", "Button_Start", {1.0f, 0.0f}, {-40, 40}, {240, 80});
    TutorialSpot(tutorials, "UIIllusion_Tower", "Tower_1", {0.5f, 0.5f}, {0, -160}, {240, 120});
    TutorialSpot(tutorials, "UIBattle", "CardSlot", {0.5f, 0.0f}, {0, 20}, {560, 170});
    TutorialSpot(tutorials, "UIBattle", "ActionSlot", {0.5f, 0.0f}, {0, 200}, {420, 110});
    TutorialSpot(tutorials, "UIBattle", "AwakeCard", {1.0f, 0.0f}, {-40, 20}, {140, 180});
    TutorialSpot(tutorials, "UIBattle", "ReceiveCardAgain", {1.0f, 0.0f}, {-200, 20}, {120, 80});
    // The row of the heroines' bars, where their condition icons show above the bars.
    TutorialSpot(tutorials, "UIBattle", "ConditionIcons", {0.0f, 1.0f}, {166, -152}, {320, 96});
    // Over everything while a scenario is being opened.
    Fill(Stretched(UITutorial::BlackName, tutorials), TutorialBlack, true);
    // Nothing shows before a step asks for it, not even in the overlay's first frame.
    for (size_t i = 0; i < tutorials->ChildCount(); ++i)
        tutorials->GetChild(i)->SetActive(false);

    GameObject* left = Stretched("LeftGuides", &root);
    GameObject* right = Stretched("RightGuides", &root);
    for (std::string_view heroine : GuideHeroines)
    {
        overlay->LeftGuides.emplace_back(Guide(left, heroine, false));
        overlay->RightGuides.emplace_back(Guide(right, heroine, true));
    }
    GameObject* bubble = nullptr;
    overlay->LeftSpeechText = Speech(&root, "LeftSpeech", false, &bubble);
    overlay->LeftSpeech = bubble;
    overlay->RightSpeechText = Speech(&root, "RightSpeech", true, &bubble);
    overlay->RightSpeech = bubble;
    // What the battle's steps point at wherever it shows: the hand and the action slots.
    overlay->KeepClear = {"UIBattleCardController_Ally/BlockRoot", "UIBattleCardSlotController_Valkyrie/Window"};
    // Nothing moves on by this button: it is hidden at every step.
    GameObject* next = Placed("NextButton", &root, {1.0f, 0.0f}, {-20, 20}, {120, 56});
    ui_template::ButtonFace(next, Theme::TutorialButton);
    NextButtonOn(next);
    overlay->NextButton = next;
}

} // namespace

void RegisterTutorialTemplates()
{
    engine::Templates::Register("UI/UITutorial", BuildTutorial);
}
