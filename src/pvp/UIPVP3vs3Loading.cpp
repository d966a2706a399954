/*
 * Runs the loading curtain of a PvP battle as a small state machine. The start and end routines
 * raise `_animationEndCheck` after their delays, and `Update` acts on it: with `_begin` set it
 * reports the curtain ready, otherwise it finishes and removes the curtain. The loading info sets
 * `_begin` and fills the teams; the loading end clears it and plays the closing animation.
 * Separately, a held ready record makes the next scene pop load the battle scene again.
 */
#include "pvp/UIPVP3vs3Loading.h"

#include "core/Msg_DeliveryData.h"
#include "core/Msg_PvPBattleLoading.h"
#include "core/SceneName.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "model/UIStateInfoManager.h"
#include "pvp/UIPVP3vs3Loading_Team.h"
#include "records/Msg_BattleStageReady.h"
#include "resources/ResourceLoad.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

namespace
{

engine::Routine PlayStart(engine::Ref<engine::skeleton::Animator> animator, bool* endCheck)
{
    co_await engine::WaitFrames(1);
    if (auto* a = animator.Get())
        a->SetTrigger("Start");
    co_await engine::WaitRealSeconds(UIPVP3vs3Loading::AnimationDelay);
    *endCheck = true;
}

engine::Routine PlayEnd(engine::Ref<engine::skeleton::Animator> animator, bool* endCheck)
{
    // The delay runs once before the trigger and once after it, so the flag rises two delays after
    // the loading end arrives.
    co_await engine::WaitRealSeconds(UIPVP3vs3Loading::AnimationDelay);
    if (auto* a = animator.Get())
        a->SetTrigger("End");
    co_await engine::WaitRealSeconds(UIPVP3vs3Loading::AnimationDelay);
    *endCheck = true;
}

} // namespace

void UIPVP3vs3Loading::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_PvPBattle_LoadingInfo, ID::Event_PvPBattle_LoadingEnd, ID::Call_3vs3Info_Send,
                  ID::Event_Scene_PopEnd})
        AddListener(id);
}

void UIPVP3vs3Loading::Start()
{
    UIBase::Start();
    // The curtain plays while the game time stands paused for the battle's loading.
    if (auto* a = Animator.Get())
        a->SetUnscaledTime(true);
    StartRoutine(PlayStart(Animator, &_animationEndCheck));
}

void UIPVP3vs3Loading::Update()
{
    UIBase::Update();
    if (!_animationEndCheck)
        return;
    // A missing animator does not hold the loading up. With one, a normalized time up to 1 means
    // the state is still in its first pass.
    const auto* animator = Animator.Get();
    if (animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1.0f)
        return;
    // Lowered before acting, so that each raise is answered once and not again every frame.
    _animationEndCheck = false;
    if (_begin)
        SendMessage(ID::Event_PvPBattle_LoadingReady);
    else
        Finish();
}

void UIPVP3vs3Loading::Finish()
{
    // Keeps the end messages and the delayed removal from happening twice.
    if (_finished)
        return;
    _finished = true;
    SendMessageImmediate(ID::Call_Battle_LoadingEnd);
    SendMessageImmediate(ID::Event_PvPBattle_LoadingFinish);
    kit::Show(Window, false);
    // The delayed call holds a reference and looks it up again, because the object may be gone by
    // then.
    engine::Ref<engine::GameObject> self(&GameObject());
    engine::tween::DelayedCall(
        RemoveDelay,
        [self] {
            if (auto* o = self.Get())
                engine::GameObject::Destroy(o);
        },
        true);
}

void UIPVP3vs3Loading::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvPBattle_LoadingInfo:
        if (const auto info = data.As<Msg_PvPBattleLoading>())
            Fill(info);
        break;
    case ID::Event_PvPBattle_LoadingEnd:
        // `_begin` is false before any info has come and after the first end message, so early and
        // repeated ends are dropped.
        if (_finished || !_begin)
            break;
        _animationEndCheck = false;
        _begin = false;
        StartRoutine(PlayEnd(Animator, &_animationEndCheck));
        break;
    case ID::Call_3vs3Info_Send: _pvpReadyMsg = data.As<Msg_BattlePvPReady>(); break;
    case ID::Event_Scene_PopEnd:
    {
        // Only a held record reloads: a scene pop of anything else leaves the curtain be.
        auto ready = std::exchange(_pvpReadyMsg, nullptr);
        // The exchange has already emptied the member, so a second pop does not load the scene
        // again.
        if (!ready)
            break;
        SendMessage(ID::Call_Scene_MesssageAfterLoad,
                    engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Call_Battle_LoadingStart,
                                                                       engine::Payload(std::move(ready)))));
        SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::BattlePvPScene));
        break;
    }
    default: break;
    }
}

void UIPVP3vs3Loading::Fill(const std::shared_ptr<Msg_PvPBattleLoading>& info)
{
    SendMessageImmediate(ID::Call_Canvas_MoveToGlobal,
                         engine::Payload(std::make_shared<engine::Ref<engine::GameObject>>(&GameObject())));
    _animationEndCheck = false;
    _begin = true;
    const engine::Payload payload(info);
    // The teams are called directly with the same payload instead of through a broadcast. `info`
    // must not be null, as it is read below; the caller checks that.
    for (const auto& team : Teams)
        if (auto* t = team.Get())
            t->OnMessage(ID::Event_PvPBattle_LoadingInfo, this, payload);
    kit::Show(Round, info->PvP3vs3);
    kit::Show(Vs, !info->PvP3vs3);
    if (!info->PvP3vs3)
        return;
    const auto round = UIStateInfoManager::Instance().GetInfo(UIStateInfoManager::Key::PvP3vs3_Play);
    if (!round.template Is<int32_t>())
        return;
    const int32_t n = round.template ValueOr<int32_t>(0);
    // The stored round is a zero-based index: 0 picks the first sprite. A value outside the list
    // leaves the images as they are.
    if (n < 0 || static_cast<size_t>(n) >= RoundNumberSprites.size())
        return;
    for (const auto& image : RoundNumbers)
        if (auto* i = image.Get())
            i->SetSprite(RoundNumberSprites[static_cast<size_t>(n)]);
}
