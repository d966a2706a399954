/*
 * Runs the monsters' hand from battle messages. OnMessage keeps the boss flag, the phase number
 * and the opening-deal flag, and the card counts, the AI binding and the turn request read them
 * later. A deal works in passes: DealAwakenFirst places cards, then FinishDealPass gets a callback
 * that enters the same deal method again for a further pass. Two tutorial steps replace the
 * opening deal with a fixed script of cards.
 */
#include "battle/cards/UIBattleCardController_Monster.h"

#include "battle/BattleCharacterMonster.h"
#include "battle/cards/UISkillCard.h"
#include "records/Msg_BattleSkill.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"

namespace
{
// A null unit or one of another class fails the cast and counts as no boss, so callers can pass a
// payload's unit unchecked.
bool IsBoss(const BattleCharacter* unit)
{
    const auto* monster = dynamic_cast<const BattleCharacterMonster*>(unit);
    return monster != nullptr && monster->BossType != Type_Boss::None;
}
} // namespace

void UIBattleCardController_Monster::AwakeImpl()
{
    UIBattleCardController::AwakeImpl();
    _autoSelectionInterval = 0.0f;
    _nonAnimation = true;
    _onlyCardBack = true;
    SetRowPositions(0.0f, -CardSpace, CardSpace);
    SetEnableAutoPlay(true);
}

void UIBattleCardController_Monster::AddMessageListener()
{
    UIBattleCardController::AddMessageListener();
    // OnMessage also switches on ids that are not in this list, such as Event_Battle_DeadMonster;
    // those depend on the registration done by the base class.
    for (MessageID id : {MessageID::Event_Battle_CreatedMonster, MessageID::Event_Battle_Encounter,
                         MessageID::Event_Battle_StagePhaseEnd, MessageID::Event_Battle_EndTeamTurn,
                         MessageID::Event_Battle_EndTeamAction})
        AddListener(id);
}

void UIBattleCardController_Monster::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBattleCardController::OnMessage(msgID, sender, data);
    // Stays -1 when the payload holds no number, as with unit payloads; only the
    // Event_Battle_EndedCardIssue case reads it.
    const int32_t group = data.ValueOr<int32_t>(-1);
    switch (msgID)
    {
    case MessageID::Event_Battle_CreatedMonster:
    {
        BattleCharacter* unit = BattleCharacter::FromPayload(data);
        AddCharacter(unit);
        if (IsBoss(unit))
            _bossEnable = true;
        break;
    }
    case MessageID::Event_Battle_DeadMonster:
        if (IsBoss(BattleCharacter::FromPayload(data)))
            _bossEnable = false;
        break;
    case MessageID::Event_Battle_StagePhaseNumber:
        _currentPhaseNumber = data.ValueOr<int32_t>(_currentPhaseNumber);
        break;
    case MessageID::Event_Battle_Encounter:
        // A phase without a graph name binds the monsters' default graph.
        SetAIMacro(GetPhaseMonsterAIMacroFileName(_currentPhaseNumber));
        break;
    case MessageID::Event_Battle_StagePhaseEnd:
        _bossEnable = false;
        _firstCardIssue = true;
        // Relies on the cards being packed from the front: the first empty entry ends the loop.
        for (auto& entry : _activeCardList)
        {
            if (!entry)
                break;
            entry->SetDestroy(0.0f);
            entry = nullptr;
        }
        break;
    case MessageID::Call_Battle_FirstCardIssue:
        _checkfirstCardIssue = true;
        break;
    case MessageID::Event_Battle_EndedCardIssue:
        if (group == _groupID && !_turnPlay)
            StartAutoSelect();
        break;
    case MessageID::Response_Battle_GetEmptyCardSlot:
        if (auto answer = data.As<Msg_BattleEmptySlot>(); answer && answer->CheckGroupID == _groupID)
        {
            // The slots filled right after the opening deal ask for no turn: the player's
            // hand asks for the first one.
            if (!_checkfirstCardIssue && answer->EmptySlot < 0)
                SendMessage(MessageID::Call_Battle_NextTurnCheck, engine::Payload(_groupID));
            // Cleared by the first answer for this group, whatever slot it names, so just one
            // answer after an opening deal is exempt. A second answer with EmptySlot -1 does ask
            // for the turn.
            _checkfirstCardIssue = false;
        }
        break;
    case MessageID::Event_Battle_EndTeamTurn:
    case MessageID::Event_Battle_EndTeamAction:
        SetEnableCardList(true);
        break;
    default:
        break;
    }
}

