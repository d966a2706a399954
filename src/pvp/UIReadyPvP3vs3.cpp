/*
 * Prepares and starts a 3v3 match and colours the round numbers of its ready panel. OpenCurtain
 * clears the stored round state and shows the first pairing, while StartBattle sends the whole
 * match record ahead of the arena scene load. The panel receives both sides in one
 * Call_PvP3vs3_Ready_SetPvPData message, keeps them, and colours each round through RoundOffence.
 * Teams are paired by index throughout, and At turns an index past the end into a null team.
 */
#include "pvp/UIReadyPvP3vs3.h"

#include "core/Msg_DeliveryData.h"
#include "core/Msg_PvPBattleLoading.h"
#include "core/SceneName.h"
#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIReadyPvP3vs3Parts.h"
#include "pvp/UIReadyPvPParts.h"
#include "records/Msg_BattleStageReady.h"
#include "team/UITeamWindow.h"

using ID = MessageID;

using pvp3_ready_parts::At;
using pvp_ready_parts::ReadySet;

namespace
{

using Key = UIStateInfoManager::Key;

// The entries ResetRounds removes for a new match. PvP3vs3_Play is not among them because it is
// written as 0 instead.
constexpr Key RoundKeys[] = {Key::PvP3vs3_Result_1, Key::PvP3vs3_Result_2, Key::PvP3vs3_Result_3,
                             Key::PvP3vs3_PlayTime, Key::PvP3vs3_Staistics};

} // namespace

