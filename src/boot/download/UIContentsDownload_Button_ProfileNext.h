/*
 * Declares the next-profile button, which adds only a click handler.
 */
#pragma once

#include "ui/UIButtonBase.h"

namespace engine::ui
{
}

class UIContentsDownload_Button_ProfileNext : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
