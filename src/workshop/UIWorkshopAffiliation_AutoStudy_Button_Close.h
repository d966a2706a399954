#pragma once
// The close button of the automatic rune study popup.

#include "ui/UIButtonBase.h"

/// A click ends the popup before a run: Event_Workshop_Affiliation_AutoStudy_StudyEnd and a pop.
class UIWorkshopAffiliation_AutoStudy_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
