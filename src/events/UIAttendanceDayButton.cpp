/*
 * Draws one day of an attendance panel and turns a press on it into a claim request. Draw decides
 * whether the day is on offer and OnClickImpl relies on that stored answer, so a press before the
 * first Draw claims nothing.
 */
#include "events/UIAttendanceDayButton.h"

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

// Day buttons ---------------------------------------------------------------------------------

void UIAttendanceDayButton::Draw(int32_t type, int32_t id, int32_t count, int32_t day, int32_t taken,
                                 bool waiting, const std::string& countText)
{
    // With taken 2 and waiting true, day 3 alone is offered; days 1 and 2 get the Complete mark
    // and day 4 gets neither.
    _offered = waiting && day == taken + 1;
    if (RewardSlot)
    {
        RewardSlot->Set(type, id, count, false, false);
        RewardSlot->EnableRewardFX(_offered);
    }
    if (TMP_Count)
        TMP_Count->SetText(countText);
    if (Complete)
        Complete->SetActive(taken >= day);
    ShowOffer(_offered);
}

void UIAttendanceDayButton::OnClickImpl()
{
    UIButtonBase::OnClickImpl();
    if (!_offered)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // The subclass supplies the packet, so this one click path suits different claim requests.
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(ClaimPacket()));
}
