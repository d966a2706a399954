#pragma once

#include "ui/UIButtonBase.h"

/// Opens the heroine collection.
class UIUserInfo_Button_Collection : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
