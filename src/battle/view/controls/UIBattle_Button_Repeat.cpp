/*
 * Decides whether the repeat toggle may be shown and records the player's choice in
 * UIStateInfoManager. A stage-ready message stores the battle's data, reopens the check and
 * requests the event list. The next response runs CheckVisible, and further ones are ignored until
 * another stage is ready. A click flips the image and writes the store.
 */
#include "battle/view/controls/UIBattle_Button_Repeat.h"

#include <vector>

#include "records/AutoNextResultType.h"
#include "records/Msg_BattleStageReady.h"
#include "analytics/GameAnalyticsManager.h"
#include "core/Type_Stage.h"
#include "engine/GameObject.h"
#include "model/Data_Stage.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/GameUtil_Rules.h"
#include "model/ReminingTimeChecker.h"
#include "model/UIStateInfoManager.h"

namespace
{
using Key = UIStateInfoManager::Key;
} // namespace

void UIBattle_Button_Repeat::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Battle_Stage_Ready);
    AddListener(MessageID::Response_GameEvent_List);
}

void UIBattle_Button_Repeat::Start()
{
    UIButtonBase::Start();
    // Hidden from the first frame on, once awake and listening (a scene's objects wake when
    // its build ends, and a hidden one would not), unless the battle has already shown it.
    if (!_stageReadyData)
        GameObject().SetActive(false);
}

void UIBattle_Button_Repeat::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_Battle_Stage_Ready:
        _stageReadyData = data.As<Msg_BattleStageReady>();
        // Cleared before the request: an answer arriving during the immediate send would be
        // dropped if the flag were still true.
        _eventCheck = false;
        SendMessageImmediate(MessageID::Request_GameEvent_List);
        break;
    case MessageID::Response_GameEvent_List:
        // Only the answer to the battle's own question: the result screens ask again later.
        if (_eventCheck)
            return;
        _eventCheck = true;
        CheckVisible(data);
        break;
    default: break;
    }
}

void UIBattle_Button_Repeat::CheckVisible(const engine::Payload& events)
{
    const std::shared_ptr<Data_Stage> stage = _stageReadyData ? _stageReadyData->StageData : nullptr;
    const std::shared_ptr<Data_User> user = _stageReadyData ? _stageReadyData->UserData : nullptr;
    // The code below dereferences the user, so missing battle data hides the toggle just as a
    // story stage does.
    if (!stage || !user || stage->StageType == Type_Stage::StoryStage)
    {
        GameObject().SetActive(false);
        return;
    }
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // An existing entry is only read, so a choice made earlier stands; a missing one is created as
    // false.
    if (store.ContainsKey(Key::StageAutoNextPlay))
        _autoNextPlay = store.GetInfo(Key::StageAutoNextPlay).ValueOr<bool>(false);
    else
        store.SetInfo(Key::StageAutoNextPlay, engine::Payload(false));

    // An answer that carries no list is priced as if no event were running.
    static const std::vector<EventController::GameEventInfo> noEvents;
    const auto list = events.As<std::vector<EventController::GameEventInfo>>();
    const std::shared_ptr<Data_Stage> next = GameUtil_Rules::GetAutoNextPlayStageData(*user, stage);
    const int32_t heart = user->Heart() ? user->Heart()->Value() : 0;
    // The null test on next comes first because the energy calculation takes that stage. Energy
    // may be used up exactly: a cost of 10 passes with 10 hearts and fails with 9. The play count
    // is taken from the current stage, not the next one.
    const bool possible = next && GameUtil_Rules::CalculateStageEnergy(*user, next.get(), list ? *list : noEvents) <= heart &&
                          GameUtil_Rules::GetStageRemainingPlayCount(*user, stage.get()) >= 2;
    GameObject().SetActive(possible);
    if (possible && EnableImage)
        EnableImage->SetActive(_autoNextPlay);
}

void UIBattle_Button_Repeat::OnClickImpl()
{
    UIStateInfoManager& store = UIStateInfoManager::Instance();
    // The image's active flag is the toggle's state; _autoNextPlay only sets the image in
    // CheckVisible.
    const bool on = !(EnableImage && EnableImage->ActiveSelf());
    if (EnableImage)
        EnableImage->SetActive(on);
    if (on)
    {
        store.SetInfo(Key::StageAutoNextPlay, engine::Payload(true));
        store.Remove(Key::StageAutoNextPlayRewardShow);
    }
    else
    {
        // StageAutoNextPlay is not cleared here; the stored Stop reason carries the switch-off,
        // and switching on again removes it.
        store.SetInfo(Key::StageAutoNextPlayRewardShow,
                      engine::Payload(AutoNextResultType::Stop));
    }
    GameAnalyticsManager::Instance().DesignEvent(GameAnalyticsManager::Event1::Battle,
                                                 GameAnalyticsManager::Event2::Repeat, on ? "On" : "Off");
}
