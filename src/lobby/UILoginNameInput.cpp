/*
 * Listens for name errors during login and answers a taken name with a generated one through
 * SendName, until _generated reaches its limit and the window opens.
 */
#include "lobby/UILoginNameInput.h"

#include <cstdio>

#include "engine/Engine.h"
#include "lobby/LoginSceneParts.h"
#include "net/ErrorCode.h"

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
    // Room for four digits and the terminator: 7 gives "Test0007".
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
    // Other packets' errors, and other errors of the name packet, are ignored here.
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
    // Counted before sending: five taken replies each send a generated name, and the sixth opens
    // the window.
    ++_generated;
    engine::Engine* engine = engine::Engine::Current();
    // Without a current engine the number is 0.
    const int32_t number = engine ? engine->RandomSource().RangeInclusive(0, 999) : 0;
    SendName(*this, GeneratedName(number));
}
