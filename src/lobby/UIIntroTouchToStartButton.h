#pragma once
// The title's touch button: starts the login road with the stored account kind.

#include "ui/UIButtonBase.h"

/// The title's touch button: starts the login road with the stored account kind.
class UIIntroTouchToStartButton : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
