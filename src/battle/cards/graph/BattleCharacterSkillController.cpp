/*
 * Turns battle messages into events on a unit's skill graphs, each graph living on a child object
 * of the unit. Set supplies the unit and builds its graphs; until then OnMessage drops whatever
 * arrives. A card skill runs from ActionSkill through EnableSkill, BeginBolt and BeginSkill to the
 * graph, and comes back through EndBoltImpl to FinishCardSkill, which sends the end messages.
 * Passive graphs stay switched on and hear the phase and turn events through ToPassives and
 * ToPvPPassives, outside that path. Update watches the one begun card skill or turn-end check and
 * ends it when it stalls.
 */
#include "battle/cards/graph/BattleCharacterSkillController.h"

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/cards/graph/BoltMacro_Event.h"
#include "battle/cards/graph/BoltMacro_Func_Skill.h"
#include "battle/cards/graph/BoltMacro_SkillEditor.h"
#include "records/Msg_BattleSkill.h"
#include "resources/ResourceLoad.h"
#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/graph/GraphRunner.h"
#include "engine/graph/GraphVariables.h"
#include "model/Data_Character.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_Skill.h"
#include "tables/Table_Skill_info_pvp.h"

namespace
{
using ID = MessageID;
using Target = BoltMacro_Data_Target::Ptr;
using engine::graph::GraphLibrary;

// Wraps one of the resource loaders as the text source of a graph library. A text that cannot be
// loaded becomes nullopt, which stays distinct from a text that is merely empty.
std::unique_ptr<GraphLibrary> MacroLibrary(ResourceLoad::TextPtr (*load)(std::string_view))
{
    return std::make_unique<GraphLibrary>(
        [load](std::string_view name) -> std::optional<std::string>
        {
            auto text = load(name);
            if (!text)
                return std::nullopt;
            return text->text;
        });
}

// Accepts null, so the result of EnableSkill can be passed straight in; the answer is then null as
// well.
BoltMacro_Event* EventOf(engine::GameObject* object)
{
    return object != nullptr ? object->GetComponent<BoltMacro_Event>() : nullptr;
}

// Makes a new list on each call. The passive events below call it once per graph, so a graph that
// changes its list does not change another's.
Target NewList(BattleCharacter* unit)
{
    return std::make_shared<BoltMacro_Data_Target>(unit);
}
} // namespace

// Each library has its own loader, so the same macro name may stand for different graphs in the
// skill, PvP and turn-check sets.
BattleCharacterSkillController::BattleCharacterSkillController()
    : _skillMacros(MacroLibrary(&ResourceLoad::GetSkillMacro)), _pvpMacros(MacroLibrary(&ResourceLoad::GetPvPSkillMacro)),
      _turnCheckMacros(MacroLibrary(&ResourceLoad::GetTurnCheckMacro))
{
}

// Defined here because the header only forward-declares GraphLibrary, and destroying the
// unique_ptr members needs the complete type.
BattleCharacterSkillController::~BattleCharacterSkillController() = default;

void BattleCharacterSkillController::AddMessageListener()
{
    BoltMacro_Listener::AddMessageListener();
    // These ids match the cases of OnMessage one for one. A case added there without its id here
    // would not be registered by this class.
    for (ID id : {ID::Event_Battle_ActionSkill, ID::Call_Battle_ActionLeaderSkill, ID::Call_BattlePvP_ActionPvPPassive,
                  ID::Event_Battle_ValkyrieTeamAppearance, ID::Event_Battle_MonsterTeamAppearance,
                  ID::Event_Battle_Encounter, ID::Call_Battle_RebirthValkyriePassiveCheck, ID::Event_Battle_BeginTurn,
                  ID::Event_Battle_EndTurnReady, ID::Event_Battle_BeginTeamTurn, ID::Event_Battle_BeginTeamTurnNumber,
                  ID::Event_Battle_EndTeamTurn, ID::Event_Battle_StagePhaseEnd})
        AddListener(id);
}

