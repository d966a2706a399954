#include "battle/view/tutorial/UIBattleTutorialDirection.h"

#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "tables/Table_Tutorial.h"

using ID = MessageID;

namespace
{

void SetActive(const engine::Ref<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.Get())
        o->SetActive(active);
}

void SetActive(const engine::Ref<engine::skeleton::SkeletonGraphic>& figure, bool active)
{
    if (engine::skeleton::SkeletonGraphic* f = figure.Get())
        f->GameObject().SetActive(active);
}

/// Hides the transition effect and forgets what it played.
void ClearAndHide(engine::skeleton::SkeletonGraphic* fx)
{
    if (fx == nullptr)
        return;
    if (fx->GetAnimationState())
        fx->GetAnimationState()->ClearTracks();
    fx->GameObject().SetActive(false);
}

} // namespace

void UIBattleTutorialDirection::AwakeImpl()
{
    MessageListener::AwakeImpl();
    SetActive(TurnDirection, false);
}

void UIBattleTutorialDirection::Start()
{
    SetActive(InGameUI, false);
    SetActive(TotalDamageUI, false);
    SetActive(PhaseNumber, false);
}

void UIBattleTutorialDirection::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Event_Tutorial_CurrentInfo, ID::Call_Battle_Tutorial_Ready, ID::Call_Tutorial_ShowIngameAllUI,
                  ID::Call_Tutorial_ShowIngameUI, ID::Call_Tutorial_ShowPhaseUI, ID::Event_Battle_SkillAwakenActionBegin,
                  ID::Event_Battle_SkillAwakenActionEnd, ID::Event_Battle_EnterBossPhase, ID::Event_Battle_StagePhaseEnd,
                  ID::Event_Battle_EndedCardIssue, ID::Event_Battle_MonsterAearDirectionBegin,
                  ID::Event_Battle_MonsterAearDirectionEnd, ID::Event_Battle_AllMonsterAearDirectionEnd,
                  ID::Call_Battle_ScreenIn, ID::Call_Battle_ScreenOut})
        AddListener(id);
}

int32_t UIBattleTutorialDirection::TutorialGroup() const
{
    return _currentTutorial ? _currentTutorial->tutorial_id : 0;
}

void UIBattleTutorialDirection::SetEnableDirectionUI(bool enable, bool ani)
{
    // Whatever the tutorial hid meanwhile, the HUD root and the counter come back with the
    // phase pieces.
    SendMessage(ID::Call_Tutorial_ShowIngameAllUI);
    if (ani && enable)
    {
        for (const auto& piece : DirectionUIList)
            SetActive(piece, true);
    }
    else if (ani)
    {
        engine::tween::DelayedCall(FadeDuration, [pieces = DirectionUIList] {
            for (const auto& piece : pieces)
                SetActive(piece, false);
        });
    }
    else
    {
        for (const auto& piece : DirectionUIList)
            SetActive(piece, enable);
    }
}

void UIBattleTutorialDirection::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Tutorial_CurrentInfo:
        if (auto row = data.As<const Table_Tutorial>())
        {
            _currentTutorial = std::move(row);
            SetActive(ReceiveCardAgainButton, TutorialGroup() == 5);
        }
        break;
    case ID::Call_Battle_Tutorial_Ready:
        if (TutorialGroup() == 5)
            _allyTurn = false;
        break;
    case ID::Call_Tutorial_ShowIngameAllUI:
        SetActive(InGameUI, true);
        SetActive(TotalDamageUI, true);
        break;
    case ID::Call_Tutorial_ShowIngameUI: SetActive(InGameUI, true); break;
    case ID::Call_Tutorial_ShowPhaseUI: SetActive(PhaseNumber, true); break;
    case ID::Event_Battle_SkillAwakenActionBegin: SetActive(InGameUI, false); break;
    case ID::Event_Battle_SkillAwakenActionEnd: SetActive(InGameUI, true); break;
    case ID::Event_Battle_EnterBossPhase: _bossPhase = true; break;
    case ID::Event_Battle_StagePhaseEnd:
        _bossPhase = false;
        SetEnableDirectionUI(false, true);
        break;
    case ID::Event_Battle_EndedCardIssue:
        if (_waveStart)
            break;
        if (++_checkEndedCardIssue == 2)
        {
            SendMessage(ID::Event_Battle_BeginePhaseNotice);
            SendMessage(ID::Event_Battle_EndedPhaseNotice);
            _waveStart = true;
        }
        break;
    case ID::Event_Battle_MonsterAearDirectionBegin: ++_checkMonsterApearDirectionCount; break;
    case ID::Event_Battle_MonsterAearDirectionEnd: MonsterAppearDirectionEnd(); break;
    case ID::Event_Battle_AllMonsterAearDirectionEnd:
        _checkMonsterApearDirectionCount = 0;
        SetEnableDirectionUI(true, true);
        _waveStart = false;
        _checkEndedCardIssue = 0;
        break;
    case ID::Call_Battle_ScreenIn:
        _screenInStop = data.ValueOr<bool>(false);
        Play(ScreenFx.Get(), Animaiton_ScreenIn);
        break;
    case ID::Call_Battle_ScreenOut: Play(ScreenFx.Get(), Animaiton_ScreenOut); break;
    default: break;
    }
}

