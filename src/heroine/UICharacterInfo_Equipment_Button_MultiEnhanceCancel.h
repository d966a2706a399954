#pragma once

#include "ui/UIButtonBase.h"

/// Closes the popup it sits on (the count popup's cancel, the result popup's close).
class UICharacterInfo_Equipment_Button_MultiEnhanceCancel : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
