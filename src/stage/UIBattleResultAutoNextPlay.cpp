/*
 * Runs the countdown between two battles of a repeat series. Show stores its arguments and
 * requests the event list; the answer reaches OnMessage, which lets CheckNextStage run once per
 * Show. That check either hides the window or arms the timer that Update advances. When the count
 * reaches zero, CountdownStep calls StartNextStage, which posts the start packet and shortens the
 * stage queue. The queue, the reward sum and the end reason live in UIStateInfoManager rather than
 * in this object, because the summary popup reads the last two and clears all three.
 */
#include "stage/UIBattleResultAutoNextPlay.h"

#include <algorithm>

#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/LogManager.h"
#include "core/Type_Stage.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "model/ReminingTimeChecker.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_StageStart.h"
#include "net/Packet_TowerStage.h"
#include "stage/UIBattleResultAutoNextResult.h"

namespace
{
using Key = UIStateInfoManager::Key;
using ResultType = UIBattleResultAutoNextResult::ResultType;

UIStateInfoManager& Store()
{
    return UIStateInfoManager::Instance();
}
} // namespace

void UIBattleResultAutoNextPlay::RewardInfo::AddRewardItem(int32_t currencyID, int32_t itemID, int32_t count)
{
    // Both ids have to match: currency 1 with item 5 and currency 1 with item 6 stay two entries,
    // while a second reward of 1 and 5 only raises the first entry's Count.
    const auto same = std::find_if(Items.begin(), Items.end(), [&](const Item& item) {
        return item.CurrencyID == currencyID && item.ItemID == itemID;
    });
    if (same != Items.end())
        ClampedAdd(same->Count, count);
    else
        Items.push_back(Item{currencyID, itemID, count});
}

void UIBattleResultAutoNextPlay::Start()
{
    MessageListener::Start();
    // The handle is zero until a listener is registered, so a repeated Start adds no second one,
    // and OnDestroyImpl uses the same test to remove only what was added.
    if (!CloseButton || _closeListener != 0)
        return;
    _closeListener = CloseButton->OnClick().AddListener([self = engine::Ref<UIBattleResultAutoNextPlay>(this)] {
        if (self)
            self->OnClickClose();
    });
}

void UIBattleResultAutoNextPlay::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(MessageID::Response_GameEvent_List);
}

void UIBattleResultAutoNextPlay::OnDestroyImpl()
{
    MessageListener::OnDestroyImpl();
    if (CloseButton && _closeListener != 0)
        CloseButton->OnClick().RemoveListener(_closeListener);
}

void UIBattleResultAutoNextPlay::Show(std::shared_ptr<Data_User> userData, std::shared_ptr<Data_Stage> stageData,
                                      int32_t teamIndex)
{
    _userData = std::move(userData);
    _stageData = std::move(stageData);
    _currentTeamIndex = teamIndex;
    // Has to be cleared before the request goes out. The flag starts as true, so event answers are
    // ignored until Show runs, and with an immediate send the answer can arrive before this method
    // returns.
    _checkNextStageEnergy = false;
    SendMessageImmediate(MessageID::Request_GameEvent_List);
}

void UIBattleResultAutoNextPlay::SetSaveRewardInfo(const Msg_BattleResultNetInfo& info)
{
    auto sum = Store().GetInfo(Key::StageAutoNextPlayReward).As<RewardInfo>();
    if (!sum)
    {
        sum = std::make_shared<RewardInfo>();
        if (info.BattleReadyMsg && info.BattleReadyMsg->StageData)
            sum->StageType = static_cast<int32_t>(info.BattleReadyMsg->StageData->StageType);
        // The store gets the shared pointer while the sum is still empty; the additions below, and
        // those of later victories, go to that same object without another SetInfo.
        Store().SetInfo(Key::StageAutoNextPlayReward, engine::Payload(sum));
    }
    sum->AddCount();
    sum->AddGold(info.AcquiredGold);
    for (const auto& reward : info.ItemRewardList)
        sum->AddRewardItem(reward.ItemType, reward.ItemID, reward.ItemAmount);
}

void UIBattleResultAutoNextPlay::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Response_GameEvent_List || _checkNextStageEnergy)
        return;
    _checkNextStageEnergy = true;
    CheckNextStage(data);
}

std::shared_ptr<Data_Stage> UIBattleResultAutoNextPlay::QueuedOrCurrentStage() const
{
    // The quick battle picker queues the ticked stages after the first: the series plays them
    // in their order (the picker's purpose), each under the repeat's own rules for that stage.
    using Queue = std::vector<int32_t>;
    // A front id that the user data cannot resolve falls back to the stage just played. The queue
    // is only read here; StartNextStage drops the entry. _userData is used unchecked, so the
    // caller must have tested it first.
    if (const auto queue = Store().GetInfo(Key::StageRequests).As<Queue>(); queue && !queue->empty())
        if (auto queued = _userData->GetStageData(queue->front()))
            return queued;
    return _stageData;
}

