/*
 * Requests a new opponent list at a price worked out whenever user data arrives. The click relies
 * on the stored _cost, so that value must be refreshed before a click can charge correctly. The
 * Disable object doubles as the lock between two requests.
 */
#include "pvp/UIPvP_Button_ReflashButton.h"

#include "engine/Routine.h"
#include "game/GameUtil.h"
#include "model/Data_User.h"
#include "net/Packet_ArenaEnemies.h"
#include "pvp/PvPWidgets.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

void UIPvP_Button_ReflashButton::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Disable, false);
}

void UIPvP_Button_ReflashButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
}

void UIPvP_Button_ReflashButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
}

void UIPvP_Button_ReflashButton::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateCost();
}

void UIPvP_Button_ReflashButton::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateCost();
}

void UIPvP_Button_ReflashButton::UpdateCost()
{
    // Without user data the last cost and its display stay as they are.
    if (!_userData)
        return;
    _cost = GameUtil::GetPvPListRefleshCost(_userData->DailyArenaEnemyRefresh());
    // A cost of zero or less counts as free, and exactly one of the two objects is shown.
    const bool free = _cost < 1;
    kit::Show(Free, free);
    kit::Show(Gold, !free);
    if (!free)
        kit::SetText(GoldValue, GameUtil::ToGoldText(_cost));
}

void UIPvP_Button_ReflashButton::OnClickImpl()
{
    if (pvp_ui::IsShown(Disable) || !_userData)
        return;
    // Gold equal to the cost is enough: 500 gold pays for a cost of 500, while 499 opens the
    // dialog and sends no request.
    if (_cost > 0 && _userData->Gold() < _cost)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackGold);
        return;
    }
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::make_shared<Network::Packet_ArenaEnemies>()));
    kit::Show(Disable, true);
    // The reference is a parameter, not a capture: the coroutine frame keeps its own copy, while
    // captures would end with the temporary lambda. It is tested after the wait because the button
    // may be gone by then.
    StartRoutine([](engine::Ref<UIPvP_Button_ReflashButton> self) -> engine::Routine {
        co_await engine::WaitRealSeconds(DisableSeconds);
        if (self)
            kit::Show(self->Disable, false);
    }(engine::Ref<UIPvP_Button_ReflashButton>(this)));
}
