/*
 * Sends the window's opening messages, picks the discount event out of an event list, and drives
 * the tower and maze buttons. A season button sends its mode's request and gets the answer later
 * as a message, so a tap is remembered in a flag between the two. Maintenance and the not-yet-open
 * lock are stored apart and joined only when the overlay is drawn, which lets one change without
 * losing the other.
 */
#include "modes/UIWorldWindow.h"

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
#include "model/GameUtil_Rules.h"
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

using namespace world_window;

// The window ---------------------------------------------------------------------------------

void UIWorldWindow::Start()
{
    SendMessage(MessageID::Call_ChangeAction_Hide);
    // UIWorld_Button_EventDungeon listens for the reply and takes the discount event from it.
    SendMessage(MessageID::Request_GameEvent_List);
}

void WorldEventRecord::Take(const engine::Payload& list)
{
    const auto events = list.As<std::vector<EventController::GameEventInfo>>();
    if (!events)
        return;
    // The search stops at the first match, so the list's order decides between several active
    // events.
    for (const auto& event : *events)
        if (event.EventInfo.type == static_cast<int32_t>(Type_GameEvent::HeartReduce) && event.IsActive())
        {
            _record = std::make_shared<GameEventRecord>(event.EventInfo);
            return;
        }
}

// Search cards and tabs -----------------------------------------------------------------------

// Sites ----------------------------------------------------------------------------------------

// The event world ------------------------------------------------------------------------------

// Tower and maze -------------------------------------------------------------------------------

void UIWorld_Button_Season::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(_mode.Answer);
    AddListener(_mode.Minutes);
}

void UIWorld_Button_Season::OnEnable()
{
    UIButtonBase::OnEnable();
    // The flag outlives hiding, so showing the button again sends no second request.
    if (_asked)
        return;
    _asked = true;
    SendMessage(_mode.Request);
}

void UIWorld_Button_Season::OnClickImpl()
{
    // Set before the request goes out, so that an answer delivered during the send already counts
    // as the answer to a tap.
    _buttonClick = true;
    SendMessage(_mode.Request);
}

void UIWorld_Button_Season::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == _mode.Minutes)
    {
        if (const int32_t* minutes = data.As<int32_t>())
        {
            // 0 turns maintenance on, any other value, such as 120, turns it off. A pending tap is
            // left alone.
            _maintenance = *minutes == 0;
            ShowClose();
        }
        return;
    }
    if (msgID != _mode.Answer)
        return;
    if (const auto maze = data.As<Msg_MazeSeasonDateInfo>())
        OnAnswer(maze->IsMaintenance, maze->MaintenanceReminingMinute);
    else if (const auto tower = data.As<Msg_TowerSeasonDateInfo>())
        OnAnswer(tower->IsMaintenance, tower->MaintenanceReminingMinute);
}

void UIWorld_Button_Season::SetUserData(std::shared_ptr<Data_User> userData)
{
    UIButtonBase::SetUserData(userData);
    // A mode without a contents-open row has no condition to show: its button stays as it is.
    const bool gated =
        Table_Manager::Instance().GetData<Table_Contents_open_info>(static_cast<int32_t>(_mode.Content)) != nullptr;
    // Null user data counts as not locked.
    _notOpen = userData != nullptr && gated && !userData->IsEnableContents(_mode.Content);
    ShowClose();
}

void UIWorld_Button_Season::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    SetUserData(std::move(userData));
}

void UIWorld_Button_Season::ShowClose()
{
    Show(Close, _maintenance || _notOpen);
    // The text is written on each call, so a condition shown earlier is blanked once the lock is
    // gone.
    SetText(Condition, _notOpen ? GameUtil_Rules::GetTextCondtentLockNotice(_mode.Content) : std::string());
}

void UIWorld_Button_Season::OnAnswer(bool maintenance, int32_t minutesToNext)
{
    _maintenance = maintenance;
    ShowClose();
    // An answer nobody tapped for ends here, after the overlay has followed it.
    if (!_buttonClick)
        return;
    // The not-open lock does not stop the navigation message; only maintenance turns the tap into
    // a toast.
    if (maintenance)
        SendMessage(MessageID::Call_Popup_ShowToast, kit::Format(_mode.StartKey, minutesToNext));
    else
        SendMessage(MessageID::Call_Navigation_Goto, static_cast<Type_Navigation>(_mode.Target));
    // One tap gives one toast or one navigation; a later answer moves only the overlay.
    _buttonClick = false;
}