void UIBattleResultAutoNextPlay::CheckNextStage(const engine::Payload& events)
{
    // The order of the tests matters: the null test protects the calls below, and the cost can
    // only be worked out once a next stage is known.
    if (!_stageData || !_userData)
    {
        HideWindow();
        return;
    }
    _nextStageData = GameUtil_Rules::GetAutoNextPlayStageData(*_userData, QueuedOrCurrentStage());
    if (!_nextStageData)
    {
        HideWindow();
        Store().SetInfo(Key::StageAutoNextPlayRewardShow, engine::Payload(ResultType::Normal));
        return;
    }
    static const std::vector<EventController::GameEventInfo> noEvents;
    const auto list = events.As<std::vector<EventController::GameEventInfo>>();
    // An answer without an event list is priced as if no event were running. A missing heart
    // record counts as 0. Having exactly the cost is enough: with a cost of 10, 10 hearts go on
    // and 9 end the series as LackHearts.
    const int32_t cost = GameUtil_Rules::CalculateStageEnergy(*_userData, _nextStageData.get(), list ? *list : noEvents);
    const int32_t heart = _userData->Heart() ? _userData->Heart()->Value() : 0;
    if (cost > heart)
    {
        HideWindow();
        Store().SetInfo(Key::StageAutoNextPlayRewardShow, engine::Payload(ResultType::LackHearts));
        return;
    }
    if (Window)
        Window->SetActive(true);
    // Over whatever the victory screen built after it.
    GameObject().SetAsLastSibling();
    _nextStageStart = false;
    _timeCheck = true;
    _second = 0.0f;
    if (Text)
        Text->SetText(TextManager::Instance().GetText(
            _stageData->StageType == Type_Stage::Tower ? "ui_continuous_notice" : "ui_autorepeat_notice"));
    // The direct call shows the 3 at once; otherwise the label would keep its old text until
    // Update has gathered the first second.
    _checkSecond = CountdownSeconds;
    CountdownStep();
}

void UIBattleResultAutoNextPlay::Update()
{
    MessageListener::Update();
    if (!_timeCheck)
        return;
    // Real time: the countdown goes on while the game is paused.
    _second += engine::Time::UnscaledDeltaTime();
    // A step needs more than one second, and the surplus is dropped, so a long frame takes off one
    // step at most. With frames of 0.4 seconds the sum runs 0.4, 0.8, 1.2 and then restarts from
    // 0.
    if (_second > 1.0f)
    {
        --_checkSecond;
        CountdownStep();
        _second = 0.0f;
    }
}

void UIBattleResultAutoNextPlay::CountdownStep()
{
    if (_checkSecond < 1)
    {
        // Stopped before the start, so Update cannot step again and post a second packet. The
        // method then carries on to the label, which is how the 0 gets shown.
        _timeCheck = false;
        if (_nextStageData)
            StartNextStage();
        else
            LogManager::LogError("next auto play Error!!");
    }
    if (Countdown)
        Countdown->SetText(GameUtil::ToNumberText(_checkSecond));
}

void UIBattleResultAutoNextPlay::StartNextStage()
{
    // From here on OnClickClose returns at once, because the next run is already requested;
    // CheckNextStage lowers the flag again for the next countdown.
    _nextStageStart = true;
    GameAnalyticsManager::Instance().GameStartType = GameAnalyticsManager::ResourceItemID::BasicRepeatGame;
    std::shared_ptr<Network::Packet_Base> start;
    if (_stageData && _stageData->StageType == Type_Stage::Tower)
    {
        auto tower = std::make_shared<Network::Packet_TowerStage>(_nextStageData->StageID);
        tower->RequestData()->team_index = _currentTeamIndex;
        start = std::move(tower);
    }
    else
    {
        auto stage = std::make_shared<Network::Packet_StageStart>(_nextStageData->StageID);
        stage->RequestData()->team_index = _currentTeamIndex;
        start = std::move(stage);
    }
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(start));
    // Each automatic start uses up the first stage of the picker's queue.
    // The picker's queue: the stage ids after the first ticked stage.
    using Queue = std::vector<int32_t>;
    // Stores a shortened copy: 4, 7, 9 becomes 7, 9. A queue of one becomes empty, which
    // QueuedOrCurrentStage treats like no queue at all.
    if (const auto queue = Store().GetInfo(Key::StageRequests).As<Queue>(); queue && !queue->empty())
        Store().SetInfo(Key::StageRequests, engine::Payload(std::make_shared<Queue>(queue->begin() + 1, queue->end())));
}

void UIBattleResultAutoNextPlay::OnClickClose()
{
    if (_nextStageStart)
        return;
    SendMessage(MessageID::Call_Audio_PlayFX, engine::Payload(Audio::ui_button));
    _timeCheck = false;
    // The reason must be stored before the summary opens, because its Start reads the key and then
    // removes it.
    Store().SetInfo(Key::StageAutoNextPlayRewardShow, engine::Payload(ResultType::Normal));
    SendMessage(MessageID::Call_Battle_Result_ShowAutoNextResult);
    HideWindow();
}

void UIBattleResultAutoNextPlay::HideWindow()
{
    if (Window)
        Window->SetActive(false);
}
