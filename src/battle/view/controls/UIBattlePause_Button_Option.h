#pragma once
// Opens the options popup "UISetting" over the pause popup.

#include "ui/UIButtonBase.h"

/// Opens the options popup "UISetting" over the pause popup.
class UIBattlePause_Button_Option : public UIButtonBase
{
public:
    static constexpr const char* OptionPopupName = "UISetting";

protected:
    void OnClickImpl() override;
};
