#pragma once

#include "core/Data_Asset.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}

/// Quits the application.
class UIContentsDownload_Popup01_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
