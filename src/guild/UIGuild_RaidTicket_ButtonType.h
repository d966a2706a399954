#pragma once

#include "ui/UIButtonBase.h"

/// A control button of the popup: posts the message of its kind.
class UIGuild_RaidTicket_ButtonType : public UIButtonBase
{
public:
    enum class Button_Type
    {
        Min = 0,
        Minus = 1,
        Plus = 2,
        Max = 3,
        NumberPad = 4,
        Trade = 5,
    };
    Button_Type ButtonType = Button_Type::Min;

protected:
    void OnClickImpl() override;
};
