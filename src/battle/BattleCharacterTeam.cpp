/*
 * Runs one side of a battle: it holds the side's units and their home spots, plays its selected
 * cards one after another and stages moves, revivals and the finish. The selected cards arrive in
 * one message, and the team answers with BeginTeamAction to itself. From there ActionTeam starts
 * the front card, PlayCardLater posts its skill after a delay, and EndTurn leads through OnEndTurn
 * to the next card or to EndTeam. Deaths take cards out of the same list while a card may be
 * waiting, so code that touches the list must expect its front to have changed.
 */
#include "battle/BattleCharacterTeam.h"

#include <algorithm>
#include <string>

#include "battle/BattleCardHand.h"
#include "battle/BattlePvPRound.h"
#include "battle/BattleTeamPayloads.h"
#include "battle/CharacterGroupID.h"
#include "records/Msg_BattleFX.h"
#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleSkill.h"
#include "records/Msg_BattleStageReady.h"
#include "core/EnumName.h"
#include "core/LogManager.h"
#include "core/TimeManager.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Maze.h"
#include "model/Data_Skill.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Monster.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/GameUtil_Rules.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"

using battle_team::Unit;

namespace
{

using ID = MessageID;
using State = BattleCharacter::State;

engine::Payload Group(int32_t group)
{
    return engine::Payload(group);
}

// The current step may be absent while the tutorial plays, so it is tested before its key is read.
// PlayFinishAction uses the answer to leave out the finish.
bool TutorialAtBossAttack()
{
    const TutorialDataManager& tutorial = TutorialDataManager::Instance();
    return tutorial.IsTutorialPlay && tutorial.CurrentTutorial &&
           tutorial.CurrentTutorial->start_event_key == "stage1_boss_attack";
}

} // namespace

// Queries ---------------------------------------------------------------------------------

std::vector<BattleCharacter*> BattleCharacterTeam::TeamCharacters() const
{
    // A fresh list of raw pointers, with destroyed units left out. Callers can change a unit's
    // state while walking it even if that alters the team, but should not keep it across frames.
    std::vector<BattleCharacter*> out;
    for (const auto& unit : _teamCharacterList)
        if (unit)
            out.push_back(unit.Get());
    return out;
}

// World position by slot, written by AddCharacter and StoreHomeSpots. It stays after the unit has
// left the team, and a slot that was never filled gives nullopt.
std::optional<engine::Vector3> BattleCharacterTeam::HomePosition(int32_t slotIndex) const
{
    const auto it = _characterPosList.find(slotIndex);
    if (it == _characterPosList.end())
        return std::nullopt;
    return it->second;
}

// Messages --------------------------------------------------------------------------------

void BattleCharacterTeam::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_Tutorial_Ready, ID::Call_Battle_Stage_Ready, ID::Call_PvPBattle_Ready,
                  ID::Call_Battle_Maze_Ready, ID::Event_Battle_MonsterTeam, ID::Event_Battle_StagePhaseNumber,
                  ID::Event_Battle_StagePhaseReady, ID::Event_Battle_BeginTeamAction, ID::Event_Battle_EndTeamTurn,
                  ID::Event_Battle_SelectAllSkillCards, ID::Event_Battle_EndTurn, ID::Call_Battle_CharacterMoveToCenter,
                  ID::Call_Battle_CharacterMoveToTarget, ID::Call_Battle_CharacterMoveToOriginalSpot,
                  ID::Call_Battle_CharacterMoveToSlot, ID::Event_Battle_Encounter, ID::Event_Battle_RevivalValkyrie_Stage,
                  ID::Event_Battle_RevivalMonster_Stage, ID::Event_Battle_RevivalCharacter_Maze,
                  ID::Event_Battle_AllValkyrieDead, ID::Event_Battle_AllMonsterDead, ID::Event_Battle_AllEnemyDead,
                  ID::Event_Battle_DeadAlly, ID::Event_Battle_DeadMonster, ID::Event_Battle_DeadEnemy,
                  ID::Event_Battle_StagePhaseEnd, ID::Event_Battle_EnterLastPhase, ID::Event_Battle_SetTarget,
                  ID::Call_Debug_ShowCharacterStats, ID::Event_Battle_AutoPlay, ID::Call_Battle_RemoveAllReadyCards})
        AddListener(id);
}

