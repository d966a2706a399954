#include "battle/view/hud/UIBattleStageDirection.h"

#include "battle/records/Msg_BattleStageReady.h"
#include "core/game/Audio.h"
#include "engine/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tweening.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"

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

} // namespace

void UIBattleStageDirection::AwakeImpl()
{
    MessageListener::AwakeImpl();
    if (IsMaze())
        SetActive(TurnDirection, false);
}

void UIBattleStageDirection::Start()
{
    SetActive(PhaseText, false);
    SetEnableDirectionUI(true, false, false);
    if (!IsMaze())
    {
        SetActive(TurnDirection, false);
        SetActive(RewardInfo, false);
    }
}

void UIBattleStageDirection::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_Battle_Stage_Ready, ID::Event_Battle_EnterBossPhase, ID::Event_Battle_StagePhaseEnd,
                  ID::Event_Battle_EndedCardIssue, ID::Event_Battle_MonsterAearDirectionBegin,
                  ID::Event_Battle_MonsterAearDirectionEnd, ID::Event_Battle_AllMonsterAearDirectionEnd,
                  ID::Call_Battle_ScreenIn, ID::Call_Battle_ScreenOut, ID::Event_Battle_SkillAwakenActionBegin,
                  ID::Event_Battle_SkillAwakenActionEnd, ID::Event_Battle_GameResult_Success,
                  ID::Event_Battle_GameResult_Failure})
        AddListener(id);
}

void UIBattleStageDirection::SetEnableDirectionUI(bool initShow, bool enable, bool ani)
{
    const bool reward = !IsMaze();
    if (ani && enable)
    {
        for (const auto& piece : DirectionUIList)
            SetActive(piece, true);
        if (reward)
            engine::tween::DelayedCall(
                FadeDuration, [info = RewardInfo] { SetActive(info, true); }, true);
    }
    else if (ani)
    {
        if (reward)
            SetActive(RewardInfo, false);
        engine::tween::DelayedCall(FadeDuration, [pieces = DirectionUIList] {
            for (const auto& piece : pieces)
                SetActive(piece, false);
        });
    }
    else
    {
        if (reward)
            SetActive(RewardInfo, enable);
        for (const auto& piece : DirectionUIList)
            SetActive(piece, enable || (initShow && piece.Get() != nullptr && piece.Get() == DirectionInitShowUI.Get()));
    }
}

void UIBattleStageDirection::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_Battle_Stage_Ready:
        if (const auto ready = data.As<Msg_BattleStageReady>(); ready && ready->AllyTeamData && ready->StageData)
            _allyTurn = ready->AllyTeamData->Power() >= ready->StageData->MonsterPower();
        break;
    case ID::Event_Battle_EnterBossPhase: _bossPhase = true; break;
    case ID::Event_Battle_StagePhaseEnd:
        _bossPhase = false;
        SetEnableDirectionUI(false, false, true);
        if (!IsMaze())
            SetActive(RewardInfo, true);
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
        SetEnableDirectionUI(false, true, true);
        _waveStart = false;
        _checkEndedCardIssue = 0;
        break;
    case ID::Call_Battle_ScreenIn:
        _screenInStop = data.ValueOr<bool>(false);
        PlayOn(ScreenFx.Get(), Animaiton_ScreenIn);
        break;
    case ID::Call_Battle_ScreenOut: PlayOn(ScreenFx.Get(), Animaiton_ScreenOut); break;
    case ID::Event_Battle_SkillAwakenActionBegin: SetActive(InGameUI, false); break;
    case ID::Event_Battle_SkillAwakenActionEnd: SetActive(InGameUI, true); break;
    case ID::Event_Battle_GameResult_Success:
    case ID::Event_Battle_GameResult_Failure:
        if (engine::GameObject* hud = InGameUI.Get())
            hud->Destroy();
        break;
    default: break;
    }
}

void UIBattleStageDirection::MonsterAppearDirectionEnd()
{
    --_checkMonsterApearDirectionCount;
    if (_checkMonsterApearDirectionCount != 0)
        return;
    if (IsMaze() || !_bossPhase)
    {
        SendMessage(ID::Event_Battle_AllMonsterAearDirectionEnd);
        return;
    }
    SendMessage(ID::Evnet_Battle_TurnDecision, engine::Payload(_allyTurn));
    PlayOn(TurnDirection.Get(), _allyTurn ? Animaiton_Ally : Animaiton_Enemy);
    SendMessage(ID::Call_Audio_PlayFX,
                engine::Payload(_allyTurn ? Audio::ingame_effect_ally_turn : Audio::ingame_effect_enemy_turn));
}

void UIBattleStageDirection::PlayOn(engine::skeleton::SkeletonGraphic* figure, const char* animation)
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
        [self = engine::Ref<UIBattleStageDirection>(this)](const std::shared_ptr<engine::skeleton::TrackEntry>& entry) {
            if (self)
                self->EndTrackEntryDelegate(entry);
        });
    state->SetAnimation(0, animation, false);
}

void UIBattleStageDirection::DetachHandler(engine::skeleton::SkeletonGraphic* figure)
{
    if (figure == nullptr || figure->GetAnimationState() == nullptr)
        return;
    int& listener = figure == ScreenFx.Get() ? _screenListener : _turnListener;
    if (listener != 0)
        figure->GetAnimationState()->RemoveListener(listener);
    listener = 0;
}

void UIBattleStageDirection::EndTrackEntryDelegate(const std::shared_ptr<engine::skeleton::TrackEntry>& entry)
{
    if (entry)
        EndAnimation(entry->AnimationName());
}

void UIBattleStageDirection::EndAnimation(const std::string& name)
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
            if (engine::skeleton::SkeletonGraphic* fx = ScreenFx.Get())
            {
                if (fx->GetAnimationState())
                    fx->GetAnimationState()->ClearTracks();
                fx->GameObject().SetActive(false);
            }
        SendMessageImmediate(ID::Event_Battle_ScreenIn_End);
    }
    else if (name == Animaiton_ScreenOut)
    {
        DetachHandler(ScreenFx.Get());
        if (engine::skeleton::SkeletonGraphic* fx = ScreenFx.Get())
        {
            if (fx->GetAnimationState())
                fx->GetAnimationState()->ClearTracks();
            fx->GameObject().SetActive(false);
        }
        SendMessageImmediate(ID::Event_Battle_ScreenOut_End);
    }
}
