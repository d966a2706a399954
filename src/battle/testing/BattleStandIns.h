#pragma once
// Stand-ins for the neighbours of a stage battle that are not built yet: the card hands and the
// team-turn sequencer, the loading screen, the monsters' entrance, the screen fades and the
// story viewer. They let a stage battle run to its result headless, as the battle entry of the
// client and the replay tests do.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleUnitTemplates.h"
#include "core/MessageListener.h"

class BattleCharacterController;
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

/// The monsters' entrance, the screen-in and -out, the story viewer and the arena's banners,
/// each ending at once (one frame later): Event_Battle_AllMonsterAearDirectionEnd after the
/// monsters' appearance, Event_Battle_ScreenIn_End and …ScreenOut_End after their calls,
/// Event_Story_ScenarioEnd after a scenario handed to the viewer (whose names it keeps), the
/// arena's first-turn calls up to Call_Battle_FirstCardIssue after its first banner, and
/// Event_PvPBattle_EndBuffDirection after the damage-over-time notice.
class StandInDirections : public MessageListener
{
public:
    std::vector<std::string> Scenarios;
    bool Presentation = true; // false: only the story viewer stands in

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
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
/// random (the engine's random source) when asked; the revival dialog answers `UsePotion`
/// (and "no" once the account holds no potion); the server answers the reset request, taking
/// one potion and clearing the maze's dead.
class StandInMazeNeighbours : public MessageListener
{
public:
    std::shared_ptr<Data_User> UserData;
    bool UsePotion = false;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// Sets the stand-ins' installer of the battle scenes and the units' hook (the scripted skill
/// host, blowing with the caster's attack). Without `presentation` the loading screen, the
/// monsters' entrance and the screen fades are left to the presentation's own installer; the
/// story viewer's stand-in stays. `monsterComponents` adds components to every monster unit,
/// `unitComponents` to every unit (the presentation's per-unit pieces).
void InstallBattleStandIns(bool presentation = true, BattleUnitTemplates::ComponentHook monsterComponents = {},
                           BattleUnitTemplates::ComponentHook unitComponents = {});
