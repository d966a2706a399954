/*
 * Runs a sweep as a chain of single requests. The start message stores the record and sends the
 * first request; its reply is added to a running sum and starts the run animation, whose
 * "TicketCountUP" event sends the next request or ends the series. With ticketCount 3, that makes
 * three requests, three replies and three animations before RunEnd opens the victory window with
 * the sum. At most one request is outstanding, and _ended makes late replies, events and back
 * presses do nothing. A stop takes effect at the next reply or animation event, so a run already
 * requested is still counted.
 */
#include "stage/UIClearTicket.h"

#include <string>
#include <utility>

#include "records/Msg_BattleStageReady.h"
#include "core/ClampedSum.h"
#include "core/ID_Currency.h"
#include "core/Msg_DeliveryData.h"
#include "game/Audio.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/skeleton/Animator.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "net/Packet_StageQuick.h"
#include "resources/ResourceLoad.h"
#include "stage/StageWidgets.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Stage.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonSDImage.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{

// Joined with the enemy's image_key; a part key follows after an underscore, so "wolf" and "tail"
// give "sd_enemy_wolf" and "sd_enemy_wolf_tail".
constexpr const char* EnemyFigurePrefix = "sd_enemy_";

/// Adds `amount` of (type, id) to the entry of the same type and id, or as a new entry.
void AddMerged(std::vector<Msg_BattleResultNetInfo::ItemReward>& list, Msg_BattleResultNetInfo::ItemReward reward)
{
    for (auto& line : list)
        if (line.ItemType == reward.ItemType && line.ItemID == reward.ItemID)
        {
            // Two replies with 3 of the same item become one line of 6, not two lines.
            ClampedAdd(line.ItemAmount, reward.ItemAmount);
            return;
        }
    list.push_back(reward);
}

} // namespace

// Run screen -------------------------------------------------------------------------------------

void UIClearTicket::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (Animator)
    {
        Animator->SetEventHandler("TicketCountUP", [this](const engine::skeleton::ClipEvent&) { TicketCountUP(); });
        // The burst takes a round trip: the box posts Call_ClearTicket_PlayBombFx, which comes
        // back to OnMessage and runs this screen's own SetBombFx. The box is looked up at each
        // event, inactive children included.
        Animator->SetEventHandler("SetBombFx", [this](const engine::skeleton::ClipEvent&) {
            if (auto* box = GameObject().GetComponentInChildren<UIClearTicket_Box>(true))
                box->SetBombFx();
        });
    }
}

// OnMessage has a case for each of these ids; a new case needs its id added here as well.
void UIClearTicket::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (const MessageID id : {MessageID::Call_ClearTicket_Start, MessageID::Response_Net_Packet,
                               MessageID::Response_Net_Error, MessageID::Call_ClearTicket_PlayBombFx,
                               MessageID::Call_ClearTicket_Close, MessageID::Event_BackKey_Back,
                               MessageID::Event_UI_Showed})
        AddListener(id);
}

void UIClearTicket::OnDestroyImpl()
{
    // The drift loops without end and moves the background's transform, so it must stop before the
    // screen goes away.
    Tween.Kill();
    UIBase::OnDestroyImpl();
}

// Takes the copy of the user from before the sweep, which the victory screen gets beside the
// current data. An existing battleResultNetInfo marks the copy as taken, so later calls cannot
// replace it with data that already holds rewards.
void UIClearTicket::SetUserData(std::shared_ptr<Data_User> userData)
{
    if (!userData || battleResultNetInfo)
        return;
    _savedData = userData->Copy();
    battleResultNetInfo = std::make_shared<Msg_BattleResultNetInfo>();
}

void UIClearTicket::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    if (userData && !battleResultNetInfo)
        SetUserData(std::move(userData));
}