// Several teams may hear the same message, so handlers that concern one side compare the group or
// look the unit up in the team. Those without such a check, such as the deaths and the all-dead
// events, act on whichever side is meant.
void BattleCharacterTeam::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_Tutorial_Ready:
    case ID::Call_Battle_Stage_Ready:
    case ID::Call_PvPBattle_Ready:
    case ID::Call_Battle_Maze_Ready: OnReady(msgID, data); break;
    case ID::Event_Battle_MonsterTeam: _monsterTeamData = data.As<Data_Team_Monster>(); break;
    case ID::Event_Battle_StagePhaseNumber:
    case ID::Event_Battle_StagePhaseReady:
        // A new phase clears the marks of the last one: without this OnEndTurn would still treat
        // the monsters as dead, and PlayFinishAction would refuse to run again.
        _allDeadMonster = false;
        _gamePlay = true;
        _finishAction = false;
        break;
    case ID::Event_Battle_BeginTeamAction:
        if (const auto group = data.As<int32_t>(); group && *group == _groupID)
        {
            // OnEndTurn ignores every EndTurn until this is set, so it must come before the first
            // card is started.
            _turn = true;
            ActionTeam();
        }
        break;
    case ID::Event_Battle_EndTeamTurn:
    // No group is compared here: the end of any side's team turn empties this list as well.
    case ID::Call_Battle_RemoveAllReadyCards: _selectionCardList.clear(); break;
    case ID::Event_Battle_SelectAllSkillCards: OnSelectAllSkillCards(data); break;
    case ID::Event_Battle_EndTurn: OnEndTurn(); break;
    case ID::Call_Battle_CharacterMoveToCenter:
    case ID::Call_Battle_CharacterMoveToTarget:
    case ID::Call_Battle_CharacterMoveToOriginalSpot:
    case ID::Call_Battle_CharacterMoveToSlot: OnMove(msgID, data); break;
    case ID::Event_Battle_RevivalValkyrie_Stage:
    case ID::Event_Battle_RevivalCharacter_Maze: PlayRevivalValkyrieAction(BattleCharacter::FromPayload(data)); break;
    case ID::Event_Battle_RevivalMonster_Stage: PlayRevivalMonsterAction(BattleCharacter::FromPayload(data)); break;
    case ID::Event_Battle_AllMonsterDead:
        _gamePlay = false;
        _allDeadMonster = true;
        // Clearing the monsters finishes the battle in the last phase alone. In earlier phases
        // OnEndTurn goes on to the remaining cards or the next phase.
        if (_lastPhase)
            PlayFinishAction(true);
        break;
    case ID::Event_Battle_AllValkyrieDead:
        _gamePlay = false;
        _allDeadAlly = true;
        PlayFinishAction(false);
        break;
    case ID::Event_Battle_AllEnemyDead:
        _gamePlay = false;
        _allDeadEnemy = true;
        PlayFinishAction(true);
        break;
    case ID::Event_Battle_DeadAlly:
    case ID::Event_Battle_DeadMonster: OnUnitDead(BattleCharacter::FromPayload(data)); break;
    case ID::Event_Battle_DeadEnemy:
        // A PvP enemy's death touches neither the cards nor their targets.
        if (BattleCharacter* unit = BattleCharacter::FromPayload(data))
        {
            RemoveCharacter(unit);
            // Kept by the dead unit's group, not the team's own, because the ally team later aims
            // the finish at the spot where an opponent fell.
            _lastDeadPosList[unit->GroupID] = unit->Transform().Position();
        }
        break;
    // An EndTurn that arrives after the phase has closed is then ignored.
    case ID::Event_Battle_StagePhaseEnd: _turn = false; break;
    case ID::Event_Battle_EnterLastPhase: _lastPhase = true; break;
    case ID::Event_Battle_SetTarget:
        // A target is meant for the team that opposes it: one sent for the monsters' group is
        // taken by the allies and skipped by the monsters.
        if (const auto target = data.As<Msg_BattleTarget>(); target && target->GroupID != _groupID)
        {
            _targetCharacter = target->Target;
            // A withdrawn provocation arrives with this type and a null target, so the flag can be
            // true with nobody to aim at. CheckTarget therefore asks for both.
            _provocationMode = target->TargetType == Msg_BattleTarget::Type::Provocation;
        }
        break;
    case ID::Event_Battle_AutoPlay:
        if (const auto on = data.As<bool>())
            _autoPlay = *on;
        break;
    default: break;
    }
}

