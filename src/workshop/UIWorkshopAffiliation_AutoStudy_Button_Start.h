#pragma once
// The start button of the automatic rune study popup.

#include "ui/UIButtonBase.h"

/// A click posts Event_Workshop_Affiliation_AutoStudy_Click_Start.
class UIWorkshopAffiliation_AutoStudy_Button_Start : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