void UIClearTicket::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Call_ClearTicket_Start:
        if (auto record = data.As<ClearTicketData>())
        {
            // The back key is answered here: a paid run must reach the victory screen.
            SendMessageImmediate(MessageID::Call_BackKey_SetManual, GameObject().Name());
            SetEnemy(*record);
            // Comes after SetEnemy because the record is moved away here, and because SetValkyrie
            // ends by sending the first request.
            SetValkyrie(std::move(record));
        }
        break;
    case MessageID::Response_Net_Packet:
    {
        const auto packet = data.As<Network::Packet_StageQuick>();
        // Compares the packet object itself, so another sweep packet's reply, or one arriving
        // after the end, is not counted.
        if (!packet || packet != _outstanding || _ended)
            break;
        // Cleared before the animation starts, since TicketCountUP ignores its event while a
        // request is outstanding.
        _outstanding.reset();
        AddReward(*packet);
        // The first reply belongs to run 1, which the counter already shows; later replies go
        // through CheckRunEnd, which advances it.
        if (isFirstRun)
            PlayRun();
        else
            CheckRunEnd();
        break;
    }
    case MessageID::Response_Net_Error:
        if (const auto packet = data.As<Network::Packet_StageQuick>(); packet && packet == _outstanding && !_ended)
        {
            _outstanding.reset();
            OnFailed();
        }
        break;
    case MessageID::Event_BackKey_Back:
        // The back key event carries the name of the object it is meant for; this is the name
        // registered at the start message.
        if (data.ValueOr<std::string>({}) == GameObject().Name())
            OnBack();
        break;
    case MessageID::Event_UI_Showed:
        // Shown again under a dialog that closed: a close that found the dialog on top is
        // done now.
        if (_closing && data.ValueOr<std::string>({}) == WindowName)
            CloseSelf();
        break;
    case MessageID::Call_ClearTicket_PlayBombFx: SetBombFx(); break;
    case MessageID::Call_ClearTicket_Close: SendMessage(MessageID::Call_UI_Pop); break;
    default: break;
    }
}

// The result is 0, 1 or 2 and so stays within Sprites_Astrone. Both ends of a range count: 30000
// gives 0, 30001 gives 1, while 20000 and 40001 give 2.
size_t UIClearTicket::AstronSprite(int32_t stageID)
{
    if (stageID >= 20001 && stageID <= 30000)
        return 0;
    if (stageID >= 30001 && stageID <= 40000)
        return 1;
    return 2;
}

void UIClearTicket::SetBackGround(const ClearTicketData& data)
{
    if (!BackGround)
        return;
    // A background named in the record wins over the stage's own; if neither gives a name, the
    // current image stays.
    std::string sprite = data.backGround;
    if (sprite.empty() && data.msg_BattleStageReady && data.msg_BattleStageReady->StageData)
        sprite = Sprites_Astrone[AstronSprite(data.msg_BattleStageReady->StageData->StageID)];
    if (!sprite.empty())
        stage_widgets::ApplyOrKeep(*BackGround, ResourceLoad::GetUIResourceImage(sprite));
}

void UIClearTicket::SetTicketCount()
{
    if (TicketData)
        kit::SetText(ClearCount, std::to_string(_currentTicketCount) + " / " + std::to_string(TicketData->ticketCount));
}

void UIClearTicket::SetValkyrie(std::shared_ptr<ClearTicketData> data)
{
    // Only the first record is accepted; a repeated start would otherwise reset the counter and
    // send another request in the middle of a series.
    if (!data || TicketData)
        return;
    TicketData = std::move(data);
    if (!battleResultNetInfo)
        SetUserData(TicketData->msg_BattleStageReady ? TicketData->msg_BattleStageReady->UserData : _userData);
    // Counts the run in progress, not the finished ones, so a sweep of three opens with "1 / 3".
    _currentTicketCount = 1;
    SetTicketCount();
    SetBackGround(*TicketData);
    const auto& stage = TicketData->msg_BattleStageReady ? TicketData->msg_BattleStageReady->StageData : nullptr;
    if (auto* box = GameObject().GetComponentInChildren<UIClearTicket_Box>(true); box && box->BoxImage && stage)
        stage_widgets::ApplyOrKeep(*box->BoxImage, ResourceLoad::GetIcon(stage->RewardBox));
    if (const auto& leader = TicketData->valkyrie; leader && SDImage)
    {
        SDImage->SetSDCharacter(0, leader->SDResourceName().value_or(""), leader->SDSubResourceName1().value_or(""),
                                leader->SDSubResourceName2().value_or(""), leader->Skin);
        SDImage->SetAnimation("Run", true);
    }
    SendQuick();
}

