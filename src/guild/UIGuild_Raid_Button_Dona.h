#pragma once

#include "ui/UIButtonBase.h"

/// A donate button: posts Event_Click_Button_RaidDonation with its buff.
class UIGuild_Raid_Button_Dona : public UIButtonBase
{
public:
    enum class Buff_Type
    {
        None = 0,
        Attack = 1,
        Critical = 2,
        Defense = 3,
    };
    Buff_Type BuffType = Buff_Type::None;

protected:
    void OnClickImpl() override;
};
