/*
 * Ends the application on a click, instead of popping the popup.
 */
#include "boot/download/UIContentsDownload_Popup01_Button_Close.h"

#include "game/GameUtil.h"
#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"

void UIContentsDownload_Popup01_Button_Close::OnClickImpl() { GameUtil::ApplicationQuit(); }
