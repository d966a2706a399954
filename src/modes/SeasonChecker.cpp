/*
 * Turns frame time, regained focus and bus requests into season answers and announcements, and
 * maintenance into an exit dialog. Start asks for the player model; its arrival stores it and has
 * the subclass update its dates. Date and maintenance requests and regained focus also update the
 * dates first, while the tick and minute requests do not. The dialog opens only through
 * ShowMaintenance, where _exitPopup keeps it to one.
 */
#include "modes/SeasonChecker.h"

#include <utility>

#include "core/Msg_Popup.h"
#include "core/Type_Navigation.h"
#include "game/TextManager.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"

SeasonChecker::SeasonChecker(Messages messages, std::string dialogKey, float tickSeconds)
    : _messages(messages), _dialogKey(std::move(dialogKey)), _tickSeconds(tickSeconds)
{
}

void SeasonChecker::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // These ids are set per content at run time, so OnMessage compares them in an if chain; a
    // switch needs constants.
    for (MessageID id : {MessageID::Event_Info_UserData, _messages.Switch, _messages.DateRequest,
                         _messages.MinutesRequest, _messages.MaintenanceRequest})
        AddListener(id);
}

void SeasonChecker::Start()
{
    // The user-state service answers at once, so the model is here from this frame on.
    SendMessageImmediate(MessageID::Call_Info_EventUserData);
}

void SeasonChecker::Update()
{
    // Real time: a paused or scaled game clock does not hold the tick back. The tick only
    // compares with the dates it has; it does not recompute them.
    _minCheck += engine::Time::UnscaledDeltaTime();
    // The total must exceed the interval, and the overshoot is dropped: with 60, a tick at 60.5
    // restarts from 0, not 0.5.
    if (_minCheck <= _tickSeconds)
        return;
    int32_t minutes = 0;
    if (IsMaintenance())
        ShowMaintenance();
    else
        minutes = GetSeasonReminingMinute();
    SendMessage(_messages.Announcement, minutes);
    _minCheck = 0.0f;
}

void SeasonChecker::OnApplicationFocus(bool hasFocus)
{
    MessageListener::OnApplicationFocus(hasFocus);
    if (!hasFocus)
        return;
    // Restarts the interval, since the minutes are announced right here.
    _minCheck = 0.0f;
    UpdateSeasonDate();
    SendMessage(_messages.Announcement, AnnouncedMinutes());
}

void SeasonChecker::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_Info_UserData)
    {
        _userData = data.As<Data_User>();
        UpdateSeasonDate();
    }
    else if (msgID == _messages.Switch)
    {
        // A payload without a bool keeps the flag, but the maintenance check below still runs.
        if (const bool* check = data.As<bool>())
            _autoMaintenanceCheck = *check;
        ShowMaintenance();
    }
    else if (msgID == _messages.DateRequest)
    {
        UpdateSeasonDate();
        if (engine::Payload answer = DateAnswer())
            SendMessage(_messages.DateAnswer, std::move(answer));
    }
    else if (msgID == _messages.MinutesRequest)
        SendMessage(_messages.MinutesAnswer, GetSeasonReminingMinute());
    else if (msgID == _messages.MaintenanceRequest)
    {
        UpdateSeasonDate();
        SendMessage(_messages.MaintenanceAnswer, IsMaintenance());
    }
}

void SeasonChecker::SetAutoMaintenanceCheck(bool check)
{
    _autoMaintenanceCheck = check;
    ShowMaintenance();
}

void SeasonChecker::ShowMaintenance(bool force)
{
    if (TutorialDataManager::Instance().IsTutorialPlay || !IsMaintenance())
        return;
    // `force` overrides only the switched-off flag, not the tutorial check or an earlier dialog.
    if ((!_autoMaintenanceCheck && !force) || _exitPopup)
        return;
    // Set before any message goes out, so a call arriving while the dialog opens returns above.
    // Nothing here resets it.
    _exitPopup = true;
    SendMessage(MessageID::Call_InputEvent_BackKey_ForceLock);
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = texts.GetText(_dialogKey);
    popup->YesText = texts.GetText("ui_ok");
    engine::Ref<SeasonChecker> self = this;
    // With an empty `self` only BeforeLeave is skipped; the unlock that pairs with the lock above
    // and the way to the lobby need no clock.
    popup->CallBack = [self](bool, int32_t) {
        if (self)
            self->BeforeLeave();
        MessageManager::SendMessage(MessageID::Call_InputEvent_BackKey_ForceUnlock);
        MessageManager::SendMessage(MessageID::Call_Navigation_Goto, Type_Navigation::Lobby);
    };
    SendMessageImmediate(MessageID::Call_Popup_ShowDialog_OK, engine::Payload(popup));
}

int32_t SeasonChecker::AnnouncedMinutes() const
{
    return IsMaintenance() ? 0 : GetSeasonReminingMinute();
}
