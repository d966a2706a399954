#include "pvp/UIPvPBattleResult.h"

#include "game/Audio.h"
#include "core/LogManager.h"
#include "core/Msg_Popup.h"
#include "core/Msg_PvPBattleQuickGameResultInfo.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "core/SceneName.h"
#include "core/Test_Manager.h"
#include "core/TimeManager.h"
#include "core/Type_GameEvent.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_ArenaBattleComplete.h"
#include "net/Packet_ArenaBattleRevenge.h"
#include "net/Packet_ArenaSeasonReward.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIReadyPvP.h"
#include "resources/ResourceLoad.h"
#include "stage/UICommonBattleResultCharacterInfos.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

namespace
{

using Packet = Network::PacketID;
using Key = UIStateInfoManager::Key;

} // namespace

namespace
{

constexpr const char* StatisticsWindow = "UIBattleStaistics";
constexpr const char* AccountLevelUpWindow = "UIAccountLevelUp";
constexpr float OffScreen = 10000.0f;

void ShowGradeIcon(const engine::Ref<engine::ui::Image>& image, int32_t grade)
{
    pvp_ui::SetGradeIcon(image, grade);
}

} // namespace

// The player's line --------------------------------------------------------------------------------

std::string UIPvPBattleResultUserInfo::RatingText(int32_t rankScore, int32_t acquireScore)
{
    return GameUtil::ToNumberText(rankScore) + (acquireScore >= 1 ? " (+" : " (") + std::to_string(acquireScore) + ")";
}

void UIPvPBattleResultUserInfo::Set(const std::string& resourceKey, int32_t skin, int32_t level, int32_t acquiredExp,
                                    int32_t rankScore, int32_t acquireScore, int32_t rankGrade, float expRate)
{
    if (engine::ui::Image* image = MainImage.Get())
        image->GameObject().SetActive(
            ui_sprite::Apply(*image, ResourceLoad::GetCharacterPotraitImage(resourceKey, skin)));
    kit::SetText(UserLevel, std::to_string(level));
    kit::SetText(AddedExp, "+" + std::to_string(acquiredExp));
    ShowGradeIcon(RankGradeIcon, rankGrade);
    kit::SetText(RankScore, RatingText(rankScore, acquireScore));
    kit::SetText(RankGradeName, GameUtil::PvPGradeToText(rankGrade));
    if (UIProgressBarBase* bar = ExpBar.Get())
        bar->SetValue(expRate);
}

// The shared screen --------------------------------------------------------------------------------

void UIPvPBattleResultBase::AwakeImpl()
{
    UIBase::AwakeImpl();
    // Clears the pause the battle scene set at its end.
    TimeManager::SetBaseSpeed(1.0f);
    if (const engine::GameObject* text = BigText())
        _textPos = text->Transform().LocalPosition();
}

void UIPvPBattleResultBase::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_PvPBattle_GameResult_Info, ID::Response_BattleStaistics_JsonInfo, ID::Response_Net_Packet,
                  ID::Response_Net_Error, ID::Response_GameEvent_List, ID::Event_UI_Showed, ID::Event_UI_Hidden})
        AddListener(id);
}

void UIPvPBattleResultBase::Start()
{
    UIBase::Start();
    _started = true;
    if (!_shown)
        kit::Show(Window, false);
    else
        ShowCompletionNow();
}

void UIPvPBattleResultBase::OnDestroyImpl()
{
    SendMessageImmediate(ID::Call_Audio_StopAllFx);
    UIBase::OnDestroyImpl();
}

bool UIPvPBattleResultBase::MovesAsideFor(const std::string& window) const
{
    return window == StatisticsWindow;
}

void UIPvPBattleResultBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvPBattle_GameResult_Info: OnResultInfo(data); break;
    case ID::Response_BattleStaistics_JsonInfo: OnStatistics(data); break;
    case ID::Response_Net_Packet:
        if (_completion && data.As<Network::Packet_Base>() == _completion)
        {
            const auto reply = _completion->ResponseData();
            ShowCompletion(reply && reply->inc_rating ? *reply->inc_rating : 0);
        }
        break;
    case ID::Response_Net_Error:
        // The token is spent: the result shows with OK and no rating change, nothing is resent.
        if (_completion && data.As<Network::Packet_Base>() == _completion)
            ShowCompletion(0);
        break;
    case ID::Response_GameEvent_List: OnEvents(data); break;
    case ID::Event_UI_Showed:
    case ID::Event_UI_Hidden:
        if (const std::string* name = data.As<std::string>(); name && MovesAsideFor(*name))
            if (engine::GameObject* text = BigText())
                text->Transform().SetLocalPosition(
                    msgID == ID::Event_UI_Showed ? engine::Vector3{OffScreen, OffScreen, OffScreen} : _textPos);
        break;
    default: break;
    }
}

