#pragma once

#include <memory>

#include "model/UITeamWindowRecords.h"
#include "team/UITeam_Button_SlotMenu.h"

/// Starts the placement of the kept slot's heroine.
class UITeam_Button_PlacementChange : public UITeam_Button_SlotMenu
{
protected:
    void OnClickSlot(const std::shared_ptr<SlotInfo>& slot) override;
};
