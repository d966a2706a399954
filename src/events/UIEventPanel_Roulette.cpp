/*
 * Requests point draws and plays the won rows one after another on the reel. A button tap goes
 * through `Draw`, which clears the last result and sends the packet; the reply fills `listID` and
 * `listREward`, locks input and starts the first run. `Update` then watches the animator, pauses
 * between runs and calls `Finish` after the last one, which shows the rewards, refreshes the
 * points and unlocks input. `curIndex` marks the won row in turn, and the animator's enabled flag
 * doubles as the sign that the reel is running.
 */
#include "events/UIEventPanel_Roulette.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/MessageManager.h"
#include "game/Audio.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventPanelHelpers.h"
#include "model/Data_User.h"
#include "net/Packet_GachaPoint.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Random_box.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/kit/Helpers.h"

// Panel ---------------------------------------------------------------------------------------

void UIEventPanel_Roulette::AwakeImpl()
{
    UIEventPanelBase::AwakeImpl();
    const auto rows = Table_Manager::Instance().GetDataList<Table_Random_box>();
    tableRandom.assign(rows.begin(), rows.end());
    // `SetRandomSlotList` reads `row->id` unchecked, so null rows must go before the first fill.
    tableRandom.erase(std::remove(tableRandom.begin(), tableRandom.end(), nullptr), tableRandom.end());
    SetRandomSlotList(false, 0);
}

void UIEventPanel_Roulette::AddMessageListener()
{
    UIEventPanelBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    // The button handlers are added once, even if this method runs again; a second handler would
    // send two draws for one tap.
    if (_subscribed)
        return;
    _subscribed = true;
    // The handlers hold a `Ref` and test it on each click, rather than keeping a bare `this` that
    // could outlive the panel.
    const engine::Ref<UIEventPanel_Roulette> self(this);
    if (Button_Single)
        Button_Single->OnClick().AddListener(
            [self]
            {
                if (auto* panel = self.Get())
                    panel->OnClickSingle();
            });
    if (Button_Multy)
        Button_Multy->OnClick().AddListener(
            [self]
            {
                if (auto* panel = self.Get())
                    panel->OnClickMulty();
            });
}

void UIEventPanel_Roulette::SetUserDataPanel(std::shared_ptr<Data_User> userData)
{
    UIEventPanelBase::SetUserDataPanel(std::move(userData));
    SetPointInfo();
}

void UIEventPanel_Roulette::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    // The point texts follow a draw, not every change of the model.
    UIEventPanelBase::UpdateUserData(std::move(userData));
}

void UIEventPanel_Roulette::SetPointInfo()
{
    if (!_userData)
        return;
    auto& texts = TextManager::Instance();
    const int32_t held = _userData->EventPoint();
    kit::SetText(TMP_DailyPoint, texts.GetText("ui_random_box_string_1") + " " +
                                 GameUtil::ToNumberText(_userData->EventDailyPoint()) + "/" +
                                 GameUtil::ToNumberText(_dailyMaxPoint));
    kit::SetText(TMP_HasPoint, texts.GetText("ui_random_box_string_2") + " " + GameUtil::ToNumberText(held) + "P");
    kit::SetText(TMP_DailyPvEPoint, kit::Format("ui_random_box_string_5", _pvePoint));
    kit::SetText(TMP_NormalPvEPoint, kit::Format("ui_random_box_string_4", _pvePoint));
    kit::SetText(TMP_PvPPoint, kit::Format("ui_random_box_string_6", _pvpPoint));
    kit::SetText(TMP_SingleCost, GameUtil::ToNumberText(_singleCost) + "P");
    kit::SetText(TMP_MultyCost, GameUtil::ToNumberText(_multyCost) + "P");
    const auto button = [&](const engine::Ref<engine::ui::Text>& cost, const engine::Ref<engine::GameObject>& face,
                            const engine::Ref<engine::ui::Button>& control, int32_t price)
    {
        // Points equal to the price are enough: with 100 held, a price of 100 leaves the button on
        // and 101 turns it off.
        const bool enough = held >= price;
        if (cost)
            cost->SetColor(enough ? Color_Ori : event_detail::ShortColor);
        kit::Show(face, !enough);
        if (control)
            control->SetInteractable(enough);
    };
    button(TMP_SingleCost, SingleDisable, Button_Single, _singleCost);
    button(TMP_MultyCost, MultyDisable, Button_Multy, _multyCost);
}

void UIEventPanel_Roulette::OnClickSingle()
{
    Draw(SingleCount);
}

void UIEventPanel_Roulette::OnClickMulty()
{
    deltaTime = 0.0f;
    Draw(MultiCount);
}

void UIEventPanel_Roulette::Draw(int32_t count)
{
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_button);
    // `OnReply` appends to both lists, so they must be empty before the request or the last draw's
    // rewards would be shown again.
    listID.clear();
    listREward.clear();
    auto packet = std::make_shared<Network::Packet_GachaPoint>();
    packet->RequestData()->count = count;
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(std::move(packet))));
}

