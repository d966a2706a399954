/*
 * Keeps a battle moving by answering the messages that card play, loading, scene directions,
 * popups and the server would otherwise have to answer. Each listener registers its message IDs in
 * AddMessageListener and replies in OnMessage, mostly with queued messages, and with immediate
 * ones where the receiver must be done before the next step. InstallBattleStandIns ties the pieces
 * together: it registers the unit hook that adds a ScriptedSkillHost, and a scene installer that
 * creates both card hands, the sequencer, the directions and, on request, the loading screen. The
 * curtain, the 3v3 popup and the maze neighbours are not created here, so their owner must add
 * them and set their UserData where they have one.
 */
#include "battle/testing/BattleStandIns.h"

#include <memory>
#include <utility>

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
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/SceneName.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"
#include "model/Data_Maze.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"

using ID = MessageID;

void AlternatingSequencer::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_FirstCardIssue, ID::Event_Battle_BeginCardIssue, ID::Event_Battle_GameResult_Success,
                  ID::Event_Battle_GameResult_Failure})
        AddListener(id);
}

// Turns are driven purely by messages: the first card issue opens the heroines' turn, and each
// later one names the group whose turn has closed. With OpponentGroup 8, a closed Ally turn starts
// group 8, and a closed group 8 turn starts Ally again.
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
            // Sent immediately so that automatic targeting is on before BeginTeamTurn hands over
            // cards without a target. The flag keeps a repeated first card issue, as in a later
            // round, from sending it again.
            SendMessageImmediate(ID::Event_Battle_AutoPlay, engine::Payload(true));
        }
        BeginTeamTurn(CharacterGroupID::Ally);
        break;
    case ID::Event_Battle_BeginCardIssue:
        BeginTeamTurn(data.ValueOr<int32_t>(0) == CharacterGroupID::Ally ? OpponentGroup : CharacterGroupID::Ally);
        break;
    case ID::Event_Battle_GameResult_Success:
    // Nothing clears this flag, so a sequencer that has seen a result deals no more cards; a new
    // battle needs a new sequencer.
    case ID::Event_Battle_GameResult_Failure: _finished = true; break;
    default: break;
    }
}

// Builds the hand afresh each turn from the units now registered for the group. A turn refused by
// the guard is neither counted nor announced, so TeamTurns counts just the turns really begun.
void AlternatingSequencer::BeginTeamTurn(int32_t group)
{
    ScriptedCardHand* hand = group == CharacterGroupID::Ally ? AllyHand : MonsterHand;
    if (_finished || Registry == nullptr || hand == nullptr)
        return;
    ++_teamTurns;
    SendMessage(ID::Event_Battle_BeginTeamTurn, engine::Payload(group));
    std::vector<std::shared_ptr<Data_Card>> cards;
    // A group without a list counts as an empty one. value_or returns the vector by value, so the
    // loop walks its own copy of the list.
    for (BattleCharacter* unit : Registry->GetCharacterList(group).value_or(std::vector<BattleCharacter*>{}))
    {
        if (unit->IsDead || !unit->Data())
            continue;
        // Null entries and passives are passed over, and the break limits the unit to one card: a
        // list of passive, A, B yields a card for A. A unit with passives alone adds no card.
        for (const auto& skill : unit->Data()->SkillList())
            if (skill && skill->Type != Type_Skill::Passive)
            {
                cards.push_back(std::make_shared<Data_Card>(engine::Ref<BattleCharacter>(unit), skill));
                break;
            }
    }
    // The list may be empty when no unit can act; the hand is still called, so it has to cope with
    // zero cards.
    hand->Select(std::move(cards));
}

void StandInLoadingScreen::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Call_Battle_LoadingStart);
}

// The type of the record in the payload selects which battle is made ready. The ready call is
// immediate, so its listeners have set up the battle before the loading end and the input unlock
// are even queued. A payload of another type gets no reply at all, and input stays as it was.
void StandInLoadingScreen::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_Battle_LoadingStart)
        return;
    if (data.As<Msg_BattleStageReady>())
        SendMessageImmediate(ID::Call_Battle_Stage_Ready, data);
    else if (data.As<Msg_BattleMazeReady>())
    {
        // A reload after a revival comes with the game time as the reset left it.
        TimeManager::SetNormal();
        SendMessageImmediate(ID::Call_Battle_Maze_Ready, data);
    }
    else if (data.As<Msg_BattlePvPReady>())
    {
        // A 3v3 round's scene paused the game time at its result; the next round runs again.
        TimeManager::SetNormal();
        SendMessageImmediate(ID::Call_PvPBattle_Ready, data);
    }
    else
        return;
    SendMessage(ID::Call_Battle_LoadingEnd);
    SendMessage(ID::Call_InputEvent_Unlock);
}

