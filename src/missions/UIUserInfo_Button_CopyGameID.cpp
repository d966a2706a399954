/*
 * Copies the id held by Data_User and confirms with a toast; the gameId text only gates the click
 * and is not read.
 */
#include "missions/UIUserInfo_Button_CopyGameID.h"

#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "platform/Clipboard.h"
#include "ui/kit/Helpers.h"

void UIUserInfo_Button_CopyGameID::OnClickImpl()
{
    if (!gameId)
        return;
    platform::Clipboard::Current().SetText(Data_User::UserId());
    SendMessage(MessageID::Call_Popup_ShowToast, kit::Text("ui_copied_game_id"));
}
