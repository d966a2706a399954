#pragma once

#include "core/Data_Asset.h"
#include "ui/UIButtonBase.h"

namespace engine::ui
{
class Text;
}

class UIContentsDownload_Button_ProfileNext : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
