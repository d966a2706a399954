/*
 * Fixes the shared quality button to Low, which decides its list, its text and the quality it
 * reports.
 */
#pragma once

#include "core/Data_Asset.h"
#include "boot/download/UIContentsDownload_Popup01_Button_Quality.h"

namespace engine::ui
{
}

class UIContentsDownload_Popup01_Button_Low : public UIContentsDownload_Popup01_Button_Quality
{
public:
    UIContentsDownload_Popup01_Button_Low() : UIContentsDownload_Popup01_Button_Quality(Data_Asset::Type_Quality::Low) {}
};
