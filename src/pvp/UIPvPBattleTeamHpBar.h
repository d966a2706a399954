#pragma once
// One side's team health bar in the arena battle: the player's name, the leader's portrait and
// the team's remaining hit points.

#include <memory>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Data_Team_Enemy;
class Data_Team_Valkyrie;
class Msg_BattlePvPReady;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// `Ally` says which side the bar shows. The ready record gives the name, the portrait of the
/// leader of the team being fought with (the round's in a 3v3 match) and that team. The bar
/// stays hidden until the encounter; then its width is the team's current over its maximum
/// hit points (summed over the heroines) times the full width the template gave `HpBar`, set
/// at once and again every half second of game time, so it stops while the game is paused.
class UIPvPBattleTeamHpBar : public MessageListener
{
public:
    static constexpr float UpdateDelay = 0.5f;

    bool Ally = true;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> LeaderIamge;
    engine::Ref<engine::ui::Text> UserName;
    engine::Ref<engine::GameObject> HpBar;

    /// The share of the team's hit points left, from 0 to 1; 0 without a team.
    float Fraction() const;
    float BarWidth() const { return _barWidth; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Update() override;

private:
    void OnReady(const Msg_BattlePvPReady& ready);
    void SetWidth(float width);

    std::shared_ptr<Data_Team_Valkyrie> _targetTeam;
    std::shared_ptr<Data_Team_Enemy> _enemyTeam;
    float _barWidth = 0.0f;
    bool _updateCheck = false;
    float _updateDelayCheck = 0.0f;
};
