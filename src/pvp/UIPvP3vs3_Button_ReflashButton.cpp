/*
 * Prices the opponent refresh from the user's daily refresh count and, on a click, requests new
 * opponents. New user data recomputes _cost, which the click then checks against the user's gold.
 */
#include "pvp/UIPvP3vs3_Button_ReflashButton.h"

#include "engine/Routine.h"
#include "game/GameUtil.h"
#include "model/Data_User.h"
#include "net/Packet_GroupArenaEnemies.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3LobbyParts.h"
#include "ui/kit/Helpers.h"

using pvp3_lobby_parts::PvPOf;

void UIPvP3vs3_Button_ReflashButton::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Free, true);
    kit::Show(Gold, false);
    kit::Show(Disable, false);
}

void UIPvP3vs3_Button_ReflashButton::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateCost();
}

void UIPvP3vs3_Button_ReflashButton::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateCost();
}

void UIPvP3vs3_Button_ReflashButton::UpdateCost()
{
    const auto pvp = PvPOf(_userData);
    // Without an arena model the last cost and pictures stay.
    if (!pvp)
        return;
    _cost = GameUtil::GetPvPListRefleshCost(pvp->DailyEnemyRefreshCount);
    const bool free = _cost < 1;
    kit::Show(Free, free);
    kit::Show(Gold, !free);
    if (!free)
        kit::SetText(GoldValue, GameUtil::ToGoldText(_cost));
}

void UIPvP3vs3_Button_ReflashButton::OnClickImpl()
{
    // The Disable object doubles as the lock: while it shows, clicks do nothing.
    if (pvp_ui::IsShown(Disable) || !_userData)
        return;
    // Gold equal to the cost is enough: at cost 100, 99 gold opens the dialog and 100 sends the
    // request.
    if (_cost > 0 && _userData->Gold() < _cost)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackGold);
        return;
    }
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_GroupArenaEnemies>())));
    kit::Show(Disable, true);
    // The button goes in as a parameter, not a capture, because the coroutine outlives the
    // temporary lambda; the check after the wait covers a button destroyed meanwhile.
    StartRoutine([](engine::Ref<UIPvP3vs3_Button_ReflashButton> self) -> engine::Routine {
        co_await engine::WaitRealSeconds(Delay);
        if (self)
            kit::Show(self->Disable, false);
    }(engine::Ref<UIPvP3vs3_Button_ReflashButton>(this)));
}
