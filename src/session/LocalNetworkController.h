#pragma once
// The on-device answer to the heroine experience request, so the level screen can show the
// levels rising while the potion button is held.

#include <cstdint>
#include <memory>

#include "core/MessageListener.h"

class Data_User;
class Data_Character_Valkyrie;

namespace Network
{
struct HeroInfo;
class Packet_HeroConsumable;
} // namespace Network

/// Takes `Request_LocalNet_Packet`. A `Packet_HeroConsumable` changes the player model at
/// once as the server would and is answered with `Response_LocalNet_Packet`; every local
/// packet then broadcasts the model with `Event_InfoUpdate_UserData`. Both are sent at once.
/// The real request follows through the HTTP queue with the total, and its reply overwrites
/// what was simulated here.
class LocalNetworkController : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The maximum level of her awakening: the last awakening row's cap when that row is
    /// hers; her present maximum when another row is; and also her present maximum when no
    /// row is, since a maximum of 0 would take her level to 0 and make her unowned.
    static int32_t MaxLevel(const Data_Character_Valkyrie& valkyrie);
    /// Her server record as the simulation answers it.
    static std::shared_ptr<Network::HeroInfo> HeroRecord(const Data_Character_Valkyrie& valkyrie);

protected:
    void AddMessageListener() override;

private:
    /// false, with one error line, when the model lacks the heroine of the path.
    bool Simulate(Network::Packet_HeroConsumable& packet);

    std::shared_ptr<Data_User> _userData;
};