// Works on the counts already held: a lone boss has limit 2 and allowance 3, so only the limit
// rises to 3. With a second monster both are 4 and stay.
void UIBattleCardController_Monster::UpdateCardCountImpl()
{
    if (!_bossEnable)
        return;
    if (_maxSkillCardCount <= 2)
        _maxSkillCardCount = BossMinCardCount;
    if (_maxSkillIssueCardCount <= 2)
        _maxSkillIssueCardCount = BossMinCardCount;
}

void UIBattleCardController_Monster::CreateFristCardImpl()
{
    if (TutorialStep("stage2_phaseready"))
    {
        UpdateCardCount();
        // Neighbours in this script belong to different units, so no two of them can merge.
        StartTutorialDeal({{0, 0}, {1, 0}, {2, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 0}, {1, 0}}, 1);
        return;
    }
    if (TutorialStep("stage3_phase2"))
    {
        UpdateCardCount();
        // One unit's first two active skills alternate, which keeps equal cards apart; the first
        // card starts at rank 2.
        StartTutorialDeal({{0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}}, 2);
        return;
    }
    if (!CheckCardRates())
        return;
    SetEnableInputBlock(true, false);
    // The opening deal fills the hand to its limit: no allowance.
    float delay = 0.0f;
    const bool dealt = DealAwakenFirst(nullptr, delay);
    FinishDealPass(dealt, delay, [this] { CreateFristCardImpl(); }, nullptr);
}

// Returns whether a place was free before the pass, not whether cards were dealt. With a full hand
// the pass still reaches FinishDealPass with endCallBack, whereas the two early returns never call
// it. Repeat passes use force, so a running additional deal cannot refuse them halfway.
bool UIBattleCardController_Monster::IssueCards(bool force, CallBack endCallBack)
{
    if (_issueAddCards && !force)
        return false;
    if (!CheckCardRates())
        return false;
    const bool hadPlace = GetCardBarEmptyIndex() >= 0;
    SetEnableInputBlock(true, false);
    float delay = 0.0f;
    // Each weighted card spends one of the issue's allowance, across all passes of the cycle.
    const bool dealt = DealAwakenFirst(&_maxSkillIssueCardCount, delay);
    FinishDealPass(dealt, delay, [this, endCallBack] { IssueCards(true, endCallBack); }, endCallBack);
    return hadPlace;
}

// Entries whose unit, unit data or skill is missing are skipped, so the queue may be shorter than
// the script. firstRank goes to the first card really queued, which need not be the first entry.
void UIBattleCardController_Monster::StartTutorialDeal(const std::vector<std::pair<size_t, size_t>>& script,
                                                       int32_t firstRank)
{
    _tutorialCards.clear();
    for (const auto& [position, index] : script)
    {
        if (position >= _characterList.size() || !_characterList[position] || !_characterList[position]->Data())
            continue;
        auto skills = _characterList[position]->Data()->GetSkillDataByType(Type_Skill::Active);
        if (index >= skills.size())
            continue;
        auto card = std::make_shared<Data_Card>(_characterList[position], skills[index]);
        if (_tutorialCards.empty())
            card->Rank = firstRank;
        _tutorialCards.push_back(std::move(card));
    }
    IssueTutorialCards();
}
