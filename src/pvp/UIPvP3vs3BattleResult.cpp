#include "pvp/UIPvP3vs3BattleResult.h"

#include <functional>

#include "records/Msg_BattleStaistics.h"
#include "records/Msg_BattleStageReady.h"
#include "core/ID_Currency.h"
#include "core/LogManager.h"
#include "core/Msg_Popup.h"
#include "core/Msg_PvPBattleResultInfo.h"
#include "core/SceneName.h"
#include "core/Type_GameEvent.h"
#include "game/Audio.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/EventController.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_GroupArenaBattleComplete.h"
#include "net/Packet_GroupArenaGradeReward.h"
#include "net/Packet_GroupArenaRevenge.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIReadyPvP3vs3.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

namespace
{

using Key = UIStateInfoManager::Key;
using StaisticsList = std::vector<std::shared_ptr<Msg_BattleStaistics>>;

constexpr Key RoundResultKeys[] = {Key::PvP3vs3_Result_1, Key::PvP3vs3_Result_2, Key::PvP3vs3_Result_3};
constexpr float OffScreen = 10000.0f;
constexpr const char* RewardSlotTemplate = "UI/CommonUI/UICommonRewardSlot";

/// The popups the big text steps aside for.
bool MovesAsideFor(const std::string& window)
{
    static const char* const names[] = {"UIBattleStaistics", "UIBattleResult_AutoNextResult", "UIAstrone_Dungeon_PopUp",
                                        "UIContentsUnlock",  "UIItemInfo",                    "UIHelp",
                                        "UILobby_Trade",     "UIPopup_FirstPurchase"};
    for (const char* name : names)
        if (window == name)
            return true;
    return false;
}

/// Whether round `index` (from 0) was fought and won.
bool RoundWon(size_t index)
{
    return index < std::size(RoundResultKeys) &&
           UIStateInfoManager::Instance().GetInfo(RoundResultKeys[index]).ValueOr<bool>(false);
}

template <typename T> std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, size_t index)
{
    return index < list.size() ? list[index] : nullptr;
}

engine::Routine ShowAfterFrames(std::function<void()> show, std::function<void()> after)
{
    co_await engine::WaitFrames(1);
    show();
    co_await engine::WaitFrames(1);
    after();
}

} // namespace

namespace pvp3_result
{

std::string StatisticsJson()
{
    const auto list = UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Staistics).As<StaisticsList>();
    if (!list)
        return "null";
    std::string out = "[";
    for (size_t i = 0; i < list->size(); ++i)
    {
        if (i > 0)
            out += ',';
        out += (*list)[i] ? (*list)[i]->ToJsonText() : Msg_BattleStaistics().ToJsonText();
    }
    return out + "]";
}

std::string ScoreText(int32_t rating, std::optional<int32_t> incRating, bool win)
{
    return TextManager::Instance().GetText("ui_score") + " : " + std::to_string(rating) + (win ? " (+" : " (") +
           (incRating ? std::to_string(*incRating) : std::string()) + ")";
}

} // namespace pvp3_result

// The shared screen --------------------------------------------------------------------------------

void UIPvP3vs3BattleResultBase::AwakeImpl()
{
    UIBase::AwakeImpl();
    // The game speed stays as the battle scene left it.
    if (const engine::GameObject* text = BigText())
        _winTextPos = text->Transform().LocalPosition();
}

void UIPvP3vs3BattleResultBase::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_PvPBattle_GameResult_Info, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Response_GameEvent_List, ID::Event_UI_Showed, ID::Event_UI_Hidden})
        AddListener(id);
}

void UIPvP3vs3BattleResultBase::Start()
{
    UIBase::Start();
    kit::Show(StatisticsButton, false);
    kit::Show(BottomInfo, false);
    if (!_shown)
        kit::Show(Window, false);
}

void UIPvP3vs3BattleResultBase::OnDestroyImpl()
{
    SendMessageImmediate(ID::Call_Audio_StopAllFx);
    UIBase::OnDestroyImpl();
}

void UIPvP3vs3BattleResultBase::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvPBattle_GameResult_Info: OnResultInfo(data); break;
    case ID::Response_Net_Packet:
        if (_completion && data.As<Network::Packet_Base>() == _completion)
            ShowCompletion(true);
        break;
    case ID::Response_Net_Error:
        // The token is spent: the window shows with the lobby button and no score change.
        if (_completion && data.As<Network::Packet_Base>() == _completion)
            ShowCompletion(false);
        break;
    case ID::Response_GameEvent_List: OnEvents(data); break;
    case ID::Event_UI_Showed:
    case ID::Event_UI_Hidden:
        if (const std::string* name = data.As<std::string>(); name && MovesAsideFor(*name))
            if (engine::GameObject* text = BigText())
                text->Transform().SetLocalPosition(
                    msgID == ID::Event_UI_Showed ? engine::Vector3{OffScreen, OffScreen, OffScreen} : _winTextPos);
        break;
    default: break;
    }
}

