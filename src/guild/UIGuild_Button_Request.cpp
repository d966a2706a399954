/*
 * A click sends Call_Guild_Request with index 0, typed as int32_t.
 */
#include "guild/UIGuild_Button_Request.h"

void UIGuild_Button_Request::OnClickImpl()
{
    SendMessage(MessageID::Call_Guild_Request, int32_t{0});
}
