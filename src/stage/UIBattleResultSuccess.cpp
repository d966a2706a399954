/*
 * Drives the victory screen from messages. A fought battle delivers a result record, the screen
 * asks for the skill-use counts, and their answer makes it post the completion packet. The net
 * result then fills the first page and stores the split rewards for the second. A sweep joins at
 * the net result without posting a completion, and _resultPacket marks that one of the two paths
 * has already been taken. On the second page the closing of one popup starts the next step:
 * account level-up, special rewards, heroine reveal, then the reward cells.
 */
#include "stage/UIBattleResultSuccess.h"

#include <utility>

#include "records/Msg_BattleResultInfo.h"
#include "records/Msg_BattleStageReady.h"
#include "core/TimeManager.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "model/Data_Stage.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "model/ReminingTimeChecker.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_Base.h"
#include "shop/InducementPurchaseChecker.h"
#include "stage/AutoNextPlay.h"
#include "stage/StageContentOpenCheck.h"
#include "stage/UIBattleResultAutoNextPlay.h"
#include "stage/StageWidgets.h"
#include "stage/UICommonBattleResultCharacterInfos.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;
using Key = UIStateInfoManager::Key;

void UIBattleResultSuccess::AwakeImpl()
{
    UIBase::AwakeImpl();
    TimeManager::SetBaseSpeed(1.0f);
    // The place has to be remembered before the first SetWinTextVisible(false), which moves the
    // text to OutOfView; showing it again restores this position.
    if (WinText)
        _winTextPos = WinText->Transform().LocalPosition();
    _eventIndexByType = battle_result::EventIcons(true);
    kit::Show(Tutorial2BottomButtons, false);
}

// A case in OnMessage is reached only for an id registered here or by the base class, so a new
// case needs its id in this list too.
void UIBattleResultSuccess::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (const ID id : {ID::Event_Battle_GameResult_Info, ID::Event_Battle_GameResult_SweepInfo,
                        ID::Event_Battle_GameResult_SweepError, ID::Event_Battle_GameResult_NetInfo,
                        ID::Event_Battle_GameResult_NextInfo, ID::Call_Battle_Result_ShowAutoNextResult,
                        ID::Call_Tutorial_Stage3End, ID::Event_Battle_ToTutorial, ID::Response_GameEvent_List,
                        ID::Response_Battle_SkillUseInfo, ID::Event_UI_Showed, ID::Event_UI_Hidden,
                        ID::Response_Net_Error})
        AddListener(id);
}

void UIBattleResultSuccess::Start()
{
    UIBase::Start();
    // When the sweep message came before Start, OnSweepInfo has already hidden these objects, and
    // a reply may even have opened a page that hiding here would close again.
    if (_sweepInfo)
        return;
    kit::Show(WinText, false);
    kit::Show(Window0, false);
    kit::Show(Window1, false);
}

void UIBattleResultSuccess::OnDestroyImpl()
{
    SendMessage(ID::Call_Audio_StopAllFx);
    UIBase::OnDestroyImpl();
}

