/*
 * Turns the server's bingo replies into what the player sees on the 25 boxes. A network message
 * enters through OnMessage, OnReply sorts it by packet type, and its board is either drawn through
 * SetBoxInfo or, for a pick, revealed in steps by coroutines built around OpenTarget. Box states
 * read as negative for closed, 0 for a bomb and positive for open. ClearLine remembers the lines
 * already found complete, and selectCom keeps the random pick's packet until its rewards are
 * shown. A box's old state has to be read before DrawSlot, which overwrites it.
 */
#include "events/UIEventPanel_Bingo_BoxList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/Msg_Popup_Reward.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "events/UIEventPanel_Bingo_Effect.h"
#include "game/Audio.h"
#include "game/TextManager.h"
#include "net/BingoInfo.h"
#include "net/Packet_Base.h"
#include "net/Packet_Bingo.h"
#include "net/Packet_BingoComplete.h"
#include "net/Packet_BingoReset.h"
#include "net/Packet_BingoSelectCom.h"
#include "net/Packet_BingoSelectUser.h"
#include "net/RewardInfo.h"
#include "ui/kit/Helpers.h"

namespace bingo_board
{
namespace
{

/// The slot a pick reply opened: 0 when the reply names none.
int32_t PickedSlot(const std::optional<int32_t>& slot)
{
    return slot.value_or(0);
}

bool IsSlot(int32_t slot)
{
    return slot >= 0 && slot < bingo::SlotCount;
}

} // namespace
} // namespace bingo_board

// With startTime 0, endTime 1 and totalCount 10 the curve gives 0 at step 0, about 0.012 at step
// 1, 0.844 at step 9 and 1 at step 10: flat at first, then steeper. endTime acts as a length, so
// the curve ends at startTime + endTime. totalCount must not be 0.
float UIEventPanel_Bingo_BoxList::easeTest(float curCount, float startTime, float endTime, float totalCount)
{
    constexpr float HalfPi = 1.5707964f;
    return startTime + (endTime - endTime * std::cos(curCount / totalCount * HalfPi));
}

std::vector<int32_t> UIEventPanel_Bingo_BoxList::RollOrder(int32_t target)
{
    std::vector<int32_t> roll;
    engine::Random& random = engine::Random::Current();
    // Repeated values and the target are thrown away and drawn again, so the number of draws taken
    // from the random stream varies. The loop can end because 24 other boxes exist for the 9
    // places; a count above 24 would never be reached.
    while (roll.size() < 9)
    {
        const int32_t value = random.Range(0, bingo::SlotCount);
        if (value != target && std::find(roll.begin(), roll.end(), value) == roll.end())
            roll.push_back(value);
    }
    // The target has to stay last: BingoAnimation opens the final entry of this list once the roll
    // stops on it.
    roll.push_back(target);
    return roll;
}

void UIEventPanel_Bingo_BoxList::AwakeImpl()
{
    UIListItemBase::AwakeImpl();
    ResetClearLine();
}

void UIEventPanel_Bingo_BoxList::AddMessageListener()
{
    UIListItemBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Response_Net_Error);
    AddListener(MessageID::Event_Bingo_OnClick_SelectButton);
    AddListener(MessageID::Response_Get_Canvas);
}

void UIEventPanel_Bingo_BoxList::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIListItemBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_Net_Packet:
        OnReply(data.As<Network::Packet_Base>());
        break;
    case MessageID::Response_Net_Error:
        // The random pick's sequence never starts on a failed request, so its lock ends here.
        if (std::dynamic_pointer_cast<Network::Packet_BingoSelectCom>(data.As<Network::Packet_Base>()))
        {
            SendMessage(MessageID::Call_InputEvent_Unlock);
            SendMessage(MessageID::Event_Bingo_Info);
        }
        break;
    case MessageID::Event_Bingo_OnClick_SelectButton:
        // This tests whether the payload holds a bool, not its value: a payload of false passes
        // and switches the boxes off.
        if (const auto on = data.As<bool>())
            OnClickSecletButton(*on);
        break;
    case MessageID::Response_Get_Canvas:
        if (const auto msg = data.As<Msg_Canvas_Bingo>())
            BombEffectActive(*msg);
        break;
    default: break;
    }
}

