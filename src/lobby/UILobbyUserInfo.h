#pragma once
// The lobby's user panel: here, the offer of the start-up notice popups.

#include <memory>

#include "lobby/UINoticePopup.h"
#include "ui/UIBase.h"

namespace Network
{
class Packet_Notices;
}

/// After a notices reply, offers the notices with a page that are popups and not hidden for
/// today, once per run (screen-state key Notice), unless the tutorial plays or a welcome-back
/// reward waits. A login on a new local date first clears the hidden list.
class UILobbyUserInfo : public UIBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void ShowNoticePopup(const UINoticePopup::NoticeCheckList& notices);

protected:
    void AddMessageListener() override;
};