// Takes just the team data out of the message that opens each kind of battle. PvP fills both sides
// at once, and a payload of another type leaves the earlier data in place.
void BattleCharacterTeam::OnReady(MessageID msgID, const engine::Payload& data)
{
    switch (msgID)
    {
    case ID::Call_Battle_Stage_Ready:
        if (const auto ready = data.As<Msg_BattleStageReady>())
            _allyTeamData = ready->AllyTeamData;
        break;
    case ID::Call_Battle_Tutorial_Ready:
        if (const auto ready = data.As<Msg_BattleTutorialReady>())
            _allyTeamData = ready->AllyTeamData;
        break;
    case ID::Call_PvPBattle_Ready:
        if (const auto ready = data.As<Msg_BattlePvPReady>())
        {
            BattlePvPRoundTeams teams = PvPRoundTeams(*ready);
            _allyTeamData = std::move(teams.Ally);
            _enemyTeamData = std::move(teams.Enemy);
        }
        break;
    case ID::Call_Battle_Maze_Ready:
        if (const auto ready = data.As<Msg_BattleMazeReady>(); ready && ready->MazeData)
            _allyTeamData = ready->MazeData->GetCurrentValkyrieTeam();
        break;
    default: break;
    }
}

// The team turn ---------------------------------------------------------------------------

void BattleCharacterTeam::OnSelectAllSkillCards(const engine::Payload& data)
{
    const auto selection = data.As<Msg_BattleSeletAllSkillCards>();
    if (!selection || selection->GroupID != _groupID)
        return;
    // The list shares its cards with the sender, so a target changed in CheckTarget or OnUnitDead
    // is seen by whoever else holds the card.
    _selectionCardList = selection->SelectionCardList;
    for (size_t i = 0; i < _selectionCardList.size(); ++i)
    {
        const Data_Card* card = _selectionCardList[i].get();
        if (card == nullptr)
            continue;
        const int32_t skillID = card->SkillData ? card->SkillData->ID() : 0;
        LogManager::Instance().GameLog(LogManager::Tag::CARD_SELECTION,
                                       " 최종 발동 카드 인덱스:" + std::to_string(i) + " 스킬ID:" +
                                           std::to_string(skillID) + " 카드랭크:" + std::to_string(card->Rank) +
                                           " 조건:" + std::string(EnumToString(card->SkillCondition())));
    }
    // Comes back through OnMessage, which sets the turn flag and calls ActionTeam; calling
    // ActionTeam directly would leave the flag unset and the chain would stop after one card.
    SendMessage(ID::Event_Battle_BeginTeamAction, Group(_groupID));
}

// Starts one card or closes the team turn. The card stays at the front until PlayCardLater has
// posted it, so the list still counts it during the delay.
void BattleCharacterTeam::ActionTeam()
{
    // A head entry without a card is dropped and the next one played, so the team never stalls.
    while (!_selectionCardList.empty() && !_selectionCardList.front())
    {
        LogManager::LogError("ActionTeam!!");
        _selectionCardList.erase(_selectionCardList.begin());
    }
    if (_selectionCardList.empty())
    {
        EndTeam();
        return;
    }
    const std::shared_ptr<Data_Card> card = _selectionCardList.front();
    BattleCharacter* unit = card->Character.Get();
    if (unit == nullptr || unit->IsDead)
    {
        // A card whose unit is gone is skipped by reporting its turn as ended, which brings
        // OnEndTurn to the next one. The order relies on SendMessage not delivering before it
        // returns, as OnEndTurn must find this card already erased.
        SendMessage(ID::Event_Battle_EndTurn, Unit(unit));
        _selectionCardList.erase(_selectionCardList.begin());
        return;
    }
    StartRoutine(PlayCardLater(engine::Ref<BattleCharacterTeam>(this), card, false));
}