void UIPvPBattleResultBase::OnResultInfo(const engine::Payload& data)
{
    const auto info = data.As<Msg_PvPBattleResultInfo>();
    if (!info || _resultReceived)
        return;
    _resultReceived = true;
    const bool win = IsWin();
    SendMessage(ID::Call_Audio_PlayFX, win ? Audio::ingame_effect_win : Audio::ingame_effect_lose);
    SendMessage(ID::Call_Audio_PlayFX, win ? Audio::ingame_effect_result_win : Audio::ingame_effect_result_defeat);
    _pvpData = info->PvPData;
    _playSecond = info->PlaySecond;
    SendMessage(ID::Request_BattleStaistics_JsonInfo);
    SendMessageImmediate(ID::Request_GameEvent_List);
}

void UIPvPBattleResultBase::OnStatistics(const engine::Payload& data)
{
    // One completion per result record.
    if (!_resultReceived || _completion)
        return;
    _completion = std::make_shared<Network::Packet_ArenaBattleComplete>();
#ifdef GC_DEV_TOOLS
    // A battle of the test harness was never started on the server: it ends on its own
    // result, with no rating change and nothing reported.
    if (Test_Manager::Instance().TestMode)
    {
        ShowCompletion(0);
        return;
    }
#endif
    const auto request = _completion->RequestData();
    request->star = IsWin() ? 1 : 0;
    request->playtime = _playSecond;
    request->token = _pvpData ? _pvpData->Token : std::string();
    // The statistics text goes as it came; the server checks the claims.
    if (const std::string* json = data.As<std::string>())
        request->custom = *json;
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(_completion)));
}

namespace
{

engine::Routine ShowAfterFrames(std::function<void()> show, std::function<void()> after)
{
    co_await engine::WaitFrames(1);
    show();
    if (after)
    {
        co_await engine::WaitFrames(1);
        after();
    }
}

} // namespace

void UIPvPBattleResultBase::ShowCompletion(int32_t incRating)
{
    if (_shown)
        return;
    _shown = true;
    _incRating = incRating;
    // A result that ends in the frame the screen was pushed (the test harness's, which waits
    // for no reply) comes before the screen has started, when no routine runs yet: the start
    // shows it then.
    if (_started)
        ShowCompletionNow();
}

void UIPvPBattleResultBase::ShowCompletionNow()
{
    kit::Show(Window, false);
    const engine::Ref<engine::GameObject> ok = OkButton;
    const int32_t incRating = _incRating;
    StartRoutine(ShowAfterFrames(
        [this, incRating] {
            kit::Show(Window, true);
            if (engine::GameObject* text = BigText())
                text->SetActive(true);
            ShowBattleExtras();
            DrawHeroines(0);
            DrawPlayer(0, incRating);
            // The loss screen's OK comes with its window.
            if (!IsWin())
                kit::Show(OkButton, true);
        },
        [ok] { kit::Show(ok, true); }));
}

void UIPvPBattleResultBase::DrawHeroines(int32_t acquiredExp)
{
    UICommonBattleResultCharacterInfos* infos = BattleResultCharacterInfos.Get();
    if (infos == nullptr || !_pvpData || !_pvpData->AttackTeam)
        return;
    const auto heroines = _pvpData->AttackTeam->Valkyries();
    for (size_t i = 0; i < heroines.size(); ++i)
    {
        const auto& h = heroines[i];
        const auto slot = static_cast<int32_t>(i);
        if (!h)
        {
            infos->SetBlank(slot);
            continue;
        }
        infos->Set(slot, h->ID(), h->Level, acquiredExp, h->SDResourceName().value_or(std::string()),
                   h->SDSubResourceName1().value_or(std::string()), h->SDSubResourceName2().value_or(std::string()),
                   h->ExpRate(), h->Skin, IsWin());
    }
}

void UIPvPBattleResultBase::DrawPlayer(int32_t acquiredExp, int32_t acquireScore)
{
    UIPvPBattleResultUserInfo* line = BattleResultUserInfo.Get();
    if (line == nullptr || !_userData || !_pvpData)
        return;
    line->Set(_userData->ProfileValkyrieImageKey(), _userData->ProfileValkyrieSkin(), _userData->Level(), acquiredExp,
              _pvpData->Rating, acquireScore, _pvpData->Grade, _userData->ExpRate());
}

void UIPvPBattleResultBase::OnEvents(const engine::Payload& data)
{
    kit::Show(EventIcon, false);
    const auto events = data.As<std::vector<EventController::GameEventInfo>>();
    if (!events)
        return;
    // Only the first arena event of the list counts, running or not.
    for (const auto& e : *events)
        if (e.EventInfo.type == static_cast<int32_t>(Type_GameEvent::PvP))
        {
            kit::Show(EventIcon, e.IsActive());
            return;
        }
}

