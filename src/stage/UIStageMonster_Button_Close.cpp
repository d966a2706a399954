/*
 * Asks for the window to be closed by sending Call_UI_Pop on a click; the button holds no
 * reference to the window and changes nothing itself.
 */
#include "stage/UIStageMonster_Button_Close.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Monster.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Monster.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "ui/kit/Helpers.h"

void UIStageMonster_Button_Close::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Pop);
}
