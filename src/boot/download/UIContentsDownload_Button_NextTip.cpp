/*
 * Turns a click into the message that asks for another tip.
 */
#include "boot/download/UIContentsDownload_Button_NextTip.h"

#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"

void UIContentsDownload_Button_NextTip::OnClickImpl() { SendMessage(MessageID::Call_ContentDownload_NextTip); }
