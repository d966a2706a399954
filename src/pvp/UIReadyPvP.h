#pragma once
// The rules of the 1v1 ready panel "UIReadyPvP": the opponent's team and leader, the first
// strike, and the battle start through the loading curtain into the arena battle scene.

#include <memory>

class Data_Character_Valkyrie;
class Data_PvP;
class Data_PvPEnemy;
class Data_User;
class MessageListener;
class Data_Team_Enemy;

namespace pvp_ready
{

/// The opponent's main team as a battle team, its formation from the table at its level;
/// none when the opponent has no team.
std::shared_ptr<Data_Team_Enemy> EnemyTeam(const Data_PvPEnemy& enemy);
/// The first heroine of the opponent's main team whose id is its leader's; none when the
/// team lacks her.
std::shared_ptr<Data_Character_Valkyrie> EnemyLeader(const Data_PvPEnemy& enemy);
/// Whether the player strikes first: unless the attack team is weaker; equal powers favour
/// the player.
bool AllyFirst(const Data_PvP* pvp, const Data_PvPEnemy* enemy);
/// Curtain and battle: pushes the curtain with the player against `enemy`, and builds and
/// queues the battle's ready record, both teams made ready, then loads the arena scene.
void OpenCurtain(MessageListener& sender, const std::shared_ptr<Data_User>& user, const std::shared_ptr<Data_PvP>& pvp,
                 const std::shared_ptr<Data_PvPEnemy>& enemy);
void StartBattle(MessageListener& sender, const std::shared_ptr<Data_User>& user, const std::shared_ptr<Data_PvP>& pvp,
                 const std::shared_ptr<Data_PvPEnemy>& enemy);

} // namespace pvp_ready
