#pragma once

#include <memory>

#include "model/UITeamWindowRecords.h"
#include "team/UITeam_Button_SlotMenu.h"

/// Makes the kept slot's heroine the leader.
class UITeam_Button_LeaderChange : public UITeam_Button_SlotMenu
{
protected:
    void OnClickSlot(const std::shared_ptr<SlotInfo>& slot) override;
};
