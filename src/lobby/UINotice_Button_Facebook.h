#pragma once
// Opens the game's social page in the system browser. The address is a setting; only an
// https address opens.

#include "ui/UIButtonBase.h"

/// Opens the game's social page in the system browser. The address is a setting; only an
/// https address opens.
class UINotice_Button_Facebook : public UIButtonBase
{
public:
    static void SetSocialUrl(std::string url);
    static const std::string& SocialUrl();

protected:
    void OnClickImpl() override;
};
