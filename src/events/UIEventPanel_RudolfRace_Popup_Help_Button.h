#pragma once
// The race event's help button.

#include "ui/UIButtonBase.h"

/// The race's help button: opens the help popup.
class UIEventPanel_RudolfRace_Popup_Help_Button : public UIButtonBase
{
public:
    static constexpr const char* HelpPopup = "UIEventPanel_event_Rudolf_popup";

protected:
    void OnClickImpl() override;
};
