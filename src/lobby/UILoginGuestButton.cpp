#include "lobby/UILoginGuestButton.h"

#include <memory>
#include <string>

#include "net/Packet_Guest.h"
#include "user/UserController.h"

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
