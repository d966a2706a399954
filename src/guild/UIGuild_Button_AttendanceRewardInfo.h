#pragma once

#include "ui/UIButtonBase.h"

/// Shows which kinds of reward the attendance gives (diamonds, gold, guild coins).
class UIGuild_Button_AttendanceRewardInfo : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