// Gives null for a slot outside the list and for an entry that is not set, so a list shorter than
// 25 is skipped instead of read out of range. Callers test the result.
UIEventPanel_Bingo_BoxList_Item* UIEventPanel_Bingo_BoxList::Box(int32_t slot) const
{
    if (slot < 0 || static_cast<size_t>(slot) >= BoxList_Items.size())
        return nullptr;
    return BoxList_Items[static_cast<size_t>(slot)].Get();
}

// A slot without a box or without server data keeps its present face. SetBox also stores the new
// state in the box, so code that picks an effect from the old state must read it before this call.
void UIEventPanel_Bingo_BoxList::DrawSlot(const Network::BingoInfo& info, int32_t slot, bool isBombClear)
{
    UIEventPanel_Bingo_BoxList_Item* box = Box(slot);
    if (box == nullptr || !bingo_board::IsSlot(slot) || static_cast<size_t>(slot) >= info.slots.size())
        return;
    const auto& item = info.slots[static_cast<size_t>(slot)];
    box->SetBox({item.has_reward, item.state, isBombClear});
}

// The input lock is lifted here because the sequence that would have lifted it never starts.
// Asking again cannot loop: the answer is a Packet_Bingo, and OnReply merely logs when that one
// carries a bad board.
void UIEventPanel_Bingo_BoxList::RefuseReply(const char* call)
{
    engine::Log::Error(std::string("UIEventPanel_Bingo_BoxList: the reply of ") + call +
                       " carries no board of 25 boxes or a box outside it; the board is asked again");
    SendMessage(MessageID::Call_InputEvent_Unlock);
    SendMessage(MessageID::Event_Bingo_Info);
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_Bingo>())));
}

// The board and the picked slot are checked before a sequence starts, since OpenTarget indexes the
// slots without a check of its own. A packet that is none of the five types handled here falls
// through without effect.
void UIEventPanel_Bingo_BoxList::OnReply(const std::shared_ptr<Network::Packet_Base>& packet)
{
    if (!packet)
        return;
    if (auto load = std::dynamic_pointer_cast<Network::Packet_Bingo>(packet))
    {
        const auto reply = load->ResponseData();
        const auto board = reply ? reply->bingo : nullptr;
        if (!bingo::IsWholeBoard(board.get()))
        {
            // Asking again would only bring the same board: leave it as drawn.
            engine::Log::Error("UIEventPanel_Bingo_BoxList: the board from the server has no 25 boxes");
            return;
        }
        SetBoxInfo(*board, static_cast<int32_t>(Network::PacketID::Bingo));
        OnClickSecletButton(false);
        SendMessage(MessageID::Event_Bingo_Info, board);
    }
    else if (auto com = std::dynamic_pointer_cast<Network::Packet_BingoSelectCom>(packet))
    {
        const auto reply = com->ResponseData();
        if (!reply || !bingo::IsWholeBoard(reply->bingo.get()) || !bingo_board::IsSlot(bingo_board::PickedSlot(reply->bingo_slot)))
            return RefuseReply("the random pick");
        // The packet is stored before the roll starts because OpenBoxRandom and ShowRewardPopup
        // read its reply only after the roll has ended.
        selectCom = com;
        LockBackKey(true);
        RandomAnimation(bingo_board::PickedSlot(reply->bingo_slot));
    }
    else if (auto user = std::dynamic_pointer_cast<Network::Packet_BingoSelectUser>(packet))
    {
        const auto reply = user->ResponseData();
        if (!reply || !bingo::IsWholeBoard(reply->bingo.get()) || !bingo_board::IsSlot(bingo_board::PickedSlot(reply->bingo_slot)))
            return RefuseReply("the chosen pick");
        // The routine takes the shared board and the reward list by value, so both outlive this
        // handler and the packet.
        StartRoutine(OpenBoxSelect(reply->bingo, reply->rewards, bingo_board::PickedSlot(reply->bingo_slot)));
    }
    else if (auto reset = std::dynamic_pointer_cast<Network::Packet_BingoReset>(packet))
    {
        const auto reply = reset->ResponseData();
        if (!reply || !bingo::IsWholeBoard(reply->bingo.get()))
            return RefuseReply("the fresh board");
        SetBoxInfo(*reply->bingo, static_cast<int32_t>(Network::PacketID::BingoReset));
        SendMessage(MessageID::Event_Bingo_Info, reply->bingo);
    }
    else if (auto complete = std::dynamic_pointer_cast<Network::Packet_BingoComplete>(packet))
    {
        const auto reply = complete->ResponseData();
        if (!reply || !bingo::IsWholeBoard(reply->bingo.get()))
            return RefuseReply("the all-bingo claim");
        SetBoxInfo(*reply->bingo, static_cast<int32_t>(Network::PacketID::BingoComplete));
        SendMessage(MessageID::Event_Bingo_Info, reply->bingo);
        ShowRewards(reply->rewards);
    }
}

