/*
 * Starts a fight from an opponent slot by sending the slot's Index as an event, which the slot
 * answers by opening the ready panel. The Disable cover serves as both picture and state:
 * UpdateDisable sets it from the opponent's IsEnable, and the click handler reads its visibility
 * back. It is refreshed with new user data and after opponent list or battle complete replies.
 */
#include "pvp/UIPvP3vs3EnemySlot_Button_Fight.h"

#include "core/Msg_Popup.h"
#include "engine/ui/Text.h"
#include "game/TextManager.h"
#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3EnemySlot.h"
#include "pvp/UIPvP3vs3OpponentsParts.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonTeamInfo.h"

using pvp3_opponents_parts::EnemyAt;

namespace
{

using Packet = Network::PacketID;

} // namespace

void UIPvP3vs3EnemySlot_Button_Fight::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Disable, false);
}

void UIPvP3vs3EnemySlot_Button_Fight::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIPvP3vs3EnemySlot_Button_Fight::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_Net_Packet &&
        pvp_ui::IsReplyOf(data, {Packet::GroupArenaEnemies, Packet::GroupArenaBattleComplete}))
        UpdateDisable();
}

void UIPvP3vs3EnemySlot_Button_Fight::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    _pvpData = _userData ? _userData->PvP3vs3Data() : nullptr;
    UpdateDisable();
}

void UIPvP3vs3EnemySlot_Button_Fight::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    SetUserData(std::move(userData));
}

void UIPvP3vs3EnemySlot_Button_Fight::UpdateDisable()
{
    // The reply already updated the model: read the arena state afresh.
    if (_userData)
        _pvpData = _userData->PvP3vs3Data();
    const UIPvP3vs3EnemySlot* slot = Slot.Get();
    if (slot == nullptr)
        return;
    // If no opponent is found, the cover stays as it was.
    if (const auto enemy = EnemyAt(_pvpData, slot->Index))
        kit::Show(Disable, !enemy->IsEnable());
}

void UIPvP3vs3EnemySlot_Button_Fight::OnClickImpl()
{
    const UIPvP3vs3EnemySlot* slot = Slot.Get();
    // A covered button ignores the click silently, so this test comes before the team check and
    // its notice.
    if (pvp_ui::IsShown(Disable) || slot == nullptr || !_pvpData)
        return;
    // Teams that are not ready get a notice instead of the event, so no ready panel opens.
    if (!_pvpData->IsBattleReady())
    {
        auto popup = std::make_shared<Msg_Popup>();
        popup->Text = TextManager::Instance().GetText("ui_pvp_guide_notice");
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_OK, engine::Payload(popup));
        return;
    }
    SendMessageImmediate(MessageID::Event_PvP3vs3_Click_Fight, slot->Index);
}