namespace pvp3_ready
{

// Returns null for an index past the list and for an empty entry alike, so callers need not check
// the team count first.
std::shared_ptr<Data_Team_Enemy> EnemyTeam(const Data_PvPEnemy& enemy, size_t index)
{
    const auto team = At(enemy.Teams(), index);
    if (!team)
        return nullptr;
    return std::make_shared<Data_Team_Enemy>(
        team->LeaderID, team->FormationID, team->FormationLevel,
        std::make_shared<const Data_Team_Heroine::ValkyrieList>(team->Valkyries), team->Power);
}

// Compares totals, so it can differ from single rounds: teams of 300, 100 and 100 against 200, 150
// and 100 lead 500 to 450 in sum, yet RoundOffence is false for index 1.
bool AllyFirst(const Data_PvP3vs3* pvp, const Data_PvPEnemy* enemy)
{
    return (pvp ? pvp->AttackTeamPower() : 0) >= (enemy ? enemy->Power() : 0);
}

bool RoundOffence(const Data_PvP3vs3& pvp, const Data_PvPEnemy& enemy, size_t index)
{
    const auto ally = At(pvp.AttackTeams, index);
    const auto opponent = At(enemy.Teams(), index);
    // A missing team counts as 0, so a round without an opponent gives true, and so does a round
    // with no team on either side.
    return (ally ? ally->Power() : 0) >= (opponent ? opponent->Power : 0);
}

void ResetRounds()
{
    auto& store = UIStateInfoManager::Instance();
    store.SetInfo(Key::PvP3vs3_Play, engine::Payload(int32_t{0}));
    for (Key key : RoundKeys)
        store.Remove(key);
}

std::shared_ptr<Msg_PvPBattleLoading> LoadingInfo(const std::shared_ptr<Data_User>& user,
                                                  const std::shared_ptr<Data_PvP3vs3>& pvp,
                                                  const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    auto info = std::make_shared<Msg_PvPBattleLoading>();
    info->PvP3vs3 = true;
    info->UserData = user;
    // The grade in the user's own 3v3 data comes first; pvp's grade is used when that data is
    // absent, and 0 when both are.
    info->UserGrade = user && user->PvP3vs3Data() ? user->PvP3vs3Data()->Grade : (pvp ? pvp->Grade : 0);
    info->Ally = pvp ? At(pvp->AttackTeams, 0) : nullptr;
    info->EnemyUser = enemy;
    info->Enemy = enemy ? EnemyTeam(*enemy, 0) : nullptr;
    return info;
}

std::shared_ptr<Msg_BattlePvPReady> BattleReady(const std::shared_ptr<Data_User>& user,
                                                const std::shared_ptr<Data_PvP3vs3>& pvp,
                                                const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    auto ready = std::make_shared<Msg_BattlePvPReady>();
    ready->EnemyUserID = enemy ? enemy->UserID : std::string();
    ready->MapName = "Map_Arena";
    ready->UserData = user;
    ready->AllyUserName = user ? user->UserName() : std::string();
    ready->EnemyUserName = enemy ? enemy->Name : std::string();
    ready->PvP3vs3 = true;
    ready->PvP3vs3EnemyData = enemy;
    ready->PvP3vs3Data = pvp;
    // Copies the list of pointers, so the ready calls below act on the player's own team objects,
    // not on duplicates.
    if (pvp)
        ready->PvP3vs3AllyTeams = pvp->AttackTeams;
    // An empty enemy entry is pushed as null rather than dropped, which keeps the rounds aligned:
    // if only the middle team is missing, the third still sits at index 2.
    if (enemy)
        for (size_t i = 0; i < enemy->Teams().size(); ++i)
            ready->PvP3vs3EnemyTeams.push_back(EnemyTeam(*enemy, i));
    for (const auto& team : ready->PvP3vs3AllyTeams)
        if (team)
            team->PlayPvP3vs3Ready();
    for (const auto& team : ready->PvP3vs3EnemyTeams)
        if (team)
            team->PlayPvP3vs3Ready();
    return ready;
}

void OpenCurtain(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                 const std::shared_ptr<Data_PvP3vs3>& pvp, const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    // Comes first so that nothing stored from an earlier match remains when the curtain is
    // requested.
    ResetRounds();
    sender.SendMessage(ID::Call_UI_Push, std::string(pvp_window::Loading));
    sender.SendMessage(ID::Call_UI_MessageAfterPush,
                       std::make_shared<Msg_DeliveryData>(ID::Event_PvPBattle_LoadingInfo,
                                                          engine::Payload(LoadingInfo(user, pvp, enemy))));
}

void StartBattle(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                 const std::shared_ptr<Data_PvP3vs3>& pvp, const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    // BattleReady runs while this message is being built, so the teams have been made ready before
    // the scene load is requested.
    sender.SendMessage(ID::Call_Scene_MesssageAfterLoad,
                       engine::Payload(std::make_shared<Msg_DeliveryData>(
                           ID::Call_Battle_LoadingStart, engine::Payload(BattleReady(user, pvp, enemy)))));
    sender.SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::BattlePvPScene));
}

} // namespace pvp3_ready

void UIReadyPvP3vs3::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_PvP3vs3_Ready_SetPvPData);
}

void UIReadyPvP3vs3::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_PvP3vs3_Ready_SetPvPData)
        if (const auto set = ReadySet(data))
        {
            _allyData = set->AllyData_3vs3;
            _enemyData = set->EnemyData;
            Redraw();
        }
}

void UIReadyPvP3vs3::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    // The colours come from the stored pair, not from the user data; redrawing here picks up
    // changes made to those shared objects since the last draw.
    Redraw();
}

void UIReadyPvP3vs3::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    Redraw();
}

void UIReadyPvP3vs3::Redraw()
{
    // User data may arrive before the opponent is known, so nothing is coloured until both sides
    // are set.
    if (!_allyData || !_enemyData)
        return;
    // The images set the number of rounds drawn; one beyond both team lists compares 0 with 0 and
    // takes OffenceColor.
    for (size_t i = 0; i < NumberBackImages.size(); ++i)
        if (engine::ui::Image* image = NumberBackImages[i].Get())
            image->SetColor(pvp3_ready::RoundOffence(*_allyData, *_enemyData, i) ? OffenceColor : DeffenseColor);
}