// Empty when the unit or its data is gone, so log lines can still be written at the end of a
// battle.
std::string BattleCharacterSkillController::UnitName() const
{
    return _character && _character->Data() ? _character->Data()->Name() : std::string();
}

// ---- Building ----

void BattleCharacterSkillController::Set(BattleCharacterController* characterController, BattleCharacter* character)
{
    // The listener and both members are set even when the unit has no data; such a unit simply
    // gets no graphs.
    SetBoltListener(character);
    _character = character;
    _characterController = characterController;
    if (character == nullptr || !character->Data())
        return;
    for (const std::shared_ptr<Data_Skill>& skill : character->Data()->SkillList())
    {
        if (!skill || skill->Type == Type_Skill::Passive)
            continue; // passives come through EanblePassiveSkill only
        if (skill->Type == Type_Skill::Leader)
        {
            // A leader skill is built for the team's leader only. For other units _leaderSkill
            // stays null, which the leader case of OnMessage checks before playing.
            if (!character->IsLeader)
                continue;
            _leaderSkill = skill;
            CreateSkill(skill, false);
            continue;
        }
        CreateSkill(skill, true);
    }
}

void BattleCharacterSkillController::CreateSkill(const std::shared_ptr<Data_Skill>& skill, bool withSkillValues)
{
    // One graph object per skill id: a skill listed twice keeps its first object.
    if (_skillDataDic.contains(skill->ID()))
        return;
    // A skill whose graph cannot be loaded enters neither container. EnableSkill then finds
    // nothing for its id, logs the error, and a card play of it is skipped.
    if (engine::GameObject* object = CreateSkill_Macro(skill->MacroPath(), withSkillValues, false))
    {
        _skillDataDic[skill->ID()] = object;
        // The map sorts by id, so the building order is kept apart: skills built as 30, then 10,
        // come out of GetSkillObjects as 30, 10.
        _skillOrder.push_back(skill->ID());
    }
}

// Builds one switched-off graph object, or returns null when the library has no graph of that
// name. The graph is fetched first, so a missing one leaves no empty child behind.
engine::GameObject* BattleCharacterSkillController::CreateSkill_Macro(const std::string& name, bool withSkillValues,
                                                                      bool pvp)
{
    auto graph = (pvp ? _pvpMacros : _skillMacros)->Get(name);
    if (!graph)
        return nullptr;
    engine::GameObject* object = engine::GameObject::Create(name, &GameObject());
    // The variables must be on the object before BoltMacro_SkillEditor is added at the end, since
    // that component fills them at once.
    if (withSkillValues)
        object->AddComponent<engine::graph::GraphVariables>();
    object->AddComponent<engine::graph::GraphRunner>()->SetGraph(std::move(graph));
    object->AddComponent<BoltMacro_Event>();
    object->AddComponent<BoltMacro_Func_Skill>()->Set(this, _characterController, this, _character.Get());
    if (withSkillValues)
        object->AddComponent<BoltMacro_SkillEditor>(); // fills the graph variables as it is added
    // Stays off until EnableSkill, or ActionPvPPassive for a PvP graph, switches it on.
    object->SetActive(false);
    return object;
}

// Builds the turn-end check object, with both graphs or not at all. The two runners share one
// event component and one function component, and unlike a skill object this one is left active.
BattleSkillHost::TurnEndMacros BattleCharacterSkillController::CreateTurnEndMacro(
    const std::string& turnEndName, const std::string& teamTurnEndName, BattleCharacterController* characterController,
    BattleCharacter* character)
{
    auto turnEnd = _turnCheckMacros->Get(turnEndName);
    auto teamTurnEnd = _turnCheckMacros->Get(teamTurnEndName);
    if (!turnEnd || !teamTurnEnd)
        return {};
    engine::GameObject* object = engine::GameObject::Create("TurnEndCheck", &GameObject());
    object->AddComponent<BoltMacro_Event>();
    object->AddComponent<BoltMacro_Func_Skill>()->Set(this, characterController, this, character);
    object->AddComponent<engine::graph::GraphRunner>()->SetGraph(std::move(turnEnd));
    object->AddComponent<engine::graph::GraphRunner>()->SetGraph(std::move(teamTurnEnd));
    // Both entries name the same object; PlayTurnEndCheck picks the graph by the event it raises,
    // not by the object.
    return {object, object};
}

