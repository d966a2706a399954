#pragma once

#include "ui/UIButtonBase.h"

/// Opens the name change popup.
class UIUserProfile_Botton_ChangeUserName : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
