#pragma once
// The button of a feature that is not open yet.

#include "ui/UIButtonBase.h"

/// Shows the toast "ui_preparing_service" (sent at once).
class UIButtonDevelopNotice : public UIButtonBase
{
public:
    static constexpr const char* NoticeTextKey = "ui_preparing_service";

protected:
    void OnClickImpl() override;
};
