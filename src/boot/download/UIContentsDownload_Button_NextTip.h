/*
 * Declares the tip button, which adds only a click handler.
 */
#pragma once

#include "core/Data_Asset.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}

class UIContentsDownload_Button_NextTip : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
