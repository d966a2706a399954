#pragma once

#include "team/UITeam_Button_SaveBase.h"

/// The team tab's save button: placements, leader, AI style, releases and the automatic
/// selection enable it.
class UITeam_Button_TeamSettingSaveButton : public UITeam_Button_SaveBase
{
protected:
    bool Enables(MessageID msgID) const override;
};