// Builds the passive's graph if needed, switches it on and adds its event to those that ToPassives
// reaches. A passive without a graph costs one error line in EnableSkill and hears nothing.
void BattleCharacterSkillController::EanblePassiveSkill(const std::shared_ptr<Data_Skill>& passiveSkill)
{
    if (!passiveSkill)
        return;
    _passiveSkills.push_back(passiveSkill);
    CreateSkill(passiveSkill, false);
    if (engine::GameObject* object = EnableSkill(passiveSkill, 1))
        _passiveSkillEvents.emplace_back(EventOf(object));
}

// Reads the object's own switch. FinishCardSkill turns a card skill's object off again, while an
// enabled passive's object is left on.
bool BattleCharacterSkillController::IsEnableSkill(int32_t skillID) const
{
    const engine::GameObject* object = GetSkillObject(skillID);
    return object != nullptr && object->ActiveSelf();
}

engine::GameObject* BattleCharacterSkillController::GetSkillObject(int32_t skillID) const
{
    const auto it = _skillDataDic.find(skillID);
    return it == _skillDataDic.end() ? nullptr : it->second.Get();
}

std::vector<engine::GameObject*> BattleCharacterSkillController::GetSkillObjects() const
{
    std::vector<engine::GameObject*> objects;
    for (int32_t id : _skillOrder)
        if (engine::GameObject* object = GetSkillObject(id))
            objects.push_back(object);
    return objects;
}

// ---- Messages ----

template <typename F> void BattleCharacterSkillController::ToPassives(F&& raise) const
{
    // Growing the vector during the loop would invalidate its iterators. A passive enabled by one
    // of these graphs therefore gets its first event with the next raise, not this one.
    const auto events = _passiveSkillEvents; // a graph may enable another passive
    for (const auto& boltEvent : events)
        if (boltEvent)
            raise(*boltEvent);
}

template <typename F> void BattleCharacterSkillController::ToPvPPassives(F&& raise) const
{
    // Copied for the same reason as in ToPassives: a graph raised here must not be able to disturb
    // the loop.
    const auto events = _pvpPassiveSkillEvents;
    for (const auto& boltEvent : events)
        if (boltEvent)
            raise(*boltEvent);
}