void StandInDirections::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Battle_MonsterTeamAppearance, ID::Call_Battle_ScreenIn, ID::Call_Battle_ScreenOut,
                  ID::Call_UI_MessageAfterPush, ID::Call_PvPBattle_FirstUIDirection, ID::Call_PvPBattle_BuffDirection})
        AddListener(id);
}

// Replies are queued, not immediate, so the sender finishes its own step before the end message
// arrives. Presentation gates every reply except the story viewer's.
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
    case ID::Call_PvPBattle_FirstUIDirection:
        if (!Presentation)
            break;
        // The arena's first turn banner, ended at once.
        SendMessage(ID::Call_Battle_ActionReadyLeaderSkill);
        SendMessage(ID::Call_Battle_ActionLeaderSkill);
        SendMessage(ID::Event_Battle_ValkyrieTeamAppearance);
        SendMessage(ID::Event_PvPBattle_FirstUIDirection_End);
        SendMessage(ID::Event_Battle_Encounter);
        // Queued last, after the leader skill, appearance and encounter messages, because this is
        // the message on which AlternatingSequencer starts dealing cards.
        SendMessage(ID::Call_Battle_FirstCardIssue);
        break;
    case ID::Call_PvPBattle_BuffDirection:
        if (Presentation)
            SendMessage(ID::Event_PvPBattle_EndBuffDirection);
        break;
    case ID::Call_UI_MessageAfterPush:
        // Call_UI_MessageAfterPush wraps another message, so the inner ID is what tells a story
        // request from other deliveries, which are ignored.
        if (const auto delivery = data.As<Msg_DeliveryData>(); delivery && delivery->SendMessageID == ID::Call_StoryViewer)
        {
            if (const std::string* name = delivery->SendMessageData.As<std::string>())
                Scenarios.push_back(*name);
            // Sent even when the payload held no name, so a battle waiting for the scenario's end
            // is not left hanging; only the record in Scenarios is skipped.
            SendMessage(ID::Event_Story_ScenarioEnd);
        }
        break;
    default: break;
    }
}

void StandInSceneCurtain::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Event_SceneChange_Start);
    AddListener(ID::Event_SceneChange_End);
}

void StandInSceneCurtain::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_SceneChange_Start)
        SendMessage(ID::Event_SceneChange_Start_ActionEnd);
    else if (msgID == ID::Event_SceneChange_End)
        SendMessage(ID::Event_SceneChange_End_ActionEnd);
}

void StandInPvPLoadingPopup::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_UI_Push, ID::Call_3vs3Info_Send, ID::Event_Scene_PopEnd})
        AddListener(id);
}

// Works in three steps: the push is counted and answered, the round's record is stored, and the
// end of the pop starts the next load. The record must arrive before the pop ends, or nothing is
// loaded.
void StandInPvPLoadingPopup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_UI_Push:
        if (const std::string* name = data.As<std::string>(); name && *name == "UIPVP3vs3_Loading")
        {
            ++Shown;
            SendMessage(ID::Event_PvPBattle_LoadingReady);
        }
        break;
    // A payload of another type stores null, which also discards an earlier record.
    case ID::Call_3vs3Info_Send: _ready = data.As<Msg_BattlePvPReady>(); break;
    case ID::Event_Scene_PopEnd:
        // Event_Scene_PopEnd also comes for pops that have nothing to do with a 3v3 round; without
        // a stored record they are ignored.
        if (!_ready)
            break;
        SendMessage(ID::Call_Scene_MesssageAfterLoad,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_Info_UserData,
                                                                       engine::Payload(UserData))));
        // The player model is queued ahead of this call, and both ahead of the load itself.
        // Emptying _ready in the exchange makes the record good for one load, so a second pop
        // cannot start the same round again.
        SendMessage(ID::Call_Scene_MesssageAfterLoad,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Call_Battle_LoadingStart,
                                                                       engine::Payload(std::exchange(_ready, nullptr)))));
        SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::BattlePvPScene));
        break;
    default: break;
    }
}

void StandInMazeNeighbours::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_Maze_ShowBuffSelection, ID::Call_Popup_ShowDialog_ImmediatelyComplete,
                  ID::Request_Net_Packet})
        AddListener(id);
}

