/*
 * Stages a unit's entrance from a named graph. Set builds the graph as a child object, begins it
 * and raises the ready event; the encounter message then marks the entrance as playing and raises
 * the start event. When the graph ends, or Update finds that it has run dry, the playing mark is
 * cleared and the end message goes out. A unit with no graph to play answers the encounter with
 * begin and end straight away, so whoever waits for the end message is not held up.
 */
#include "battle/cards/graph/BattleCharacterAppearDirectionController.h"

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterMonster.h"
#include "battle/cards/graph/BattleCharacterSkillController.h"
#include "battle/cards/graph/BoltMacro_Event.h"
#include "battle/cards/graph/BoltMacro_Func_Skill.h"
#include "records/Msg_BattleFX.h"
#include "resources/ResourceLoad.h"
#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/graph/GraphRunner.h"
#include "engine/graph/GraphVariables.h"
#include "model/Data_Character.h"

using ID = MessageID;

BattleCharacterAppearDirectionController::BattleCharacterAppearDirectionController()
    : _macros(std::make_unique<engine::graph::GraphLibrary>(
          [](std::string_view name) -> std::optional<std::string>
          {
              auto text = ResourceLoad::GetAppearDirectionMacro(name);
              // A name without text yields no graph, and CreateMacro then returns before it builds
              // an object.
              if (!text)
                  return std::nullopt;
              return text->text;
          }))
{
}

BattleCharacterAppearDirectionController::~BattleCharacterAppearDirectionController() = default;

void BattleCharacterAppearDirectionController::AddMessageListener()
{
    BoltMacro_Listener::AddMessageListener();
    AddListener(ID::Event_Battle_Encounter);
}

std::string BattleCharacterAppearDirectionController::UnitName() const
{
    const BattleCharacter* unit = _character.Get();
    return unit != nullptr && unit->Data() ? unit->Data()->Name() : std::string();
}

void BattleCharacterAppearDirectionController::Set(const std::string& macroName, BattleCharacter* character,
                                                   BattleCharacterController* characterController)
{
    SetBoltListener(character);
    _character = character;
    _characterController = characterController;
    CreateMacro(macroName, character, characterController);
    // Without a graph object nothing is begun and the ready event is not raised; the encounter is
    // then answered at once with an end.
    engine::GameObject* object = _appearDirectionMacro.Get();
    if (object == nullptr)
        return;
    LogManager::Instance().GameLog(LogManager::Tag::INFO, UnitName() + " 등장 연출 준비");
    BeginBolt(object);
    Call_AppearDirection_Ready();
}

void BattleCharacterAppearDirectionController::CreateMacro(const std::string& macroName, BattleCharacter* character,
                                                           BattleCharacterController* characterController)
{
    _macroName = macroName;
    auto graph = _macros->Get(macroName);
    if (!graph)
        return;
    engine::GameObject* object = engine::GameObject::Create(macroName, &GameObject());
    object->AddComponent<engine::graph::GraphVariables>();
    object->AddComponent<engine::graph::GraphRunner>()->SetGraph(std::move(graph));
    object->AddComponent<BoltMacro_Event>();
    // The host stays null when there is no character or its controller is of another type; the
    // function component is added all the same.
    auto* host = character != nullptr ? dynamic_cast<BattleCharacterSkillController*>(character->SkillController())
                                      : nullptr;
    object->AddComponent<BoltMacro_Func_Skill>()->Set(this, characterController, host, character);
    object->SetActive(false);
    _appearDirectionMacro = object;
}

void BattleCharacterAppearDirectionController::Call_AppearDirection_Ready()
{
    if (!EventOnAppearDirection_Ready.Empty())
        EventOnAppearDirection_Ready.Invoke();
}

void BattleCharacterAppearDirectionController::Call_AppearDirection_Start()
{
    if (!EventOnAppearDirection_Start.Empty())
        EventOnAppearDirection_Start.Invoke();
}