void BattleCharacterSkillController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    // A dead unit's host relays nothing, not even the cut-in events of a graph it had begun.
    if (!_character || _character->IsDead)
        return;
    BoltMacro_Listener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_ActionSkill:
        if (const auto skill = data.As<Msg_BattleSkill>())
            ActionSkill(skill);
        break;
    case ID::Call_Battle_ActionLeaderSkill:
    {
        if (!_character->IsLeader)
            break;
        const auto heroine = std::dynamic_pointer_cast<Data_Character_Valkyrie>(_character->Data());
        // Only a Data_Character_Valkyrie can have its leader skill closed; a leader with other
        // character data counts as open.
        const bool closed = heroine && !heroine->IsEnableAbility(Type_OpenAbility_Awake::LeaderSkill);
        if (!closed && _leaderSkill)
            ActionLeaderSkill();
        // Sent for a living leader even when the skill is closed or absent, so this message does
        // not prove that a graph was started.
        SendMessageImmediate(ID::Event_Battle_ActionLeaderSkill, BattleCharacter::ToPayload(_character.Get()));
        break;
    }
    case ID::Call_BattlePvP_ActionPvPPassive:
        if (const auto season = data.As<Data_PvPSeasonInfo>())
            ActionPvPPassive(*season);
        break;
    case ID::Event_Battle_ValkyrieTeamAppearance:
        ToPvPPassives([](BoltMacro_Event& e) { e.OnPlay_Start(); });
        ToPassives([](BoltMacro_Event& e) { e.OnPlay_Start(); });
        break;
    case ID::Event_Battle_MonsterTeamAppearance:
        ToPassives([](BoltMacro_Event& e) { e.OnPlay_Start_Monster(); });
        break;
    case ID::Event_Battle_Encounter:
        ToPassives([](BoltMacro_Event& e) { e.OnPlay_PhaseStart(); });
        break;
    case ID::Call_Battle_RebirthValkyriePassiveCheck:
        // The message reaches each unit's host, but only the revived unit's passives start again.
        // They get the start and then the phase start, the same two events that the team's
        // appearance and the encounter give; PvP passives are not restarted.
        if (BattleCharacter::FromPayload(data) == _character.Get())
        {
            ToPassives([](BoltMacro_Event& e) { e.OnPlay_Start(); });
            ToPassives([](BoltMacro_Event& e) { e.OnPlay_PhaseStart(); });
        }
        break;
    case ID::Event_Battle_BeginTurn:
    {
        // The unit is not compared with this host's own, so a passive hears the turn start of
        // other units too and has to look at the list to see whose turn it is.
        BattleCharacter* unit = BattleCharacter::FromPayload(data);
        ToPvPPassives([unit](BoltMacro_Event& e) { e.OnPlay_CharacterTurnStart(NewList(unit)); });
        ToPassives([unit](BoltMacro_Event& e) { e.OnPlay_CharacterTurnStart(NewList(unit)); });
        break;
    }
    case ID::Event_Battle_EndTurnReady:
    {
        // FinishCardSkill posts this message, so passives hear a unit's turn end after its card
        // skill has finished or been skipped.
        BattleCharacter* unit = BattleCharacter::FromPayload(data);
        ToPassives([unit](BoltMacro_Event& e) { e.OnPlay_CharacterTurnEnd(NewList(unit)); });
        break;
    }
    case ID::Event_Battle_BeginTeamTurn:
        // The turn number message that follows carries no group, so the group is remembered here.
        // Group 1 and then number 3 reach the graphs as OnPlay_TeamTurnStart(3, 1); in the other
        // order they would get the previous group.
        if (const int32_t* group = data.As<int32_t>())
            _currentTeamGroupID = *group;
        break;
    case ID::Event_Battle_BeginTeamTurnNumber:
        if (const int32_t* turn = data.As<int32_t>())
        {
            const int32_t number = *turn;
            const int32_t group = _currentTeamGroupID;
            ToPvPPassives([number, group](BoltMacro_Event& e) { e.OnPlay_TeamTurnStart(number, group); });
            ToPassives([number, group](BoltMacro_Event& e) { e.OnPlay_TeamTurnStart(number, group); });
        }
        break;
    case ID::Event_Battle_EndTeamTurn:
        if (const int32_t* group = data.As<int32_t>())
        {
            const int32_t ended = *group;
            ToPassives([ended](BoltMacro_Event& e) { e.OnPlay_TeamTurnEnd(ended); });
        }
        break;
    case ID::Event_Battle_StagePhaseEnd:
        ToPassives([](BoltMacro_Event& e) { e.OnPlay_PhaseEnd(); });
        break;
    default:
        break;
    }
}

// ---- Playing ----

