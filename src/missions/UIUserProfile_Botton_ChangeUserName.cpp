/*
 * Pushes the name change popup by the PopupName constant of its own class, so the name is not
 * repeated here.
 */
#include "missions/UIUserProfile_Botton_ChangeUserName.h"

#include "missions/UIUserInfo_ChangeName.h"

void UIUserProfile_Botton_ChangeUserName::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(UIUserInfo_ChangeName::PopupName));
}
