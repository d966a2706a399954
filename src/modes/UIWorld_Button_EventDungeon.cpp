/*
 * Shows the event world's button during its period and takes a tap to the stage list in two steps.
 * Start requests the game contents, and the reply sets the two times that both the display and the
 * tap are checked against. A tap inside the period only starts the curtain and sets a flag; the
 * message that the curtain has showed then opens the list with the discount event kept so far.
 */
#include "modes/UIWorld_Button_EventDungeon.h"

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
#include "modes/UIWorldWindowHelpers.h"
#include "modes/UIWorldWindow.h"
#include "modes/UIWorld_TabControl.h"

using namespace world_window;

void UIWorld_Button_EventDungeon::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    Show(Window, false);
}

void UIWorld_Button_EventDungeon::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Response_Net_Packet, MessageID::Event_ChangeAction_Showed,
                         MessageID::Response_GameEvent_List})
        AddListener(id);
}

void UIWorld_Button_EventDungeon::Start()
{
    Show(Window, false);
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::make_shared<Network::Packet_GameContens>()));
}

// The end is excluded: for 12:00 to 14:00, 13:59:59 is inside and 14:00 is not. Until a reply
// arrives both times are equal, so no instant is inside.
bool UIWorld_Button_EventDungeon::InPeriod() const
{
    const DateTime now = GameUtil::GetServerTime();
    return now >= OpenTime && now < CloseTime;
}

void UIWorld_Button_EventDungeon::OnMessage(MessageID msgID, MessageListener* sender,
                                            const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_Net_Packet:
    {
        const auto contents = data.As<Network::Packet_GameContens>();
        if (!contents || !contents->ResponseData() || !contents->ResponseData()->event_stage)
            break;
        const auto& stage = *contents->ResponseData()->event_stage;
        // Both dates onto the server's clock, the one the server-time estimate runs on.
        const auto open = ModelTime::ParseToOffset(stage.from, ServerZone());
        const auto close = ModelTime::ParseToOffset(stage.until, ServerZone());
        // Both dates must parse before either is stored, so the period is never half replaced.
        if (!open || !close)
            break;
        OpenTime = *open;
        CloseTime = *close;
        if (InPeriod())
            Show(Window, true);
        break;
    }
    case MessageID::Event_ChangeAction_Showed:
        // Curtains started elsewhere send this message too, so without a pending tap it is
        // ignored.
        if (!_moveReady)
            break;
        // Cleared before the list opens, so one tap opens it once.
        _moveReady = false;
        OpenStageList(*this, UIWorld_TabControl::Event, _eventInfo.Record());
        break;
    case MessageID::Response_GameEvent_List:
        _eventInfo.Take(data);
        break;
    default:
        break;
    }
}

void UIWorld_Button_EventDungeon::OnClickImpl()
{
    // The period is checked again at the tap, so a button still on display after the closing time
    // toasts instead of entering.
    if (InPeriod())
    {
        _moveReady = true;
        SendMessage(MessageID::Call_ChangeAction_NewYearShow);
        return;
    }
    SendMessage(MessageID::Call_Popup_ShowToast,
                kit::Format("popup_msg_eventworld_limit", ShortDateTime(CloseTime)));
}