// Takes the team as a reference and the card as a shared pointer, because either may be dropped
// elsewhere during the wait. With remaining set, the skill is posted without asking whether the
// unit can act and without choosing a target anew.
engine::Routine BattleCharacterTeam::PlayCardLater(engine::Ref<BattleCharacterTeam> self,
                                                   std::shared_ptr<Data_Card> card, bool remaining)
{
    co_await engine::WaitSeconds(CardDelay);
    if (!self)
        co_return;
    // Read after the wait, so a unit destroyed in the meantime shows up as null here.
    BattleCharacter* unit = card->Character.Get();
    self->SendMessage(ID::Event_Battle_UseCard, engine::Payload(card));
    if (remaining)
    {
        self->PostSkill(card);
    }
    else if (unit != nullptr && unit->IsSkillEnable())
    {
        // Must run before PostSkill, which copies the card's target into the skill message.
        self->CheckTarget(*card);
        self->PostSkill(card);
    }
    else
    {
        // A unit that can't act still has to end its turn, or nothing would call for the next
        // card.
        self->SendMessage(ID::Event_Battle_EndTurn, Unit(unit));
    }
    auto& cards = self->_selectionCardList;
    // The list may have changed during the delay, for instance through OnUnitDead or a clear.
    // Comparing with the card makes sure that another card which has moved to the front is not
    // thrown away unplayed.
    if (!cards.empty() && cards.front() == card)
        cards.erase(cards.begin());
}

void BattleCharacterTeam::PostSkill(const std::shared_ptr<Data_Card>& card)
{
    BattleCharacter* unit = card->Character.Get();
    // The turn is announced before the skill; BattleCharacterTargetController hides its marks on
    // this message when the unit is an ally.
    SendMessage(ID::Event_Battle_BeginTurn, Unit(unit));
    auto skill = std::make_shared<Msg_BattleSkill>();
    skill->Character = card->Character;
    skill->SkillData = card->SkillData;
    skill->Target = card->TargetCharacter;
    skill->CardRank = card->Rank;
    SendMessage(ID::Event_Battle_ActionSkill, engine::Payload(skill));
}

// Decides how the turn goes on each time a unit has finished. While both sides live, it plays the
// next card or ends the team turn. With two cards selected, the first EndTurn finds one left and
// calls ActionTeam, and the second finds none and calls EndTeam.
void BattleCharacterTeam::OnEndTurn()
{
    if (!_turn)
        return;
    if (_gamePlay)
    {
        if (_selectionCardList.empty())
            EndTeam();
        else
            ActionTeam();
        return;
    }
    // From here on one side has been wiped out. Dead allies end the team turn at once. If the
    // opponents are dead, an empty list asks for the next phase, cards left over before the last
    // phase are used up, and cards left over in the last phase are abandoned.
    if (_allDeadAlly)
        EndTeam();
    else if (!_allDeadMonster && !_allDeadEnemy)
        return;
    else if (_selectionCardList.empty())
        SendMessage(ID::Call_Battle_NextPhase);
    else if (!_lastPhase)
        UseRemainingCard();
    else
        EndTeam();
}

// The action ends at once, the team turn after TeamTurnEndDelay. The turn flag falls right away,
// so an EndTurn arriving during that delay can't end the team a second time.
void BattleCharacterTeam::EndTeam()
{
    const std::string hyphens(50, '-');
    LogManager::Instance().GameLog(LogManager::Tag::TURN, (_groupID == CharacterGroupID::Ally ? "아군 턴종료 "
                                                                                              : "적군 턴종료 ") +
                                                              hyphens);
    SendMessage(ID::Event_Battle_EndTeamAction, Group(_groupID));
    SendMessageDelay(ID::Event_Battle_EndTeamTurn, Group(_groupID), TeamTurnEndDelay);
    _turn = false;
}

