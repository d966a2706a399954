/*
 * One class serves both arrows of the carousel: Stage_ButtonType, Left unless set otherwise, picks
 * the direction.
 */
#pragma once

#include "ui/UIButtonBase.h"

/// An arrow of the carousel.
class UIGuildRaid_Button_StageLeft : public UIButtonBase
{
public:
    enum class Button_Type
    {
        Left = 0,
        Right = 1,
    };
    Button_Type Stage_ButtonType = Button_Type::Left;

protected:
    void OnClickImpl() override;
};
