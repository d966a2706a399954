#pragma once

#include <memory>

#include "model/UITeamWindowRecords.h"
#include "team/UITeam_Button_SlotMenu.h"

/// Takes the kept slot's heroine out of the team.
class UITeam_Button_CharacterRelease : public UITeam_Button_SlotMenu
{
protected:
    void OnClickSlot(const std::shared_ptr<SlotInfo>& slot) override;
};