// Settles the target just before the card is played, as the field may have changed since it was
// selected. A provoker comes first, then a hand-played ally card keeps its own target, and what
// remains goes through the AI search.
void BattleCharacterTeam::CheckTarget(Data_Card& card)
{
    if (_targetCharacter && _provocationMode)
    {
        const Type_SkillCondition condition = card.SkillCondition();
        // A provoker draws the cards aimed at opponents. Cards with any other condition keep their
        // target, and the return below keeps the AI search away from both kinds.
        if (condition == Type_SkillCondition::Attack || condition == Type_SkillCondition::Debuff ||
            condition == Type_SkillCondition::Dispel || condition == Type_SkillCondition::Control)
            card.TargetCharacter = _targetCharacter;
        return;
    }
    if (_groupID == CharacterGroupID::Ally && !_autoPlay)
        return;
    BattleCharacter* target = card.TargetCharacter.Get();
    if (target == nullptr)
    {
        if (CardController != nullptr)
            card.TargetCharacter = CardController->GetAITargetResearch(card);
        return;
    }
    if (target->IsDead || target->CurrentHp() < 1)
        return;
    // A living target that is frozen, shielded by shield_devine or sneaking is exchanged through
    // the AI search. Without a card controller the target is emptied instead.
    if (target->HasCondition(Type_Condition::freezing) || target->HasCondition(Type_Condition::shield_devine) ||
        target->HasCondition(Type_Condition::sneak))
        card.TargetCharacter = CardController != nullptr ? CardController->GetAITargetResearch(card)
                                                         : engine::Ref<BattleCharacter>();
}

// Runs for deaths on either side. If a monster dies, the ally team loses no cards of its own, but
// its cards aimed at that monster lose their target, which lets CheckTarget search for a new one
// under automatic play.
void BattleCharacterTeam::OnUnitDead(BattleCharacter* unit)
{
    if (unit == nullptr)
        return;
    RemoveCharacter(unit);
    for (auto it = _selectionCardList.begin(); it != _selectionCardList.end();)
    {
        if (*it && (*it)->Character.Get() == unit)
        {
            // Sent for each card while it is still held by the list, so one unit with three
            // selected cards causes three messages.
            SendMessage(ID::Event_Battle_RemoveCard, engine::Payload(*it));
            it = _selectionCardList.erase(it);
        }
        else
        {
            ++it;
        }
    }
    for (const auto& card : _selectionCardList)
        if (card && card->TargetCharacter.Get() == unit)
            card->TargetCharacter = nullptr;
    _lastDeadPosList[unit->GroupID] = unit->Transform().Position();
}

// Units and moves -------------------------------------------------------------------------

void BattleCharacterTeam::AddCharacter(BattleCharacter* character)
{
    if (character == nullptr)
        return;
    // The team has no group until its first unit is added, and each further unit overwrites it, so
    // the units of one team must share a group.
    _groupID = character->GroupID;
    _enemyGroupIDFlag = character->EnemyGroupIDFlag;
    character->SetParent(TeamRoot.Get());
    // The order matters: the local position counts from the team root, so the parent is set first,
    // and the world position stored below is right only once both are done.
    character->Transform().SetLocalPosition(GameUtil_Rules::GetCharacterLocalPosition(character->SlotX, character->SlotY));
    _characterPosList[character->SlotIndex] = character->Transform().Position();
    _teamCharacterList.emplace_back(character);
    character->UpdateSDLocalPosition();
    character->SetAppearDirectionReady();
    character->SetTeam(this);
}

void BattleCharacterTeam::RemoveCharacter(const BattleCharacter* character)
{
    // Also sweeps out references to units that have been destroyed, even when the given unit is
    // not in this team.
    std::erase_if(_teamCharacterList,
                  [character](const engine::Ref<BattleCharacter>& u) { return !u || u.Get() == character; });
}

void BattleCharacterTeam::ChangeStateAll(BattleCharacter::State state)
{
    for (BattleCharacter* unit : TeamCharacters())
        unit->ChangeState(state);
}