void BattleCharacterAppearDirectionController::OnMessage(MessageID msgID, MessageListener* sender,
                                                         const engine::Payload& data)
{
    BoltMacro_Listener::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_Battle_Encounter)
        return;
    SendMessageImmediate(ID::Event_Battle_MonsterAearDirectionBegin);
    // Only a begun graph that has not played yet stages the entrance; while it plays and once
    // it has ended the unit answers as one without a graph, so every begin message gets its end.
    engine::GameObject* object = _appearDirectionMacro.Get();
    // A second encounter during play takes this branch: it gets its own begin and end at once, and
    // the running entrance still sends its end when it finishes.
    if (object == nullptr || BoltObject() != object || _playing)
    {
        SendMessage(ID::Event_Battle_MonsterAearDirectionEnd);
        return;
    }
    BattleCharacter* unit = _character.Get();
    // The cast gives null both for a missing unit and for one that is no monster, so the boss
    // music is requested just for a main boss.
    if (const auto* monster = dynamic_cast<const BattleCharacterMonster*>(unit);
        monster != nullptr && monster->BossType == Type_Boss::Main)
        SendMessage(ID::Call_Battle_BossBGMPlay);
    auto sound = std::make_shared<Msg_BattleSoundAppearDirection>();
    sound->Target = unit;
    sound->MacroName = _macroName;
    SendMessage(ID::Event_BattleSound_AppearDirection, engine::Payload(sound));
    LogManager::Instance().GameLog(LogManager::Tag::INFO, UnitName() + " 등장 연출 시작");
    // Set before the start event, because a graph that ends within that call clears the mark in
    // EndBoltImpl; set afterwards, it would stay on for an entrance already over.
    _playing = true;
    Call_AppearDirection_Start();
}

void BattleCharacterAppearDirectionController::Update()
{
    if (!_playing)
        return;
    engine::GameObject* object = BoltObject();
    if (object == nullptr || !object->ActiveInHierarchy())
        return;
    // Watches for a graph that stops without its end operation, which would leave the end message
    // unsent. Both counts must be zero, since a raise that is still pending means the graph has
    // work left though no flow runs at this moment.
    size_t flows = 0;
    for (const auto* runner : object->GetComponents<engine::graph::GraphRunner>())
        flows += runner->FlowCount();
    const auto* func = object->GetComponent<BoltMacro_Func_Skill>();
    if (flows != 0 || (func != nullptr && func->PendingRaises() != 0))
        return;
    LogManager::LogError(fmt::format("{}: graph \"{}\" stopped without its end operation; ended by its host",
                                     UnitName(), _macroName));
    if (auto* ender = object->GetComponent<BoltMacro_Func_Skill>())
        ender->EndBolt();
    else
        EndBolt();
}

void BattleCharacterAppearDirectionController::EndBoltImpl()
{
    _playing = false;
    LogManager::Instance().GameLog(LogManager::Tag::INFO, UnitName() + " 등장 연출 종료");
    SendMessage(ID::Event_Battle_MonsterAearDirectionEnd);
}

void BattleCharacterAppearDirectionController::LinkEventImpl(BoltMacro_Event& boltEvent)
{
    // The component's address is the key under which UnlinkEventImpl removes both handlers, and
    // the Ref turns a call into nothing once the component is destroyed.
    engine::Ref<BoltMacro_Event> target(&boltEvent);
    EventOnAppearDirection_Ready.Add(&boltEvent, [target] {
        if (target)
            target->OnAppearDirection_Ready();
    });
    EventOnAppearDirection_Start.Add(&boltEvent, [target] {
        if (target)
            target->OnAppearDirection_Start();
    });
}

void BattleCharacterAppearDirectionController::UnlinkEventImpl(BoltMacro_Event& boltEvent)
{
    EventOnAppearDirection_Ready.Remove(&boltEvent);
    EventOnAppearDirection_Start.Remove(&boltEvent);
}
