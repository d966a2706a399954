#pragma once
// The close button of a window.

#include "ui/UIButtonBase.h"

/// Closes the current window, whatever its name (posts Call_UI_Pop without payload).
class UIButtonExit : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
