#pragma once
// Stand-ins for the neighbours of a battle: the scripted card hands, sequencer and skill host
// and the presentation's loading screen, directions and battle controls (for the tests that
// fight on them), the pieces of subsystems not built yet or left out of a run (the arena's
// versus screen and opening banner, the scene curtain, the maze's buff choice and revival
// dialog).
// They let a battle run to its result headless, as the battle
// entry of the client and the replay tests do.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MessageListener.h"

class BattleCharacterController;
class Data_PvPSeasonInfo;
class Data_User;
class Msg_BattlePvPReady;
class ScriptedCardHand;

/// Alternates the team turns, heroines first: on Call_Battle_FirstCardIssue, and on each
/// Event_Battle_BeginCardIssue of a closed team turn, it begins the other side's team turn and
/// has that side's hand play one card per living unit, its first skill that is not passive, at
/// a target the team's automatic choice picks. It stops dealing at the first result.
class AlternatingSequencer : public MessageListener
{
public:
    BattleCharacterController* Registry = nullptr; // lives as long as the battle scene
    ScriptedCardHand* AllyHand = nullptr;
    ScriptedCardHand* MonsterHand = nullptr; // the opposing side's hand
    int32_t OpponentGroup = 8;                // monsters, or 4 for the opponent's heroines

    int32_t TeamTurns() const { return _teamTurns; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void BeginTeamTurn(int32_t group);

    int32_t _teamTurns = 0;
    bool _autoPlay = false;
    bool _finished = false;
};

/// The battle loading screen: on Call_Battle_LoadingStart it sends the stage or arena ready
/// call at once, then posts the loading end and unlocks input.
class StandInLoadingScreen : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The presentation's directions: the monsters' entrance, the screen-in and -out and the
/// arena's damage-over-time notice, each ending at once (one frame later):
/// Event_Battle_AllMonsterAearDirectionEnd after the monsters' appearance (or after the last
/// of the monsters' entrance stagings that began before it),
/// Event_Battle_ScreenIn_End and …ScreenOut_End after their calls,
/// Event_PvPBattle_EndBuffDirection after the notice, and Event_Battle_CelAnimation_End with
/// the clip's name after a cut-in, as the cut-in player does without a video; a shot's blow
/// lands when its flight is over, as the projectiles land it.
class StandInDirections : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    int32_t _entrances = 0;  // entrance stagings begun and not ended
    bool _appearing = false; // the monsters' appearance waits for them
};

/// The arena's screens inside its battle scene. The versus screen (unless `VersusScreen` is
/// off, when the arena's own loading curtain closes the loading): on
/// Event_PvPBattle_LoadingEnd it sends Call_Battle_LoadingEnd and then
/// Event_PvPBattle_LoadingFinish, as its closing animation would at its end. The battle
/// information's opening banner (unless `OpeningBanner` is off, when the arena's own banner
/// runs): on Call_PvPBattle_FirstUIDirection it sends, each for the
/// next frame, Evnet_Battle_TurnDecision (the player's side first when its team power is at
/// least the opponent's, of the current round in a 3v3 match), the leader-skill calls,
/// Call_Battle_RandomShowMegaphone, Call_BattlePvP_ActionPvPPassive with the player's season
/// (1v1 only, when the player model holds one), Event_Battle_ValkyrieTeamAppearance,
/// Event_PvPBattle_FirstUIDirection_End, Event_Battle_Encounter, Call_Battle_FirstCardIssue
/// and Call_Battle_ShowCharacterInfoBar.
class StandInPvPScreens : public MessageListener
{
public:
    bool VersusScreen = true;
    bool OpeningBanner = true;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void OnReady(const Msg_BattlePvPReady& ready);
    void FirstUIDirection();

    bool _allyTurn = true;
    bool _pvp3vs3 = false;
    std::shared_ptr<Data_PvPSeasonInfo> _pvpSeasonInfo;
};

/// The HUD's battle controls. The speed button: when created it applies the stored
/// InGame_SpeedUp (x1, x1.4, x1.8) as the base game speed, which also clears the pause count
/// (a pause an earlier round's or run's result left), and sends Event_Battle_SetGameSpeedUp
/// at once. The auto-play toggle: when it starts (the scene's first frame) it sends
/// Event_Battle_AutoPlay with the stored InGame_Auto_v2 (on exactly when 1), so that the
/// hands choose by their AI graphs.
class StandInBattleControls : public MessageListener
{
protected:
    void AwakeImpl() override;
    void Start() override;
};

/// The scene curtain, for the scene switcher: it closes and opens at once (one frame later),
/// posting Event_SceneChange_Start_ActionEnd after Event_SceneChange_Start and
/// Event_SceneChange_End_ActionEnd after Event_SceneChange_End. It lives outside the battle
/// scenes.
class StandInSceneCurtain : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The 3v3 loading popup "UIPVP3vs3_Loading" between rounds, outside the battle scenes: pushed,
/// it answers Event_PvPBattle_LoadingReady at once; it keeps the record of Call_3vs3Info_Send,
/// and when the scene switcher reports the pop it queues the player model and
/// Call_Battle_LoadingStart with that record for after the load and loads the arena scene.
class StandInPvPLoadingPopup : public MessageListener
{
public:
    std::shared_ptr<Data_User> UserData;
    int32_t Shown = 0;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Msg_BattlePvPReady> _ready;
};

/// The maze's neighbours outside the battle scene: the buff choice panel picks a buff row at
/// random (the engine's random source) when asked, unless `PickBuff` is off (the battle's own
/// offer is then tapped by someone else); the revival dialog answers `UsePotion`
/// (and "no" once the account holds no potion); the server answers the reset request, taking
/// one potion and clearing the maze's dead.
class StandInMazeNeighbours : public MessageListener
{
public:
    std::shared_ptr<Data_User> UserData;
    bool UsePotion = false;
    bool PickBuff = true;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// Sets the stand-ins' installer of the battle scenes. With `cards` the card hands, the
/// alternating sequencer and, on every unit, the scripted skill host (blowing with the
/// caster's attack) stand in; without, the cards' own installer provides them and, with the
/// stand-in presentation, the battle controls stand in. With `presentation` the loading screen
/// and the directions stand in; without, the presentation's own installer provides them and
/// the battle controls. The arena's screens stand in: the versus screen without the arena's
/// own curtain (`arenaCurtain`), the opening banner without the arena's own banner
/// (`arenaBanner`).
void InstallBattleStandIns(bool cards = true, bool presentation = true, bool arenaCurtain = false,
                           bool arenaBanner = false);
