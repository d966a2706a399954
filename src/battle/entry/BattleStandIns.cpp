/*
 * Answers, over the message bus, the calls a battle makes to its surroundings, so that it can
 * reach a result without them. The listeners register their message IDs in AddMessageListener and
 * react in OnMessage, mostly by posting the message that reports the asked-for step as done.
 * SendMessage delivers on the next frame, while SendMessageImmediate is used where listeners must
 * have reacted before the next statement runs. InstallBattleStandIns registers an installer that
 * builds the card, presentation and arena pieces under a battle scene's root; the scene curtain,
 * the 3v3 loading popup and the maze neighbours are not created by it.
 */
#include "battle/entry/BattleStandIns.h"

#include <memory>
#include <utility>

#include "battle/BattleCharacter.h"
#include "battle/BattleCharacterController.h"
#include "battle/BattleCharacterController_Stage.h"
#include "battle/BattleCharacterTeam.h"
#include "battle/BattlePvPRound.h"
#include "battle/BattleScenes.h"
#include "battle/BattleUnitTemplates.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleStageReady.h"
#include "battle/scripted/ScriptedCardHand.h"
#include "battle/scripted/ScriptedSkillHost.h"
#include "core/ID_Item.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/SceneName.h"
#include "core/SaveManager.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tweening.h"
#include "records/Msg_BattleSkill.h"
#include "model/Data_Projectile_Base.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"
#include "model/Data_Stage.h"
#include "model/Data_Maze.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_Base.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Maze_random_buff.h"

using ID = MessageID;

void AlternatingSequencer::AddMessageListener()
{
    MessageListener::AddMessageListener();
    // Both results are listened for, since a loss has to stop the dealing just as a win does.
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
            // Sent at once, so that the setting has reached its listeners before the first hand is
            // dealt below. The _autoPlay flag keeps a repeated first card issue from sending it
            // again.
            SendMessageImmediate(ID::Event_Battle_AutoPlay, engine::Payload(true));
        }
        BeginTeamTurn(CharacterGroupID::Ally);
        break;
    case ID::Event_Battle_BeginCardIssue:
        // The payload is the group whose turn has closed. With OpponentGroup 8, a closed ally turn
        // starts group 8, and a closed turn of group 8 starts the heroines; any value other than
        // Ally leads back to the heroines.
        BeginTeamTurn(data.ValueOr<int32_t>(0) == CharacterGroupID::Ally ? OpponentGroup : CharacterGroupID::Ally);
        break;
    case ID::Event_Battle_GameResult_Success:
    case ID::Event_Battle_GameResult_Failure: _finished = true; break;
    default: break;
    }
}

// Deals one turn: it collects a card for each unit able to act and gives them to the side's hand.
// A group other than Ally is served by MonsterHand, which therefore also plays an arena opponent's
// heroines.
void AlternatingSequencer::BeginTeamTurn(int32_t group)
{
    ScriptedCardHand* hand = group == CharacterGroupID::Ally ? AllyHand : MonsterHand;
    if (_finished || Registry == nullptr || hand == nullptr)
        return;
    // Counted only past the guard above, so a turn refused after the result is not in TeamTurns,
    // while a turn that finds no playable card is.
    ++_teamTurns;
    // Posted for the next frame, whereas Select below runs within this call, so the hand gets its
    // cards before listeners hear that the turn has begun.
    SendMessage(ID::Event_Battle_BeginTeamTurn, engine::Payload(group));
    std::vector<std::shared_ptr<Data_Card>> cards;
    // value_or returns the vector by value, so the loop runs over a list of its own. A group
    // without a list gives an empty one and so no cards.
    for (BattleCharacter* unit : Registry->GetCharacterList(group).value_or(std::vector<BattleCharacter*>{}))
    {
        if (unit->IsDead || !unit->Data())
            continue;
        // The break leaves only the skill loop, which limits a unit to one card: a list of
        // passive, A, B gives A. Null entries are passed over, and a unit with nothing but
        // passives adds no card.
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

// The payload's record type decides which ready call goes out, and the same payload is passed on
// untouched, so the receiver gets the very record the loading started with.
void StandInLoadingScreen::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != ID::Call_Battle_LoadingStart)
        return;
    if (data.As<Msg_BattleStageReady>())
        SendMessageImmediate(ID::Call_Battle_Stage_Ready, data);
    else if (data.As<Msg_BattleMazeReady>())
    {
        // A reload after a revival comes with the game time as the reset left it. The ready
        // call goes on the next frame, after the scene switcher's own line, as behind the
        // presentation's loading screen.
        TimeManager::SetNormal();
        SendMessage(ID::Call_Battle_Maze_Ready, data);
    }
    else if (data.As<Msg_BattlePvPReady>())
    {
        // A 3v3 round's scene paused the game time at its result; the next round runs again.
        TimeManager::SetNormal();
        SendMessageImmediate(ID::Call_PvPBattle_Ready, data);
    }
    else
        return;
    // Reached only after one of the three ready calls. A payload of another type has returned
    // above, so it neither ends the loading nor unlocks input.
    SendMessage(ID::Call_Battle_LoadingEnd);
    SendMessage(ID::Call_InputEvent_Unlock);
}

