#include "lobby/LoginScene.h"

#include <cstdio>
#include <memory>

#include "boot/SceneFactories.h"
#include "core/SceneName.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/ErrorCode.h"
#include "net/Packet_Guest.h"
#include "net/Packet_Name.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"
#include "user/UserController.h"

namespace
{

using engine::GameObject;
using engine::ui::TextAnchor;
using ui_template::ButtonParts;

void SendName(MessageListener& sender, std::string name)
{
    auto packet = std::make_shared<Network::Packet_Name>();
    packet->RequestData()->name = std::move(name);
    sender.SendMessage(MessageID::Request_Net_Packet, packet);
}

/// A button labelled with the text of `key` whose click calls the control `T` on it.
template <class T> T* ControlButton(const char* name, GameObject* parent, engine::Vector2 position, const char* key)
{
    const ButtonParts parts = ui_template::PushButton(name, parent, position, ui_template::YesColor);
    parts.label->SetText(TextManager::Instance().GetText(key));
    T* control = parts.button->GameObject().AddComponent<T>();
    engine::Ref<T> target = control;
    parts.button->OnClick().AddListener([target] {
        if (target)
            target->OnClick();
    });
    return control;
}

} // namespace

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
    ui_template::Panel(window, engine::Color(0.1f, 0.1f, 0.12f, 1.0f));
    engine::GameObject* field = ui_template::Placed("InputText", window, {0.5f, 0.5f}, {0, 40}, {560, 56});
    ui_template::Panel(field, engine::Color(0.2f, 0.2f, 0.24f, 1.0f));
    auto* input = field->AddComponent<engine::ui::InputField>();
    engine::ui::Text* inputText = ui_template::Label(field, "Text", 24, TextAnchor::MiddleLeft);
    // A name is the player's own text: never read as markup.
    inputText->SetRichText(false);
    input->SetTextComponent(inputText);
    ControlButton<UILoginNameInputButton>("UILoginNameInputButton", window, {0, 24}, "ui_ok")->InputText = input;
    root->AddComponent<UILoginNameInput>()->Window = window;
}

void UILoginGuestButton::Start()
{
    GameObject().SetActive(false);
}

// The guest id, not the device's hardware identifier: that one is guessable, and whoever
// knows it could sign in to the account.
void UILoginGuestButton::OnClick()
{
    const std::optional<std::string> did = UserController::GuestId();
    if (!did)
        return;
    auto packet = std::make_shared<Network::Packet_Guest>();
    packet->RequestData()->account_id = *did;
    SendMessage(MessageID::Request_Net_Packet, packet);
}

void UILoginNameInputButton::OnClick()
{
    if (InputText && InputText->GetText().size() > 1)
        SendName(*this, InputText->GetText());
}

void UILoginNameInput::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Login_SyncEnd);
    AddListener(MessageID::Response_Net_Error);
}

void UILoginNameInput::Start()
{
    if (Window)
        Window->SetActive(false);
}

std::string UILoginNameInput::GeneratedName(int32_t number)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(number));
    return std::string("Test") + digits;
}

void UILoginNameInput::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Login_SyncEnd)
    {
        if (Window)
            Window->SetActive(false);
        return;
    }
    if (msgID != MessageID::Response_Net_Error)
        return;
    auto packet = data.As<Network::Packet_Base>();
    if (!packet || packet->PacketID != Network::PacketID::Name ||
        packet->ResponseCode != static_cast<int32_t>(Network::ErrorCode::kNameAlreadyTaken))
        return;
    // Generated names can all be taken: after a few the player chooses one.
    if (_generated >= MaxGeneratedNames)
    {
        if (Window)
            Window->SetActive(true);
        return;
    }
    ++_generated;
    engine::Engine* engine = engine::Engine::Current();
    const int32_t number = engine ? engine->RandomSource().RangeInclusive(0, 999) : 0;
    SendName(*this, GeneratedName(number));
}

void UILoginTouchToStartButton::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Login_SyncEnd);
}

void UILoginTouchToStartButton::Start()
{
    GameObject().SetActive(false);
}

void UILoginTouchToStartButton::OnClick()
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(MessageID::Call_Scene_Load, SceneName::LobbyScene);
}

void UILoginTouchToStartButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Login_SyncEnd)
        SendMessage(MessageID::Call_Scene_Load, SceneName::LobbyScene);
}
