/*
 * Fills the popup that sums up a repeat series from what is kept in UIStateInfoManager. Start asks
 * for the options, reads the end reason and the reward sum, writes the texts and reward cells, and
 * then clears the series' keys; without a sum it asks to be popped instead. The option answer
 * comes separately through OnMessage.
 */
#include "stage/UIBattleResultAutoNextResult.h"

#include "core/Type_Stage.h"
#include "game/Data_Option.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "model/UIStateInfoManager.h"
#include "platform/Haptics.h"
#include "stage/UIBattleResultAutoNextPlay.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

namespace
{
using Key = UIStateInfoManager::Key;

} // namespace

void UIBattleResultAutoNextResult::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_Option_Data);
}

void UIBattleResultAutoNextResult::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_Option_Data || !_optionAsked)
        return;
    // Only the answer to this popup's own question: options are announced on other
    // occasions too, and the player is told once per series.
    const auto option = data.As<Data_Option>();
    if (!option)
        return;
    // Lowered only after a usable answer, so an event without option data leaves the question
    // open.
    _optionAsked = false;
    if (option->FinishRepeat == Data_Option::Value_OnOff::On)
        platform::Haptics::Current().Vibrate();
}

void UIBattleResultAutoNextResult::Start()
{
    UIBase::Start();
    // Raised before the request, so that an answer is recognised however soon it comes.
    _optionAsked = true;
    SendMessage(MessageID::Call_Option_Get);

    UIStateInfoManager& store = UIStateInfoManager::Instance();
    const engine::Payload storedReason = store.GetInfo(Key::StageAutoNextPlayRewardShow);
    // This is a plain pointer taken from the payload, so storedReason stays in a named variable
    // for as long as it is used.
    const auto* reason = storedReason.As<ResultType>();
    const auto sum = store.GetInfo(Key::StageAutoNextPlayReward).As<UIBattleResultAutoNextPlay::RewardInfo>();
    if (sum)
    {
        const bool tower = sum->StageType == static_cast<int32_t>(Type_Stage::Tower);
        // Text keys are a stem plus a suffix: a tower series that ran out of hearts reads
        // ui_continuous_result_reason1. A missing reason is worded like Normal, with reason2.
        const std::string wording = tower ? "ui_continuous" : "ui_autorepeat";
        TextManager& texts = TextManager::Instance();
        const bool lackHearts = reason != nullptr && *reason == ResultType::LackHearts;
        kit::SetText(Title, texts.GetText(wording + "_result"));
        kit::SetText(Notice, texts.GetText(wording + (lackHearts ? "_result_reason1" : "_result_reason2")));
        kit::SetText(CountText, texts.GetText(wording + "_count"));
        kit::SetText(CountValue, GameUtil::ToNumberText(sum->Count));
        kit::SetText(GoldValue, GameUtil::ToNumberText(sum->Gold));
        if (RewardTransform)
            for (const auto& item : sum->Items)
            {
                engine::GameObject* cell = engine::Templates::Instantiate(RewardItemSlot, RewardTransform.Get());
                if (cell == nullptr)
                    break;
                if (auto* slot = cell->GetComponentInChildren<UICommonRewardSlot>(true))
                    slot->Set(item.CurrencyID, item.ItemID, item.Count, false, true);
            }
    }
    else
    {
        SendMessage(MessageID::Call_UI_Pop);
    }
    // Runs on both paths, after the last read. A sum left behind would be continued by the next
    // series, since SetSaveRewardInfo adds to whatever it finds.
    store.SetInfo(Key::StageAutoNextPlay, engine::Payload(false));
    store.Remove(Key::StageRequests);
    store.Remove(Key::StageAutoNextPlayReward);
    store.Remove(Key::StageAutoNextPlayRewardShow);
}
