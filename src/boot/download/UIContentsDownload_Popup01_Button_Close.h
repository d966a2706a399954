/*
 * Declares the popup's close button, which overrides only the click.
 */
#pragma once

#include "ui/UIButtonBase.h"

namespace engine::ui
{
}

/// Quits the application.
class UIContentsDownload_Popup01_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