// The packet id chooses the manner of drawing: a plain load draws the boxes in one go, while a
// reset or an all-bingo claim turns them over one after another.
void UIEventPanel_Bingo_BoxList::SetBoxInfo(const Network::BingoInfo& info, int32_t packetId)
{
    if (packetId == static_cast<int32_t>(Network::PacketID::Bingo))
    {
        PlayLoadingEffect();
        for (int32_t slot = 0; slot < bingo::SlotCount; ++slot)
        {
            DrawSlot(info, slot, false);
            if (auto* box = Box(slot))
                box->InitTween();
        }
        // Lines already complete on a loaded board are marked and remembered but not played, so a
        // later pick plays just the lines it completes.
        CheckClearInfo(info, true);
    }
    else
    {
        PlayResetEffect();
        // Must come before CheckClearInfo: a flag left from the old board would keep the same line
        // from being played on the new one.
        ResetClearLine();
        // The board is copied because `info` is a reference into the reply, while the routine goes
        // on for about a second after this call returns.
        StartRoutine(ResetBoxAnimation(std::make_shared<Network::BingoInfo>(info)));
        CheckClearInfo(info, false);
    }
    kit::Show(AllBingoDim, CheckReset(info));
}

// A bomb has state 0 and counts as open; one negative state makes the answer false. The empty test
// is needed because all_of is true for an empty list. Besides answering, a full board sends the
// message that dims the buttons, so this is not a pure query.
bool UIEventPanel_Bingo_BoxList::CheckReset(const Network::BingoInfo& info)
{
    const bool allOpen = !info.slots.empty() && std::all_of(info.slots.begin(), info.slots.end(),
                                                            [](const auto& slot) { return slot.state >= 0; });
    if (allOpen)
        SendMessage(MessageID::Call_Bingo_Dim_Button, true);
    return allOpen;
}

// A box counts towards its line when its reward is gone or when it is a bomb. An opened box with
// state 7 that still has its reward therefore holds the line back, while a bomb with has_reward
// set does not.
void UIEventPanel_Bingo_BoxList::CheckClearInfo(const Network::BingoInfo& info, bool isFirst)
{
    if (!bingo::IsWholeBoard(&info))
        return;
    for (int line = 0; line < bingo::LineCount; ++line)
    {
        const auto slots = bingo::LineSlots(line);
        const bool complete = std::none_of(slots.begin(), slots.end(),
                                           [&info](int32_t slot)
                                           {
                                               const auto& item = info.slots[static_cast<size_t>(slot)];
                                               return item.has_reward && item.state != 0;
                                           });
        if (!complete)
            continue;
        if (!ClearLine[static_cast<size_t>(line)] && !isFirst)
            PlayClearAnimation(info, line);
        // The line's mark: on a row or column its last box that still holds its reward, on a
        // diagonal its end box when that one does.
        int32_t marked = -1;
        // In a complete line a box that still has its reward can only be a bomb, so the mark lands
        // on a bomb. If the second and fourth boxes of a row are bombs with has_reward set,
        // `marked` ends on the fourth. A line without such a box gets no mark.
        if (line < 2 * bingo::BoardSize)
        {
            for (int32_t slot : slots)
                if (info.slots[static_cast<size_t>(slot)].has_reward)
                    marked = slot;
        }
        else if (info.slots[static_cast<size_t>(slots.back())].has_reward)
            marked = slots.back();
        if (marked >= 0)
            DrawSlot(info, marked, true);
        // Set after the test above, which needs the old value to tell a newly completed line from
        // a known one.
        ClearLine[static_cast<size_t>(line)] = true;
    }
}

