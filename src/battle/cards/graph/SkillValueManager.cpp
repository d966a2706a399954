/*
 * Keeps a sleeping explanation object for each active or awaken skill of the characters it is told
 * about, and wakes one at a time to fill a description with numbers. Messages about created units
 * or from screens lead to the building step, which fetches the shared graph and value table on
 * first need and adds the objects that are missing. A later request finds its object by character
 * and skill id and is answered through its own callback. The announcement has to come before the
 * request, since a request does not build anything.
 */
#include "battle/cards/graph/SkillValueManager.h"

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/cards/graph/BoltMacro_GetSkillValue.h"
#include "battle/cards/graph/CharacterSkillValueInfo.h"
#include "records/Msg_BattleSkill.h"
#include "resources/ResourceLoad.h"
#include "core/LogManager.h"
#include "engine/GameObject.h"
#include "engine/graph/GraphLibrary.h"
#include "engine/graph/GraphRunner.h"
#include "engine/graph/GraphVariables.h"
#include "model/Data_Character.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Skill.h"
#include "model/Data_User.h"

using ID = MessageID;

// The library gets its graph texts through this reader, by name; a text that is not found becomes
// nullopt rather than an empty graph text.
SkillValueManager::SkillValueManager()
    : _library(std::make_unique<engine::graph::GraphLibrary>(
          [](std::string_view name) -> std::optional<std::string>
          {
              auto text = ResourceLoad::GetSkillInfoMacro(name);
              if (!text)
                  return std::nullopt;
              return text->text;
          }))
{
}

// Defined here because the header only forward-declares GraphLibrary, and unique_ptr needs the
// complete type to delete it.
SkillValueManager::~SkillValueManager() = default;

// Both parents are children of the manager's own object. Until they exist CreateInfoMacro gets a
// null parent and builds nothing.
void SkillValueManager::AwakeImpl()
{
    _valkyrieTransform = engine::GameObject::Create("valkyrie", &GameObject());
    _monsterTransform = engine::GameObject::Create("monster", &GameObject());
}

void SkillValueManager::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // Each id listed here has a case in OnMessage; a new one needs both.
    for (ID id : {ID::Event_Login_SyncEnd, ID::Event_Info_UserData, ID::Event_Battle_CreatedAlly,
                  ID::Event_Battle_CreatedEnemy, ID::Event_Battle_CreatedMonster, ID::Call_Battle_CreateMonsterInfoMacro,
                  ID::Call_Info_SetCharcterSkillValue, ID::Call_Info_SetCharcterSkillValue_ID, ID::Call_Info_GetSkillValue,
                  ID::Call_Info_GetInGameSkillValue})
        AddListener(id);
}

void SkillValueManager::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // Messages that come while the object is inactive are dropped, not queued, so a unit announced
    // then gets its objects only if it is announced again.
    if (!GameObject().ActiveInHierarchy())
        return;
    // Called only in the cases whose payload is a unit. A payload without one gives null, which
    // CreateInfoMacro ignores.
    const auto unitModel = [&data]() -> std::shared_ptr<Data_Character>
    {
        BattleCharacter* unit = BattleCharacter::FromPayload(data);
        return unit != nullptr ? unit->Data() : nullptr;
    };
    switch (msgID)
    {
    case ID::Event_Login_SyncEnd:
        UpdateSkillMacro();
        break;
    case ID::Event_Info_UserData:
        if (auto user = data.As<Data_User>())
            _userData = user;
        break;
    case ID::Event_Battle_CreatedAlly:
    case ID::Event_Battle_CreatedEnemy:
        CreateInfoMacro(unitModel(), _valkyrieTransform.Get());
        break;
    case ID::Event_Battle_CreatedMonster:
    case ID::Call_Battle_CreateMonsterInfoMacro:
        CreateInfoMacro(unitModel(), _monsterTransform.Get());
        break;
    case ID::Call_Info_SetCharcterSkillValue:
        if (auto character = data.As<Data_Character>())
            CreateInfoMacro(character, _valkyrieTransform.Get());
        break;
    // Needs the user data of an earlier Event_Info_UserData; before that the id cannot be resolved
    // and the message does nothing.
    case ID::Call_Info_SetCharcterSkillValue_ID:
        if (const int32_t* id = data.As<int32_t>(); id != nullptr && _userData)
            CreateInfoMacro(_userData->GetValkyrie(*id), _valkyrieTransform.Get());
        break;
    // The two request kinds are split by InGame, so a manager leaves the other kind alone without
    // logging an error.
    case ID::Call_Info_GetSkillValue:
        if (auto request = data.As<Msg_BattleGetSkillValue>(); request && !InGame)
            GetValue(*request, false);
        break;
    case ID::Call_Info_GetInGameSkillValue:
        if (auto request = data.As<Msg_BattleGetSkillValue>(); request && InGame)
            GetValue(*request, true);
        break;
    default:
        break;
    }
}

