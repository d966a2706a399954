/*
 * Declares the previous-profile button, which adds only a click handler.
 */
#pragma once

#include "ui/UIButtonBase.h"

namespace engine::ui
{
}

class UIContentsDownload_Button_ProfilePrev : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