void StandInDirections::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Battle_MonsterTeamAppearance, ID::Call_Battle_ScreenIn, ID::Call_Battle_ScreenOut,
                  ID::Call_PvPBattle_BuffDirection, ID::Call_Battle_PlayCelAnimation, ID::Call_Battle_ShotArrow,
                  ID::Event_Battle_MonsterAearDirectionBegin, ID::Event_Battle_MonsterAearDirectionEnd})
        AddListener(id);
}

void StandInDirections::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // As the direction counts them: the monsters' appearance ends with the last entrance
    // staging that began, or at once when none began.
    case ID::Event_Battle_MonsterAearDirectionBegin: ++_entrances; break;
    case ID::Event_Battle_MonsterAearDirectionEnd:
        // The decrement stands first in the condition so that an entrance ending before the
        // appearance is counted too. Two begins, the appearance and two ends take the count 2, 1,
        // 0, and the end message is posted at 0; one begin and one end before the appearance leave
        // 0, and the appearance then posts it itself.
        if (--_entrances <= 0 && _appearing)
        {
            _entrances = 0;
            // Cleared so that a later entrance does not report this appearance's end a second
            // time.
            _appearing = false;
            SendMessage(ID::Event_Battle_AllMonsterAearDirectionEnd);
        }
        break;
    case ID::Event_Battle_MonsterTeamAppearance:
        _appearing = _entrances > 0;
        if (!_appearing)
            SendMessage(ID::Event_Battle_AllMonsterAearDirectionEnd);
        break;
    case ID::Call_Battle_ScreenIn: SendMessage(ID::Event_Battle_ScreenIn_End); break;
    case ID::Call_Battle_ScreenOut: SendMessage(ID::Event_Battle_ScreenOut_End); break;
    case ID::Call_PvPBattle_BuffDirection: SendMessage(ID::Event_PvPBattle_EndBuffDirection); break;
    // The payload is sent back with the answer, so that a listener can tell which clip has ended.
    case ID::Call_Battle_PlayCelAnimation: SendMessage(ID::Event_Battle_CelAnimation_End, data); break;
    // Only a targeted projectile with an attack type schedules a blow; other shots pass without
    // effect. The delayed call captures the shared pointer, which keeps the projectile's data
    // alive after this message is gone.
    case ID::Call_Battle_ShotArrow:
        // An unseen shot: its blow lands when its flight is over, in game time.
        if (const auto shot = data.As<Msg_BattleShotArrow>())
            if (auto projectile = std::dynamic_pointer_cast<Data_Projectile_Target>(shot->ProjectileData);
                projectile && projectile->AttackType != Type_Attack::None)
                engine::tween::DelayedCall(projectile->Duration,
                                           [projectile] { BattleCharacter::ApplyProjectileHit(*projectile); });
        break;
    default: break;
    }
}

void StandInPvPScreens::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_PvPBattle_Ready, ID::Call_PvPBattle_FirstUIDirection, ID::Event_PvPBattle_LoadingEnd})
        AddListener(id);
}

void StandInPvPScreens::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    // Has to arrive before the first UI direction, which reads the turn, the season and the 3v3
    // flag stored here.
    case ID::Call_PvPBattle_Ready:
        if (const auto ready = data.As<Msg_BattlePvPReady>())
            OnReady(*ready);
        break;
    case ID::Call_PvPBattle_FirstUIDirection: FirstUIDirection(); break;
    case ID::Event_PvPBattle_LoadingEnd:
        if (!VersusScreen)
            break;
        // Both go out at once and in this order, so the listeners of the loading end are done
        // before the finish is announced.
        SendMessageImmediate(ID::Call_Battle_LoadingEnd);
        SendMessageImmediate(ID::Event_PvPBattle_LoadingFinish);
        break;
    default: break;
    }
}

void StandInPvPScreens::OnReady(const Msg_BattlePvPReady& ready)
{
    // Without a player model the season is null, and the opening banner then leaves out the
    // passive call.
    _pvpSeasonInfo = ready.UserData ? ready.UserData->PvPSeasonInfo() : nullptr;
    _pvp3vs3 = ready.PvP3vs3;
    // The teams come from PvPRoundTeams, not from the record directly, so a 3v3 match compares the
    // teams of the current round. Powers of 500 against 500 give the player the turn and 499
    // against 500 the opponent; if either team is missing, the player begins.
    const BattlePvPRoundTeams teams = PvPRoundTeams(ready);
    // Equal powers give the player the first turn.
    _allyTurn = !teams.Ally || !teams.Enemy || teams.Ally->Power() >= teams.Enemy->Power();
}

