/*
 * Opens the 3v3 arena screen: requests the player's arena data, raises the result popups and sends
 * starting teams on a first visit. A grade change takes precedence over the weekly result, with
 * _showResultPopup holding the latter back while it is set. The first-visit set-up runs from
 * UpdateUserData, and needs both the arena user packet to have arrived and the PvP3vs3_Set key to
 * be in the store.
 */
#include "pvp/UIPvP3vs3Window.h"

#include <cstdint>
#include <vector>

#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_GroupArenaTeams.h"
#include "net/Packet_GroupArenaUser.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3InfoTap.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvP3vs3LobbyParts.h"
#include "pvp/UIPvPLobbyParts.h"
#include "team/UITeamWindow.h"

using pvp_lobby_parts::PostNow;
using pvp3_lobby_parts::PvPOf;
using pvp_lobby_parts::AfterPush;

namespace
{

using Key = UIStateInfoManager::Key;

using Packet = Network::PacketID;

} // namespace

void UIPvP3vs3Window::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Response_Net_Packet, MessageID::Response_Net_Error, MessageID::Event_UI_Hide})
        AddListener(id);
}

void UIPvP3vs3Window::Start()
{
    UIBase::Start();
    // SetUserData makes the same check; whichever runs first raises the popup, and the flag stops
    // the other from pushing it again.
    CheckGradeChange();
    PostNow(*this, std::make_shared<Network::Packet_GroupArenaUser>());
}

void UIPvP3vs3Window::CheckGradeChange()
{
    const auto& store = UIStateInfoManager::Instance();
    if (_showResultPopup || !store.ContainsKey(Key::PvP3vs3_Result_PrevGrade))
        return;
    // A value of another type counts as 0. Grades 3 and 4 raise the popup, while 3 and 3 leave the
    // flag unset, so the weekly result may still show.
    const int32_t before = store.GetInfo(Key::PvP3vs3_Result_PrevGrade).ValueOr<int32_t>(0);
    const int32_t after = store.GetInfo(Key::PvP3vs3_Result_CurrentGrade).ValueOr<int32_t>(0);
    if (before == after)
        return;
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp3vs3_window::GradeResult));
    _showResultPopup = true;
}

void UIPvP3vs3Window::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    // The model may reach the screen before its first frame: the grade change goes first.
    CheckGradeChange();
    const auto pvp = PvPOf(_userData);
    if (_showResultPopup || !pvp || !pvp->IsEnablePvPWeeklyGradeReward)
        return;
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp3vs3_window::WeeklyResult));
    AfterPush(*this, MessageID::Call_PvP3vs3_SetWeeklyResultInfo, engine::Payload(pvp));
}

void UIPvP3vs3Window::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    // The key alone is not enough: before the arena user packet has been answered the set-up waits
    // for a later update.
    if (_updatedPvPData && UIStateInfoManager::Instance().ContainsKey(Key::PvP3vs3_Set))
        SetFirstVisitTeams();
}

void UIPvP3vs3Window::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_UI_Hide:
        // Only the grade popup's own hide clears the flag; other windows closing leave it set.
        if (data.ValueOr<std::string>({}) == pvp3vs3_window::GradeResult)
            _showResultPopup = false;
        break;
    case MessageID::Response_Net_Packet:
        if (pvp_ui::PacketIdOf(data) == Packet::GroupArenaUser)
        {
            // The team tab is opened on each such packet, not just the first.
            SendMessage(MessageID::Event_PvP3vs3_Click_InfoTap, UIPvP3vs3InfoTap::Tap::Team);
            _updatedPvPData = true;
        }
        break;
    default:
        break;
    }
}

void UIPvP3vs3Window::SetFirstVisitTeams()
{
    // Taken first, so that the set-up runs once whatever follows.
    UIStateInfoManager::Instance().Remove(Key::PvP3vs3_Set);
    if (!_userData)
        return;
    const auto places = pvp3vs3_rules::FirstVisitTeams(_userData->Valkyries());
    auto attack = std::make_shared<Network::Packet_GroupArenaTeams>("attack");
    auto defense = std::make_shared<Network::Packet_GroupArenaTeams>("defense");
    // IDs of formations already handed out. With 11 and 12 owned, the first two teams take those
    // and the third gets 11 again.
    std::vector<int32_t> taken;
    for (size_t i = 0; i < places.size(); ++i)
    {
        // The leader stands in slot 0; an empty team has none. Each team takes the player's
        // first formation no team before it took (the first when she owns too few), so that
        // its heroines stand apart.
        const auto formation = UITeamWindow::DefaultFormation(*_userData, taken);
        if (formation)
            taken.push_back(formation->ID());
        const Data_Team_Valkyrie team(static_cast<int32_t>(i), std::string(), places[i][0], formation, places[i]);
        const auto info = UITeamWindow::CreateTeamInfo(team);
        // Each packet receives its own copy, so attack and defence start out with the same teams.
        attack->RequestData()->teams.push_back(*info);
        defense->RequestData()->teams.push_back(*info);
    }
    // Posted after the loop, when both packets hold the complete set of teams.
    PostNow(*this, attack);
    PostNow(*this, defense);
}