// Redraws the line with the bomb-clear flag, which SetBox heeds for bombs alone; the other boxes
// get the same face again.
void UIEventPanel_Bingo_BoxList::PlayClearAnimation(const Network::BingoInfo& info, int line)
{
    for (int32_t slot : bingo::LineSlots(line))
        DrawSlot(info, slot, true);
}

void UIEventPanel_Bingo_BoxList::OnClickSecletButton(bool isEnable)
{
    for (const auto& box : BoxList_Items)
        if (box)
            box->SetBingoButtonEnable(isEnable);
}

void UIEventPanel_Bingo_BoxList::RandomAnimation(int32_t slotNum)
{
    StartRoutine(BingoAnimation(RollOrder(slotNum), TotalAnimationTime));
}

engine::Routine UIEventPanel_Bingo_BoxList::BingoAnimation(std::vector<int32_t> slotList, float totalTime)
{
    ++_animating;
    const float steps = static_cast<float>(slotList.size());
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_bingo_start);
    for (size_t k = 0; k < slotList.size(); ++k)
    {
        // Each wait is the difference of two neighbouring points on the curve, so the waits add up
        // to totalTime. For ten boxes and 1 second the first stays lit about 0.012 s and the last
        // about 0.156 s, which makes the roll slow down.
        const float wait = easeTest(static_cast<float>(k + 1), 0, totalTime, steps) -
                           easeTest(static_cast<float>(k), 0, totalTime, steps);
        if (auto* box = Box(slotList[k]))
            box->RandomAnimation(true);
        co_await engine::WaitSeconds(wait);
        if (auto* box = Box(slotList[k]))
            box->RandomAnimation(false);
    }
    // Awaited rather than started on its own, so IsAnimating stays true until the box is open and
    // the rewards have been sent.
    co_await OpenBoxRandom(slotList.empty() ? 0 : slotList.back());
    --_animating;
}

engine::Routine UIEventPanel_Bingo_BoxList::OpenBoxRandom(int32_t slotNum)
{
    const auto reply = selectCom ? selectCom->ResponseData() : nullptr;
    // Without a reply there is nothing to open, yet both locks must still be released or the
    // player could not go on.
    if (!reply || !reply->bingo)
    {
        SendMessage(MessageID::Call_InputEvent_Unlock);
        LockBackKey(false);
        co_return;
    }
    // This copy keeps the board alive during the waits in OpenTarget, whatever happens to
    // selectCom meanwhile.
    const std::shared_ptr<Network::BingoInfo> board = reply->bingo;
    co_await OpenTarget(board, slotNum, true);
    CheckClearInfo(*board, false);
    ShowRewardPopup();
    SendMessage(MessageID::Call_InputEvent_Unlock);
    LockBackKey(false);
}

void UIEventPanel_Bingo_BoxList::LockBackKey(bool lock)
{
    // Messages go out on a change only, so the call in OnDestroyImpl sends nothing unless this
    // board holds the lock.
    if (_backKeyLocked == lock)
        return;
    _backKeyLocked = lock;
    // At once: a key pressed in this frame already finds it locked.
    SendMessageImmediate(lock ? MessageID::Call_InputEvent_BackKey_ForceLock
                              : MessageID::Call_InputEvent_BackKey_ForceUnlock);
}

