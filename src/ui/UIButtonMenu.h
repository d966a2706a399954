#pragma once
// The settings button.

#include "ui/UIButtonBase.h"

/// Opens the settings window "UISetting" as a popup window.
class UIButtonMenu : public UIButtonBase
{
public:
    static constexpr const char* SettingWindow = "UISetting";

protected:
    void OnClickImpl() override;
};