void UIBattleResultSuccess::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_Battle_GameResult_Info: OnResultInfo(data); break;
    case ID::Response_Battle_SkillUseInfo: OnSkillUseInfo(data); break;
    case ID::Event_Battle_GameResult_SweepInfo: OnSweepInfo(data); break;
    case ID::Event_Battle_GameResult_SweepError: OnSweepError(); break;
    case ID::Event_Battle_GameResult_NetInfo: OnNetInfo(data); break;
    case ID::Event_Battle_GameResult_NextInfo: OnNextPage(); break;
    case ID::Response_GameEvent_List:
        // The list is ignored while no stage is known, because the stage type decides which events
        // may light an icon.
        if (const auto events = data.As<std::vector<EventController::GameEventInfo>>(); events && _stageData)
        {
            const Type_Stage type = _stageData->StageType;
            battle_result::LightEventIcons(EventIcons, _eventIndexByType, *events, [type](Type_GameEvent e) {
                return battle_result::EventConcernsStage(type, e);
            });
        }
        break;
    case ID::Event_UI_Showed:
        // OnPopupHidden applies the same name test, so each popup that moves the text away also
        // brings it back.
        if (const auto* name = data.As<std::string>(); name && battle_result::HidesVictoryText(*name))
            SetWinTextVisible(false);
        break;
    case ID::Event_UI_Hidden:
        if (const auto* name = data.As<std::string>())
            OnPopupHidden(*name);
        break;
    case ID::Event_Battle_ToTutorial:
        kit::Show(StatisticsButton, false);
        HideButtonGroups();
        break;
    case ID::Call_Tutorial_Stage3End: kit::Show(WinText, false); break;
    case ID::Call_Battle_Result_ShowAutoNextResult: AutoNextPlay::OnShowAutoNextResult(*this); break;
    case ID::Response_Net_Error:
        // Packets are compared by pointer: the failure of another request, even one of the same
        // type for the same stage, leaves this screen alone. OnCompletionFailed clears
        // _completion, so a repeated error does nothing.
        if (_completion && data.As<Network::Packet_Base>() == _completion)
            OnCompletionFailed();
        break;
    default: break;
    }
}

void UIBattleResultSuccess::OnResultInfo(const engine::Payload& data)
{
    auto info = data.As<Msg_BattleResultInfo>();
    if (!info)
        return;
    _resultInfo = std::move(info);
    _stageData = _resultInfo->StageData;
    SendMessage(ID::Call_Audio_PlayFX, Audio::ingame_effect_win);
    SendMessage(ID::Call_Audio_PlayFX, Audio::ingame_effect_result_win);
    // Sent last because the answer can arrive inside this call, and OnSkillUseInfo returns early
    // while _resultInfo is empty.
    SendMessageImmediate(ID::Request_Battle_SkillUseInfo);
}

void UIBattleResultSuccess::OnSkillUseInfo(const engine::Payload& data)
{
    // A second answer would post the completion twice, and an answer before any result has nothing
    // to report.
    if (_resultPacket || !_resultInfo)
        return;
    _resultPacket = true;
    PostCompletion(data);
    ShowStage();
    _battleTeam = _resultInfo->BattleTeam;
    _userData = _resultInfo->UserData;
    _stageData = _resultInfo->StageData;
    // The answer needs _stageData to pick its icons, so the request follows the assignments above.
    if (!TutorialDataManager::Instance().IsTutorialPlay)
        SendMessageImmediate(ID::Request_GameEvent_List);
}

void UIBattleResultSuccess::PostCompletion(const engine::Payload& skillUse)
{
    if (!_resultInfo->StageData)
        return;
    const auto counts = skillUse.As<Msg_BattleStageSkillUseInfo>();
    // The same pointer is kept here and sent in the request, which lets OnMessage recognise a
    // later failure as its own. A null packet sends nothing, and no failure can then match.
    _completion = battle_result::StageCompletion(*_resultInfo->StageData, _resultInfo->PlaySecond, true, counts.get());
    if (_completion)
        SendMessage(ID::Request_Net_Packet, engine::Payload(_completion));
}

void UIBattleResultSuccess::ShowStage()
{
    if (_stageData)
        kit::SetText(StageName, TextManager::Instance().GetText(_stageData->NameKey));
}

void UIBattleResultSuccess::OnSweepInfo(const engine::Payload& data)
{
    kit::Show(StatisticsButton, false);
    HideButtonGroups();
    kit::Show(WinText, false);
    kit::Show(Window0, false);
    kit::Show(Window1, false);
    // Set before the two early returns, so that a repeated message or one without a usable record
    // still switches the buttons to sweep mode.
    _sweepInfo = true;
    if (_resultPacket)
        return;
    auto info = data.As<Msg_BattleResultInfo>();
    if (!info)
        return;
    // Shares the flag of the fought path: a skill-use answer that comes after a sweep is dropped,
    // and no completion is posted for it.
    _resultPacket = true;
    _resultInfo = std::move(info);
    SendMessage(ID::Call_Audio_PlayFX, Audio::ingame_effect_win);
    SendMessage(ID::Call_Audio_PlayFX, Audio::ingame_effect_result_win);
    _stageData = _resultInfo->StageData;
    ShowStage();
    _battleTeam = _resultInfo->BattleTeam;
    _userData = _resultInfo->UserData;
    if (!TutorialDataManager::Instance().IsTutorialPlay)
        SendMessageImmediate(ID::Request_GameEvent_List);
}

