#pragma once
// A side's hand of skill cards: dealing by weighted draw, merging, layout and dragging.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/AICardHand.h"
#include "battle/BattleCardHand.h"
#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class BattleCharacter;
class BattleCharacterController;
class CharacterCondition_Base;
class BoltMacro_Func_AI;
class Data_Card;
class Msg_BattleCardSlotList;
class Data_Maze;
class Data_Skill;
class Data_Stage;
class Data_Team_Enemy;
class Data_Team_Valkyrie;
class UISkillCard;
namespace engine
{
class GameObject;
}
namespace engine::graph
{
class GraphLibrary;
}

/// The base of the three hand controllers. The hand has eight positions; each deal fills it
/// up to the hand limit, merging equal neighbours after every pass.
class UIBattleCardController : public MessageListener, public BattleCardHand, public AICardHand
{
public:
    using CallBack = std::function<void()>;

    /// One draw weight: a unit's active skill and its weight.
    struct CardRateInfo
    {
        engine::Ref<BattleCharacter> Character;
        std::shared_ptr<Data_Skill> SkillData;
        int32_t Rate = 0;
    };

    static constexpr int32_t MaxCardCount = AICardHand::MaxCardCount; // hand positions and the hand limit's cap
    static constexpr int32_t MaxCardRank = AICardHand::MaxCardRank;
    static constexpr float IssueDuration = 0.1f; // a dealt card's flight
    static constexpr float IssueDelay = 0.1f;    // between two dealt cards
    static constexpr float CardDragMoveDuration = 0.1f;
    static constexpr float SumMoveDuration = 0.1f;
    static constexpr float IncreasingReduction = 0.5f;
    static constexpr float IncreasingFrequency = 1.2f;
    static constexpr int32_t CardIssueMaxRate = 1000000;
    static constexpr int32_t CardIssueMinRate = 1000;
    static constexpr int32_t DrawAttempts = 100;

    // Set by the scene. An empty template name makes bare card widgets.
    std::string SkillCardObject;
    engine::Vector3 ReadyBeginPos;
    engine::Ref<engine::GameObject> BlockRoot;
    engine::Ref<engine::GameObject> InputBlock;
    BattleCharacterController* CharacterController = nullptr; // lives as long as the battle scene

    const std::array<engine::Ref<UISkillCard>, MaxCardCount>& ActiveCardList() const override
    {
        return _activeCardList;
    }
    std::shared_ptr<Data_Card> ActiveCardData(size_t index) const override;
    const std::vector<std::shared_ptr<CardRateInfo>>& CardRates() const { return _cardRateInfo; }
    int32_t MaxSkillCardCount() const { return _maxSkillCardCount; }
    int32_t MaxSkillIssueCardCount() const { return _maxSkillIssueCardCount; }
    int32_t GroupID() const { return _groupID; }
    int32_t EnemyGroupIDFlag() const { return _enemyGroupIDFlag; }
    const std::vector<engine::Ref<BattleCharacter>>& CharacterList() const { return _characterList; }
    bool NonAnimation() const { return _nonAnimation; }

    /// Eight slot positions with the given x values at the y of `ReadyBeginPos`.
    void SetActivePositions(const std::array<float, MaxCardCount>& xs, float cardSpace);
    void SetNonAnimation(bool nonAnimation) { _nonAnimation = nonAnimation; }
    void SetOnlyCardBack(bool onlyCardBack) { _onlyCardBack = onlyCardBack; }

    // Dealing and weights.
    void AddCharacter(BattleCharacter* character);
    void ResetCardRateInfo();
    void UpdateCardCount();
    int32_t GetCardBarEmptyIndex() const;
    /// One weighted draw; null when the side has no weights.
    std::shared_ptr<Data_Card> GetRandomCardData();
    UISkillCard* CreateCard(int32_t index, std::shared_ptr<Data_Card> data, float delay, bool onlyCardBack,
                            bool enable, bool resetIssue);
    void CreateFristCard() { CreateFristCardImpl(); }
    virtual void CreateFristCardImpl();
    virtual bool IssueCards(bool force, CallBack endCallBack);
    bool IssueAddCards(int32_t issueCount, CallBack endCallBack);
    void ReadyAwakenSkill(BattleCharacter* character);
    void RemoveReadyAwakenSkill(BattleCharacter* character);
    virtual std::shared_ptr<Data_Card> GetReadyAwakenSkill();
    /// The weight update after a finished issue.
    void UpdateCardRate();
    /// Destroys the first awaken card of the cancelled unit's kind and lays the hand out.
    void CancelAwakenCard(BattleCharacter* character);

