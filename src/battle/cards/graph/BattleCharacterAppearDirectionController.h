#pragma once
// A monster's entrance staging: its graph is built and begun when the unit joins its team and
// started at the encounter.

#include <memory>
#include <string>

#include "battle/BattleAppearDirectionHost.h"
#include "battle/cards/graph/BoltMacro_Listener.h"
#include "engine/Ref.h"

class BattleCharacterController;

namespace engine::graph
{
class GraphLibrary;
}

/// Answers every Event_Battle_Encounter with Event_Battle_MonsterAearDirectionBegin at once, and
/// with Event_Battle_MonsterAearDirectionEnd on a later frame: when its entrance graph calls the
/// end operation, or on the next frame when there is no graph to play. A graph that has ended
/// is not played again, so a later encounter is answered as by a unit without one, and the
/// battle direction's count of running entrances comes back to 0. A begun graph whose flows
/// have all stopped without the end operation is ended as that operation would, with one error
/// line, so the battle never waits for it.
class BattleCharacterAppearDirectionController : public BoltMacro_Listener, public BattleAppearDirectionHost
{
public:
    BattleCharacterAppearDirectionController();
    ~BattleCharacterAppearDirectionController() override;

    BoltRelayList<> EventOnAppearDirection_Ready;
    BoltRelayList<> EventOnAppearDirection_Start;

    void Set(const std::string& macroName, BattleCharacter* character,
             BattleCharacterController* characterController) override;
    void CreateMacro(const std::string& macroName, BattleCharacter* character,
                     BattleCharacterController* characterController);
    void Call_AppearDirection_Ready();
    void Call_AppearDirection_Start();

    engine::GameObject* AppearDirectionMacro() const { return _appearDirectionMacro.Get(); }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;
    void EndBoltImpl() override;
    void LinkEventImpl(BoltMacro_Event& boltEvent) override;
    void UnlinkEventImpl(BoltMacro_Event& boltEvent) override;

private:
    std::string UnitName() const;

    engine::Ref<BattleCharacter> _character;
    BattleCharacterController* _characterController = nullptr; // lives as long as the battle scene
    engine::Ref<engine::GameObject> _appearDirectionMacro;
    std::string _macroName;
    bool _playing = false; // started and not yet ended
    std::unique_ptr<engine::graph::GraphLibrary> _macros;
};