void UIPvP3vs3BattleResultBase::OnResultInfo(const engine::Payload& data)
{
    const auto info = data.As<Msg_PvPBattleResultInfo>();
    // One completion per match.
    if (!info || _completion)
        return;
    const bool win = IsWin();
    SendMessage(ID::Call_Audio_PlayFX, win ? Audio::ingame_effect_win : Audio::ingame_effect_lose);
    SendMessage(ID::Call_Audio_PlayFX, win ? Audio::ingame_effect_result_win : Audio::ingame_effect_result_defeat);
    _completion = std::make_shared<Network::Packet_GroupArenaBattleComplete>();
    const auto request = _completion->RequestData();
    request->star = info->PvP3vs3WinCount;
    request->playtime = UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_PlayTime).ValueOr<int32_t>(0);
    request->token = info->PvPData3vs3 ? info->PvPData3vs3->Token : std::string();
    request->custom = pvp3_result::StatisticsJson();
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(_completion)));
    SendMessageImmediate(ID::Request_GameEvent_List);
}

void UIPvP3vs3BattleResultBase::ShowCompletion(bool replied)
{
    if (_shown)
        return;
    _shown = true;
    kit::Show(Window, false);
    const auto reply = replied ? _completion->ResponseData() : nullptr;
    const auto rating = reply && reply->group_pvp_user ? std::optional<int32_t>(reply->group_pvp_user->rating)
                                                       : std::nullopt;
    const auto inc = reply ? reply->inc_rating : std::nullopt;
    const engine::Ref<engine::GameObject> stats = StatisticsButton;
    const engine::Ref<engine::GameObject> bottom = BottomInfo;
    StartRoutine(ShowAfterFrames(
        [this, rating, inc] {
            kit::Show(Window, true);
            // A failed completion has no score to show.
            kit::SetText(Score, rating ? pvp3_result::ScoreText(*rating, inc, IsWin()) : std::string());
        },
        [stats, bottom] {
            kit::Show(stats, true);
            kit::Show(bottom, true);
        }));
}

void UIPvP3vs3BattleResultBase::OnEvents(const engine::Payload& data)
{
    kit::Show(EventIcon, false);
    const auto events = data.As<std::vector<EventController::GameEventInfo>>();
    if (!events)
        return;
    // Only the first group arena event of the list counts, running or not.
    for (const auto& e : *events)
        if (e.EventInfo.type == static_cast<int32_t>(Type_GameEvent::PvP3vs3))
        {
            kit::Show(EventIcon, e.IsActive());
            return;
        }
}

// The round marks ----------------------------------------------------------------------------------

void UIPvP3vs3BattleResultTeamInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    AddListener(ID::Event_PvPBattle_GameResult_Info);
}

void UIPvP3vs3BattleResultTeamInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    if (msgID != ID::Event_PvPBattle_GameResult_Info)
        return;
    for (size_t i = 0; i < Wins.size(); ++i)
    {
        kit::Show(Wins[i], false);
        if (i < Loses.size())
            kit::Show(Loses[i], true);
    }
    for (size_t n = 0; n < std::size(RoundResultKeys); ++n)
        if (RoundWon(n))
        {
            if (n < Wins.size())
                kit::Show(Wins[n], true);
            if (n < Loses.size())
                kit::Show(Loses[n], false);
        }
}

// The team panels ----------------------------------------------------------------------------------

void UIPvP3vs3BattleTeamInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Event_PvPBattle_GameResult_Info);
}

void UIPvP3vs3BattleTeamInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_PvPBattle_GameResult_Info)
        if (const auto info = data.As<Msg_PvPBattleResultInfo>())
        {
            _pvpData = info->PvPData3vs3;
            _enemyData = info->PvPEnemyData;
            Redraw();
        }
}

void UIPvP3vs3BattleTeamInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (UIType == 0)
        Redraw();
}

void UIPvP3vs3BattleTeamInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (UIType == 0)
        Redraw();
}

