#pragma once
// The base of the raid lobby's popup buttons.

#include <memory>

#include "ui/UIButtonBase.h"

struct Msg_Send_GuildRaidInfo;

/// Keeps the raid record of Event_GuildCooperative_Call_GuildData and, when clicked (or on its
/// tutorial message, if it has one), pushes its popup and delivers the record to it.
class UIGuild_RaidPopupButton : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

    /// The popup's name and the message that carries the record to it.
    virtual const char* PopupName() const = 0;
    virtual MessageID PopupMessage() const = 0;
    /// The lobby tutorial's message that acts as a click; None without one.
    virtual MessageID TutorialMessage() const { return MessageID::None; }

private:
    std::shared_ptr<Msg_Send_GuildRaidInfo> _raidRecord;
};
