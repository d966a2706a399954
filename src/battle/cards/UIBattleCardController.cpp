#include "battle/cards/UIBattleCardController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/BattleCharacter.h"
#include "battle/CharacterCondition_Base.h"
#include "battle/cards/UISkillCard.h"
#include "battle/records/Msg_BattleFX.h"
#include "core/LogManager.h"
#include "core/Type_Condition.h"
#include "core/game/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Card.h"
#include "model/Data_Character.h"
#include "model/Data_Skill.h"

namespace
{
constexpr const char* CardFusionFx = "fx_ui_ingame_cardfusion_1";
constexpr float MergeSettleDelay = 0.15f; // after a merge pass, before the cards return to their slots
constexpr float MergePassDuration = 0.25f;

std::string UnitName(const BattleCharacter* unit)
{
    return unit != nullptr && unit->Data() ? unit->Data()->Name() : std::string();
}

/// Ceil of `rate` × `factor`, formed in single precision.
int32_t CeilProduct(int32_t rate, float factor)
{
    return static_cast<int32_t>(std::ceil(static_cast<float>(rate) * factor));
}
} // namespace

void UIBattleCardController::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Event_Battle_EndedCardIssue);
    AddListener(MessageID::Event_Battle_SelectionCard);
    AddListener(MessageID::Event_Battle_BeginCardMove);
}

void UIBattleCardController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_Battle_EndedCardIssue:
        if (data.ValueOr<int32_t>(-1) == _groupID)
            UpdateCardRate();
        break;
    case MessageID::Event_Battle_SelectionCard:
        if (auto card = data.As<Data_Card>())
            SelectionCard(card, nullptr);
        break;
    case MessageID::Event_Battle_BeginCardMove:
        BeginDrag(UISkillCard::FromPayload(data));
        break;
    default:
        break;
    }
}

void UIBattleCardController::SetActivePositions(const std::array<float, MaxCardCount>& xs, float cardSpace)
{
    _currentCardSpace = cardSpace;
    for (size_t i = 0; i < xs.size(); ++i)
        _activePosList[i] = engine::Vector3{xs[i], ReadyBeginPos.y, 0.0f};
}

// ---------------------------------------------------------------------------------------------
// Dealing and weights

void UIBattleCardController::AddCharacter(BattleCharacter* character)
{
    if (character == nullptr)
        return;
    _groupID = character->GroupID;
    _enemyGroupIDFlag = character->EnemyGroupIDFlag;
    _characterList.emplace_back(character);
    if (!character->Data())
        return;
    for (auto& skill : character->Data()->GetSkillDataByType(Type_Skill::Active))
        _cardRateInfo.push_back(
            std::make_shared<CardRateInfo>(CardRateInfo{character, skill, skill->GenerateValue()}));
}

void UIBattleCardController::ResetCardRateInfo()
{
    _cardRateInfo.clear();
    for (const auto& unit : _characterList)
    {
        if (!unit || !unit->Data())
            continue;
        for (auto& skill : unit->Data()->GetSkillDataByType(Type_Skill::Active))
            _cardRateInfo.push_back(
                std::make_shared<CardRateInfo>(CardRateInfo{unit, skill, skill->GenerateValue()}));
    }
}

void UIBattleCardController::UpdateCardCount()
{
    const int32_t n = std::min(static_cast<int32_t>(_characterList.size()), MaxCardCount);
    auto sum = [this](Type_Condition type, const char* text)
    {
        int32_t total = 0;
        for (const auto& unit : _characterList)
        {
            if (!unit || !unit->HasCondition(type))
                continue;
            const int32_t value = unit->GetConditionValue(type);
            total += value;
            LogManager::Instance().GameLog(LogManager::Tag::CONDITION,
                                           fmt::format("{}{}{}", UnitName(unit.Get()), text, value));
        }
        return total;
    };
    const int32_t get = sum(Type_Condition::card_get_add, " [카드 받는 개수 증가]: ");
    const int32_t carry = sum(Type_Condition::card_carry_add, " [카드 소지 개수 증가]: ");
    _maxSkillCardCount = std::min(2 * n + carry, MaxCardCount);
    _maxSkillIssueCardCount = n + 2 + get;
    UpdateCardCountImpl();
}

