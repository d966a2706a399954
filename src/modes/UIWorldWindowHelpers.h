#pragma once
// Helpers that the files of the world window and its sites and buttons share.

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

namespace world_window
{

using modes_ui::IsPacket;
using kit::SetText;
using kit::Show;

inline const Table_Manager& Tables()
{
    return Table_Manager::Instance();
}

/// Pushes the stage list and, once it is on the stack, opens it on `worldID`.
inline void OpenStageList(MessageListener& sender, int32_t worldID,
                   const std::shared_ptr<GameEventRecord>& eventInfo)
{
    auto info = std::make_shared<UIStage_List::WorldInfo>();
    info->WorldID = worldID;
    info->EventInfo = eventInfo;
    sender.SendMessage(MessageID::Call_UI_Push, std::string(UIStage_Window::WindowName));
    sender.SendMessage(MessageID::Call_UI_MessageAfterPush,
                       std::make_shared<Msg_DeliveryData>(MessageID::Event_StageLobby_Enter, info));
}

inline void PlayButtonSound(MessageListener& sender)
{
    sender.SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
}

/// The server's zone: the one its last settings reply wrote, else the device's.
inline std::chrono::seconds ServerZone()
{
    return ModelTime::WrittenOffset(GameDefine::Instance().ServerSetting.server_date)
        .value_or(engine::Time::LocalOffset());
}

/// A date-time in the general short pattern, month/day/year hours:minutes.
inline std::string ShortDateTime(std::chrono::system_clock::time_point at)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm fields{};
    gmtime_r(&t, &fields);
    char text[32] = {};
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M", &fields);
    return text;
}

} // namespace world_window