void UIBattleResultSuccess::OnSweepError()
{
    kit::Show(WinText, false);
    kit::Show(Window0, false);
    kit::Show(RewardNoticeText, false);
    kit::Show(StatisticsButton, false);
    // Has to run before the sweep buttons are shown, since it hides that group along with the
    // others.
    HideButtonGroups();
    kit::Show(SweepButtons, true);
    kit::Show(Window1, true);
}

void UIBattleResultSuccess::OnNetInfo(const engine::Payload& data)
{
    const auto info = data.As<Msg_BattleResultNetInfo>();
    if (!info)
        return;
    // A result without a team is passed on as team index 0.
    AutoNextPlay::OnVictoryResult(AutoNextPlayNotice.Get(), *info, _sweepInfo, _userData, _stageData,
                                  _battleTeam ? _battleTeam->Index : 0);

    std::vector<battle_result::Reward> rewards;
    for (const auto& reward : info->ItemRewardList)
        rewards.push_back({reward.ItemType, reward.ItemID, reward.ItemAmount});
    // Nothing is drawn from the rewards yet; OnNextPage reaches them through ShowRewards, at once
    // or after the level-up popup.
    _rewards = battle_result::Split(rewards);

    kit::Show(WinText, true);
    kit::Show(Window0, true);
    kit::Show(Window1, false);
    battle_result::FillCharacterRow(BattleResultCharacterInfos.Get(), _battleTeam.get(), info->AcquiredValkyrieExp,
                                    true);
    kit::Show(StatisticsButton, false);
    HideButtonGroups();
    if (TutorialDataManager::Instance().IsTutorialPlay)
    {
        kit::Show(TutorialBottomButtons, true);
    }
    else
    {
        kit::Show(StatisticsButton, !_sweepInfo);
        kit::Show(RestartButton, false);
        kit::Show(NextStageButton, false);
        const Data_User* user = _userData.get();
        // Stays null without a user or a stage. The showNext lambda reads it unchecked, so its
        // callers test next first.
        const std::shared_ptr<Data_Stage> next =
            user && _stageData ? GameUtil_Rules::GetNextStageData(*user, _stageData) : nullptr;
        const auto showNext = [&] {
            kit::Show(NextStageButton, true);
            kit::SetText(NextStageName, TextManager::Instance().GetText(next->NameKey));
        };
        switch (_stageData ? _stageData->StageType : Type_Stage::None)
        {
        case Type_Stage::Beginner:
        case Type_Stage::Expert:
        case Type_Stage::Veteran:
        case Type_Stage::Astron:
            // A stored StageRequests entry keeps the next button hidden even when a next stage
            // exists; the restart button depends only on the remaining play count.
            if (next && !UIStateInfoManager::Instance().ContainsKey(Key::StageRequests))
                showNext();
            kit::Show(RestartButton, user && GameUtil_Rules::GetStageRemainingPlayCount(*user, _stageData.get()) > 0);
            break;
        case Type_Stage::GuildRequest:
        {
            // Restarting needs a free play left today and enough energy. With
            // guild_stage_free_play at 3, two plays pass and three do not; a missing Heart counts
            // as 0. _stageData cannot be null in this case, because a missing stage selects
            // Type_Stage::None.
            const int32_t heart = user && user->Heart() ? user->Heart()->Value() : 0;
            kit::Show(RestartButton, user &&
                                    user->DailyPlayGuildStage() <
                                        GameDefine::Instance().ServerSetting.guild_stage_free_play &&
                                    heart >= _stageData->NeedEnergy);
            break;
        }
        case Type_Stage::Tower:
            if (next)
                showNext();
            break;
        case Type_Stage::GuildRaid: break;
        default: kit::Show(RestartButton, true); break;
        }
        AutoNextPlay::ShowAutoNextResult(*this);
    }
    // Kept in the shared store instead of this object, so a level-up survives the screen and a
    // later result screen can still announce it.
    if (info->IsAccountLevelUp)
        UIStateInfoManager::Instance().SetInfo(Key::StageAutoNextPlayLevelUp, engine::Payload(true));
}

