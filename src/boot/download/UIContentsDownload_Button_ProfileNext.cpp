/*
 * Turns a click into the message that asks for the next profile.
 */
#include "boot/download/UIContentsDownload_Button_ProfileNext.h"

#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"

void UIContentsDownload_Button_ProfileNext::OnClickImpl()
{
    SendMessage(MessageID::Call_ContentDownload_NextProfile);
}