void UIClearTicket::SetEnemy(const ClearTicketData& data)
{
    const auto& ready = data.msg_BattleStageReady;
    const auto& tables = Table_Manager::Instance();
    const auto stage = ready && ready->StageData ? tables.GetData<Table_Stage>(ready->StageData->StageID) : nullptr;
    const auto enemy = stage ? tables.GetData<Table_Enemy>(stage->clear_ticket_enemy_id) : nullptr;
    if (!EnemySdImage)
        return;
    // With no stage, or no enemy row for it, the figure is hidden instead of keeping its former
    // look.
    EnemySdImage->GameObject().SetActive(enemy != nullptr);
    if (!enemy)
        return;
    const std::string main = EnemyFigurePrefix + enemy->image_key;
    EnemySdImage->SetSDCharacter(0, main, enemy->else_sd_key.empty() ? "" : main + "_" + enemy->else_sd_key,
                                 enemy->else_sd_key_2.empty() ? "" : main + "_" + enemy->else_sd_key_2, 0);
    EnemySdImage->SetAnimation("Idle", true);
}

void UIClearTicket::SendQuick()
{
    const auto& ready = TicketData ? TicketData->msg_BattleStageReady : nullptr;
    // Without a stage no request goes out and nothing is outstanding, so before any reply the back
    // key still closes the screen.
    if (!ready || !ready->StageData)
        return;
    auto packet = std::make_shared<Network::Packet_StageQuick>(ready->StageData->StageID);
    if (ready->AllyTeamData)
        packet->RequestData()->team_index = ready->AllyTeamData->Index;
    // Stored before the packet is sent, so that its reply or error can be matched against it.
    _outstanding = packet;
    ++_requestsSent;
    SendMessage(MessageID::Request_Net_Packet, std::static_pointer_cast<Network::Packet_Base>(packet));
}

void UIClearTicket::AddReward(const Network::Packet_StageQuick& packet)
{
    // Counts an answered run even when the reply has no stage_result; OnFailed and OnBack use it
    // to decide whether there is a result to show.
    ++_replies;
    // Emptied before the early return below, so a reply without rewards does not show the previous
    // run's items again.
    _currentItemRewardList.clear();
    if (!battleResultNetInfo)
        battleResultNetInfo = std::make_shared<Msg_BattleResultNetInfo>();
    Msg_BattleResultNetInfo& sum = *battleResultNetInfo;
    sum.ResultSuccess = true;
    sum.BattleReadyMsg = TicketData ? TicketData->msg_BattleStageReady : nullptr;
    sum.CurrentUserData = _userData;
    sum.SavedUserData = _savedData;
    const auto reply = packet.ResponseData();
    if (!reply || !reply->stage_result)
        return;
    const Network::StageResult& result = *reply->stage_result;
    // AcquiredGold includes the extra gold, while AddGold holds the extra part alone: gold 100
    // with extra 20 adds 120 and 20, short of clamping.
    sum.AcquiredGold = ClampedSum(sum.AcquiredGold, result.gold, result.extra_gold);
    ClampedAdd(sum.AddGold, result.extra_gold);
    ClampedAdd(sum.AcquiredUserExp, result.user_exp);
    sum.AcquiredValkyrieExp = ClampedSum(sum.AcquiredValkyrieExp, result.hero_exp, result.extra_hero_exp);
    sum.IsAccountLevelUp = sum.IsAccountLevelUp || result.is_level_up;
    for (const Network::RewardInfo& reward : result.rewards)
    {
        if (reward.amount <= 0)
            continue;
        const Msg_BattleResultNetInfo::ItemReward line{reward.type, reward.id, reward.amount};
        AddMerged(sum.ItemRewardList, line);
        // Holds this run's lines as they came, unmerged, for the reward strip; the same item sent
        // twice takes two slots here but one line in the sum.
        _currentItemRewardList.push_back(line);
    }
}

void UIClearTicket::PlayRun()
{
    // Built only while no drift is active, so later runs keep the same end points: from x = 0 it
    // swings between 0 and -40. Play then resumes it.
    if (!Tween.IsActive() && BackGround)
    {
        // The background drifts a little while the figures run; the drift loops back and forth.
        auto& transform = BackGround->GameObject().Transform();
        const float x = transform.LocalPosition().x;
        Tween = engine::tween::LocalMoveX(transform, x - 40.0f, 0.6f);
        Tween.SetLoops(-1, engine::tween::LoopType::Yoyo);
    }
    Tween.Play();
    if (Animator)
        Animator->SetTrigger(RunTrigger);
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::run_dash_2);
}

void UIClearTicket::CheckRunEnd()
{
    // The reply's rewards were already added by AddReward, so stopping here loses nothing; only
    // the run's animation is skipped.
    if (isStop)
    {
        RunEnd();
        return;
    }
    ++_currentTicketCount;
    const int32_t count = TicketData ? TicketData->ticketCount : 0;
    // Marks the run about to play as the last, so its animation still runs in full and
    // TicketCountUP ends the series afterwards.
    if (_currentTicketCount == count)
        isLastRun = true;
    if (_currentTicketCount > count)
    {
        RunEnd();
        return;
    }
    SetTicketCount();
    PlayRun();
}