void UIBattleResultSuccess::OnNextPage()
{
    kit::Show(Window0, false);
    kit::Show(Window1, true);
    // Read once here and removed at the end of the method, after both branches have used it.
    const bool levelUp = UIStateInfoManager::Instance().ContainsKey(Key::StageAutoNextPlayLevelUp);
    // A sweep repeats a stage won before: its result keeps the sweep's own buttons, and a
    // content that stage opens is offered at its next fought victory.
    const auto check = _stageData && !_sweepInfo
                           ? AutoNextPlay::CheckContentOpen(_stageData->StageID, levelUp, _userData)
                           : nullptr;
    // The check is null for a sweep or an unknown stage, and the normal buttons are then used.
    const bool contentToOpen = check && check->IsTutorialPlay();
    ShowBottomButtons(!contentToOpen);
    if (contentToOpen)
    {
        kit::SetText(ContentsOpenInfo, check->GetTutorialName());
        SendMessageImmediate(ID::Event_Battle_ContentOpenCheck,
                             engine::Payload(std::static_pointer_cast<BattleContentOpenCheck>(check)));
    }
    if (levelUp)
    {
        // The buttons and the rewards wait for the popup: OnPopupHidden shows the group again and
        // calls ShowRewards, which this branch leaves out.
        kit::Show(BottomRightButtons, false);
        SendMessageImmediate(ID::Call_UI_Push_Popup, engine::Payload("UIAccountLevelUp"));
    }
    else
    {
        kit::Show(StatisticsButton, false);
        if (TutorialDataManager::Instance().IsTutorialPlay)
        {
            kit::Show(TutorialBottomButtons, true);
            kit::Show(SweepButtons, false);
        }
        else if (!contentToOpen)
        {
            kit::Show(_sweepInfo ? SweepButtons : NormalBottomButtons, true);
            // Must be set before ShowRewards, because without special rewards that call runs
            // straight through to OpenPendingOffer. A level-up, a tutorial or a content to open
            // leaves the flag false.
            _offerPending = _stageData != nullptr;
        }
        ShowRewards();
    }
    // Without this the next result screen would announce the same level-up again.
    UIStateInfoManager::Instance().Remove(Key::StageAutoNextPlayLevelUp);
}

// Chooses between the content-open group and the ordinary one. With normal true, _sweepInfo
// decides whether that is SweepButtons or NormalBottomButtons; BottomRightButtons is then left as
// it was.
void UIBattleResultSuccess::ShowBottomButtons(bool normal)
{
    kit::Show(NormalBottomButtons, normal && !_sweepInfo);
    kit::Show(TutorialBottomButtons, false);
    kit::Show(ContentsOpenButtons, !normal);
    kit::Show(SweepButtons, normal && _sweepInfo);
    if (!normal)
        kit::Show(BottomRightButtons, true);
}

// Leaves BottomRightButtons untouched, so callers that need it must set it themselves.
void UIBattleResultSuccess::HideButtonGroups()
{
    kit::Show(NormalBottomButtons, false);
    kit::Show(TutorialBottomButtons, false);
    kit::Show(ContentsOpenButtons, false);
    kit::Show(SweepButtons, false);
}

// Special rewards hold back the cells: their popup opens first, and OnPopupHidden continues with
// the reveal or with FillRewardCells once it closes.
void UIBattleResultSuccess::ShowRewards()
{
    if (_rewards.Special.empty())
    {
        FillRewardCells();
        return;
    }
    kit::Show(BottomRightButtons, false);
    battle_result::ShowSpecialRewardPopup(*this, _rewards.Special);
}