int32_t UIBattleCardController::GetCardBarEmptyIndex() const
{
    for (int32_t i = 0; i < MaxCardCount; ++i)
        if (!_activeCardList[static_cast<size_t>(i)])
            return i < _maxSkillCardCount ? i : -1;
    return -1;
}

std::shared_ptr<Data_Card> UIBattleCardController::GetRandomCardData()
{
    if (_cardRateInfo.empty())
        return nullptr;
    int32_t total = 0;
    for (const auto& info : _cardRateInfo)
        total += info->Rate;

    auto skillIdOf = [](const UISkillCard* card)
    {
        return card != nullptr ? card->SkillID() : -1;
    };
    int32_t firstEmpty = MaxCardCount;
    for (int32_t i = 0; i < MaxCardCount; ++i)
        if (!_activeCardList[static_cast<size_t>(i)])
        {
            firstEmpty = i;
            break;
        }
    auto handCard = [&](int32_t index)
    {
        return index >= 0 && index < MaxCardCount ? _activeCardList[static_cast<size_t>(index)].Get()
                                                  : nullptr;
    };

    std::shared_ptr<CardRateInfo> pick;
    for (int32_t attempt = 0; attempt < DrawAttempts; ++attempt)
    {
        const int32_t drawn = engine::Random::Current().RangeInclusive(0, total);
        pick = nullptr;
        int32_t running = 0;
        for (const auto& info : _cardRateInfo)
        {
            running += info->Rate;
            if (running >= drawn)
            {
                pick = info;
                break;
            }
        }
        if (!pick)
            pick = _cardRateInfo.front();

        const int32_t id = pick->SkillData ? pick->SkillData->ID() : 0;
        auto idOf = [](const std::shared_ptr<CardRateInfo>& info)
        {
            return info->SkillData ? info->SkillData->ID() : 0;
        };
        const size_t m = _cardRateCheckInfo.size();
        bool rejected = false;
        if (m >= 2)
            rejected = idOf(_cardRateCheckInfo[m - 1]) == id && idOf(_cardRateCheckInfo[m - 2]) == id;
        else if (m == 1)
            rejected = idOf(_cardRateCheckInfo[0]) == id && skillIdOf(handCard(firstEmpty - 1)) == id;
        else if (firstEmpty >= 2)
            rejected = skillIdOf(handCard(firstEmpty - 1)) == id && skillIdOf(handCard(firstEmpty - 2)) == id;
        if (!rejected)
            break;
    }
    _cardRateCheckInfo.push_back(pick);
    return std::make_shared<Data_Card>(pick->Character, pick->SkillData);
}

void UIBattleCardController::UpdateCardRate()
{
    if (_cardRateCheckInfo.empty())
        return;
    for (const auto& info : _cardRateInfo)
    {
        const bool drawn =
            std::find(_cardRateCheckInfo.begin(), _cardRateCheckInfo.end(), info) != _cardRateCheckInfo.end();
        if (drawn)
            info->Rate -= CeilProduct(info->Rate, IncreasingReduction);
        else
            info->Rate += CeilProduct(info->Rate, IncreasingFrequency);
        if (info->Rate > CardIssueMaxRate)
            info->Rate = CardIssueMaxRate;
        else if (info->Rate < CardIssueMinRate)
            info->Rate = CardIssueMinRate;
    }
    _cardRateCheckInfo.clear();
}