void BattleCharacterSkillController::ActionSkill(const std::shared_ptr<Msg_BattleSkill>& skill)
{
    // The message is seen by each unit's host, so one for another unit is ignored. So is one that
    // arrives while a card skill is still playing: plays are neither queued nor replaced.
    if (skill->Character != _character.Get() || _currentActiveSkill || !skill->SkillData)
        return;
    // Kept until the end, because FinishCardSkill reads the skill type from it to pair the awaken
    // begin with its end.
    _skillMsg = skill;
    SendMessageImmediate(ID::Event_Battle_SkillActionBegin);
    if (skill->SkillData->Type == Type_Skill::Awaken)
        SendMessageImmediate(ID::Event_Battle_SkillAwakenActionBegin);
    _character->ChangeState(BattleCharacter::State::Skill);
    engine::GameObject* object = EnableSkill(skill->SkillData, skill->CardRank);
    if (object == nullptr)
    {
        // Without a graph the play is skipped, so the team's turn goes on.
        FinishCardSkill();
        return;
    }
    // Must be set before BeginSkill, which may end the play at once. EndBoltImpl would otherwise
    // take it for another graph's end and send no end messages.
    _currentActiveSkill = object;
    _skillCardLevel = skill->CardRank;
    _currentSkillData = skill->SkillData;
    // Links the graph's event to EventOnSkill_Start; without this the start raised by BeginSkill
    // would reach nobody.
    BeginBolt(object);
    BattleCharacter* target = skill->Target.Get();
    // A target that died before the start is dropped, and the graph starts without a target list.
    BeginSkill(target != nullptr && !target->IsDead ? target : nullptr);
}

// Switches the skill's object on and hands its type, level and card rank to the function
// component. Returns null, with an error line, when no graph was built; callers must pass a skill
// that is not null.
engine::GameObject* BattleCharacterSkillController::EnableSkill(const std::shared_ptr<Data_Skill>& skill,
                                                                int32_t cardRank)
{
    engine::GameObject* object = GetSkillObject(skill->ID());
    if (object == nullptr)
    {
        LogManager::LogError(fmt::format("EnableSkill:{}/{}", skill->CharacterID, skill->ID()));
        return nullptr;
    }
    object->SetActive(true);
    if (auto* func = object->GetComponent<BoltMacro_Func_Skill>())
        func->SetBattleBlockSkill(skill->Type, skill->Level, cardRank);
    return object;
}

void BattleCharacterSkillController::BeginSkill(BattleCharacter* target)
{
    _targetCharacter = target;
    if (!_character->IsSkillEnable())
    {
        LogManager::Instance().GameLog_Skill(UnitName(), "스킬작동안됨: [넉백,스턴,핵스,빙결,밀치기,당기기,침묵] 상태");
        // Disabled between the team's check and the start: skipped, so the turn goes on.
        EndBolt();
        return;
    }
    // The start is raised once per play; EndBoltImpl clears the flag for the next one.
    if (_skill)
        return;
    _skill = true;
    LogManager::Instance().GameLog_Skill(
        UnitName(), fmt::format("[{}] 랭크:{}", _currentSkillData ? _currentSkillData->Name().value_or("") : "",
                                _skillCardLevel));
    auto sound = std::make_shared<Msg_BattleReadySkillSound>();
    sound->Character = _character.Get();
    sound->SkillData = _currentSkillData;
    SendMessageImmediate(ID::Event_BattleSound_SkillBegin, engine::Payload(sound));
    StartWatch(Watch::CardSkill); // before the start: the graph may end itself inside it
    // Without a target the graph receives a null list, not a list holding a null unit.
    Call_SkillStart(target != nullptr ? NewList(target) : nullptr);
}

bool BattleCharacterSkillController::Call_SkillStart(Target target)
{
    // BeginSkill ignores this result. With nothing linked no flow starts, and Update then ends the
    // play as stalled.
    if (EventOnSkill_Start.Empty())
        return false;
    EventOnSkill_Start.Invoke(std::move(target));
    return true;
}