void UIBattleResultSuccess::FillRewardCells()
{
    battle_result::FillRewardCells(RewardContent.Get(), _rewards);
    OpenPendingOffer();
}

// The flag is cleared by the first test whatever the others say, so filling the cells a second
// time opens no second offer.
void UIBattleResultSuccess::OpenPendingOffer()
{
    // The stage's first-purchase offer follows the reward display. Pushed in the frame of the
    // special reward popup, the two after-push deliveries both went to the first window made
    // and the reward popup stayed empty over the offer.
    if (!std::exchange(_offerPending, false) || !_stageData || TutorialDataManager::Instance().IsTutorialPlay)
        return;
    InducementPurchaseChecker offer(_stageData->StageID, _userData);
    if (offer.IsFirstPopupViewAble())
        offer.ShowFirstPopup();
}

void UIBattleResultSuccess::OnPopupHidden(const std::string& name)
{
    if (battle_result::HidesVictoryText(name))
        SetWinTextVisible(true);
    if (name == "UIAccountLevelUp")
    {
        kit::Show(BottomRightButtons, true);
        if (_sweepInfo)
        {
            // Of the four button groups, only the sweep group may remain once the level-up popup
            // of a sweep has closed.
            kit::Show(NormalBottomButtons, false);
            kit::Show(TutorialBottomButtons, false);
            kit::Show(ContentsOpenButtons, false);
            kit::Show(SweepButtons, true);
        }
        ShowRewards();
    }
    else if (name == "UISpecialReward")
    {
        kit::Show(BottomRightButtons, true);
        const auto heroine = battle_result::RevealHeroine(_rewards.Special, _userData.get());
        if (!heroine)
        {
            FillRewardCells();
            return;
        }
        // Must follow the name test at the top, which may just have moved the text back into view.
        SetWinTextVisible(false);
        // The screen may be destroyed while the reveal plays. The Ref then tests false and the
        // callback returns without touching it.
        engine::Ref<UIBattleResultSuccess> self(this);
        battle_result::PlayReveal(*this, GameObject(), GachaDirectionObject, *heroine, [self] {
            if (!self)
                return;
            self->SetWinTextVisible(true);
            self->FillRewardCells();
        });
    }
}

void UIBattleResultSuccess::OnCompletionFailed()
{
    // The token went with the failed request: offer the way back to the lobby.
    _completion.reset();
    // The first page is skipped, since a failed completion brings no result to fill it with.
    kit::Show(WinText, true);
    kit::Show(Window0, false);
    kit::Show(Window1, true);
    kit::Show(StatisticsButton, false);
    HideButtonGroups();
    kit::Show(BottomRightButtons, true);
    kit::Show(NormalBottomButtons, true);
    // The normal group is shown for its lobby button, so the other two buttons in it have to be
    // hidden one by one.
    kit::Show(RestartButton, false);
    kit::Show(NextStageButton, false);
}

// Works by position and leaves the active state alone, so it does not interfere with the handlers
// that switch WinText through kit::Show.
void UIBattleResultSuccess::SetWinTextVisible(bool visible)
{
    if (WinText)
        WinText->Transform().SetLocalPosition(visible ? _winTextPos : battle_result::OutOfView);
}

void UIBattleResultSuccess::OnClickNext()
{
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(ID::Event_Battle_Click_Exit);
}

// Checks no play count or energy itself; whether a restart is offered was decided when OnNetInfo
// showed or hid the button.
void UIBattleResultSuccess::OnClickRestart()
{
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(ID::Call_Battle_Restart);
}

// Sends the same exit event as OnClickNext, so the receiver decides where to go.
void UIBattleResultSuccess::OnClickLobby()
{
    SendMessage(ID::Call_Audio_PlayFX, Audio::ui_button);
    SendMessage(ID::Event_Battle_Click_Exit);
}
