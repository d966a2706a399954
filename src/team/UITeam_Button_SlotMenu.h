#pragma once

#include <memory>

#include "model/UITeamWindowRecords.h"
#include "ui/UIButtonBase.h"
#include "team/UITeamTap.h"

/// The base of the slot-menu buttons: keeps the slot whose edit menu is open; without one a
/// click does nothing. Every action ends the edit menu first.
class UITeam_Button_SlotMenu : public UIButtonBase
{
public:
    using SlotInfo = UITeamWindowRecords::SlotInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    const std::shared_ptr<SlotInfo>& KeptSlot() const { return _slot; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    /// The click with a kept slot, after the end of editing was posted.
    virtual void OnClickSlot(const std::shared_ptr<SlotInfo>& slot) = 0;

    std::shared_ptr<SlotInfo> _slot;
};
