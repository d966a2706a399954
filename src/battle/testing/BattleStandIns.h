#pragma once
// Stand-ins for the neighbours of a stage battle that are not built yet: the card hands and the
// team-turn sequencer, the loading screen, the monsters' entrance, the screen fades and the
// story viewer. They let a stage battle run to its result headless, as the battle entry of the
// client and the replay tests do.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleUnitTemplates.h"
#include "core/MessageListener.h"

class BattleCharacterController;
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
    ScriptedCardHand* MonsterHand = nullptr;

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

/// The stage loading screen: on Call_Battle_LoadingStart it sends the ready call at once, then
/// posts the loading end and unlocks input.
class StandInLoadingScreen : public MessageListener
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The monsters' entrance, the screen-in and -out and the story viewer, each ending at once
/// (one frame later): Event_Battle_AllMonsterAearDirectionEnd after the monsters' appearance,
/// Event_Battle_ScreenIn_End and …ScreenOut_End after their calls, Event_Story_ScenarioEnd after
/// a scenario handed to the viewer (whose names it keeps).
class StandInDirections : public MessageListener
{
public:
    std::vector<std::string> Scenarios;
    bool Presentation = true; // false: only the story viewer stands in

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// Sets the stand-ins' installer of the battle scenes and the units' hook (the scripted skill
/// host, blowing with the caster's attack). Without `presentation` the loading screen, the
/// monsters' entrance and the screen fades are left to the presentation's own installer; the
/// story viewer's stand-in stays. `monsterComponents` adds components to every monster unit.
void InstallBattleStandIns(bool presentation = true, BattleUnitTemplates::ComponentHook monsterComponents = {});
