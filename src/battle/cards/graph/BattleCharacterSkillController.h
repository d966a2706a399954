#pragma once
// The per-unit skill host: one graph object per skill of its unit, the play of each card
// skill from its start to its end messages, the leader, passive and PvP passive graphs, and
// the object of a monster's turn-end check graphs.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSkillHost.h"
#include "battle/cards/graph/BoltMacro_Data_Target.h"
#include "battle/cards/graph/BoltMacro_Listener.h"

class Data_PvPSeasonInfo;
class Msg_BattleSkill;
namespace engine::graph
{
class GraphLibrary;
}

/// A card skill goes: idle → accepted (its object active and begun, the unit in state Skill)
/// → started (the graph got "SkillStart") → ended (object inactive, unit in Skill_End, the end
/// messages sent and Event_Battle_EndTurnReady and Event_Battle_EndTurnCheckBegin posted).
///
/// The battle's turn must always go on, so a play that cannot run its graph (no graph object
/// for the skill, or a unit that became unable to act before the start) ends at once as a
/// skipped skill, and a begun card skill or turn-end check whose flows have all ended without
/// its end operation (nothing of the graph left running or awaited) is ended by the host as
/// that operation would, with one error line. A skill graph therefore keeps a flow alive,
/// waiting for events or time, until it calls its end operation. Graphs are downloaded data,
/// so a begun graph still running `WatchdogSeconds` of game time after its start (waiting on
/// an event nobody raises, or looping on waits) is ended the same way, with one error line
/// naming the graph and the flow.
class BattleCharacterSkillController : public BoltMacro_Listener, public BattleSkillHost
{
public:
    /// Game seconds a begun card skill or turn-end check may run before its host ends it.
    static constexpr double WatchdogSeconds = 60.0;

    BattleCharacterSkillController();
    ~BattleCharacterSkillController() override;

    BoltRelayList<BoltMacro_Data_Target::Ptr> EventOnSkill_Start;

    // BattleSkillHost
    void Set(BattleCharacterController* characterController, BattleCharacter* character) override;
    TurnEndMacros CreateTurnEndMacro(const std::string& turnEndName, const std::string& teamTurnEndName,
                                     BattleCharacterController* characterController,
                                     BattleCharacter* character) override;
    void EanblePassiveSkill(const std::shared_ptr<Data_Skill>& passiveSkill) override;
    bool IsEnableSkill(int32_t skillID) const override;
    engine::GameObject* GetSkillObject(int32_t skillID) const override;
    std::vector<engine::GameObject*> GetSkillObjects() const override;
    int32_t SkillCardLevel() const override { return _skillCardLevel; }
    void PlayTurnEndCheck(engine::GameObject* checkObject, bool teamTurn) override;
    void AddSubCharacterAnimationEvent(BattleCharacter* subCharacter) override
    {
        BoltMacro_Listener::AddSubCharacterAnimationEvent(subCharacter);
    }

    void SetTarget(BattleCharacter* target) { _targetCharacter = target; }
    int32_t CurrentCardLevel() const { return _skillCardLevel; }
    BattleCharacter* TargetCharacter() const override { return _targetCharacter.Get(); }
    BattleCharacter* Character() const { return _character.Get(); }
    /// The graph object of the card skill being played; null when idle.
    engine::GameObject* CurrentActiveSkill() const { return _currentActiveSkill.Get(); }
    /// Raises the skill start on the begun graph; false when no graph is linked.
    bool Call_SkillStart(BoltMacro_Data_Target::Ptr target);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Update() override;
    void EndBoltImpl() override;
    void LinkEventImpl(BoltMacro_Event& boltEvent) override;
    void UnlinkEventImpl(BoltMacro_Event& boltEvent) override;

private:
    enum class Watch
    {
        None,
        CardSkill,
        TurnEnd,
        TeamTurnEnd,
    };

    void CreateSkill(const std::shared_ptr<Data_Skill>& skill, bool withSkillValues);
    engine::GameObject* CreateSkill_Macro(const std::string& name, bool withSkillValues, bool pvp);
    void ActionSkill(const std::shared_ptr<Msg_BattleSkill>& skill);
    engine::GameObject* EnableSkill(const std::shared_ptr<Data_Skill>& skill, int32_t cardRank);
    void BeginSkill(BattleCharacter* target);
    void ActionLeaderSkill();
    void ActionPvPPassive(const Data_PvPSeasonInfo& seasonInfo);
    /// The end of a card skill's play, whether its graph ran or was skipped.
    void FinishCardSkill();
    /// The event whose flow a watched graph runs.
    static const char* WatchedFlow(Watch watch);
    /// Starts watching the begun graph for the end of `watch`.
    void StartWatch(Watch watch);
    /// Ends a begun graph that stopped, or overran its time, without its end operation.
    void EndStalledGraph(const std::string& why);
    template <typename F> void ToPassives(F&& raise) const;
    template <typename F> void ToPvPPassives(F&& raise) const;
    std::string UnitName() const;

    engine::Ref<BattleCharacter> _character;
    engine::Ref<BattleCharacter> _targetCharacter;
    BattleCharacterController* _characterController = nullptr; // lives as long as the battle scene
    bool _skill = false;
    int32_t _skillCardLevel = 0;
    std::map<int32_t, engine::Ref<engine::GameObject>> _skillDataDic;
    std::vector<int32_t> _skillOrder; // skill ids in building order
    std::shared_ptr<Msg_BattleSkill> _skillMsg;
    engine::Ref<engine::GameObject> _currentActiveSkill;
    std::shared_ptr<Data_Skill> _currentSkillData;
    std::shared_ptr<Data_Skill> _leaderSkill;
    std::vector<std::shared_ptr<Data_Skill>> _passiveSkills;
    std::vector<engine::Ref<BoltMacro_Event>> _passiveSkillEvents;
    std::vector<engine::Ref<BoltMacro_Event>> _pvpPassiveSkillEvents;
    int32_t _currentTeamGroupID = 0;

    Watch _watch = Watch::None;
    double _watchSince = 0.0; // game time at which the watched graph began
    std::unique_ptr<engine::graph::GraphLibrary> _skillMacros;
    std::unique_ptr<engine::graph::GraphLibrary> _pvpMacros;
    std::unique_ptr<engine::graph::GraphLibrary> _turnCheckMacros;
};