void UIEventPanel_Roulette::SetRandomSlotList(bool isRandom, int32_t id)
{
    // The rows the reel may show: all but the won one. Each cell takes a row not shown yet
    // while there are any, and repeats rows once they run out, so the fill always ends.
    std::vector<std::shared_ptr<const Table_Random_box>> pool;
    // Stays null when `isRandom` is false or no row has the id; the stop slot is then filled like
    // the others.
    std::shared_ptr<const Table_Random_box> won;
    for (const auto& row : tableRandom)
    {
        if (isRandom && row->id == id)
            won = row;
        else
            pool.push_back(row);
    }
    // Example with 10 cells, 6 rows and one of them won: cells 0 to 4 use up the 5 other rows,
    // cells 5 and 6 repeat some of them, cell 7 shows the won row, and cells 8 and 9 repeat again.
    std::vector<std::shared_ptr<const Table_Random_box>> unused = pool;
    auto& random = engine::Random::Current();
    for (size_t i = 0; i < SlotList.size(); ++i)
    {
        UIEventPanel_Roulette_Slot* slot = SlotList[i].Get();
        if (slot == nullptr)
            continue;
        // The index is the place in `SlotList`, so a missing cell leaves a gap and doesn't shift
        // the later ones.
        slot->SetIndex(static_cast<int32_t>(i));
        std::shared_ptr<const Table_Random_box> row;
        if (won && i == StopSlot)
            row = won;
        else if (!unused.empty())
        {
            // The upper bound of `Range` is exclusive, so the pick is a valid index.
            const auto pick = static_cast<size_t>(random.Range(0, static_cast<int32_t>(unused.size())));
            row = unused[pick];
            unused.erase(unused.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        else if (!pool.empty())
            row = pool[static_cast<size_t>(random.Range(0, static_cast<int32_t>(pool.size())))];
        else if (won)
            row = won;
        if (row)
            slot->SetSlot(row->goods_type, row->goods_id, row->goods_count);
    }
}

void UIEventPanel_Roulette::SetTargetSlot()
{
    // Without a won row at `curIndex`, as before the first reply or after the last run, the reel
    // keeps its cells.
    if (curIndex >= 0 && static_cast<size_t>(curIndex) < listID.size())
        SetRandomSlotList(true, listID[static_cast<size_t>(curIndex)]);
}

bool UIEventPanel_Roulette::Running() const
{
    return Ani_Slot && Ani_Slot->Enabled();
}

void UIEventPanel_Roulette::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIEventPanelBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_Net_Packet)
        OnReply(data);
}

void UIEventPanel_Roulette::OnReply(const engine::Payload& data)
{
    // Replies to other requests arrive under the same message; the cast lets only point draws
    // through.
    const auto packet = std::dynamic_pointer_cast<Network::Packet_GachaPoint>(data.As<Network::Packet_Base>());
    if (!packet || !packet->ResponseData())
        return;
    const auto& reply = *packet->ResponseData();
    listID.insert(listID.end(), reply.point_gacha_ids.begin(), reply.point_gacha_ids.end());
    listREward.insert(listREward.end(), reply.rewards.begin(), reply.rewards.end());
    curIndex = 0;
    if (listID.empty())
    {
        // Nothing won to show on the reel: the rewards, if any, and the new points at once.
        Finish();
        return;
    }
    // Input is locked for the whole sequence, pauses included, and released in `Finish`.
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    PlayReel();
}

void UIEventPanel_Roulette::PlayReel()
{
    if (!Ani_Slot)
        return;
    Ani_Slot->SetEnabled(true);
    // Starting at time 0 rewinds the state; the last run left it at its end, where `Update` would
    // count it as finished at once.
    Ani_Slot->Play(ReelState, 0, 0.0f);
}

void UIEventPanel_Roulette::Update()
{
    UIEventPanelBase::Update();
    // The pause has to be handled before the animator check: the animator is still enabled at the
    // end of its last run, and `curIndex` would otherwise advance each frame.
    if (isDelay)
    {
        deltaTime += engine::Time::DeltaTime();
        if (deltaTime >= Pause)
        {
            deltaTime = 0.0f;
            isDelay = false;
            PlayReel();
        }
        return;
    }
    // A `normalizedTime` of 1 marks one full pass of the state.
    if (!Running() || Ani_Slot->GetCurrentAnimatorStateInfo().normalizedTime < 1.0f)
        return;
    // With five ids, the first four runs raise the index to 1 to 4 and each starts a pause; the
    // fifth raises it to 5 and ends the sequence.
    ++curIndex;
    if (static_cast<size_t>(curIndex) < listID.size())
        isDelay = true;
    else
        Finish();
}

void UIEventPanel_Roulette::Finish()
{
    // Read before the animator is disabled, because `Running` tests that very flag; read later, it
    // would be false and input would stay locked.
    const bool ran = Running();
    if (Ani_Slot)
        Ani_Slot->SetEnabled(false);
    if (!listREward.empty())
    {
        // One line per reward won: equal rewards are not merged.
        auto popup = std::make_shared<Msg_Popup_Reward>();
        for (const auto& reward : listREward)
            popup->AddRewardInfo(reward.type, reward.id, reward.amount, true);
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
    }
    SetPointInfo();
    // A reply without ids comes here without locking input, so there is nothing to unlock unless
    // the reel ran.
    if (ran)
        SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    deltaTime = 0.0f;
}
