/*
 * Declares a button that keeps a reference to its site and handles the click itself.
 */
#pragma once

#include "modes/UIWorldWindow.h"
#include "modes/UIWorld_Site.h"

/// The site's enter button.
class UIWorld_Button_Site : public UIButtonBase
{
public:
    engine::Ref<UIWorld_Site> Site;

protected:
    void OnClickImpl() override;
};
