/*
 * Turns a click into a message that asks for the ranking popup, with the window name passed as a
 * std::string; nothing is opened or stored here.
 */
#include "modes/UIPhantomTower_Button_Ranking.h"

#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "ui/kit/Helpers.h"
#include "modes/TowerWidgets.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"
#include "modes/UIPhantomTower_Ranking_Item.h"

using tower_ui::SetText;

void UIPhantomTower_Button_Ranking::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string("UITower_Ranking"));
}