void UIPvP3vs3BattleTeamInfo::Redraw()
{
    if (UIType == 0)
    {
        if (!_userData || !_pvpData)
            return;
        kit::SetText(UserName, _userData->UserName());
        kit::SetText(TeamPowerValue, GameUtil::ToPowerText(_pvpData->AttackTeamPower()));
        for (size_t i = 0; i < TeamInfos.size(); ++i)
        {
            const auto team = At(_pvpData->AttackTeams, i);
            UICommonTeamInfo* info = TeamInfos[i].Get();
            if (!team || info == nullptr)
                continue;
            pvp_ui::FillTeamSlots(*info, team->Valkyries(), team->LeaderID());
            // A team may stand without a formation: its icon is hidden then.
            pvp3vs3_rules::ShowFormation(*info, team->Formation ? team->Formation->ID() : 0,
                                         team->Formation ? team->Formation->Level : 0);
            if (i < TeamPowers.size())
                kit::SetText(TeamPowers[i], GameUtil::ToPowerText(team->Power()));
        }
        return;
    }
    if (!_enemyData)
        return;
    pvp_ui::SetPlainLabel(UserName, _enemyData->Name);
    kit::SetText(TeamPowerValue, GameUtil::ToPowerText(_enemyData->Power()));
    for (size_t i = 0; i < TeamInfos.size(); ++i)
    {
        const auto team = At(_enemyData->Teams(), i);
        UICommonTeamInfo* info = TeamInfos[i].Get();
        if (!team || info == nullptr)
            continue;
        pvp_ui::FillTeamSlots(*info, team->Valkyries, team->LeaderID);
        pvp3vs3_rules::ShowFormation(*info, team->FormationID, team->FormationLevel);
        if (i < TeamPowers.size())
            kit::SetText(TeamPowers[i], GameUtil::ToPowerText(team->Power));
    }
}

// The round banner ---------------------------------------------------------------------------------

void UIPvP3vs3BattleWinInfo::AddMessageListener()
{
    MessageListener::AddMessageListener();
    for (ID id : {ID::Call_PvPBattle_Ready, ID::Event_Battle_GameResult_Success, ID::Event_Battle_GameResult_Failure})
        AddListener(id);
}

void UIPvP3vs3BattleWinInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    MessageListener::OnMessage(msgID, sender, data);
    // The round is over: the curtain or the result takes the screen.
    if (msgID == ID::Event_Battle_GameResult_Success || msgID == ID::Event_Battle_GameResult_Failure)
    {
        kit::Show(Window, false);
        return;
    }
    if (msgID != ID::Call_PvPBattle_Ready)
        return;
    const auto ready = data.As<Msg_BattlePvPReady>();
    if (!ready)
        return;
    kit::Show(Window, ready->PvP3vs3);
    if (!ready->PvP3vs3)
        return;
    const int32_t round = UIStateInfoManager::Instance().GetInfo(Key::PvP3vs3_Play).ValueOr<int32_t>(0);
    // The marks of the rounds already fought; those to come keep their template state.
    for (size_t n = 0; n < 2 && static_cast<int32_t>(n) < round; ++n)
    {
        const bool won = RoundWon(n);
        if (n < AllyWins.size())
            kit::Show(AllyWins[n], won);
        if (n < EnemyWins.size())
            kit::Show(EnemyWins[n], !won);
    }
}

// The lobby button ---------------------------------------------------------------------------------

void UIPvP3vs3BattleResult_Button_GotoLobby::OnClickImpl()
{
    SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::LobbyScene));
}

// Revenge ------------------------------------------------------------------------------------------

void UIPvP3vs3BattleResult_Button_Revenge::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::SetText(Cost, GameUtil::NumberToText(GameDefine::Instance().ServerSetting.arena_revenge_cash));
}

void UIPvP3vs3BattleResult_Button_Revenge::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (ID id : {ID::Event_PvPBattle_GameResult_Info, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Event_PvPBattle_LoadingReady})
        AddListener(id);
}

void UIPvP3vs3BattleResult_Button_Revenge::OnMessage(MessageID msgID, MessageListener* sender,
                                                     const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvPBattle_GameResult_Info:
        if (const auto info = data.As<Msg_PvPBattleResultInfo>())
        {
            _pvpData = info->PvPData3vs3;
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
            pvp_ui::TellRevengeOpponentGone(*this, "GroupArenaRevenge");
            break;
        }
        _loading = true;
        pvp3_ready::OpenCurtain(*this, _userData, _pvpData, _targetEnemy);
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
        if (!std::exchange(_loading, false) || !_targetEnemy)
            break;
        engine::Log::Info("Event_PvPBattle_LoadingReady");
        pvp3_ready::StartBattle(*this, _userData, _pvpData, _targetEnemy);
        break;
    default: break;
    }
}

