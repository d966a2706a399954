#pragma once
// What the achievement window's lists and claim-all buttons share.

#include <cstdint>
#include <memory>
#include <vector>

#include "net/PacketID.h"
#include "ui/NavigationTabs.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListVertical.h"

class Data_User;
namespace Network
{
class Packet_Base;
}

/// A list of the achievement window: rebuilt from scratch when its tab is selected, on its
/// tab's claim replies and on a language change. `_enableTap` is set only while its own tab is
/// selected; Call_Achievement_Complete is turned into a claim only then, so a claim always
/// goes to the list of the visible tab.
class UIAchievementTabList : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 493.0f;
    static constexpr float SlotStart_Y = -56.8f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 104.8f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Empty: the list is not built when the model first arrives.
    void SetUserData(std::shared_ptr<Data_User> /*userData*/) override {}

    bool EnableTap() const { return _enableTap; }
    /// Builds the entries from the current player model and fills the list with them.
    void Rebuild();

protected:
    void AddMessageListener() override;

    virtual UIAchievementTap OwnTap() const = 0;
    virtual bool IsClaimReply(Network::PacketID id) const = 0;
    virtual std::shared_ptr<Network::Packet_Base> ClaimPacket(int32_t id) const = 0;
    /// The entries to show, in order; the player model may be null.
    virtual DataList Entries(const std::shared_ptr<Data_User>& user) const = 0;
    /// The player model now (the user-state controller's).
    std::shared_ptr<Data_User> User();

    bool _enableTap = false;
};

/// A claim-all button of the achievement window: enabled while something of its tab can be
/// claimed, recomputed when its tab is selected and on its tab's claim replies; a click posts
/// the claim-all call.
class UIAchievementGetAllButton : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Recomputes the look from the current player model.
    void Refresh();
    bool Enabled() const { return _enabled; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

    virtual UIAchievementTap OwnTap() const = 0;
    virtual bool IsClaimReply(Network::PacketID id) const = 0;
    virtual std::shared_ptr<Network::Packet_Base> ClaimAllPacket() const = 0;
    virtual bool CanClaim(const Data_User& user) const = 0;

private:
    bool _enabled = false;
};

/// The user-state controller's model, asked for at once: another listener of a claim reply may
/// run before the model broadcast reaches the caller. Without an answer, `known` (the last
/// model broadcast) serves.
std::shared_ptr<Data_User> MissionUser(MessageListener& sender, const std::shared_ptr<Data_User>& known);
/// Posts `packet` with Request_Net_Packet from `sender`.
void PostPacket(MessageListener& sender, std::shared_ptr<Network::Packet_Base> packet);
/// The text of `key`, and of `key` with "{0}" replaced by `argument`.
std::string MissionText(const std::string& key);
std::string MissionText(const std::string& key, const std::string& argument);