void UIEventPanel_Bingo_BoxList::OnDestroyImpl()
{
    // A board that goes mid-pick (a scene change) leaves the key as it found it.
    LockBackKey(false);
    UIListItemBase::OnDestroyImpl();
}

engine::Routine UIEventPanel_Bingo_BoxList::OpenBoxSelect(std::shared_ptr<Network::BingoInfo> info,
                                                          std::vector<Network::RewardInfo> rewards, int32_t slotNum)
{
    ++_animating;
    // The texts, the dim and the reward dialog go out with the first box; the bomb's
    // neighbours follow while the dialog shows.
    kit::Show(AllBingoDim, CheckReset(*info));
    SendMessage(MessageID::Event_Bingo_Info);
    ShowRewards(rewards);
    co_await OpenTarget(info, slotNum, false);
    CheckClearInfo(*info, false);
    SendMessage(MessageID::Event_Bingo_OnClick_SelectButton, false);
    SendMessage(MessageID::Event_Bingo_Info, info);
    --_animating;
}

engine::Routine UIEventPanel_Bingo_BoxList::OpenTarget(std::shared_ptr<Network::BingoInfo> info, int32_t slotNum,
                                                       bool bombSound)
{
    UIEventPanel_Bingo_BoxList_Item* box = Box(slotNum);
    // Read before any DrawSlot, as the effect depends on how the box looked before this pick. A
    // missing box counts as closed.
    const int32_t drawn = box ? box->state : -1;
    if (info->slots[static_cast<size_t>(slotNum)].state != 0)
    {
        SetEffect(slotNum, drawn);
        DrawSlot(*info, slotNum, false);
        co_return;
    }
    // A bomb that was still closed gets the bomb effect, with its sound for the random pick only.
    // A bomb already showing gets the fail effect, but its neighbours are opened either way.
    if (drawn < 0)
    {
        if (bombSound)
            SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_bingo_bomb);
        SetEffect(slotNum, Msg_Canvas_Bingo::Effect_Type::BOMB);
    }
    else
        SetEffect(slotNum, drawn);
    DrawSlot(*info, slotNum, false);
    co_await engine::WaitSeconds(BombWait);
    for (int32_t neighbour : bingo::BombNeighbours(slotNum))
    {
        const UIEventPanel_Bingo_BoxList_Item* around = Box(neighbour);
        // The neighbour's old state is read here, after the wait and just before its redraw: a
        // closed one shows success, an open one fail.
        SetEffect(neighbour, around ? around->state : -1);
        DrawSlot(*info, neighbour, false);
    }
}

// Input is locked at once and released after the last box. With 25 boxes at 0.04 s the whole turn
// takes about 1 second.
engine::Routine UIEventPanel_Bingo_BoxList::ResetBoxAnimation(std::shared_ptr<Network::BingoInfo> info)
{
    ++_animating;
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::ui_effect_bingo_reset);
    for (int32_t slot = 0; slot < bingo::SlotCount; ++slot)
    {
        DrawSlot(*info, slot, false);
        if (auto* box = Box(slot))
        {
            box->ClearData();
            box->PlayResetAnimation();
        }
        co_await engine::WaitSeconds(ResetStepWait);
    }
    SendMessage(MessageID::Call_InputEvent_Unlock);
    --_animating;
}

// The effect is not created here: the request carries slot and type, and BombEffectActive uses
// them when Response_Get_Canvas arrives with the canvas.
void UIEventPanel_Bingo_BoxList::SetEffect(int32_t slotNum, Msg_Canvas_Bingo::Effect_Type type)
{
    auto request = std::make_shared<Msg_Canvas_Bingo>();
    request->SelectIndex = slotNum;
    request->effect_Type = type;
    SendMessage(MessageID::Request_Get_Canvas, request);
}