UISkillCard* UIBattleCardController::CreateCard(int32_t index, std::shared_ptr<Data_Card> data, float delay,
                                                bool onlyCardBack, bool enable, bool resetIssue)
{
    if (index < 0 || index >= MaxCardCount || !data)
        return nullptr;
    const std::string name = fmt::format("Card{}", _blockNumber++);
    engine::GameObject* object = nullptr;
    if (!SkillCardObject.empty() && engine::Templates::Exists(SkillCardObject))
    {
        object = engine::Templates::Instantiate(SkillCardObject, BlockRoot.Get());
        object->SetName(name);
    }
    else
    {
        object = engine::GameObject::Create(name, BlockRoot.Get());
    }
    if (object->Parent() != nullptr)
        object->SetAsFirstSibling();
    auto* card = object->GetComponent<UISkillCard>();
    if (card == nullptr)
        card = object->AddComponent<UISkillCard>();
    const int32_t rank = data->Rank;
    card->Set(std::move(data), onlyCardBack);
    card->SetLevel(rank);
    card->SetReady(ReadyBeginPos);
    _activeCardList[static_cast<size_t>(index)] = card;
    card->Issue(_activePosList[static_cast<size_t>(index)], IssueDuration, delay, enable, _nonAnimation);
    if (!resetIssue)
        for (const auto& condition : _cardLockConditions)
            if (condition && condition->Target() == card->Character())
                card->SetLockSkillAttribution(condition->BlockSkillTypeList());
    return card;
}

bool UIBattleCardController::CheckCardRates() const
{
    if (!_cardRateInfo.empty())
        return true;
    engine::Log::Error(fmt::format("CardRateInfo EMPTY!! : {}", _groupID));
    return false;
}

void UIBattleCardController::CreateFristCardImpl()
{
    if (!CheckCardRates())
        return;
    SetEnableInputBlock(true, false);
    float delay = 0.0f;
    bool dealt = false;
    for (int32_t index = GetCardBarEmptyIndex(); index >= 0; index = GetCardBarEmptyIndex())
    {
        CreateCard(index, GetRandomCardData(), delay, _onlyCardBack, false, false);
        delay += IssueDelay;
        dealt = true;
    }
    FinishDealPass(
        dealt, delay, [this] { CreateFristCardImpl(); }, nullptr);
}

bool UIBattleCardController::IssueCards(bool force, CallBack endCallBack)
{
    if (_issueAddCards && !force)
        return false;
    if (!CheckCardRates())
        return false;
    const bool hadPlace = GetCardBarEmptyIndex() >= 0;
    SetEnableInputBlock(true, false);
    float delay = 0.0f;
    bool dealt = false;
    for (int32_t index = GetCardBarEmptyIndex(); index >= 0; index = GetCardBarEmptyIndex())
    {
        std::shared_ptr<Data_Card> data = GetReadyAwakenSkill();
        if (!data)
            data = GetRandomCardData();
        CreateCard(index, std::move(data), delay, _onlyCardBack, false, false);
        delay += IssueDelay;
        dealt = true;
    }
    FinishDealPass(
        dealt, delay, [this, endCallBack] { IssueCards(true, endCallBack); }, endCallBack);
    return hadPlace;
}

bool UIBattleCardController::IssueAddCards(int32_t issueCount, CallBack endCallBack)
{
    if (!CheckCardRates())
        return false;
    _issueAddCards = true;
    const bool hadPlace = GetCardBarEmptyIndex() >= 0;
    SetEnableInputBlock(true, false);
    float delay = 0.0f;
    bool dealt = false;
    for (int32_t index = GetCardBarEmptyIndex(); index >= 0 && issueCount > 0; index = GetCardBarEmptyIndex())
    {
        std::shared_ptr<Data_Card> data = GetReadyAwakenSkill();
        if (!data)
        {
            data = GetRandomCardData();
            --issueCount;
        }
        CreateCard(index, std::move(data), delay, _onlyCardBack, false, false);
        delay += IssueDelay;
        dealt = true;
    }
    FinishDealPass(
        dealt, delay, [this, endCallBack] { IssueCards(true, endCallBack); }, endCallBack);
    return hadPlace;
}

void UIBattleCardController::FinishDealPass(bool dealt, float delay, CallBack restart, CallBack endCallBack)
{
    if (!dealt)
    {
        EndCardIssue(endCallBack);
        return;
    }
    if (_nonAnimation)
        CheckLink(std::move(restart), false);
    else
        Delay(delay, [this, restart = std::move(restart)] { CheckLink(restart, false); });
}

void UIBattleCardController::EndCardIssue(const CallBack& endCallBack)
{
    SetEnableInputBlock(false, false);
    SendMessage(MessageID::Event_Battle_EndedCardIssue, engine::Payload(_groupID));
    _issueAddCards = false;
    if (endCallBack)
        endCallBack();
}

