#pragma once
// The exit question.

#include "ui/UIButtonBase.h"

/// The exit question.
class UITermsOfService_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
