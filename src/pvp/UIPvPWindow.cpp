/*
 * Runs the arena window from the messages it receives: shown and hidden windows, network replies
 * and errors, and the sweep click. A sweep starts with the click, which notes the current rating,
 * and ends in either OnSweepReply or OnSweepFailed. The grade popup and the weekly popup share
 * _showResultPopup, so the weekly one is not pushed over the other. Hiding the quick result leads
 * back to the grade check and, when no opponent is open, to a new arena request.
 */
#include "pvp/UIPvPWindow.h"

#include <algorithm>

#include "core/Msg_PvPBattleQuickGameResultInfo.h"
#include "engine/GameObject.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_ArenaUser.h"
#include "pvp/BattlePvPSeasonChecker.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvPLobbyParts.h"
#include "ui/ResultlessReply.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"

using pvp_lobby_parts::PostNow;
using pvp_lobby_parts::AfterPush;

namespace
{

using Key = UIStateInfoManager::Key;

} // namespace

void UIPvPWindow::AwakeImpl()
{
    UIBase::AwakeImpl();
}

void UIPvPWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_UI_Show, MessageID::Event_UI_Hide, MessageID::Response_Net_Packet,
                         MessageID::Response_Net_Error, MessageID::Event_PvP_Click_Sweep})
        AddListener(id);
}

// The grade check runs before the arena request, so _showResultPopup is already set when the reply
// arrives and the weekly popup holds back.
void UIPvPWindow::Start()
{
    CheckGradeChange();
    PostNow(*this, std::make_shared<Network::Packet_ArenaUser>());
    GameObject().AddComponent<BattlePvPSeasonChecker>()->SetAutoMaintenanceCheck(true);
}

void UIPvPWindow::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
}

void UIPvPWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // Remembers the name so that TakeDownSweepResult can tell whether the result screen is the
    // window it would pop.
    case MessageID::Event_UI_Show:
        _topWindow = data.ValueOr<std::string>({});
        break;
    case MessageID::Event_UI_Hide:
    {
        const std::string name = data.ValueOr<std::string>({});
        if (name == pvp_window::QuickResult)
            OnQuickResultHidden();
        else if (name == pvp_window::GradeResult)
            _showResultPopup = false;
        break;
    }
    case MessageID::Response_Net_Packet:
        // The weekly reward is tested only when an arena reply arrives. While the grade popup is
        // up the test fails, and the next arena reply makes it again.
        if (pvp_ui::PacketIdOf(data) == Network::PacketID::ArenaUser && !_showResultPopup && _userData &&
            _userData->IsEnablePvPWeeklyGradeReward())
        {
            SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp_window::WeeklyResult));
            // The model follows the push because the message is meant for the popup that the push
            // opens.
            AfterPush(*this, MessageID::Call_PvP_SetWeeklyResultInfo, engine::Payload(_userData->PvPData()));
        }
        else if (pvp_ui::PacketIdOf(data) == Network::PacketID::ArenaBattleQuick)
            OnSweepReply(data);
        break;
    case MessageID::Response_Net_Error:
        if (pvp_ui::PacketIdOf(data) == Network::PacketID::ArenaBattleQuick)
            OnSweepFailed();
        break;
    // The rating is noted here, before the battle changes it, because OnSweepReply needs the old
    // value to work out the difference.
    case MessageID::Event_PvP_Click_Sweep:
        _sweepPending = true;
        if (_userData && _userData->PvPData())
            _pvpScore = _userData->PvPData()->Rating;
        break;
    default:
        break;
    }
}

void UIPvPWindow::CheckGradeChange()
{
    const auto& store = UIStateInfoManager::Instance();
    // A missing previous grade means there is no change to show; the flag keeps a second popup
    // from being pushed while one is up.
    if (_showResultPopup || !store.ContainsKey(Key::PvP_Result_PrevGrade))
        return;
    const int32_t before = store.GetInfo(Key::PvP_Result_PrevGrade).ValueOr<int32_t>(0);
    const int32_t after = store.GetInfo(Key::PvP_Result_CurrentGrade).ValueOr<int32_t>(0);
    // Equal grades stay silent: 4 before and 4 after shows nothing, while 4 and 5 push the popup.
    if (before == after)
        return;
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp_window::GradeResult));
    // Stays set until Event_UI_Hide names the grade popup.
    _showResultPopup = true;
}

void UIPvPWindow::OnQuickResultHidden()
{
    CheckGradeChange();
    if (!_userData || !_userData->PvPData())
        return;
    // Null entries count as not open, and so does an empty list, which therefore also leads to a
    // request. With three opponents of whom one is still enabled, nothing is sent.
    const auto& enemies = _userData->PvPData()->Enemies;
    if (std::any_of(enemies.begin(), enemies.end(), [](const auto& enemy) { return enemy && enemy->IsEnable(); }))
        return;
    // Every opponent is fought: the reply brings the next set.
    PostNow(*this, std::make_shared<Network::Packet_ArenaUser>());
}

void UIPvPWindow::OnSweepReply(const engine::Payload& data)
{
    // Cleared before the reply is examined, so a later error for the same packet id finds no sweep
    // to take down.
    _sweepPending = false;
    const auto packet = data.As<Network::Packet_Base>();
    if (!packet || !pvp_rules::SweepCarriesResult(*packet, _userData ? _userData->PvPData().get() : nullptr))
    {
        // The ticket is spent and nothing shows what the sweep did: the player is told, the
        // empty result screen goes, and the arena comes again from the server.
        TakeDownSweepResult();
        ui::ReportResultlessReply(*this, "UIPvPWindow sweep", {std::make_shared<Network::Packet_ArenaUser>()});
        return;
    }
    // From here on the reply is known to carry a result. Input is locked before the result message
    // goes out.
    UIStateInfoManager::Instance().SetInfo(Key::PvP_Quick, 0);
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    auto info = std::make_shared<Msg_PvPBattleQuickGameResultInfo>();
    info->UserData = _userData;
    info->PvPData = _userData ? _userData->PvPData() : nullptr;
    // The difference is the model's rating now minus the one noted at the click: 1512 after 1500
    // gives 12, and a loss gives a negative number. Without a model it is 0.
    info->DiffScore = info->PvPData ? info->PvPData->Rating - _pvpScore : 0;
    SendMessage(MessageID::Event_PvPBattle_QuickGameResult_Info, engine::Payload(info));
}

void UIPvPWindow::OnSweepFailed()
{
    // An error that arrives with no sweep pending must not pop a window or unlock input.
    if (!_sweepPending)
        return;
    _sweepPending = false;
    TakeDownSweepResult();
}

void UIPvPWindow::TakeDownSweepResult()
{
    // The win screen went up before the request: a battle that never ran shows no result.
    if (_topWindow == pvp_window::QuickResult)
        SendMessageImmediate(MessageID::Call_UI_Pop);
    // Sent even when nothing was popped, so input does not stay locked after a failed sweep.
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
}