void UIBattleCardController::ReadyAwakenSkill(BattleCharacter* character)
{
    _readyAwakenCharacterList.emplace_back(character);
}

void UIBattleCardController::RemoveReadyAwakenSkill(BattleCharacter* character)
{
    auto it = std::find_if(_readyAwakenCharacterList.begin(), _readyAwakenCharacterList.end(),
                           [character](const engine::Ref<BattleCharacter>& unit)
                           { return unit.Get() == character; });
    if (it != _readyAwakenCharacterList.end())
        _readyAwakenCharacterList.erase(it);
}

std::shared_ptr<Data_Card> UIBattleCardController::GetReadyAwakenSkill()
{
    while (!_readyAwakenCharacterList.empty())
    {
        engine::Ref<BattleCharacter> unit = _readyAwakenCharacterList.front();
        _readyAwakenCharacterList.erase(_readyAwakenCharacterList.begin());
        if (!unit || !unit->Data())
            continue;
        auto skills = unit->Data()->GetSkillDataByType(Type_Skill::Awaken);
        if (skills.empty())
            continue;
        return std::make_shared<Data_Card>(unit, skills.front());
    }
    return nullptr;
}

void UIBattleCardController::CancelAwakenCard(BattleCharacter* character)
{
    RemoveReadyAwakenSkill(character);
    if (character == nullptr || !character->Data())
        return;
    const int32_t id = character->Data()->ID();
    for (auto& entry : _activeCardList)
    {
        UISkillCard* card = entry.Get();
        if (card == nullptr || card->SkillType() != Type_Skill::Awaken)
            continue;
        BattleCharacter* owner = card->Character();
        if (owner == nullptr || !owner->Data() || owner->Data()->ID() != id)
            continue;
        card->SetDestroy(0.0f);
        entry = nullptr;
        UpdateCardList(nullptr);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Merging and layout

int32_t UIBattleCardController::IndexOf(const UISkillCard* card) const
{
    for (int32_t i = 0; i < MaxCardCount; ++i)
    {
        const UISkillCard* entry = _activeCardList[static_cast<size_t>(i)].Get();
        if (entry == nullptr)
            return -1;
        if (entry == card)
            return i;
    }
    return -1;
}

void UIBattleCardController::PlaceCardsAtSlots()
{
    for (size_t i = 0; i < _activeCardList.size(); ++i)
    {
        UISkillCard* card = _activeCardList[i].Get();
        if (card == nullptr)
            continue;
        card->Stop();
        card->transform().SetLocalPosition(_activePosList[i]);
        card->gameObject().SetAsFirstSibling();
    }
}

void UIBattleCardController::UpdateCardList(CallBack callBack)
{
    SetEnableInputBlock(true, false);
    std::array<engine::Ref<UISkillCard>, MaxCardCount> closed{};
    size_t k = 0;
    for (auto& entry : _activeCardList)
        if (entry)
            closed[k++] = entry;
    _activeCardList = closed;
    // Back to front, so that the card at position 0 ends in front.
    for (size_t i = k; i-- > 0;)
    {
        UISkillCard* card = _activeCardList[i].Get();
        card->Stop();
        if (_nonAnimation)
            card->transform().SetLocalPosition(_activePosList[i]);
        else
            engine::tween::LocalMove(card->transform(), _activePosList[i], CardDragMoveDuration);
        card->gameObject().SetAsLastSibling();
    }
    if (_nonAnimation)
        CheckLink(std::move(callBack), true);
    else
        Delay(CardDragMoveDuration, [this, callBack = std::move(callBack)] { CheckLink(callBack, true); });
}

bool UIBattleCardController::Mergeable(const UISkillCard* earlier, const UISkillCard* later) const
{
    if (earlier == nullptr || later == nullptr)
        return false;
    if (earlier->ReadyDestroy() || later->ReadyDestroy())
        return false;
    if (earlier->CardLevel() >= MaxCardRank || later->CardLevel() >= MaxCardRank)
        return false;
    return earlier->IsEquals(*later);
}

void UIBattleCardController::CheckLink(CallBack callBack, bool moveControl)
{
    SetEnableInputBlock(true, false);
    const MessageID report =
        moveControl ? MessageID::Event_Battle_MoveSkillCardSum : MessageID::Event_Battle_IssueSkillCardSum;
    bool merged = false;
    size_t i = 1;
    while (i < _activeCardList.size() && _activeCardList[i])
    {
        UISkillCard* earlier = _activeCardList[i - 1].Get();
        UISkillCard* later = _activeCardList[i].Get();
        if (!Mergeable(earlier, later))
        {
            ++i;
            continue;
        }
        merged = true;
        // The report names the later card of the pair, taken before the hand closes up.
        const std::shared_ptr<Data_Card> laterData = later->CardData();
        engine::Vector3 meet = later->transform().LocalPosition();
        meet.x += _currentCardSpace * 0.5f;
        earlier->gameObject().SetAsFirstSibling();
        const int32_t sum = earlier->CardLevel() + later->CardLevel();
        const bool full = sum <= MaxCardRank;
        if (full)
        {
            earlier->AddLink(later->CardLevel());
            for (size_t j = i; j + 1 < _activeCardList.size(); ++j)
                _activeCardList[j] = _activeCardList[j + 1];
            _activeCardList.back() = nullptr;
        }
        else
        {
            later->SetLink(sum - MaxCardRank);
            earlier->SetLink(MaxCardRank);
        }
        MeetCards(earlier, later, meet, full);
        SendMessage(report, engine::Payload(laterData));
        if (!full)
            ++i;
    }

    if (_nonAnimation)
    {
        PlaceCardsAtSlots();
        if (callBack)
            callBack();
        SetEnableInputBlock(false, false);
        return;
    }
    if (merged)
        Delay(MergeSettleDelay,
              [this]
              {
                  for (size_t j = 0; j < _activeCardList.size(); ++j)
                      if (UISkillCard* card = _activeCardList[j].Get())
                          engine::tween::LocalMove(card->transform(), _activePosList[j],
                                                   CardDragMoveDuration);
              });
    Delay(merged ? MergePassDuration : 0.0f,
          [this, callBack = std::move(callBack)]
          {
              if (callBack)
                  callBack();
              SetEnableInputBlock(false, false);
          });
}

void UIBattleCardController::MeetCards(UISkillCard* earlier, UISkillCard* later, engine::Vector3 meet,
                                       bool full)
{
    const bool animated = !_nonAnimation;
    engine::Ref<UISkillCard> survivor(earlier);
    engine::Ref<UISkillCard> other(later);
    auto onSurvivorArrived = [this, survivor, animated]
    {
        if (!survivor)
            return;
        survivor->UpdateFrameImage();
        if (!animated)
            return;
        auto fx = std::make_shared<Msg_BattleFX>();
        fx->FXName = CardFusionFx;
        fx->Parent = &survivor->gameObject();
        fx->LocalPosition = engine::Vector3{0.0f, 70.0f, 0.0f};
        fx->LocalScale = engine::Vector3{100.0f, 100.0f, 100.0f};
        SendMessage(MessageID::Call_Battle_SpawnFx, engine::Payload(fx));
        if (_groupID == 2)
            SendMessage(MessageID::Call_Audio_PlayFX, Audio::ingame_card_union);
    };
    auto onOtherArrived = [other, full]
    {
        if (!other)
            return;
        if (full)
            other->SetDestroy(0.0f);
        else
            other->UpdateFrameImage();
    };
    earlier->Stop();
    later->Stop();
    if (!animated)
    {
        earlier->transform().SetLocalPosition(meet);
        later->transform().SetLocalPosition(meet);
        onOtherArrived();
        onSurvivorArrived();
        return;
    }
    engine::tween::LocalMove(earlier->transform(), meet, SumMoveDuration).OnComplete(onSurvivorArrived);
    engine::tween::LocalMove(later->transform(), meet, SumMoveDuration).OnComplete(onOtherArrived);
}

void UIBattleCardController::SelectionCard(const std::shared_ptr<Data_Card>& card, CallBack callBack)
{
    if (!card || !card->Character || card->Character->GroupID != _groupID)
        return;
    for (auto& entry : _activeCardList)
    {
        if (!entry)
            break;
        if (entry->CardData() == card)
        {
            entry->SetDestroy(0.0f);
            entry = nullptr;
            break;
        }
    }
    UpdateCardList(std::move(callBack));
}

void UIBattleCardController::SetEnableCardList(bool enable)
{
    for (auto& entry : _activeCardList)
    {
        if (!entry)
            break;
        entry->SetEnable(enable);
    }
}

void UIBattleCardController::MoveCard(int32_t startIndex, int32_t endIndex)
{
    if (startIndex < 0 || endIndex < 0 || startIndex >= MaxCardCount || endIndex >= MaxCardCount ||
        startIndex == endIndex)
        return;
    const auto start = static_cast<size_t>(startIndex);
    const auto end = static_cast<size_t>(endIndex);
    engine::Ref<UISkillCard> dragged = _activeCardList[start];
    if (start < end)
    {
        size_t i = start;
        for (; i < end; ++i)
        {
            if (!_activeCardList[i + 1])
                break;
            _activeCardList[i] = _activeCardList[i + 1];
        }
        _activeCardList[i] = dragged;
    }
    else
    {
        size_t i = start;
        for (; i > end; --i)
        {
            if (!_activeCardList[i - 1])
                break;
            _activeCardList[i] = _activeCardList[i - 1];
        }
        _activeCardList[i] = dragged;
    }
    for (size_t i = 0; i < _activeCardList.size(); ++i)
    {
        UISkillCard* card = _activeCardList[i].Get();
        if (card == nullptr || card == dragged.Get())
            continue;
        card->Stop();
        card->transform().SetLocalPosition(_activePosList[i]);
    }
}

void UIBattleCardController::BeginDrag(UISkillCard* card)
{
    if (_onlyCardBack || card == nullptr)
        return;
    const int32_t index = IndexOf(card);
    if (index < 0)
        return;
    _saveActiveCardList = _activeCardList;
    _moveSelectionCard = card;
    _moveSelectionCardIndex = index;
}

void UIBattleCardController::EndDrag_Normal()
{
    if (!_moveSelectionCard)
        return;
    UISkillCard* card = _moveSelectionCard.Get();
    // The index where the drag left the card, before the layout pass's merges move it (they
    // only run later on an animated hand).
    const int32_t index = IndexOf(card);
    UpdateCardList(nullptr);
    if (index != _moveSelectionCardIndex)
        SendMessage(MessageID::Event_Battle_MoveCard, engine::Payload(_groupID));
    SendMessage(MessageID::Event_Battle_EndCardMove, UISkillCard::ToPayload(card));
    _moveSelectionCard = nullptr;
    _moveSelectionCardIndex = -1;
}

bool UIBattleCardController::CheckLink_Tutorial()
{
    SetEnableInputBlock(true, false);
    for (size_t i = 1; i < _activeCardList.size() && _activeCardList[i]; ++i)
        if (Mergeable(_activeCardList[i - 1].Get(), _activeCardList[i].Get()))
            return true;
    return false;
}

void UIBattleCardController::EndDrag_Tutorial()
{
    if (!_moveSelectionCard)
        return;
    const bool found = CheckLink_Tutorial();
    if (!found)
        _activeCardList = _saveActiveCardList;
    EndDrag_Normal();
    if (found)
        SendMessage(MessageID::Call_Tutorial_Next);
}

void UIBattleCardController::SetEnableInputBlock(bool enable, bool force)
{
    if (!force && (_autoPlayEnable || _turnAction))
        return;
    _inputBlockShown = enable;
    if (InputBlock)
        InputBlock->SetActive(enable);
}

engine::Ref<BattleCharacter> UIBattleCardController::GetAITargetResearch(const Data_Card& /*card*/)
{
    return {};
}

void UIBattleCardController::Delay(float seconds, CallBack action)
{
    engine::Ref<UIBattleCardController> self(this);
    engine::tween::DelayedCall(seconds,
                               [self, action = std::move(action)]
                               {
                                   if (self && action)
                                       action();
                               });
}