// Overwrites the home spots with where the units stand now, so it belongs after they have reached
// their places. A call in the middle of a move would make that point the spot they return to.
void BattleCharacterTeam::StoreHomeSpots()
{
    for (BattleCharacter* unit : TeamCharacters())
        _characterPosList[unit->SlotIndex] = unit->Transform().Position();
    ChangeStateAll(State::Stand);
}

void BattleCharacterTeam::StandLivingUnits()
{
    for (BattleCharacter* unit : TeamCharacters())
        if (!unit->IsDead)
            unit->ChangeState(State::Stand);
}

// Hides or shows the units together, as AddCharacter puts each of them under this root.
void BattleCharacterTeam::SetTeamRootActive(bool active)
{
    if (TeamRoot)
        TeamRoot->SetActive(active);
}

// Works out where a unit has to arrive and hands the move over to it. Units of other teams are
// filtered out by the lookup, so a move message can go to every team and is carried out by the one
// that owns the mover.
void BattleCharacterTeam::OnMove(MessageID msgID, const engine::Payload& data)
{
    const auto move = data.As<Msg_BattleCharacterMoveToTarget>();
    if (!move)
        return;
    BattleCharacter* mover = move->MoveCharacter.Get();
    const auto mine = std::find_if(_teamCharacterList.begin(), _teamCharacterList.end(),
                                   [mover](const engine::Ref<BattleCharacter>& u) { return u && u.Get() == mover; });
    if (mover == nullptr || mine == _teamCharacterList.end())
        return;
    engine::Vector3 arrival;
    bool back = false;
    const engine::Vector3 root = TeamRoot ? TeamRoot->Transform().Position() : engine::Vector3{};
    switch (msgID)
    {
    case ID::Call_Battle_CharacterMoveToTarget:
    {
        BattleCharacter* target = move->TargetCharacter.Get();
        if (target == nullptr)
            return;
        const engine::Vector3 p = target->Transform().Position();
        // The distance is given in hundredths of a world unit: 150 places the mover 1.5 to the
        // right of the target, or 1.5 to the left if the target is mirrored.
        float d = move->DistanceFromTarget * 0.01f;
        if (target->Transform().LossyScale().x < 0.0f)
            d = -d;
        // The small step in z keeps the mover and its target from sharing one depth.
        arrival = {p.x + d, p.y, p.z - 0.001f};
        break;
    }
    case ID::Call_Battle_CharacterMoveToCenter:
        // The depth follows the root's height, as the staging expects.
        arrival = {Transform().Position().x, root.y + 0.675f, root.y + 0.675f - 0.01f};
        break;
    case ID::Call_Battle_CharacterMoveToOriginalSpot:
        // A slot without a stored spot sends the unit to the world origin.
        arrival = HomePosition(mover->SlotIndex).value_or(engine::Vector3{});
        back = true;
        break;
    case ID::Call_Battle_CharacterMoveToSlot:
    {
        const engine::Vector3 p{root.x + move->TargetSlotPos.x, root.y + move->TargetSlotPos.y,
                                root.z + move->TargetSlotPos.z};
        const bool flipped = TeamRoot && TeamRoot->Transform().LossyScale().x < 0.0f;
        // The slot position is an offset from the root, mirrored along with it: with the root at x
        // = 3 and an offset of 1, the unit goes to 4, or to 2 if the root is flipped. Height and
        // depth are not mirrored.
        arrival = {flipped ? root.x - move->TargetSlotPos.x : p.x, p.y, p.z};
        break;
    }
    default: return;
    }
    mover->SetMoveReady(move->AnimationType, arrival, move->PxPerSecond, move->MoveEase, move->BoltEndTrigger, back);
}

// Revival and finish ----------------------------------------------------------------------

