#pragma once

#include "ui/UIButtonBase.h"

class UIPvP3vs3_Ranking_Enemy_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
