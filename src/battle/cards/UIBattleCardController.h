#pragma once
// A side's hand of skill cards: dealing by weighted draw, merging, layout and dragging.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCardHand.h"
#include "core/MessageListener.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class BattleCharacter;
class BattleCharacterController;
class CharacterCondition_Base;
class Data_Card;
class Data_Skill;
class UISkillCard;
namespace engine
{
class GameObject;
}

/// The base of the three hand controllers. The hand has eight positions; each deal fills it
/// up to the hand limit, merging equal neighbours after every pass.
class UIBattleCardController : public MessageListener, public BattleCardHand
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

    static constexpr int32_t MaxCardCount = 8; // hand positions and the hand limit's cap
    static constexpr int32_t MaxCardRank = 3;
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

    const std::array<engine::Ref<UISkillCard>, MaxCardCount>& ActiveCardList() const
    {
        return _activeCardList;
    }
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
    void UpdateCardList(CallBack callBack);
    void CheckLink(CallBack callBack, bool moveControl);
    void SelectionCard(const std::shared_ptr<Data_Card>& card, CallBack callBack);
    void SetEnableCardList(bool enable);
    void MoveCard(int32_t startIndex, int32_t endIndex);
    void BeginDrag(UISkillCard* card);
    void EndDrag_Normal();
    void EndDrag_Tutorial();
    bool CheckLink_Tutorial();
    UISkillCard* MoveSelectionCard() const { return _moveSelectionCard.Get(); }

    /// Shows or hides the input block (the rule of the hand's messages applies).
    void SetEnableInputBlock(bool enable, bool force);
    bool InputBlockShown() const { return _inputBlockShown; }

    engine::Ref<BattleCharacter> GetAITargetResearch(const Data_Card& card) override;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    virtual void UpdateCardCountImpl() {}

    /// Whether the side has weights to draw from; logs one error line when not.
    bool CheckCardRates() const;
    /// Step 3 and 4 of the deal cycle: merge and restart after a pass that dealt, else finish.
    void FinishDealPass(bool dealt, float delay, CallBack restart, CallBack endCallBack);
    void EndCardIssue(const CallBack& endCallBack);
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
    float _autoSelectionInterval = 0.3f;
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
    std::vector<engine::Ref<CharacterCondition_Base>> _cardLockConditions;
    engine::Ref<UISkillCard> _moveSelectionCard;
    int32_t _moveSelectionCardIndex = -1;
    int32_t _blockNumber = 0;
    bool _inputBlockShown = false;
};