void UIClearTicket::TicketCountUP()
{
    // Waiting for a reply blocks the event, so a repeated event cannot send a second request for
    // the same run.
    if (_ended || !TicketData || _outstanding)
        return;
    // A stop pressed during a run ends the series here, before another request goes out; the
    // first run's event used to send its second request regardless.
    if (isStop)
    {
        RunEnd();
        return;
    }
    if (isFirstRun)
    {
        // The counter is still 1 here, so a sweep of one run ends (1 < 2), while one of two goes
        // on to its second request.
        if (TicketData->ticketCount < _currentTicketCount + 1)
        {
            RunEnd();
            return;
        }
        SetTicketCount();
        isFirstRun = false;
        SendQuick();
        return;
    }
    if (isLastRun)
    {
        RunEnd();
        return;
    }
    SendQuick();
}

void UIClearTicket::OnFailed()
{
    // A refused run ends the series with what the answered runs earned; when none was answered
    // there is nothing to show, and the screen closes with the input given back.
    if (_replies > 0)
    {
        RunEnd();
        return;
    }
    _ended = true;
    Tween.Kill();
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
    // Set before the close is tried, so that Event_UI_Showed can repeat it if a dialog is on top.
    _closing = true;
    CloseSelf();
}

void UIClearTicket::CloseSelf()
{
    // The request queue pushes the lack dialog for a refusal for stamina or diamonds in the
    // frame it reports the refusal; a plain pop posted now would close that dialog instead of
    // this screen. The window stack closes a window by its name only while it is on top, so
    // the close is asked at once, and again when the screen shows after a dialog above it.
    SendMessageImmediate(MessageID::Call_BackKey_Unregister, GameObject().Name());
    SendMessageImmediate(MessageID::Call_BackKey_Back, GameObject().Name());
}

void UIClearTicket::OnBack()
{
    if (_ended)
        return;
    // Nothing paid and nothing asked: the screen just closes.
    if (_replies == 0 && !_outstanding)
    {
        _ended = true;
        Tween.Kill();
        _closing = true;
        CloseSelf();
        return;
    }
    // A run was paid or is being paid: the series stops at its reply (or now, between runs)
    // and the victory screen shows what was granted.
    OnClickStopButton();
    if (!_outstanding)
        RunEnd();
}

void UIClearTicket::RunEnd()
{
    if (_ended)
        return;
    // Set first: from here on replies, errors, animation events and the back key are ignored, and
    // a second call cannot push another victory window.
    _ended = true;
    Tween.Pause();
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    auto info = std::make_shared<Msg_BattleResultInfo>();
    info->UserData = battleResultNetInfo ? battleResultNetInfo->CurrentUserData : _userData;
    if (const auto& ready = TicketData ? TicketData->msg_BattleStageReady : nullptr)
    {
        info->StageData = ready->StageData;
        info->BattleTeam = ready->AllyTeamData;
    }
    info->Win = true;
    // The push is posted first, then the sweep info for after it, then the summed rewards by a
    // delayed message; the victory window must exist to receive them.
    SendMessage(MessageID::Call_UI_Push, std::string(VictoryWindow));
    SendMessage(MessageID::Call_UI_MessageAfterPush,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_Battle_GameResult_SweepInfo, engine::Payload(info)));
    SendMessage(MessageID::Call_Message_Delay,
                std::make_shared<Msg_DeliveryData>(MessageID::Event_Battle_GameResult_NetInfo,
                                                   engine::Payload(battleResultNetInfo)));
}

void UIClearTicket::SetBombFx()
{
    if (BombFx)
        for (auto* fx : BombFx->GetComponentsInChildren<engine::ParticleSystem>(true))
            fx->Play();
    SendMessage(MessageID::Call_Audio_PlayFX, Audio::hit_common_damage);
    // Sends a copy of the list, because the next reply clears the member while a receiver may
    // still hold this one.
    SendMessage(MessageID::Call_ClearTicket_UpdateRewardItems,
                std::make_shared<std::vector<Msg_BattleResultNetInfo::ItemReward>>(_currentItemRewardList));
}

// Only sets the flag; TicketCountUP or CheckRunEnd acts on it.
void UIClearTicket::OnClickStopButton()
{
    isStop = true;
}
