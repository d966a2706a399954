/*
 * Keeps the 1v1 arena button locked, closed or open, and turns a tap into a navigation. Waking
 * picks the running season from the table and gives IsClosed its first value; each date answer
 * then overwrites it. A tap only raises _movePvP and sends a request; the answer redraws the
 * button and spends the flag. The lock state is held by the lock window itself, which Display
 * reads back, so the window must be set before drawing.
 */
#include "lobby/UILobbyArenaButtonInfo.h"

#include <string>

#include "records/Msg_BattleResultInfo.h"
#include "core/LogManager.h"
#include "core/Type_Navigation.h"
#include "lobby/LobbyContentLock.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Pvp_info.h"

void UILobbyArenaButtonInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    const ModelTime::DateTime now = engine::Time::LocalNow();
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Pvp_info>())
    {
        if (!row || row->rb_startdate.empty() || row->rb_enddate.empty())
            continue;
        // Both dates are brought to device local time because they are compared with LocalNow;
        // mixing the two would shift the season by the zone offset.
        const auto start = ModelTime::ParseToDeviceLocal(row->rb_startdate, ModelTime::Zoneless::Universal);
        const auto end = ModelTime::ParseToDeviceLocal(row->rb_enddate, ModelTime::Zoneless::Universal);
        if (!start || !end)
        {
            LogManager::LogError("UILobbyArenaButtonInfo: the season " + std::to_string(row->rb_id) +
                                 " has dates that cannot be read ('" + row->rb_startdate + "', '" + row->rb_enddate +
                                 "'); it is skipped");
            continue;
        }
        // Both ends count as inside the season. The loop goes on after a match, so with
        // overlapping seasons the last matching row wins.
        if (*start <= now && now <= *end)
        {
            _currentInfo = row;
            SeasonStartDate = *start;
            SeasonEndDate = *end;
        }
    }
    // Without a season the first test already decides, so the default SeasonEndDate is not used.
    IsClosed = !_currentInfo || ModelTime::CeilMinutes(SeasonEndDate - now) < 1;
    engine::Ref<UILobbyArenaButtonInfo> self = this;
    if (NavigationButton)
        NavigationButton->OnClick().AddListener([self] {
            if (self)
                self->OnClickNavigation();
        });
    if (DimButton)
        DimButton->OnClick().AddListener([self] {
            if (self)
                self->OnClickDim();
        });
}

void UILobbyArenaButtonInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_BattlePvP_DateInfo);
    AddListener(MessageID::Event_BattlePvP_UpdateRemainingMin);
}

void UILobbyArenaButtonInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_BattlePvP_UpdateRemainingMin)
    {
        // The tick only asks; the state arrives with the answer, handled below.
        SendMessage(MessageID::Request_BattlePvP_DateInfo);
        return;
    }
    if (msgID != MessageID::Response_BattlePvP_DateInfo)
        return;
    const auto info = data.As<Msg_BattlePvPDateInfo>();
    if (!info)
        return;
    IsClosed = info->IsMaintenance;
    Display();
    // An answer to a minute tick normally ends here after the redraw.
    if (!_movePvP)
        return;
    // Cleared before moving on, so that later answers only redraw.
    _movePvP = false;
    if (IsClosed)
        SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(SeasonClosedText));
    else
        SendMessage(MessageID::Call_Navigation_Goto, Type_Navigation::PvP);
}

// The buttons only redraw: they keep no model. The lock follows the player's progress.
void UILobbyArenaButtonInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    lobby_lock::Show(Type_Contents::PvP, userData.get(), ContetnsLockWindow.Get(), LockCondition.Get());
    Display();
}

void UILobbyArenaButtonInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    SetUserData(std::move(userData));
}

void UILobbyArenaButtonInfo::OnClickNavigation()
{
    // Stays set until a readable answer arrives, since a payload of another type returns before
    // the flag is looked at.
    _movePvP = true;
    SendMessage(MessageID::Request_BattlePvP_DateInfo);
}

void UILobbyArenaButtonInfo::OnClickDim()
{
    SendMessage(MessageID::Call_Popup_ShowToast, TextManager::Instance().GetText(SeasonClosedText));
}

void UILobbyArenaButtonInfo::Display()
{
    auto set = [](const engine::Ref<engine::GameObject>& object, bool on) {
        if (object)
            object->SetActive(on);
    };
    // The lock outranks the season state.
    if (ContetnsLockWindow && ContetnsLockWindow->ActiveSelf())
    {
        for (const auto* object : {&TitleText, &ArenaText, &GradeIcon})
            set(*object, false);
    }
    else if (IsClosed)
    {
        set(Dim, true);
    }
    else
    {
        set(Dim, false);
        // Turns back on what the locked branch switched off.
        for (const auto* object : {&TitleText, &ArenaText, &GradeIcon})
            set(*object, true);
    }
}
