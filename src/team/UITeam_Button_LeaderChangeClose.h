#pragma once

#include "ui/UIButtonBase.h"

/// Ends the leader change.
class UITeam_Button_LeaderChangeClose : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
