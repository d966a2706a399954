#pragma once

#include "ui/UIButtonBase.h"

namespace engine::ui
{
}

/// Opens the saved-team list.
class UIPvPTeam_Button_GetTeamInfo : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