// Announces the leader skill and raises its event, if it has a graph. It goes through neither
// BeginBolt nor StartWatch, so a leader graph is not timed and does not occupy the card skill
// slot. The caller has made sure that _leaderSkill is set.
void BattleCharacterSkillController::ActionLeaderSkill()
{
    SendMessageImmediate(ID::Event_Battle_LeaderSkillCharacter, BattleCharacter::ToPayload(_character.Get()));
    LogManager::Instance().GameLog_Skill(UnitName(), fmt::format("리더스킬 [{}]", _leaderSkill->Name().value_or("")));
    if (BoltMacro_Event* boltEvent = EventOf(EnableSkill(_leaderSkill, 1)))
        boltEvent->OnLeaderSkill_Start();
}

void BattleCharacterSkillController::ActionPvPPassive(const Data_PvPSeasonInfo& seasonInfo)
{
    for (const auto& row : seasonInfo.PvPBuffTables)
    {
        if (!row || row->skill_macro.empty())
            continue;
        // PvP graphs get a new object per row and are not entered under a skill id, so
        // GetSkillObject and GetSkillObjects do not find them.
        engine::GameObject* object = CreateSkill_Macro(row->skill_macro, false, true);
        if (object == nullptr)
            continue;
        object->SetActive(true);
        // A buff row has no Data_Skill behind it, so fixed values take the place of its type,
        // level and rank.
        if (auto* func = object->GetComponent<BoltMacro_Func_Skill>())
            func->SetBattleBlockSkill(Type_Skill::Active, 1, 1);
        _pvpPassiveSkillEvents.emplace_back(EventOf(object));
    }
    // Raised after the loop, when all the graphs are built and switched on. Three rows, one of
    // them without a macro, give two objects and then two starts.
    ToPvPPassives([](BoltMacro_Event& e) { e.OnPlay_Start_PvPPassive(); });
}

void BattleCharacterSkillController::PlayTurnEndCheck(engine::GameObject* checkObject, bool teamTurn)
{
    if (checkObject == nullptr)
        return;
    BeginBolt(checkObject);
    // Started before the event, as for a card skill: the check may end itself inside the raise,
    // and that end has to find the watch to clear it.
    StartWatch(teamTurn ? Watch::TeamTurnEnd : Watch::TurnEnd);
    BoltMacro_Event* boltEvent = EventOf(checkObject);
    // The watch is already running, so a check that gets no event is still ended by Update once it
    // sees no flows.
    if (boltEvent == nullptr)
        return;
    if (teamTurn)
        boltEvent->OnPlay_TeamTurnEndCheck();
    else
        boltEvent->OnPlay_TurnEndCheck();
}

// ---- Ending ----

void BattleCharacterSkillController::EndBoltImpl()
{
    // Clearing the flag lets the next card skill start, and clearing the watch keeps Update from
    // ending the same graph a second time.
    _skill = false;
    _watch = Watch::None;
    if (!_currentActiveSkill)
        return; // a turn-end check or another graph ended
    FinishCardSkill();
}

// Reached from EndBoltImpl after a played skill and directly from ActionSkill when there was no
// graph. In the second case there is no object to switch off, but the state change and the
// messages are the same.
void BattleCharacterSkillController::FinishCardSkill()
{
    LogManager::Instance().GameLog(LogManager::Tag::INFO, UnitName() + " 스킬 종료");
    if (engine::GameObject* object = _currentActiveSkill.Get())
        object->SetActive(false);
    // Cleared before the messages go out, so their listeners find this host idle and not still
    // playing.
    _currentActiveSkill = nullptr;
    BattleCharacter* unit = _character.Get();
    if (unit != nullptr)
        unit->ChangeState(BattleCharacter::State::Skill_End);
    if (_skillMsg && _skillMsg->SkillData && _skillMsg->SkillData->Type == Type_Skill::Awaken)
        SendMessageImmediate(ID::Event_Battle_SkillAwakenActionEnd);
    // The immediate messages are delivered inside this call. The two after them are posted, so the
    // turn moves on only after the play has been closed here.
    SendMessageImmediate(ID::Event_BattleSound_SkillEnd);
    SendMessageImmediate(ID::Event_Battle_SkillActionEnd, BattleCharacter::ToPayload(unit));
    SendMessage(ID::Event_Battle_EndTurnReady, BattleCharacter::ToPayload(unit));
    SendMessage(ID::Event_Battle_EndTurnCheckBegin);
}

