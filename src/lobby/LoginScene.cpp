#include "lobby/LoginScene.h"

#include <cstdio>
#include <memory>

#include "core/SceneName.h"
#include "core/game/Audio.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "net/ErrorCode.h"
#include "net/Packet_Guest.h"
#include "net/Packet_Name.h"
#include "user/UserController.h"

namespace
{
void SendName(MessageListener& sender, std::string name)
{
    auto packet = std::make_shared<Network::Packet_Name>();
    packet->RequestData()->name = std::move(name);
    sender.SendMessage(MessageID::Request_Net_Packet, packet);
}
} // namespace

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
