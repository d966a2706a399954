/*
 * Builds the opponent's side of a 1v1 match and starts the match in two steps through a listener
 * the caller supplies. OpenCurtain sends the loading window and its contents; StartBattle sends
 * the battle record and then the scene load. The functions keep no state, and each step builds its
 * own enemy team from the opponent's record. A missing side becomes a null, zero or empty field
 * and stops neither step.
 */
#include "pvp/UIReadyPvP.h"

#include "core/Msg_DeliveryData.h"
#include "core/Msg_PvPBattleLoading.h"
#include "core/SceneName.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "pvp/UIPvPLobby.h"
#include "records/Msg_BattleStageReady.h"

using ID = MessageID;

namespace pvp_ready
{

std::shared_ptr<Data_Team_Enemy> EnemyTeam(const Data_PvPEnemy& enemy)
{
    const auto team = enemy.MainTeam();
    if (!team)
        return nullptr;
    // The list object is new, but its entries point at the same heroines as the opponent's record.
    return std::make_shared<Data_Team_Enemy>(
        team->LeaderID, team->FormationID, team->FormationLevel,
        std::make_shared<const Data_Team_Heroine::ValkyrieList>(team->Valkyries), team->Power);
}

std::shared_ptr<Data_Character_Valkyrie> EnemyLeader(const Data_PvPEnemy& enemy)
{
    const auto team = enemy.MainTeam();
    if (!team)
        return nullptr;
    for (const auto& heroine : team->Valkyries)
        if (heroine && heroine->ID() == team->LeaderID)
            return heroine;
    return nullptr;
}

// A missing team counts as power 0, so two missing teams give true. 500 against 500 gives true,
// 499 against 500 gives false.
bool AllyFirst(const Data_PvP* pvp, const Data_PvPEnemy* enemy)
{
    const int32_t ally = pvp && pvp->AttackTeam ? pvp->AttackTeam->Power() : 0;
    const auto team = enemy ? enemy->MainTeam() : nullptr;
    return ally >= (team ? team->Power : 0);
}

void OpenCurtain(MessageListener& sender, const std::shared_ptr<Data_User>& user, const std::shared_ptr<Data_PvP>& pvp,
                 const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    auto info = std::make_shared<Msg_PvPBattleLoading>();
    info->PvP3vs3 = false;
    info->UserData = user;
    info->UserGrade = pvp ? pvp->Grade : 0;
    info->Ally = pvp ? pvp->AttackTeam : nullptr;
    info->EnemyUser = enemy;
    info->Enemy = enemy ? EnemyTeam(*enemy) : nullptr;
    // The window push goes out ahead of the message meant to reach the window once it is there.
    sender.SendMessage(ID::Call_UI_Push, std::string(pvp_window::Loading));
    sender.SendMessage(ID::Call_UI_MessageAfterPush,
                       std::make_shared<Msg_DeliveryData>(ID::Event_PvPBattle_LoadingInfo, engine::Payload(info)));
}

void StartBattle(MessageListener& sender, const std::shared_ptr<Data_User>& user, const std::shared_ptr<Data_PvP>& pvp,
                 const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    auto ready = std::make_shared<Msg_BattlePvPReady>();
    ready->EnemyUserID = enemy ? enemy->UserID : std::string();
    ready->MapName = "Map_Arena";
    ready->PvPData = pvp;
    ready->UserData = user;
    ready->AllyUserName = user ? user->UserName() : std::string();
    ready->EnemyUserName = enemy ? enemy->Name : std::string();
    ready->AllyTeamData = pvp ? pvp->AttackTeam : nullptr;
    ready->EnemyTeamData = enemy ? EnemyTeam(*enemy) : nullptr;
    ready->PvP3vs3 = false;
    // This acts on the player's own AttackTeam, which pvp still holds, while the enemy team was
    // built just for this record.
    if (ready->AllyTeamData)
        ready->AllyTeamData->PlayPvPReady();
    if (ready->EnemyTeamData)
        ready->EnemyTeamData->PlayPvPReady();
    // Queued before the scene load is requested, so the record is already waiting when the arena
    // scene comes up. The pointer is moved into the payload, so ready must not be used after this.
    sender.SendMessage(ID::Call_Scene_MesssageAfterLoad,
                       engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Call_Battle_LoadingStart,
                                                                          engine::Payload(std::move(ready)))));
    sender.SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::BattlePvPScene));
}

} // namespace pvp_ready