// Supplies the flow name for the error line of EndStalledGraph. The result is never null, so it
// can be formatted as it is.
const char* BattleCharacterSkillController::WatchedFlow(Watch watch)
{
    switch (watch)
    {
    case Watch::CardSkill:
        return "SkillStart";
    case Watch::TurnEnd:
        return "Play_TurnEndCheck";
    case Watch::TeamTurnEnd:
        return "Play_TeamTurnEndCheck";
    case Watch::None:
        break;
    }
    return "";
}

void BattleCharacterSkillController::StartWatch(Watch watch)
{
    _watch = watch;
    _watchSince = engine::Time::GameTime();
}

void BattleCharacterSkillController::Update()
{
    if (_watch == Watch::None)
        return;
    engine::GameObject* object = BoltObject();
    // A graph object that is gone or switched off has nothing left to end, so the watch is dropped
    // without an error line.
    if (object == nullptr || !object->ActiveInHierarchy())
    {
        _watch = Watch::None;
        return;
    }
    // Summed over all runners, because a turn-end check object carries two and only one of them
    // runs the watched flow.
    size_t flows = 0;
    for (const auto* runner : object->GetComponents<engine::graph::GraphRunner>())
        flows += runner->FlowCount();
    const auto* func = object->GetComponent<BoltMacro_Func_Skill>();
    // No flows is not yet a stall: with 0 flows and 1 pending raise the graph can still wake up
    // and is left alone. Otherwise the time limit applies, so a graph begun at 100.0 is ended on
    // the first frame at or after 160.0.
    if (flows == 0 && (func == nullptr || func->PendingRaises() == 0))
        EndStalledGraph("stopped without its end operation");
    else if (engine::Time::GameTime() - _watchSince >= WatchdogSeconds)
        EndStalledGraph(fmt::format("did not end in {} s", WatchdogSeconds));
}

void BattleCharacterSkillController::EndStalledGraph(const std::string& why)
{
    // Remembered and cleared before the end operation runs. Cleared afterwards, it could wipe out
    // the watch of a play that began inside that operation.
    const Watch watch = _watch;
    _watch = Watch::None;
    engine::GameObject* object = BoltObject();
    LogManager::LogError(fmt::format("{}: graph \"{}\" flow \"{}\" {}; ended by its host", UnitName(),
                                     object != nullptr ? object->Name() : std::string(),
                                     WatchedFlow(watch), why));
    auto* func = object != nullptr ? object->GetComponent<BoltMacro_Func_Skill>() : nullptr;
    // Without a function component there is no end operation to call, so the host ends the graph
    // through its own EndBolt.
    if (func == nullptr)
    {
        EndBolt();
        return;
    }
    // Calls the operation the graph itself should have called, so a forced end takes the same path
    // as a normal one.
    switch (watch)
    {
    case Watch::CardSkill:
        func->EndBolt();
        break;
    case Watch::TurnEnd:
        func->EndTurn();
        break;
    case Watch::TeamTurnEnd:
        func->EndTeamTurn();
        break;
    case Watch::None:
        break;
    }
}

void BattleCharacterSkillController::LinkEventImpl(BoltMacro_Event& boltEvent)
{
    // The relay holds a reference that is tested on each raise, so an event component that has
    // gone away is passed over.
    engine::Ref<BoltMacro_Event> target(&boltEvent);
    EventOnSkill_Start.Add(&boltEvent,
                           [target](Target list)
                           {
                               if (target)
                                   target->OnSkill_Start(std::move(list));
                           });
}

void BattleCharacterSkillController::UnlinkEventImpl(BoltMacro_Event& boltEvent)
{
    // The component's address is the key it was added under, so unlinking must be given the same
    // component as linking.
    EventOnSkill_Start.Remove(&boltEvent);
}
