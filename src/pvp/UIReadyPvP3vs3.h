#pragma once
// The 3v3 ready panel "UIReadyPvP3vs3": the player's three attack teams against the
// opponent's three, round by round, with the first strike, the drag that reorders the attack
// teams, the team editor, and the match start through the loading curtain into the first
// round.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_PvP3vs3;
class Data_PvPEnemy;
class Data_Team_Enemy;
class Msg_BattlePvPReady;
class UICommonTeamInfo;
struct Msg_PvPBattleLoading;
namespace Network
{
class Packet_Base;
}
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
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

/// One side's first-strike block (`UIType` 0 the player's, 1 the opponent's).
class UIReadyPvP3vs3FirstAttack : public UIBase
{
public:
    int32_t UIType = 0;
    engine::Ref<engine::ui::Text> TeamPower;
    float AddFontSize = 0.0f;
    engine::Ref<engine::ui::Image> Portrait;
    std::vector<engine::Ref<engine::GameObject>> AttackOrder; // first strike, second strike

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    int _oriFontSize = 0;
    std::shared_ptr<Data_PvP3vs3> _allyData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};

/// One side's card: emblem, portrait, names, total power and the three teams with their
/// powers.
class UIReadyPvP3vs3TeamInfo : public UIBase
{
public:
    int32_t UIType = 0;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> UserName;
    engine::Ref<engine::ui::Text> GuildName;
    engine::Ref<engine::ui::Text> TeamPowerValue;
    std::vector<engine::Ref<UICommonTeamInfo>> TeamInfos;
    std::vector<engine::Ref<engine::ui::Text>> TeamPowers;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();
    void DrawPlayer();
    void DrawEnemy();

    std::shared_ptr<Data_PvP3vs3> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};

/// One of the player's three team rows; the pointer going down on it is reported to the
/// controller.
class UIReadyPvP3vs3TeamSlot : public MessageListener
{
public:
    void OnPointerDown();
};

/// The drag of the attack team rows. A press arms a hold of `MoveDelay` real seconds, after
/// which the row follows the pointer within `MinPosY`..`MaxPosY` and swaps places with the
/// first other row nearer than `CheckChanageSpace`. A release in place snaps every row back;
/// a release elsewhere moves the attack team in the model and saves the new order under an
/// input lock. A refused save asks the server for the arena state, so that its order replaces
/// the reordered model at once.
class UIReadyPvP3vs3TeamSlotController : public UIBase
{
public:
    static constexpr float MoveDelay = 0.1f;
    static constexpr float CheckChanageSpace = 55.0f;
    static constexpr float MinPosY = -105.0f;
    static constexpr float MaxPosY = 105.0f;

    std::vector<engine::Ref<UIReadyPvP3vs3TeamSlot>> AllySlots;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    bool IsMoving() const { return _moving; }
    int32_t CurrentIndex() const { return _currentIndex; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void Press(UIReadyPvP3vs3TeamSlot* row);
    void Release();
    void Follow();
    void Save();
    /// Every row at the rest position of its place in round order.
    void PlaceRows();

    bool _moveCheck = false;
    bool _moving = false;
    float _moveCheckTime = 0.0f;
    engine::Vector2 _prePosition;
    engine::Ref<UIReadyPvP3vs3TeamSlot> _currentMoveButton;
    std::vector<engine::Ref<UIReadyPvP3vs3TeamSlot>> _checkButtons;
    std::vector<engine::Ref<UIReadyPvP3vs3TeamSlot>> _currentButtons;
    int32_t _originIndex = -1;
    int32_t _currentIndex = -1;
    std::vector<engine::Vector2> _buttonPos;
    std::shared_ptr<Network::Packet_Base> _save;
};

/// Start: a 3v3 ticket, then the server's approval under an input lock (its error unlocks),
/// then the rounds reset, the curtain and, once it is up, the first round.
class UIReadyPvP3vs3_Button_BattleStart : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    bool Starting() const { return _start; }

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_PvP3vs3> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
    std::shared_ptr<Network::Packet_Base> _request;
    bool _start = false;
    bool _loading = false; // its curtain is up
};

/// Opens the team editor on the player's group arena teams, with the opponent beside them.
class UIReadyPvP3vs3_Button_TeamSetting : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_PvP3vs3> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};

class UIReadyPvP3vs3_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
