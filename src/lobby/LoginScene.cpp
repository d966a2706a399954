/*
 * Registers the login scene and builds it: the placeholder root gets the scene component, two
 * sign-in buttons and a name window. Every button comes from one template that hangs a control
 * component on the button and routes clicks to it. The scene only builds and wires objects; what a
 * click does is up to the control.
 */
#include "lobby/LoginScene.h"

#include "boot/SceneFactories.h"
#include "core/SceneName.h"
#include "game/TextManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/UILoginGuestButton.h"
#include "lobby/UILoginNameInput.h"
#include "lobby/UILoginNameInputButton.h"
#include "lobby/UILoginTouchToStartButton.h"
#include "net/Packet_Name.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/Theme.h"
#include "ui/kit/UITemplateParts.h"

namespace
{

using engine::GameObject;
using engine::ui::TextAnchor;
using ui_template::ButtonParts;

/// A button labelled with the text of `key` whose click calls the control `T` on it.
template <class T> T* ControlButton(const char* name, GameObject* parent, engine::Vector2 position, const char* key)
{
    // The control sits on the button's own object, so a control that deactivates its object hides
    // the button with it.
    const ButtonParts parts = ui_template::PushButton(name, parent, position, ui_template::YesColor);
    parts.label->SetText(TextManager::Instance().GetText(key));
    T* control = parts.button->GameObject().AddComponent<T>();
    // The listener holds a Ref, not a raw pointer, so a click that arrives after the control is
    // destroyed does nothing.
    engine::Ref<T> target = control;
    parts.button->OnClick().AddListener([target] {
        if (target)
            target->OnClick();
    });
    return control;
}

} // namespace

// The string form of the enum value is the key, so the scene must be loaded by that same name.
void LoginScene::Register(engine::Engine& engine)
{
    engine.RegisterScene(std::string(EnumToString(SceneName::LoginScene)), &LoginScene::Build);
}

void LoginScene::Build(engine::Scene& scene)
{
    engine::GameObject* root = SceneFactories::BuildPlaceholder(SceneName::LoginScene, scene);
    root->AddComponent<LoginScene>();
    ControlButton<UILoginGuestButton>("UILoginGuestButton", root, {-240, 120}, "ui_sign_in_guest");
    ControlButton<UILoginTouchToStartButton>("UILoginTouchToStartButton", root, {240, 120},
                                             "ui_title_touch_to_start");

    // The name window: a field for the player's name and its send button.
    engine::GameObject* window = ui_template::Placed("Window", root, {0.5f, 0.5f}, {0, 0}, {640, 240});
    ui_template::Panel(window, Theme::LoginWindow);
    engine::GameObject* field = ui_template::Placed("InputText", window, {0.5f, 0.5f}, {0, 40}, {560, 56});
    ui_template::Panel(field, Theme::LoginField);
    auto* input = field->AddComponent<engine::ui::InputField>();
    engine::ui::Text* inputText = ui_template::Label(field, "Text", 24, TextAnchor::MiddleLeft);
    // A name is the player's own text: never read as markup.
    inputText->SetRichText(false);
    input->SetTextComponent(inputText);
    // ControlButton returns the control so that the field to read can be handed over here; it must
    // already exist at this point.
    ControlButton<UILoginNameInputButton>("UILoginNameInputButton", window, {0, 24}, "ui_ok")->InputText = input;
    // This component sits on the root, not on the window it governs, so hiding the window leaves
    // it active.
    root->AddComponent<UILoginNameInput>()->Window = window;
}