void BattleCharacterTeam::PlayRevivalValkyrieAction(BattleCharacter* character)
{
    if (character == nullptr || character->GroupID != _groupID)
        return;
    SendMessageImmediate(ID::Event_Battle_RevivalBegin);
    const engine::Vector3 p = character->Transform().LocalPosition();
    character->ChangeState(State::Run);
    // The target x was read before this shift, so the tween brings the unit back exactly to where
    // it was.
    character->Transform().SetLocalPosition({p.x + RevivalRelativePosX, p.y, p.z});
    engine::Ref<BattleCharacterTeam> self(this);
    engine::Ref<BattleCharacter> unit(character);
    // The callback holds references instead of raw pointers, since the team or the unit may be
    // destroyed while the tween runs. In that case RevivalEnd is not sent.
    engine::tween::LocalMoveX(character->Transform(), p.x, RevivalDuration).OnComplete([self, unit] {
        if (!self || !unit)
            return;
        unit->ChangeState(State::Stand);
        self->SendMessage(ID::Event_Battle_RevivalEnd);
        self->SendMessage(ID::Call_Battle_ShowValkyrieInfoBar, Unit(unit.Get()));
    });
}

// A monster has no run-in: its info bar is shown at once, and no RevivalBegin or RevivalEnd is
// sent.
void BattleCharacterTeam::PlayRevivalMonsterAction(BattleCharacter* character)
{
    if (character != nullptr && character->GroupID == _groupID)
        SendMessage(ID::Call_Battle_ShowValkyrieInfoBar, Unit(character));
}

// Stages the end of the battle: the canvas is hidden, the camera zooms to where the last unit of
// the losing side fell, and a win is slowed down. Only the ally team does so, and once until the
// next phase resets the flag, since the other team can receive the same all-dead message.
void BattleCharacterTeam::PlayFinishAction(bool win)
{
    if (TutorialAtBossAttack() || _finishAction || _groupID != CharacterGroupID::Ally)
        return;
    int32_t focusGroup = CharacterGroupID::Ally;
    // A recorded monster death means a battle against monsters; without one the PvP group is
    // taken. The death must have been handled before the all-dead message, as a group without an
    // entry sends the camera to the origin.
    if (win)
        focusGroup = _lastDeadPosList.contains(CharacterGroupID::Monster) ? CharacterGroupID::Monster
                                                                          : CharacterGroupID::Enemy;
    const auto focus = _lastDeadPosList.find(focusGroup);
    const engine::Vector3 point = focus != _lastDeadPosList.end() ? focus->second : engine::Vector3{};

    SendMessageImmediate(ID::Event_Battle_BeginFinishAction, engine::Payload(win));
    SendMessageImmediate(ID::Call_Battle_HideCanvas);
    _finishAction = true;

    auto zoom = std::make_shared<Msg_BattleCameraZoom>();
    zoom->ZoomType = Msg_BattleCameraZoom::Zoom::In;
    zoom->Rate = 0.5f;
    zoom->Delay = 0.0f;
    zoom->Duration = 0.2f;
    zoom->Ease = engine::tween::Ease::OutQuad;
    zoom->TargetPosition = point;
    // Presumes that time is about to slow down: a zoom of 0.2 s bound to scaled time would last 2
    // s at speed 0.1.
    zoom->IndependentUpdate = true;
    zoom->TargetType = focusGroup == CharacterGroupID::Ally      ? Msg_BattleCameraZoom::Target::Ally
                       : focusGroup == CharacterGroupID::Monster ? Msg_BattleCameraZoom::Target::Monster
                                                                 : Msg_BattleCameraZoom::Target::Enemy;
    SendMessage(ID::Call_Battle_CameraZoom, engine::Payload(zoom));
    // A defeat runs at the speed already set; both outcomes share the same wait in FinishLater.
    if (win)
        TimeManager::SetSpeed(0.1f);
    SendMessage(ID::Call_Battle_CameraLock);
    StartRoutine(FinishLater(engine::Ref<BattleCharacterTeam>(this)));
}

// Waits in real time, because at speed 0.1 a scaled wait would last ten times as long. If the team
// is destroyed first, neither the speed reset nor EndFinishAction happens here.
engine::Routine BattleCharacterTeam::FinishLater(engine::Ref<BattleCharacterTeam> self)
{
    co_await engine::WaitRealSeconds(FinishDirectionDelay);
    if (!self)
        co_return;
    // A pause opened meanwhile (the battle's pause window) stays open.
    TimeManager::SetNormalKeepPause();
    // Sent after the speed is back to normal, so whatever follows the finish does not start in
    // slow motion.
    self->SendMessage(ID::Event_Battle_EndFinishAction);
}
