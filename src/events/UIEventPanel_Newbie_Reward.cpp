/*
 * Gives the attendance day button its newcomer behaviour through two overrides: an offered day
 * enables the button, and a claim uses the newcomer attendance packet.
 */
#include "events/UIEventPanel_Newbie_Reward.h"

#include <algorithm>

#include "core/Msg_Popup_Reward.h"
#include "core/Msg_WebImage.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_EventBase.h"
#include "model/Data_User.h"
#include "net/Packet_UserAttendances.h"
#include "net/Packet_UserAttendancesNewbie.h"
#include "net/Packet_UserAttendancesPeriod.h"
#include "net/UserAttendanceInfo.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Newbie_attandance.h"
#include "ui/UICommonRewardSlot.h"

void UIEventPanel_Newbie_Reward::ShowOffer(bool offered)
{
    SetButtonEnable(offered);
}

std::shared_ptr<Network::Packet_Base> UIEventPanel_Newbie_Reward::ClaimPacket() const
{
    // The packet is built without the day's `index`, so the request is the same whichever day's
    // button makes it.
    return std::make_shared<Network::Packet_UserAttendancesNewbie>();
}
