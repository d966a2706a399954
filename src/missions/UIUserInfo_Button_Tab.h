/*
 * Lets one button class serve different tabs: Index picks the tab, and a button that leaves it
 * unset announces Profile.
 */
#pragma once

#include "missions/UIUserInfoTab.h"
#include "ui/UIButtonBase.h"

/// Posts Event_UserInfo_ChangedTap with its tab.
class UIUserInfo_Button_Tab : public UIButtonBase
{
public:
    UIUserInfoTab::Tap Index = UIUserInfoTab::Tap::Profile;

protected:
    void OnClickAudio() override;
    void OnClickImpl() override;
};
