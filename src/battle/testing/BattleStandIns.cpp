#include "battle/testing/BattleStandIns.h"

#include <memory>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterController.h"
#include "battle/BattleCharacterController_Stage.h"
#include "battle/BattleCharacterTeam.h"
#include "battle/BattleScenes.h"
#include "battle/BattleUnitTemplates.h"
#include "battle/CharacterGroupID.h"
#include "battle/records/Msg_BattleStageReady.h"
#include "battle/testing/ScriptedCardHand.h"
#include "battle/testing/ScriptedSkillHost.h"
#include "core/Msg_DeliveryData.h"
#include "engine/GameObject.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"

using ID = MessageID;

void AlternatingSequencer::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_FirstCardIssue, ID::Event_Battle_BeginCardIssue, ID::Event_Battle_GameResult_Success,
                  ID::Event_Battle_GameResult_Failure})
        AddListener(id);
}

void AlternatingSequencer::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_FirstCardIssue:
        if (!_autoPlay)
        {
            // The heroines' cards carry no target: the team's automatic choice picks one.
            _autoPlay = true;
            SendMessageImmediate(ID::Event_Battle_AutoPlay, engine::Payload(true));
        }
        BeginTeamTurn(CharacterGroupID::Ally);
        break;
    case ID::Event_Battle_BeginCardIssue:
        BeginTeamTurn(data.ValueOr<int32_t>(0) == CharacterGroupID::Ally ? CharacterGroupID::Monster
                                                                         : CharacterGroupID::Ally);
        break;
    case ID::Event_Battle_GameResult_Success:
    case ID::Event_Battle_GameResult_Failure: _finished = true; break;
    default: break;
    }
}

void AlternatingSequencer::BeginTeamTurn(int32_t group)
{
    ScriptedCardHand* hand = group == CharacterGroupID::Ally ? AllyHand : MonsterHand;
    if (_finished || Registry == nullptr || hand == nullptr)
        return;
    ++_teamTurns;
    SendMessage(ID::Event_Battle_BeginTeamTurn, engine::Payload(group));
    std::vector<std::shared_ptr<Data_Card>> cards;
    for (BattleCharacter* unit : Registry->GetCharacterList(group).value_or(std::vector<BattleCharacter*>{}))
    {
        if (unit->IsDead || !unit->Data())
            continue;
        for (const auto& skill : unit->Data()->SkillList())
            if (skill && skill->Type != Type_Skill::Passive)
            {
                cards.push_back(std::make_shared<Data_Card>(engine::Ref<BattleCharacter>(unit), skill));
                break;
            }
    }
    hand->Select(std::move(cards));
}

void StandInLoadingScreen::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Call_Battle_LoadingStart);
}

void StandInLoadingScreen::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_Battle_LoadingStart || !data.As<Msg_BattleStageReady>())
        return;
    SendMessageImmediate(ID::Call_Battle_Stage_Ready, data);
    SendMessage(ID::Call_Battle_LoadingEnd);
    SendMessage(ID::Call_InputEvent_Unlock);
}

void StandInDirections::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Battle_MonsterTeamAppearance, ID::Call_Battle_ScreenIn, ID::Call_Battle_ScreenOut,
                  ID::Call_UI_MessageAfterPush})
        AddListener(id);
}

void StandInDirections::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_MonsterTeamAppearance:
        if (Presentation)
            SendMessage(ID::Event_Battle_AllMonsterAearDirectionEnd);
        break;
    case ID::Call_Battle_ScreenIn:
        if (Presentation)
            SendMessage(ID::Event_Battle_ScreenIn_End);
        break;
    case ID::Call_Battle_ScreenOut:
        if (Presentation)
            SendMessage(ID::Event_Battle_ScreenOut_End);
        break;
    case ID::Call_UI_MessageAfterPush:
        if (const auto delivery = data.As<Msg_DeliveryData>(); delivery && delivery->SendMessageID == ID::Call_StoryViewer)
        {
            if (const std::string* name = delivery->SendMessageData.As<std::string>())
                Scenarios.push_back(*name);
            SendMessage(ID::Event_Story_ScenarioEnd);
        }
        break;
    default: break;
    }
}

namespace
{

ScriptedCardHand* MakeHand(const BattleSceneParts& parts, const char* name, int32_t group, int32_t enemyGroup)
{
    auto* hand = engine::GameObject::Create(name, parts.Root)->AddComponent<ScriptedCardHand>();
    hand->GroupID = group;
    hand->EnemyGroupID = enemyGroup;
    hand->Registry = parts.Registry;
    return hand;
}

} // namespace

void InstallBattleStandIns(bool presentation, BattleUnitTemplates::ComponentHook monsterComponents)
{
    // A skill of the stand-in host hits with ten times the caster's attack.
    constexpr int32_t StandInSkillRate = 100000;
    BattleUnitTemplates::Register([](engine::GameObject& root, bool subModel) {
        if (!subModel)
            root.AddComponent<ScriptedSkillHost>()->UnscriptedBlowRate = StandInSkillRate;
    }, std::move(monsterComponents));
    BattleScenes::SetInstaller("standins", [presentation](BattleSceneParts& parts) {
        ScriptedCardHand* ally = MakeHand(parts, "AllyCardHand", CharacterGroupID::Ally, CharacterGroupID::Monster);
        ScriptedCardHand* monsters =
            MakeHand(parts, "MonsterCardHand", CharacterGroupID::Monster, CharacterGroupID::Ally);
        parts.AllyTeam->CardController = ally;
        parts.MonsterTeam->CardController = monsters;
        auto* sequencer = engine::GameObject::Create("TeamTurnSequencer", parts.Root)->AddComponent<AlternatingSequencer>();
        sequencer->Registry = parts.Registry;
        sequencer->AllyHand = ally;
        sequencer->MonsterHand = monsters;
        if (presentation)
            engine::GameObject::Create("LoadingScreen", parts.Root)->AddComponent<StandInLoadingScreen>();
        engine::GameObject::Create("Directions", parts.Root)->AddComponent<StandInDirections>()->Presentation =
            presentation;
    });
}