// The win screen -----------------------------------------------------------------------------------

void UIPvPBattleResultSuccess::AddMessageListener()
{
    UIPvPBattleResultBase::AddMessageListener();
    AddListener(ID::Event_PvPBattle_QuickGameResult_Info);
}

void UIPvPBattleResultSuccess::Start()
{
    UIPvPBattleResultBase::Start();
    kit::Show(StatisticsButton, false);
    kit::Show(OkButton, false);
}

bool UIPvPBattleResultSuccess::MovesAsideFor(const std::string& window) const
{
    return window == StatisticsWindow || window == AccountLevelUpWindow;
}

void UIPvPBattleResultSuccess::ShowBattleExtras()
{
    kit::Show(StatisticsButton, true);
}

void UIPvPBattleResultSuccess::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIPvPBattleResultBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_PvPBattle_QuickGameResult_Info)
        OnQuickResult(data);
}

void UIPvPBattleResultSuccess::OnQuickResult(const engine::Payload& data)
{
    const auto info = data.As<Msg_PvPBattleQuickGameResultInfo>();
    if (!info)
        return;
    SendMessage(ID::Call_Audio_PlayFX, Audio::ingame_effect_win);
    SendMessage(ID::Call_Audio_PlayFX, Audio::ingame_effect_result_win);
    kit::Show(Window, false);
    SendMessageImmediate(ID::Request_GameEvent_List);
    const engine::Ref<engine::GameObject> ok = OkButton;
    StartRoutine(ShowAfterFrames(
        [this, info] {
            kit::Show(Window, true);
            kit::Show(WinText, true);
            if (info->UserData)
                _userData = info->UserData;
            _pvpData = info->PvPData;
            DrawHeroines(info->AcquiredValkyrieExp);
            DrawPlayer(info->AcquiredUserExp, info->DiffScore);
            if (info->IsAccountLevelUp)
                SendMessage(ID::Call_UI_Push_Popup, std::string(AccountLevelUpWindow));
        },
        [this, ok] {
            kit::Show(ok, true);
            SendMessage(ID::Call_InputEvent_Unlock);
        }));
}

// OK -----------------------------------------------------------------------------------------------

void UIPvPBattleResult_Button_Ok::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Event_PvPBattle_GameResult_Info);
    AddListener(ID::Event_PvPBattle_QuickGameResult_Info);
}

void UIPvPBattleResult_Button_Ok::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_PvPBattle_GameResult_Info)
        _gameType = TypeGame::NormalGame;
    else if (msgID == ID::Event_PvPBattle_QuickGameResult_Info)
        _gameType = TypeGame::QuickGame;
}

void UIPvPBattleResult_Button_Ok::OnFirstClickImpl()
{
    if (_gameType == TypeGame::QuickGame)
        SendMessage(ID::Call_UI_Pop);
    else
        SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::LobbyScene));
}

// Revenge ------------------------------------------------------------------------------------------

void UIPvPBattleResult_Button_Revenge::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::SetText(Cost, GameUtil::NumberToText(GameDefine::Instance().ServerSetting.arena_revenge_cash));
}

void UIPvPBattleResult_Button_Revenge::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (ID id : {ID::Event_PvPBattle_GameResult_Info, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Event_PvPBattle_LoadingReady})
        AddListener(id);
}

void UIPvPBattleResult_Button_Revenge::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvPBattle_GameResult_Info:
        if (const auto info = data.As<Msg_PvPBattleResultInfo>())
        {
            _pvpData = info->PvPData;
            _enemyUserID = info->EnemyUserID;
            if (info->UserData)
                _userData = info->UserData;
        }
        break;
    case ID::Response_Net_Packet:
    {
        if (!_request || data.As<Network::Packet_Base>() != _request)
            break;
        _request = nullptr;
        _targetEnemy = nullptr;
        if (_pvpData)
            for (const auto& enemy : _pvpData->Enemies)
                if (enemy && enemy->UserID == _enemyUserID)
                {
                    _targetEnemy = enemy;
                    break;
                }
        if (!_targetEnemy)
        {
            // The refreshed list lost the opponent: tell the player rather than stay silent.
            pvp_ui::TellRevengeOpponentGone(*this, "ArenaBattleRevenge");
            break;
        }
        _loading = true;
        pvp_ready::OpenCurtain(*this, _userData, _pvpData, _targetEnemy);
        break;
    }
    case ID::Response_Net_Error:
        if (_request && data.As<Network::Packet_Base>() == _request)
        {
            _request = nullptr;
            SendMessageImmediate(ID::Call_InputEvent_Unlock);
        }
        break;
    case ID::Event_PvPBattle_LoadingReady:
        if (std::exchange(_loading, false) && _targetEnemy)
            pvp_ready::StartBattle(*this, _userData, _pvpData, _targetEnemy);
        break;
    default: break;
    }
}

