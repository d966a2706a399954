#pragma once
// The 1v1 ready panel "UIReadyPvP": both sides with their first strike, the team editor, and
// the battle start through the loading curtain into the arena battle scene.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Data_PvP;
class Data_PvPEnemy;
class Data_Team_Enemy;
class UICommonTeamInfo;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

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

/// One side of the panel (`UIType` 0 the player's, 1 the opponent's).
class UIReadyPvPTeamInfo : public UIBase
{
public:
    int32_t UIType = 0;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> UserName;
    engine::Ref<engine::ui::Text> GuildName;
    engine::Ref<engine::ui::Text> TeamPowerValue;
    engine::Ref<engine::ui::Text> LeaderSkillName;
    engine::Ref<engine::ui::Text> LeaderSkill;
    engine::Ref<engine::ui::Text> LeaderSkillDisableText;
    engine::Ref<engine::ui::Text> FormationSkillName;
    engine::Ref<engine::ui::Text> FormationSkill;
    engine::Ref<UICommonTeamInfo> TeamInfo;
    engine::Ref<engine::GameObject> LeaderSkillEnable;
    engine::Ref<engine::GameObject> LeaderSkillDisable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();
    void DrawPlayer();
    void DrawEnemy();
    void DrawLeader(const std::shared_ptr<Data_Character_Valkyrie>& leader);

    std::shared_ptr<Data_PvP> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};

/// One side's first-strike block: the marks, the portrait's alpha and the power's size.
class UIReadyPvPFirstAttack : public UIBase
{
public:
    int32_t UIType = 0;
    engine::Ref<engine::ui::Text> TeamPower;
    engine::Ref<engine::ui::Image> Portrait;
    std::vector<engine::Ref<engine::GameObject>> AttackOrder; // attacks first, attacks second
    float AddFontSize = 0.0f;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    int _oriFontSize = 0;
    std::shared_ptr<Data_PvP> _allyData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};

/// Start: a ticket, then the arena's approval under an input lock (its error unlocks), then
/// the curtain and, once it is up, the battle.
class UIReadyPvP_Button_BattleStart : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_PvP> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
    bool _requested = false; // its start request is out
    bool _loading = false;   // its curtain is up
};

class UIReadyPvP_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Opens the team editor on the player's arena teams.
class UIReadyPvP_Button_TeamSetting : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_PvP> _pvpData;
};