void UIPvP3vs3BattleResult_Button_Revenge::OnClickImpl()
{
    if (!_userData)
        return;
    pvp_ui::AskRevenge(*this, [self = engine::Ref<UIPvP3vs3BattleResult_Button_Revenge>(this)] {
        if (self)
            self->Confirm();
    });
}

void UIPvP3vs3BattleResult_Button_Revenge::Confirm()
{
    if (!_userData || _request || _loading)
        return;
    if (_userData->Diamond() < GameDefine::Instance().ServerSetting.arena_revenge_cash)
    {
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackDiamond);
        return;
    }
    if (_userData->PvP3vs3Ticket() < 1)
    {
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackPvP3vs3Ticket);
        return;
    }
    auto packet = std::make_shared<Network::Packet_GroupArenaRevenge>();
    packet->RequestData()->enemy_id = _enemyUserID;
    _request = packet;
    // Held until the battle's loading unlocks it, or until the request fails.
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}

// The grade popup ----------------------------------------------------------------------------------

void UIPvP3vs3BattleResultInfo::Start()
{
    UIBase::Start();
    auto& store = UIStateInfoManager::Instance();
    const int32_t prev = store.GetInfo(Key::PvP3vs3_Result_PrevGrade).ValueOr<int32_t>(0);
    const int32_t cur = store.GetInfo(Key::PvP3vs3_Result_CurrentGrade).ValueOr<int32_t>(0);
    pvp_ui::SetGradeIcon(PvPRankGradeIcon1, cur);
    pvp_ui::SetGradeIcon(PvPRankGradeIcon2, cur);
    kit::SetText(PvPRankGradeName, GameUtil::PvPGradeToText(cur));
    kit::Show(GradeUp, false);
    kit::Show(GradeDown, false);
    kit::Show(cur - prev >= 1 ? GradeUp : GradeDown, true);
    const int32_t diamonds = store.GetInfo(Key::PvP3vs3_Result_GradeReward).ValueOr<int32_t>(0);
    kit::Show(GradeReward, false);
    kit::Show(GradeUpInfo, false);
    if (diamonds < 1)
    {
        kit::Show(GradeUpInfo, true);
        return;
    }
    kit::Show(GradeReward, true);
    if (UICommonRewardSlot* slot = GradeItem.Get())
        slot->Set(ID_Currency::Diamond, 0, diamonds, false, true);
}

void UIPvP3vs3BattleResultInfo_Button_Close::OnClickImpl()
{
    auto& store = UIStateInfoManager::Instance();
    store.SetInfo(Key::PvP3vs3_Result_PrevGrade, engine::Payload(int32_t{0}));
    store.SetInfo(Key::PvP3vs3_Result_CurrentGrade, engine::Payload(int32_t{0}));
    SendMessage(ID::Call_UI_Pop);
}

// The weekly popup ---------------------------------------------------------------------------------

void UIPvP3vs3BattleResultWeekly::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_PvP3vs3_SetWeeklyResultInfo);
    AddListener(ID::Response_Net_Packet);
}

void UIPvP3vs3BattleResultWeekly::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_PvP3vs3_SetWeeklyResultInfo)
    {
        const auto pvp = data.As<Data_PvP3vs3>();
        if (!pvp || _claim)
            return;
        _pvpData = pvp;
        pvp_ui::SetGradeIcon(PvPRankGradeIcon1, pvp->WeeklyGrade);
        pvp_ui::SetGradeIcon(PvPRankGradeIcon2, pvp->WeeklyGrade);
        kit::SetText(PvPRankGradeName, GameUtil::PvPGradeToText(pvp->WeeklyGrade));
        kit::SetText(Ranking, GameUtil::NumberToText(pvp->WeeklyRank));
        kit::SetText(Score, GameUtil::NumberToText(pvp->WeeklyRating));
        _claim = std::make_shared<Network::Packet_GroupArenaGradeReward>();
        SendMessageImmediate(ID::Request_Net_Packet, engine::Payload(_claim));
        return;
    }
    if (msgID != ID::Response_Net_Packet || !_claim || data.As<Network::Packet_Base>() != _claim)
        return;
    const auto reply = std::static_pointer_cast<Network::Packet_GroupArenaGradeReward>(_claim)->ResponseData();
    if (!reply || Rewards.Get() == nullptr)
        return;
    // What the server granted, one cell each, in its order.
    for (const auto& reward : reply->rewards)
    {
        engine::GameObject* cell = engine::Templates::Instantiate(RewardSlotTemplate, Rewards.Get());
        if (cell == nullptr)
            continue;
        cell->SetName("RewardObject");
        if (auto* slot = cell->GetComponent<UICommonRewardSlot>())
            slot->Set(reward.type, reward.id, reward.amount, false, true);
    }
}
