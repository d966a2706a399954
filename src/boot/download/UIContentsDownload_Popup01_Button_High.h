/*
 * Fixes the shared quality button to High, which decides the list it listens for, its text and the
 * quality it reports.
 */
#pragma once

#include "core/Data_Asset.h"
#include "boot/download/UIContentsDownload_Popup01_Button_Quality.h"

namespace engine::ui
{
}

class UIContentsDownload_Popup01_Button_High : public UIContentsDownload_Popup01_Button_Quality
{
public:
    UIContentsDownload_Popup01_Button_High()
        : UIContentsDownload_Popup01_Button_Quality(Data_Asset::Type_Quality::High)
    {
    }
};
