#pragma once

#include <memory>

#include "model/UITeamWindowRecords.h"
#include "team/UITeamTap.h"
#include "team/UITeam_Button_SlotMenu.h"

/// Opens the heroine info screen of the kept slot behind the screen change effect.
class UITeam_Button_CharacterDetail : public UITeam_Button_SlotMenu
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void OnClickSlot(const std::shared_ptr<SlotInfo>& /*slot*/) override {}

private:
    bool _waitShowed = false;
};