// Posts the whole opening in one go, and the order of the calls is the order of the scene's
// opening. Call_Battle_FirstCardIssue must stay behind the turn decision, the leader skills and
// the encounter, because it sets the AlternatingSequencer dealing.
void StandInPvPScreens::FirstUIDirection()
{
    if (!OpeningBanner)
        return;
    SendMessage(ID::Evnet_Battle_TurnDecision, engine::Payload(_allyTurn));
    SendMessage(ID::Call_Battle_ActionReadyLeaderSkill);
    SendMessage(ID::Call_Battle_ActionLeaderSkill);
    SendMessage(ID::Call_Battle_RandomShowMegaphone);
    if (!_pvp3vs3 && _pvpSeasonInfo)
        SendMessage(ID::Call_BattlePvP_ActionPvPPassive, engine::Payload(_pvpSeasonInfo));
    SendMessage(ID::Event_Battle_ValkyrieTeamAppearance);
    SendMessage(ID::Event_PvPBattle_FirstUIDirection_End);
    SendMessage(ID::Event_Battle_Encounter);
    SendMessage(ID::Call_Battle_FirstCardIssue);
    SendMessage(ID::Call_Battle_ShowCharacterInfoBar);
}

void StandInBattleControls::AwakeImpl()
{
    MessageListener::AwakeImpl();
    const int32_t speed = SaveManager::GetInt(SaveManager::Key::InGame_SpeedUp, 0);
    // A stored 2 gives 1.8 and a 1 gives 1.4; any other value, the fallback 0 included, gives
    // normal speed.
    TimeManager::SetBaseSpeed(speed == 2 ? 1.8f : speed == 1 ? 1.4f : 1.0f);
    // Carries the stored step (0, 1 or 2), not the factor applied above.
    SendMessageImmediate(ID::Event_Battle_SetGameSpeedUp, engine::Payload(speed));
}

void StandInBattleControls::Start()
{
    MessageListener::Start();
    // Sent for both settings, so that listeners are told "off" explicitly instead of keeping an
    // earlier state.
    SendMessage(ID::Event_Battle_AutoPlay, engine::Payload(SaveManager::GetInt(SaveManager::Key::InGame_Auto_v2, 0) == 1));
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

// Carries a match from one round's scene to the next in three steps: the push is answered, the
// next round's record is kept, and the end of the pop starts the load with it.
void StandInPvPLoadingPopup::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_UI_Push:
        // Other screens are pushed through the same message, so only this popup's name counts as
        // shown and gets an answer.
        if (const std::string* name = data.As<std::string>(); name && *name == "UIPVP3vs3_Loading")
        {
            ++Shown;
            SendMessage(ID::Event_PvPBattle_LoadingReady);
        }
        break;
    case ID::Call_3vs3Info_Send: _ready = data.As<Msg_BattlePvPReady>(); break;
    case ID::Event_Scene_PopEnd:
        // A pop with no record waiting belongs to some other screen and must not load the arena.
        if (!_ready)
            break;
        // Both deliveries are queued before the load is requested, the player model ahead of the
        // loading start. The exchange hands over the record and empties _ready, so the next pop
        // stops at the check above until a new record has come.
        SendMessage(ID::Call_Scene_MesssageAfterLoad,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Event_Info_UserData,
                                                                       engine::Payload(UserData))));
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
        if (!PickBuff)
            break;
        const auto rows = Table_Manager::Instance().GetDataList<Table_Maze_random_buff>();
        std::vector<std::shared_ptr<const Table_Maze_random_buff>> picks(rows.begin(), rows.end());
        // With no rows there is nothing to draw from, and no selection is sent.
        if (picks.empty())
            break;
        // The row count is passed as an exclusive upper bound: 3 rows allow the indexes 0 to 2.
        // Each offer takes one draw from the engine's current random source, so it is part of the
        // sequence a seeded run repeats.
        const auto pick = picks[static_cast<size_t>(
            engine::Random::Current().Range(0, static_cast<int32_t>(picks.size())))];
        SendMessage(ID::Event_Battle_Maze_SelectBuff, engine::Payload(pick));
        break;
    }
    // The callback runs inside this message, before the sender goes on. It gets true only if
    // UsePotion is set, the player model is there and it holds at least one potion; a missing
    // model means "no".
    case ID::Call_Popup_ShowDialog_ImmediatelyComplete:
        if (const auto popup = data.As<Msg_Popup>(); popup && popup->CallBack)
            popup->CallBack(UsePotion && UserData && UserData->GetItemCount(ID_Item::MazeRevivalPotion) > 0, 0);
        break;
    // Only the dungeon reset is answered here; other packets are left alone, as is a reset while
    // UserData is unset.
    case ID::Request_Net_Packet:
        if (const auto packet = data.As<Network::Packet_Base>();
            packet && packet->PacketID == Network::PacketID::DungeonReset && UserData)
        {
            // SetItem takes the new total, not a difference: 2 potions become 1. The account and
            // the dead list are changed before the response is posted, so whoever handles it
            // already sees the state after the reset.
            UserData->SetItem(ID_Item::MazeRevivalPotion,
                              UserData->GetItemCount(ID_Item::MazeRevivalPotion) - 1);
            if (UserData->MazeData())
                UserData->MazeData()->DeadValkyrieIDs.clear();
            SendMessage(ID::Response_Net_Packet, data);
        }
        break;
    default: break;
    }
}

