/*
 * Gives the achievement window's lists and claim-all buttons their shared message handling.
 * Selecting their tab, or a reply that IsClaimReply accepts, makes a list rebuild its entries and
 * a button recompute its look; both ask for the player model through MissionUser at that moment.
 * Claims leave through PostPacket, and neither class redraws itself on sending: that waits for the
 * reply. The derived classes supply the tab, the packets and the entries or the claim test.
 */
#include "missions/UIAchievementTabList.h"

#include <string>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "model/Data_User.h"
#include "model/ModelQueries.h"
#include "net/Packet_Base.h"


std::shared_ptr<Data_User> MissionUser(MessageListener& sender, const std::shared_ptr<Data_User>& known)
{
    std::shared_ptr<Data_User> user;
    // The callback writes to a local by reference, so the answer has to come before SendMessage
    // returns; a callback kept for later would write to a dead variable.
    sender.SendMessage(MessageID::Get_Info_UserData,
                       ModelQueries::UserDataCallback([&user](std::shared_ptr<Data_User> model) { user = std::move(model); }));
    return user ? user : known;
}

void PostPacket(MessageListener& sender, std::shared_ptr<Network::Packet_Base> packet)
{
    sender.SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::move(packet)));
}

std::string MissionText(const std::string& key)
{
    return TextManager::Instance().GetText(key);
}

std::string MissionText(const std::string& key, const std::string& argument)
{
    std::string text = MissionText(key);
    // Replaces the first {0} alone; the 3 is its length. A text without the mark comes back
    // unchanged and the argument is dropped.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, argument);
    return text;
}

// Lists ---------------------------------------------------------------------------------------

void UIAchievementTabList::AddMessageListener()
{
    UIListVertical::AddMessageListener();
    AddListener(MessageID::Event_Achievement_Click_Tap);
    AddListener(MessageID::Call_Achievement_Complete);
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIAchievementTabList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListVertical::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Achievement_Click_Tap:
        if (const auto* tap = data.As<UIAchievementTap>())
        {
            _enableTap = *tap == OwnTap();
            if (_enableTap)
                Rebuild();
        }
        break;
    case MessageID::Call_Achievement_Complete:
        if (const auto* id = data.As<int32_t>(); id != nullptr && _enableTap)
            PostPacket(*this, ClaimPacket(*id));
        break;
    case MessageID::Response_Net_Packet:
        // Does not look at _enableTap, and neither does the language change below, so a list whose
        // tab is not selected is kept up to date too.
        if (const auto packet = data.As<Network::Packet_Base>(); packet && IsClaimReply(packet->PacketID))
            Rebuild();
        break;
    case MessageID::Event_TextManager_ChangedLanguage: Rebuild(); break;
    default: break;
    }
}

std::shared_ptr<Data_User> UIAchievementTabList::User()
{
    return MissionUser(*this, _userData);
}

void UIAchievementTabList::Rebuild()
{
    // The entries are gathered before Reset, so the old list stays in place until the new one is
    // ready.
    DataList entries = Entries(User());
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(entries));
}

// Claim-all buttons ---------------------------------------------------------------------------

void UIAchievementGetAllButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_Achievement_Click_Tap);
    AddListener(MessageID::Response_Net_Packet);
}

void UIAchievementGetAllButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Achievement_Click_Tap)
    {
        if (const auto* tap = data.As<UIAchievementTap>(); tap != nullptr && *tap == OwnTap())
            Refresh();
    }
    else if (msgID == MessageID::Response_Net_Packet)
    {
        if (const auto packet = data.As<Network::Packet_Base>(); packet && IsClaimReply(packet->PacketID))
            Refresh();
    }
}

void UIAchievementGetAllButton::Refresh()
{
    const auto user = MissionUser(*this, _userData);
    // Without a model the button counts as disabled and CanClaim is not called, since it takes a
    // reference to a real user.
    _enabled = user && CanClaim(*user);
    if (Enable)
        Enable->SetActive(_enabled);
    if (Disable)
        Disable->SetActive(!_enabled);
}

void UIAchievementGetAllButton::OnClickImpl()
{
    PostPacket(*this, ClaimAllPacket());
}
