/*
 * Turns a click into the message that asks for the previous profile.
 */
#include "boot/download/UIContentsDownload_Button_ProfilePrev.h"

#include "ui/kit/PopupTemplateParts.h"
#include "ui/kit/UITemplateParts.h"

void UIContentsDownload_Button_ProfilePrev::OnClickImpl()
{
    SendMessage(MessageID::Call_ContentDownload_PrevProfile);
}
