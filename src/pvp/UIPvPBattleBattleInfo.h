#pragma once
// The arena battle's opening banner and turn announcement, which start the battle's opening
// steps.

#include <memory>
#include <string>

#include "core/MessageListener.h"
#include "engine/Ref.h"

class Data_PvPSeasonInfo;
class Msg_BattlePvPReady;
namespace engine
{
class GameObject;
}
namespace engine::skeleton
{
class SkeletonGraphic;
}

/// On Call_PvPBattle_FirstUIDirection it shows the banner: a 1v1 battle plays "ui_fight", a
/// 3v3 round "ui_vs" and then the round's "ui_round_1" to "_3". When the fight or round banner
/// has played, the banner hides, Evnet_Battle_TurnDecision goes out with whether the player
/// acts first (the player's team power at least the opponent team's, of the round being
/// fought), and the turn announcement plays "my_turn" or "enemy_turn". When that has played,
/// the opening steps go out in order, each for the next frame: the leader skills' readiness
/// and action, the megaphone, the season's passive (1v1 only), the team appearance, the end of
/// the opening, the encounter, the first deal and the units' info bars. A figure or an
/// animation that is missing counts as played, so the battle still starts. The sequence runs
/// once per scene.
class UIPvPBattleBattleInfo : public MessageListener
{
public:
    static constexpr const char* Animation_Fight = "ui_fight";
    static constexpr const char* Animation_Vs = "ui_vs";
    static constexpr const char* Animation_Round = "ui_round_"; // + 1, 2 or 3
    static constexpr const char* Animation_MyTurn = "my_turn";
    static constexpr const char* Animation_EnemyTurn = "enemy_turn";

    engine::Ref<engine::GameObject> BattleInfo;
    engine::Ref<engine::GameObject> Fx;
    engine::Ref<engine::skeleton::SkeletonGraphic> SkeletonGraphic; // the banner
    engine::Ref<engine::skeleton::SkeletonGraphic> TurnDirection;

    bool AllyTurn() const { return _allyTurn; }
    bool PvP3vs3() const { return _pvp3vs3; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    enum class Step
    {
        Hidden,
        Banner,
        Turn,
        Done,
    };

    void OnReady(const Msg_BattlePvPReady& ready);
    void ShowBanner();
    /// Plays `animation` on `figure` once, with `listener` attached to its completions; false
    /// when the figure or the animation is missing.
    bool Play(engine::skeleton::SkeletonGraphic* figure, int& listener, const std::string& animation);
    void Detach(engine::skeleton::SkeletonGraphic* figure, int& listener);
    void OnBannerComplete(const std::string& name);
    void EndBanner();
    void EndTurnDirection();

    Step _step = Step::Hidden;
    bool _allyTurn = true;
    bool _pvp3vs3 = false;
    std::shared_ptr<Data_PvPSeasonInfo> _pvpSeasonInfo;
    int _bannerListener = 0;
    int _turnListener = 0;
};
