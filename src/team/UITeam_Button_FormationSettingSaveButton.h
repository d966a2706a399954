#pragma once

#include "team/UITeam_Button_SaveBase.h"

/// The formation tab's save button: a formation choice enables it.
class UITeam_Button_FormationSettingSaveButton : public UITeam_Button_SaveBase
{
protected:
    bool Enables(MessageID msgID) const override;
};