void UIBattleTutorialDirection::MonsterAppearDirectionEnd()
{
    --_checkMonsterApearDirectionCount;
    if (_checkMonsterApearDirectionCount != 0)
        return;
    switch (TutorialGroup())
    {
    case 1:
        // The script starts the other phases of the first battle itself.
        if (_bossPhase)
            Announce(false);
        break;
    case 2:
    case 5:
        if (_bossPhase)
            Announce(_allyTurn);
        else
            SendMessage(ID::Event_Battle_AllMonsterAearDirectionEnd);
        break;
    default: break;
    }
}

void UIBattleTutorialDirection::Announce(bool allyTurn)
{
    SendMessage(ID::Evnet_Battle_TurnDecision, engine::Payload(allyTurn));
    Play(TurnDirection.Get(), allyTurn ? Animaiton_Ally : Animaiton_Enemy);
}

void UIBattleTutorialDirection::Play(engine::skeleton::SkeletonGraphic* figure, const char* animation)
{
    if (figure == nullptr)
    {
        // A scene without the figure goes on as if the animation had played.
        EndAnimation(animation);
        return;
    }
    figure->GameObject().SetActive(true);
    engine::skeleton::AnimationState* state = figure->GetAnimationState();
    if (state == nullptr || !state->Data().FindAnimation(animation))
    {
        EndAnimation(animation);
        return;
    }
    DetachHandler(figure);
    int& listener = figure == ScreenFx.Get() ? _screenListener : _turnListener;
    listener = state->AddCompleteListener(
        [self = engine::Ref<UIBattleTutorialDirection>(this)](const std::shared_ptr<engine::skeleton::TrackEntry>& entry) {
            if (self)
                self->EndTrackEntryDelegate(entry);
        });
    state->SetAnimation(0, animation, false);
}

void UIBattleTutorialDirection::DetachHandler(engine::skeleton::SkeletonGraphic* figure)
{
    if (figure == nullptr || figure->GetAnimationState() == nullptr)
        return;
    int& listener = figure == ScreenFx.Get() ? _screenListener : _turnListener;
    if (listener != 0)
        figure->GetAnimationState()->RemoveListener(listener);
    listener = 0;
}

void UIBattleTutorialDirection::EndTrackEntryDelegate(const std::shared_ptr<engine::skeleton::TrackEntry>& entry)
{
    if (entry)
        EndAnimation(entry->AnimationName());
}

void UIBattleTutorialDirection::EndAnimation(const std::string& name)
{
    if (name == Animaiton_Ally || name == Animaiton_Enemy)
    {
        SendMessage(ID::Event_Battle_AllMonsterAearDirectionEnd);
        DetachHandler(TurnDirection.Get());
        SetActive(TurnDirection, false);
    }
    else if (name == Animaiton_ScreenIn)
    {
        DetachHandler(ScreenFx.Get());
        if (!_screenInStop)
            ClearAndHide(ScreenFx.Get());
        SendMessageImmediate(ID::Event_Battle_ScreenIn_End);
    }
    else if (name == Animaiton_ScreenOut)
    {
        DetachHandler(ScreenFx.Get());
        ClearAndHide(ScreenFx.Get());
        SendMessageImmediate(ID::Event_Battle_ScreenOut_End);
    }
}