void UIEventPanel_Bingo_BoxList::SetEffect(int32_t slotNum, int32_t drawnState)
{
    const bool wasClosed = drawnState < 0;
    SendMessage(MessageID::Call_Audio_PlayFX, wasClosed ? Audio::ui_effect_bingo_open : Audio::ui_effect_bingo_fail);
    SetEffect(slotNum, wasClosed ? Msg_Canvas_Bingo::Effect_Type::SUCCESS : Msg_Canvas_Bingo::Effect_Type::FAIL);
}

void UIEventPanel_Bingo_BoxList::BombEffectActive(const Msg_Canvas_Bingo& msg)
{
    UIEventPanel_Bingo_BoxList_Item* box = Box(msg.SelectIndex);
    if (box == nullptr || !msg.canvas)
        return;
    const std::string* effect = msg.effect_Type == Msg_Canvas_Bingo::Effect_Type::SUCCESS ? &SeccessEffect
                                : msg.effect_Type == Msg_Canvas_Bingo::Effect_Type::FAIL  ? &FailEffect
                                : msg.effect_Type == Msg_Canvas_Bingo::Effect_Type::BOMB  ? &BombEffect
                                                                   : nullptr;
    if (effect == nullptr || effect->empty())
        return;
    engine::GameObject& canvas = msg.canvas->GameObject();
    engine::GameObject* copy = engine::Templates::Instantiate(*effect, &canvas);
    if (copy == nullptr)
        return;
    // The copy is drawn right above the window layer that holds the board, not over what the
    // canvas draws after it: the reward dialog the opening ends on, and the curtains.
    for (const engine::GameObject* layer = &GameObject(); layer != nullptr; layer = layer->Parent())
        if (layer->Parent() == &canvas)
        {
            copy->SetSiblingIndex(layer->SiblingIndex() + 1);
            break;
        }
    copy->Transform().SetPosition(box->Transform().Position());
    copy->Transform().SetRotation(0);
    // The component is added when the template has none, since it is what removes the copy after
    // ResetEffectPlayTime, 5 seconds.
    auto* fx = copy->GetComponent<UIEventPanel_Bingo_Effect>();
    if (fx == nullptr)
        fx = copy->AddComponent<UIEventPanel_Bingo_Effect>();
    fx->DestroyEffect(ResetEffectPlayTime);
}

// An empty list opens no dialog, so callers can pass a reply's rewards unchecked.
void UIEventPanel_Bingo_BoxList::ShowRewards(const std::vector<Network::RewardInfo>& rewards)
{
    if (rewards.empty())
        return;
    auto popup = std::make_shared<Msg_Popup_Reward>();
    for (const auto& reward : rewards)
        popup->AddRewardInfo(reward.type, reward.id, reward.amount, false);
    SendMessage(MessageID::Call_Popup_ShowDialog_Reward, engine::Payload(std::move(popup)));
}

void UIEventPanel_Bingo_BoxList::ShowRewardPopup()
{
    const auto reply = selectCom ? selectCom->ResponseData() : nullptr;
    if (reply && reply->bingo)
    {
        kit::Show(AllBingoDim, CheckReset(*reply->bingo));
        ShowRewards(reply->rewards);
        SendMessage(MessageID::Event_Bingo_Info, reply->bingo);
    }
    // Dropped last, since the reply read above comes from it; a later call finds nothing and
    // cannot show the same rewards twice.
    selectCom.reset();
}

void UIEventPanel_Bingo_BoxList::PlayLoadingEffect()
{
    kit::Show(LoadingEffect, true);
    StartRoutine(HideAfter(LoadingEffect, ResetEffectPlayTime));
}

void UIEventPanel_Bingo_BoxList::PlayResetEffect()
{
    kit::Show(ResetEffect, true);
    StartRoutine(HideAfter(ResetEffect, ResetEffectPlayTime));
}

engine::Routine UIEventPanel_Bingo_BoxList::HideAfter(engine::Ref<engine::GameObject> object, float time)
{
    co_await engine::WaitSeconds(time);
    kit::Show(object, false);
}