namespace
{

// Builds a hand under the scene's root: `group` is the side it plays and `enemyGroup` the side it
// plays against.
ScriptedCardHand* MakeHand(const BattleSceneParts& parts, const char* name, int32_t group, int32_t enemyGroup)
{
    auto* hand = engine::GameObject::Create(name, parts.Root)->AddComponent<ScriptedCardHand>();
    hand->GroupID = group;
    hand->EnemyGroupID = enemyGroup;
    hand->Registry = parts.Registry;
    return hand;
}

} // namespace

// Only registers; the objects are built when the installer runs for a battle scene. Call it before
// that scene is set up.
void InstallBattleStandIns(bool cards, bool presentation, bool arenaCurtain, bool arenaBanner)
{
    // A skill of the stand-in host hits with ten times the caster's attack.
    constexpr int32_t StandInSkillRate = 100000;
    // Sub-models are left out, so that a unit has one skill host, on its main object. Without
    // `cards` no template is registered here.
    if (cards)
        BattleUnitTemplates::Register([](engine::GameObject& root, bool subModel) {
            if (!subModel)
                root.AddComponent<ScriptedSkillHost>()->UnscriptedBlowRate = StandInSkillRate;
        });
    // The flags are captured by value because the installer is kept and runs after this function
    // has returned.
    BattleScenes::SetInstaller("standins", [cards, presentation, arenaCurtain, arenaBanner](BattleSceneParts& parts) {
        if (cards)
        {
            // The opposing hand plays the monsters, or the opponent's heroines in an arena battle.
            const int32_t opponent =
                parts.MonsterTeam != nullptr ? CharacterGroupID::Monster : CharacterGroupID::Enemy;
            // The two hands mirror each other, with own and enemy group swapped. Each is set both
            // as its team's card controller and as the sequencer's hand below, so the cards dealt
            // there reach the controller the team uses.
            ScriptedCardHand* ally = MakeHand(parts, "AllyCardHand", CharacterGroupID::Ally, opponent);
            ScriptedCardHand* monsters = MakeHand(parts, "MonsterCardHand", opponent, CharacterGroupID::Ally);
            parts.AllyTeam->CardController = ally;
            parts.OpposingTeam()->CardController = monsters;
            auto* sequencer =
                engine::GameObject::Create("TeamTurnSequencer", parts.Root)->AddComponent<AlternatingSequencer>();
            // These fields must be set before the first card issue arrives: BeginTeamTurn returns
            // without dealing while the registry or the side's hand is null.
            sequencer->Registry = parts.Registry;
            sequencer->OpponentGroup = opponent;
            sequencer->AllyHand = ally;
            sequencer->MonsterHand = monsters;
        }
        else if (presentation)
        {
            // The presentation's own installer brings the real controls.
            engine::GameObject::Create("BattleControls", parts.Root)->AddComponent<StandInBattleControls>();
        }
        // Independent of the branch above. With both `cards` and `presentation` no battle controls
        // are created, as the sequencer turns automatic play on itself.
        if (presentation)
        {
            engine::GameObject::Create("LoadingScreen", parts.Root)->AddComponent<StandInLoadingScreen>();
            engine::GameObject::Create("Directions", parts.Root)->AddComponent<StandInDirections>();
        }
        // One object serves both arena screens, so it is needed as soon as either of the arena's
        // own is absent. With the curtain present and the banner absent, VersusScreen is off and
        // OpeningBanner on, which keeps a step from being answered twice.
        if (parts.Scene == SceneName::BattlePvPScene && !(arenaCurtain && arenaBanner))
        {
            auto* screens = engine::GameObject::Create("PvPScreens", parts.Root)->AddComponent<StandInPvPScreens>();
            screens->VersusScreen = !arenaCurtain;
            screens->OpeningBanner = !arenaBanner;
        }
    });
}
