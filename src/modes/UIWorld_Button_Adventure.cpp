/*
 * Turns a tap on the adventure button into a tab-change message and leaves the switching of the
 * groups to the message's listeners.
 */
#include "modes/UIWorld_Button_Adventure.h"

#include <ctime>

#include "core/Msg_DeliveryData.h"
#include "core/Msg_MazeSeasonDateInfo.h"
#include "core/Msg_TowerSeasonDateInfo.h"
#include "core/Type_GameEvent.h"
#include "core/Type_Navigation.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_User.h"
#include "model/Data_World.h"
#include "model/EventController.h"
#include "model/ModelTime.h"
#include "model/WorldLock.h"
#include "ui/kit/Helpers.h"
#include "modes/ModesUi.h"
#include "net/Packet_GameContens.h"
#include "net/Packet_WorldSearchComplete.h"
#include "resources/ResourceLoad.h"
#include "stage/UIStage_List.h"
#include "stage/UIStage_Window.h"
#include "tables/Table_Contents_open_info.h"
#include "tables/Table_Manager.h"
#include "tables/Table_World.h"
#include "ui/UISprite.h"
#include "modes/UIWorldWindow.h"

using modes_ui::IsPacket;
using kit::SetText;
using kit::Show;

// The payload names the tab: true shows the adventure group and hides the search group, false does
// the reverse. The button keeps no state, so a repeated tap just sends the same message again.
void UIWorld_Button_Adventure::OnClickImpl()
{
    SendMessage(MessageID::Event_World_Tab_Change, true);
}