void UIPvPBattleResult_Button_Revenge::OnClickImpl()
{
    if (!_userData)
        return;
    pvp_ui::AskRevenge(*this, [self = engine::Ref<UIPvPBattleResult_Button_Revenge>(this)] {
        if (self)
            self->Confirm();
    });
}

void UIPvPBattleResult_Button_Revenge::Confirm()
{
    if (!_userData || _request || _loading)
        return;
    if (_userData->Diamond() < GameDefine::Instance().ServerSetting.arena_revenge_cash)
    {
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackDiamond);
        return;
    }
    if (_userData->PvPTicket() < 1)
    {
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackPvPTicket);
        return;
    }
    auto packet = std::make_shared<Network::Packet_ArenaBattleRevenge>();
    packet->RequestData()->enemy_id = _enemyUserID;
    _request = packet;
    // Held until the battle's loading unlocks it, or until the request fails.
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}

// The grade popup ----------------------------------------------------------------------------------

void UIPvPBattleResultInfo::Start()
{
    UIBase::Start();
    auto& store = UIStateInfoManager::Instance();
    const int32_t prev = store.GetInfo(Key::PvP_Result_PrevGrade).ValueOr<int32_t>(0);
    const int32_t cur = store.GetInfo(Key::PvP_Result_CurrentGrade).ValueOr<int32_t>(0);
    ShowGradeIcon(PvPRankGradeIcon1, cur);
    ShowGradeIcon(PvPRankGradeIcon2, cur);
    kit::SetText(PvPRankGradeName, GameUtil::PvPGradeToText(cur));
    kit::Show(GradeUp, false);
    kit::Show(GradeDown, false);
    kit::Show(cur - prev >= 1 ? GradeUp : GradeDown, true);
    kit::Show(GradeReward, false);
    kit::Show(GradeUpInfo, true);
}

void UIPvPBattleResultInfo_Button_Close::ClearGradeKeys()
{
    auto& store = UIStateInfoManager::Instance();
    store.Remove(Key::PvP_Quick);
    store.SetInfo(Key::PvP_Result_PrevGrade, engine::Payload(0));
    store.SetInfo(Key::PvP_Result_CurrentGrade, engine::Payload(0));
}

void UIPvPBattleResultInfo_Button_Close::OnClickImpl()
{
    ClearGradeKeys();
    SendMessage(ID::Call_UI_Pop);
}

// The weekly popup ---------------------------------------------------------------------------------

void UIPvPBattleResultWeekly::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_PvP_SetWeeklyResultInfo);
}

void UIPvPBattleResultWeekly::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_PvP_SetWeeklyResultInfo)
        if (auto pvp = data.As<Data_PvP>())
            Show(pvp);
}

void UIPvPBattleResultWeekly::Show(const std::shared_ptr<Data_PvP>& pvp)
{
    _pvpData = pvp;
    // The payload is the player's own arena model; the broadcast model reads the same.
    const auto ownPvP = _userData && _userData->PvPData() ? _userData->PvPData() : pvp;
    const auto row = ownPvP ? pvp_rules::GradeRow(ownPvP->BeforeGrade) : nullptr;
    if (row)
    {
        pvp_ui::SetIcon(PvPRankGradeIcon1, row->rank_resource);
        pvp_ui::SetIcon(PvPRankGradeIcon2, row->rank_resource);
        kit::SetText(PvPRankGradeName, TextManager::Instance().GetText(row->rank_name));
        kit::SetText(BeforeRanking, GameUtil::NumberToText(_pvpData->BeforeRank));
        kit::SetText(Ranking, GameUtil::NumberToText(_pvpData->Rank));
        kit::SetText(BeforeScore, GameUtil::NumberToText(_pvpData->BeforeRating));
        kit::SetText(Score, GameUtil::NumberToText(_pvpData->PvPRating));
        const auto rewards = pvp_rules::Rewards(*row);
        for (size_t k = 0; k < RewardSlots.size(); ++k)
        {
            UICommonRewardSlot* slot = RewardSlots[k].Get();
            if (slot == nullptr)
                continue;
            const bool used = k < rewards.size();
            if (used)
                slot->Set(rewards[k].Type, rewards[k].Id, rewards[k].Count, false, true);
            slot->GameObject().SetActive(used);
        }
    }
    else
        LogManager::LogError("UIPvPBattleResultWeekly: no grade row for the past season's grade");
    // Claimed even without a row: the claim clears the weekly flag, which would otherwise
    // bring the popup back on every arena reply.
    auto packet = std::make_shared<Network::Packet_ArenaSeasonReward>();
    SendMessageImmediate(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}

void UIPvPBattleResultWeekly_Button_Close::OnClickImpl()
{
    SendMessage(ID::Call_UI_Pop);
}