    // Merging and layout.
    void UpdateCardList(CallBack callBack) override;
    void CheckLink(CallBack callBack, bool moveControl);
    void SelectionCard(const std::shared_ptr<Data_Card>& card, CallBack callBack);
    void SetEnableCardList(bool enable);
    void MoveCard(int32_t startIndex, int32_t endIndex) override;
    void BeginDrag(UISkillCard* card);
    void EndDrag_Normal();
    void EndDrag_Tutorial();
    bool CheckLink_Tutorial();
    UISkillCard* MoveSelectionCard() const { return _moveSelectionCard.Get(); }

    /// Shows or hides the input block (the rule of the hand's messages applies).
    void SetEnableInputBlock(bool enable, bool force);
    bool InputBlockShown() const { return _inputBlockShown; }

    // Messages and automatic selection.
    static constexpr float AutoPlayInterval = 0.3f;
    static constexpr int32_t DeadAfterAddIssueCount = 2;

    /// Switches automatic selection; switching on always shows the input block.
    void SetEnableAutoPlay(bool enable);
    bool AutoPlayEnable() const { return _autoPlayEnable; }
    void StartAutoSelect();
    void AutoSelect(int32_t slot);
    /// Loads and binds the side's AI graph from the content ("AIMacro EMPTY!! : " and the
    /// group for a missing name; the monster side then binds its default graph).
    void SetAIMacro(const std::string& fileName);
    BoltMacro_Func_AI* AIMacro() const { return _aiMacro.Get(); }
    std::string GetPhaseMonsterAIMacroFileName(int32_t phase) const;
    virtual std::shared_ptr<Data_Card> GetAutoSelectionSkillCard();
    engine::Ref<BattleCharacter> GetAITargetResearch(const Data_Card& card) override;
    bool TurnPlay() const { return _turnPlay; }
    bool TurnAction() const { return _turnAction; }
    bool AllDead() const { return _allDead; }
    void SetTeams(std::shared_ptr<Data_Team_Valkyrie> allyTeam, std::shared_ptr<Data_Team_Enemy> enemyTeam);
    /// The teams the side's AI graph reads aggro from, taken from the mode's ready call.
    const std::shared_ptr<Data_Team_Valkyrie>& AllyTeam() const { return _allyTeam; }
    const std::shared_ptr<Data_Team_Enemy>& EnemyTeam() const { return _enemyTeam; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    UIBattleCardController();
    ~UIBattleCardController() override;

protected:
    void AddMessageListener() override;
    void OnDestroyImpl() override;
    /// The subclass's per-frame work, then the drag: the dragged card follows the pointer and
    /// changes places with the card it passes over, until the pointer is released.
    void Update() override;
    virtual void UpdateImpl() {}
    void UpdateDrag();
    virtual void UpdateCardCountImpl() {}
    virtual void SetEnableAutoPlayImpl(bool /*enable*/) {}

    /// Whether the tutorial runs the step of that start event key.
    static bool TutorialStep(const char* startEventKey);
    /// The hand's answer to the AI graph for one slot.
    void OnFillSlot(int32_t slotType, int32_t slot, BattleCharacter* target, UISkillCard* card);
    void RequestEmptySlot();
    void RemoveDeadCharacter(BattleCharacter* character);
    void ApplyCardLock(const std::shared_ptr<CharacterCondition_Base>& condition, bool applied);
    bool IsOwnUnit(const BattleCharacter* character) const;
    void SetStage(std::shared_ptr<Data_Stage> stage, std::shared_ptr<Data_Team_Valkyrie> allyTeam);
    const char* SlotLogPrefix() const { return _groupID == 2 ? "아군 슬롯:" : "적군 슬롯:"; }

    /// After the side's deal ended outside a team turn: asks the sequencer for the next turn.
    void AskNextTurnAfterDeal(int32_t group);
    /// The AI graph rests between the side's turns.
    void DeactivateAIMacro();
    /// Eight slot positions x = first + step·i, an empty hand and the slot spacing.
    void SetRowPositions(float first, float step, float cardSpace);

    /// The scripted deal cycle of the tutorial battle: each card from the front of
    /// `_tutorialCards`, created enabled, a merge pass after each pass; a queue that runs dry
    /// ends the deal where it stands.
    void IssueTutorialCards();
    std::deque<std::shared_ptr<Data_Card>> _tutorialCards;

    /// Whether the side has weights to draw from; logs one error line when not.
    bool CheckCardRates() const;
    /// Step 3 and 4 of the deal cycle: merge and restart after a pass that dealt, else finish.
    void FinishDealPass(bool dealt, float delay, CallBack restart, CallBack endCallBack);
    void EndCardIssue(const CallBack& endCallBack);
    /// Deals into every free place, ready awaken cards first, the others by weighted draw
    /// (at most `*drawCount` of them when given); returns whether anything was dealt.
    bool DealAwakenFirst(int32_t* drawCount, float& delay);
    bool Mergeable(const UISkillCard* earlier, const UISkillCard* later) const;
    /// Moves a merged pair to their meeting point; the later card of a full merge is destroyed
    /// on arrival.
    void MeetCards(UISkillCard* earlier, UISkillCard* later, engine::Vector3 meet, bool full);
    void PlaceCardsAtSlots();
    int32_t IndexOf(const UISkillCard* card) const;
    /// Runs `action` after `seconds` of game time while the controller lives.
    void Delay(float seconds, CallBack action);

    bool _nonAnimation = false;
    int32_t _groupID = 0;
    int32_t _enemyGroupIDFlag = 0;
    bool _onlyCardBack = false;
    std::array<engine::Vector3, MaxCardCount> _activePosList{};
    std::array<engine::Ref<UISkillCard>, MaxCardCount> _activeCardList{};
    std::array<engine::Ref<UISkillCard>, MaxCardCount> _saveActiveCardList{};
    float _autoSelectionInterval = AutoPlayInterval;
    int32_t _maxSkillCardCount = 0;
    int32_t _maxSkillIssueCardCount = 0;
    bool _firstCardIssue = true;
    float _currentCardSpace = 90.0f;
    bool _autoPlayEnable = false;
    bool _turnPlay = false;
    bool _turnAction = true;
    bool _allDead = false;
    bool _issueAddCards = false;
    std::vector<engine::Ref<BattleCharacter>> _characterList;
    std::vector<engine::Ref<BattleCharacter>> _readyAwakenCharacterList;
    std::vector<std::shared_ptr<CardRateInfo>> _cardRateInfo;
    std::vector<std::shared_ptr<CardRateInfo>> _cardRateCheckInfo;
    std::vector<std::shared_ptr<CharacterCondition_Base>> _cardLockConditions;
    engine::Ref<UISkillCard> _moveSelectionCard;
    int32_t _moveSelectionCardIndex = -1;
    int32_t _blockNumber = 0;
    bool _inputBlockShown = false;
    engine::Ref<BoltMacro_Func_AI> _aiMacro;
    engine::Ref<engine::GameObject> _aiObject;
    std::unique_ptr<engine::graph::GraphLibrary> _aiLibrary;
    std::shared_ptr<Data_Team_Valkyrie> _allyTeam;
    std::shared_ptr<Data_Team_Enemy> _enemyTeam;
    std::shared_ptr<Data_Stage> _stageData;
    std::shared_ptr<Data_Maze> _mazeData;
    /// Whether the side's slot bar holds the chosen card or still has a free slot for it (no
    /// bar answering counts as yes): a choice the bar cannot take stays in the hand.
    bool SlotBarTakes(const std::shared_ptr<Data_Card>& card);
    bool _collectSlots = false;
    std::shared_ptr<const Msg_BattleCardSlotList> _slotAnswer;
    /// Bumped by every fill request, so that a late answer to an earlier one is ignored.
    int32_t _fillRequest = 0;
};