void StandInMazeNeighbours::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_Maze_ShowBuffSelection:
    {
        const auto rows = Table_Manager::Instance().GetDataList<Table_Maze_random_buff>();
        // Copied into a vector so that a row can be picked by index.
        std::vector<std::shared_ptr<const Table_Maze_random_buff>> picks(rows.begin(), rows.end());
        if (picks.empty())
            break;
        // The row count is passed as the upper bound, so the pick relies on Range leaving that
        // bound out: with 3 rows the valid indices are 0 to 2. The empty table is ruled out above,
        // where no selection is sent.
        const auto pick = picks[static_cast<size_t>(
            engine::Random::Current().Range(0, static_cast<int32_t>(picks.size())))];
        SendMessage(ID::Event_Battle_Maze_SelectBuff, engine::Payload(pick));
        break;
    }
    case ID::Call_Popup_ShowDialog_ImmediatelyComplete:
        // The answer is yes only if UsePotion is set, an account is attached and it still holds a
        // potion. With one potion, the first revival is accepted; the reset below brings the count
        // to 0, and the next dialog gets a no.
        if (const auto popup = data.As<Msg_Popup>(); popup && popup->CallBack)
            popup->CallBack(UsePotion && UserData && UserData->GetItemCount(ID_Item::MazeRevivalPotion) > 0, 0);
        break;
    case ID::Request_Net_Packet:
        // Other packets, and a reset without an account attached, get no response from here.
        if (const auto packet = data.As<Network::Packet_Base>();
            packet && packet->PacketID == Network::PacketID::DungeonReset && UserData)
        {
            UserData->SetItem(ID_Item::MazeRevivalPotion,
                              UserData->GetItemCount(ID_Item::MazeRevivalPotion) - 1);
            if (UserData->MazeData())
                UserData->MazeData()->DeadValkyrieIDs.clear();
            // Sent after the account has changed, so listeners to the response find the potion
            // spent and the dead list cleared. The request packet itself serves as the response's
            // payload.
            SendMessage(ID::Response_Net_Packet, data);
        }
        break;
    default: break;
    }
}

namespace
{

// Creates a hand under the scene's root that plays for one group against the other. The caller
// still has to give it to the team and the sequencer.
ScriptedCardHand* MakeHand(const BattleSceneParts& parts, const char* name, int32_t group, int32_t enemyGroup)
{
    auto* hand = engine::GameObject::Create(name, parts.Root)->AddComponent<ScriptedCardHand>();
    hand->GroupID = group;
    hand->EnemyGroupID = enemyGroup;
    hand->Registry = parts.Registry;
    return hand;
}

} // namespace

// Only registers callbacks; units and scene objects are made later, when the templates and the
// battle scenes call them. The lambdas therefore capture by value, since this function's
// parameters are gone by then.
void InstallBattleStandIns(bool presentation, BattleUnitTemplates::ComponentHook monsterComponents,
                           BattleUnitTemplates::ComponentHook unitComponents)
{
    // A skill of the stand-in host hits with ten times the caster's attack.
    constexpr int32_t StandInSkillRate = 100000;
    constexpr const char* StandInHitFx = "fx_common_hit_normal";
    BattleUnitTemplates::Register([unitComponents](engine::GameObject& root, bool subModel) {
        // Runs for sub-models too, while the skill host goes on main models alone. It comes first,
        // so the hook must not expect the ScriptedSkillHost to be on the root yet.
        if (unitComponents)
            unitComponents(root, subModel);
        if (!subModel)
        {
            auto* host = root.AddComponent<ScriptedSkillHost>();
            host->UnscriptedBlowRate = StandInSkillRate;
            // With the presentation's effects on the units, the blows show the content's hit.
            if (unitComponents)
                host->HitFxName = StandInHitFx;
        }
    }, std::move(monsterComponents));
    BattleScenes::SetInstaller("standins", [presentation](BattleSceneParts& parts) {
        // The opposing hand plays the monsters, or the opponent's heroines in an arena battle.
        const int32_t opponent = parts.MonsterTeam != nullptr ? CharacterGroupID::Monster : CharacterGroupID::Enemy;
        ScriptedCardHand* ally = MakeHand(parts, "AllyCardHand", CharacterGroupID::Ally, opponent);
        ScriptedCardHand* monsters = MakeHand(parts, "MonsterCardHand", opponent, CharacterGroupID::Ally);
        parts.AllyTeam->CardController = ally;
        parts.OpposingTeam()->CardController = monsters;
        auto* sequencer = engine::GameObject::Create("TeamTurnSequencer", parts.Root)->AddComponent<AlternatingSequencer>();
        sequencer->Registry = parts.Registry;
        sequencer->OpponentGroup = opponent;
        sequencer->AllyHand = ally;
        sequencer->MonsterHand = monsters;
        if (presentation)
            engine::GameObject::Create("LoadingScreen", parts.Root)->AddComponent<StandInLoadingScreen>();
        // Created with or without presentation, because story scenarios need an answer in both
        // cases; the flag silences the other replies.
        engine::GameObject::Create("Directions", parts.Root)->AddComponent<StandInDirections>()->Presentation =
            presentation;
    });
}
