/*
 * Plays the summon reveal as a sequence: the list message builds the slots and starts the first
 * one, then Update walks through the rest by `_curAnimationIndex`, begins the fades and finally
 * calls Release. Both the normal end and the real-time guard finish in Release, which gives the
 * input back and reports the end. Update does nothing before a slot exists or after `_released` is
 * set.
 */
#include "shop/UIGachaReward.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/skeleton/Animator.h"
#include "engine/ui/Button.h"
#include "shop/UIGachaReward_Slot.h"
#include "ui/UICommonGachaCharacterProduction.h"

namespace
{
using M = MessageID;
}

void UIGachaReward::AwakeImpl()
{
    UIBase::AwakeImpl();
    SendMessage(M::Call_InputEvent_Lock);
}

void UIGachaReward::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(M::Event_Gacha_Reward);
    AddListener(M::Call_InputEvent_Unlock);
    if (auto* button = Button_Exit.Get())
    {
        engine::Ref<UIGachaReward> self(this);
        button->OnClick().AddListener(
            [self]
            {
                if (auto* s = self.Get())
                {
                    s->SendMessage(M::Call_Audio_PlayFX, std::string("ui_button"));
                    s->SendMessage(M::Call_UI_Pop);
                }
            });
    }
}

void UIGachaReward::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == M::Call_InputEvent_Unlock)
    {
        // The window stack unlocks once the popup is shown; the reveal keeps it locked.
        if (!_isInputLockSet)
        {
            // Relocking is done once only. This window also listens for the unlock that Release
            // sends, and without the spent flag it would answer that one with a new lock.
            _isInputLockSet = true;
            SendMessageImmediate(M::Call_InputEvent_Lock);
        }
        return;
    }
    if (msgID != M::Event_Gacha_Reward)
        return;
    auto list = data.As<std::vector<UICommonGachaCharacterProduction::CharInfo>>();
    if (!list)
        return;
    engine::GameObject* parent = Items.Get();
    if (parent == nullptr)
        return;
    for (const auto& info : *list)
    {
        engine::GameObject* copy = engine::Templates::Instantiate(Slot, parent);
        if (copy == nullptr)
            return;
        copy->Transform().SetLocalScale({1, 1, 1});
        copy->Transform().SetLocalPosition({0, 0, 0});
        auto* slot = copy->GetComponent<UIGachaReward_Slot>();
        if (slot == nullptr)
            continue;
        slot->Set(info.CharTable, !info.IsNew);
        if (_listSlot.empty())
            slot->PlayAimation();
        _listSlot.emplace_back(slot);
    }
}

void UIGachaReward::Update()
{
    if (_listSlot.empty() || _released)
        return;
    _sinceList += engine::Time::UnscaledDeltaTime();
    const int count = static_cast<int>(_listSlot.size());
    if (_curAnimationIndex < count)
    {
        // A slot or animator that is gone counts as ended, so the chain moves on to the next slot
        // instead of stalling there.
        UIGachaReward_Slot* slot = _listSlot[static_cast<size_t>(_curAnimationIndex)].Get();
        engine::skeleton::Animator* animator = slot != nullptr ? slot->Animation_GachaIntro.Get() : nullptr;
        // A clip that has already ended (shorter than the delay) hands on at once.
        const bool ended =
            animator == nullptr || animator->GetCurrentAnimatorStateInfo().normalizedTime > 1.0f;
        if (!ended)
            _deltaTime += engine::Time::DeltaTime();
        // With three slots whose clips outlast the delay, the reveals start at about 0, 0.1 and
        // 0.2 s; the index reaches 3 at about 0.3 s, and only then does the wait in the other
        // branch begin to count.
        if (ended || _deltaTime >= _intoDelay)
        {
            _deltaTime = 0.0f;
            ++_curAnimationIndex;
            if (_curAnimationIndex < count)
                if (auto* next = _listSlot[static_cast<size_t>(_curAnimationIndex)].Get())
                    next->PlayAimation();
        }
    }
    else
    {
        _afterLast += engine::Time::DeltaTime();
        _afterLastReal += engine::Time::UnscaledDeltaTime();
        // Tested before the release below, because Update returns at its top once released and the
        // fades could no longer begin.
        if (!_faded && _afterLastReal >= _inputUnLockDelay)
        {
            _faded = true;
            for (const auto& ref : _listSlot)
                if (auto* slot = ref.Get())
                {
                    if (auto* animator = slot->Animation_GachaIntro.Get())
                        animator->SetEnabled(false);
                    slot->StartFade(true);
                }
        }
        if (_afterLast >= _inputUnLockDelay)
        {
            Release();
            return;
        }
    }
    if (_sinceList >= RevealGuard)
        Release();
}

void UIGachaReward::Release()
{
    if (_released)
        return;
    // Set ahead of the messages, so that they go out once however Release is reached.
    _released = true;
    SendMessage(M::Call_InputEvent_Unlock);
    SendMessage(M::Event_Gacha_RewardWindowAction);
}
