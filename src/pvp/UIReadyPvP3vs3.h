#pragma once
// The 3v3 ready panel "UIReadyPvP3vs3": the player's three attack teams against the
// opponent's three, round by round, with the first strike, the drag that reorders the attack
// teams, the team editor, and the match start through the loading curtain into the first
// round.

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "model/Data_User.h"
#include "ui/UIBase.h"

class Data_PvP3vs3;
class Data_PvPEnemy;
class Data_Team_Enemy;
class Msg_BattlePvPReady;
struct Msg_PvPBattleLoading;
namespace engine::ui
{
class Image;
}

namespace pvp3_ready
{

/// The opponent's team `index` as a battle team; none when the opponent has no such team.
std::shared_ptr<Data_Team_Enemy> EnemyTeam(const Data_PvPEnemy& enemy, size_t index);
/// Whether the player strikes first: unless the attack teams together are weaker than the
/// opponent; equal totals favour the player.
bool AllyFirst(const Data_PvP3vs3* pvp, const Data_PvPEnemy* enemy);
/// Whether round `index` shows the offence colour: unless the attack team is weaker than the
/// opponent's team of that round (a tie shows the offence colour).
bool RoundOffence(const Data_PvP3vs3& pvp, const Data_PvPEnemy& enemy, size_t index);
/// A new match: round 0, no round results, play time or statistics kept.
void ResetRounds();
/// What the curtain shows of the first round: the first attack team against the opponent's
/// first team.
std::shared_ptr<Msg_PvPBattleLoading> LoadingInfo(const std::shared_ptr<Data_User>& user,
                                                  const std::shared_ptr<Data_PvP3vs3>& pvp,
                                                  const std::shared_ptr<Data_PvPEnemy>& enemy);
/// The match's ready record: every attack team against the opponent's teams in order, each
/// team made ready for the match.
std::shared_ptr<Msg_BattlePvPReady> BattleReady(const std::shared_ptr<Data_User>& user,
                                                const std::shared_ptr<Data_PvP3vs3>& pvp,
                                                const std::shared_ptr<Data_PvPEnemy>& enemy);
/// Resets the rounds and pushes the curtain with the first round.
void OpenCurtain(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                 const std::shared_ptr<Data_PvP3vs3>& pvp, const std::shared_ptr<Data_PvPEnemy>& enemy);
/// Queues the ready record for after the load and loads the arena scene.
void StartBattle(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                 const std::shared_ptr<Data_PvP3vs3>& pvp, const std::shared_ptr<Data_PvPEnemy>& enemy);

} // namespace pvp3_ready

/// The panel's root: the round numbers' backgrounds in the offence or defence colour.
class UIReadyPvP3vs3 : public UIBase
{
public:
    engine::Color OffenceColor{};
    engine::Color DeffenseColor{};
    std::vector<engine::Ref<engine::ui::Image>> NumberBackImages;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<Data_PvP3vs3> _allyData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};