void SkillValueManager::UpdateSkillMacro()
{
    // An empty table is fetched again at the next call, while a filled one is kept for good.
    if (!_skillValues || _skillValues->empty())
        _skillValues = CharacterSkillValueInfo::CurrentTable();
    // The flag is set before the lookup, so the graph is asked for once. InGame therefore has to
    // be set before the first message that leads here.
    if (!_macroLoaded)
    {
        _macroLoaded = true;
        _skillValueReferenceMacro = _library->Get(InGame ? ExplanationGraph_InGame : ExplanationGraph);
    }
}

void SkillValueManager::CreateInfoMacro(const std::shared_ptr<Data_Character>& character, engine::GameObject* parent)
{
    if (!character || parent == nullptr)
        return;
    UpdateSkillMacro();
    // Compares the model itself, not its id. The weak pointers keep no model alive, and an expired
    // one locks to null, which never equals the non-null character.
    for (const auto& seen : _characterSetCheck)
        if (seen.lock() == character)
            return;
    _characterSetCheck.push_back(character);
    for (Type_Skill type : {Type_Skill::Active, Type_Skill::Awaken})
        for (const auto& skill : character->GetSkillDataByType(type))
        {
            const std::pair<int32_t, int32_t> key{character->ID(), skill->ID()};
            // A second model with the same id passes the check above but finds its pairs here, so
            // two monsters of id 12 share one object for skill 3.
            if (_characterSkillInfoObj.contains(key))
                continue;
            engine::GameObject* object = engine::GameObject::Create(skill->MacroName(), parent);
            object->AddComponent<engine::graph::GraphVariables>();
            object->AddComponent<engine::graph::GraphRunner>()->SetGraph(_skillValueReferenceMacro);
            auto* values = object->AddComponent<BoltMacro_GetSkillValue>();
            values->Set(*_skillValues);
            // Put to sleep only after the graph and values are set; GetValue wakes it for the
            // length of one answer.
            object->SetActive(false);
            _characterSkillInfoObj[key] = values;
        }
}

BoltMacro_GetSkillValue* SkillValueManager::GetObject(int32_t characterID, int32_t skillID) const
{
    const auto it = _characterSkillInfoObj.find({characterID, skillID});
    return it == _characterSkillInfoObj.end() ? nullptr : it->second.Get();
}

void SkillValueManager::GetValue(const Msg_BattleGetSkillValue& request, bool ingame)
{
    BoltMacro_GetSkillValue* values = GetObject(request.CharacterID, request.SkillID);
    // The callback is not called in this case, so the caller sees no answer at all.
    if (values == nullptr)
    {
        LogManager::LogError(fmt::format("GetValue:{}{}", request.CharacterID, request.SkillID));
        return;
    }
    // Answered inside the call: a graph that waits before answering is cut off here.
    values->GameObject().SetActive(true);
    // Only the in-battle overload takes the attack, so request.Attack has no effect outside
    // battle.
    if (ingame)
        values->GetSkillValue(request.SkillExplicationInfo, request.SkillLevel, request.SkillRank, request.Attack,
                              request.Callback);
    else
        values->GetSkillValue(request.SkillExplicationInfo, request.SkillLevel, request.SkillRank, request.Callback);
    values->GameObject().SetActive(false);
}
