#include "pvp/UIPvPLobby.h"

#include <algorithm>
#include <chrono>

#include "records/Msg_BattleResultInfo.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_Popup.h"
#include "core/Msg_PvPBattleQuickGameResultInfo.h"
#include "core/Type_Navigation.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_PvPSeasonInfo.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/Packet_ArenaEnemies.h"
#include "net/Packet_ArenaTeams.h"
#include "net/Packet_ArenaUser.h"
#include "pvp/BattlePvPSeasonChecker.h"
#include "pvp/PvPWidgets.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/RankText.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UIProgressBarBase.h"
#include "ui/NavigationTabs.h"
#include "ui/kit/Helpers.h"
#include "ui/ResultlessReply.h"

namespace
{

using Key = UIStateInfoManager::Key;

void PostNow(MessageListener& sender, std::shared_ptr<Network::Packet_Base> packet)
{
    sender.SendMessageImmediate(MessageID::Request_Net_Packet, engine::Payload(std::move(packet)));
}

/// `message` for the popup pushed just before, delivered once it is on the stack.
void AfterPush(MessageListener& sender, MessageID message, engine::Payload data = {})
{
    sender.SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(message, std::move(data)));
}

} // namespace

// Shared rules ----------------------------------------------------------------------------------

namespace pvp_rules
{

std::shared_ptr<const Table_Pvp_reward> GradeRow(int32_t index)
{
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Pvp_reward>())
        if (row && row->index == index)
            return row;
    return nullptr;
}

std::vector<UIPvPInfoTeam::RewardItem> Rewards(const Table_Pvp_reward& row)
{
    const UIPvPInfoTeam::RewardItem entries[] = {
        {row.reward_type_1, row.reward_id_1, row.reward_count_1}, {row.reward_type_2, row.reward_id_2, row.reward_count_2},
        {row.reward_type_3, row.reward_id_3, row.reward_count_3}, {row.reward_type_4, row.reward_id_4, row.reward_count_4},
        {row.reward_type_5, row.reward_id_5, row.reward_count_5}, {row.reward_type_6, row.reward_id_6, row.reward_count_6}};
    std::vector<UIPvPInfoTeam::RewardItem> out;
    for (const auto& entry : entries)
        if (entry.Type != 0)
            out.push_back(entry);
    return out;
}

void ShowSeasonEnd(MessageListener& sender)
{
    sender.SendMessageImmediate(MessageID::Call_InputEvent_BackKey_ForceLock);
    TextManager& texts = TextManager::Instance();
    auto popup = std::make_shared<Msg_Popup>();
    popup->Text = texts.GetText("arena_1vs1_ui_season_end_expl");
    popup->YesText = texts.GetText("ui_ok");
    popup->CallBack = [](bool, int32_t) {
        MessageManager::SendMessage(MessageID::Call_Navigation_Goto, Type_Navigation::Lobby);
        MessageManager::SendMessageImmediate(MessageID::Call_InputEvent_BackKey_ForceUnlock);
    };
    sender.SendMessageImmediate(MessageID::Call_Popup_ShowDialog_OK, engine::Payload(popup));
}

bool SweepCarriesResult(const Network::Packet_Base& reply, const Data_PvP* arena)
{
    const auto* sweep = dynamic_cast<const Network::Packet_ArenaBattleQuick*>(&reply);
    const auto response = sweep ? sweep->ResponseData() : nullptr;
    using Reply = Network::Packet_ArenaBattleQuick::Encrypted;
    if (!response || !response->Has(&Reply::pvp_user) || !arena)
        return false;
    const auto anyHeroine = [](const auto& heroines) {
        return std::any_of(heroines.begin(), heroines.end(), [](const auto& heroine) { return heroine != nullptr; });
    };
    // The team that won is the player's own: one that names heroines, none of them hers, is
    // not hers.
    if (arena->AttackTeam && arena->AttackTeam->EnableValkyrieCount() > 0 &&
        !anyHeroine(arena->AttackTeam->Valkyries()))
        return false;
    // An opponent is shown and fought by its heroines; one whose heroines are all unknown here
    // is not an opponent this client can show.
    return std::all_of(arena->Enemies.begin(), arena->Enemies.end(), [&](const auto& enemy) {
        const auto team = enemy ? enemy->MainTeam() : nullptr;
        return team && anyHeroine(team->Valkyries);
    });
}

} // namespace pvp_rules

// The window ------------------------------------------------------------------------------------

void UIPvPWindow::AwakeImpl()
{
    UIBase::AwakeImpl();
}

void UIPvPWindow::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Event_UI_Show, MessageID::Event_UI_Hide, MessageID::Response_Net_Packet,
                         MessageID::Response_Net_Error, MessageID::Event_PvP_Click_Sweep})
        AddListener(id);
}

void UIPvPWindow::Start()
{
    CheckGradeChange();
    PostNow(*this, std::make_shared<Network::Packet_ArenaUser>());
    GameObject().AddComponent<BattlePvPSeasonChecker>()->SetAutoMaintenanceCheck(true);
}

void UIPvPWindow::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
}

void UIPvPWindow::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_UI_Show:
        _topWindow = data.ValueOr<std::string>({});
        break;
    case MessageID::Event_UI_Hide:
    {
        const std::string name = data.ValueOr<std::string>({});
        if (name == pvp_window::QuickResult)
            OnQuickResultHidden();
        else if (name == pvp_window::GradeResult)
            _showResultPopup = false;
        break;
    }
    case MessageID::Response_Net_Packet:
        if (pvp_ui::PacketIdOf(data) == Network::PacketID::ArenaUser && !_showResultPopup && _userData &&
            _userData->IsEnablePvPWeeklyGradeReward())
        {
            SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp_window::WeeklyResult));
            AfterPush(*this, MessageID::Call_PvP_SetWeeklyResultInfo, engine::Payload(_userData->PvPData()));
        }
        else if (pvp_ui::PacketIdOf(data) == Network::PacketID::ArenaBattleQuick)
            OnSweepReply(data);
        break;
    case MessageID::Response_Net_Error:
        if (pvp_ui::PacketIdOf(data) == Network::PacketID::ArenaBattleQuick)
            OnSweepFailed();
        break;
    case MessageID::Event_PvP_Click_Sweep:
        _sweepPending = true;
        if (_userData && _userData->PvPData())
            _pvpScore = _userData->PvPData()->Rating;
        break;
    default:
        break;
    }
}

void UIPvPWindow::CheckGradeChange()
{
    const auto& store = UIStateInfoManager::Instance();
    if (_showResultPopup || !store.ContainsKey(Key::PvP_Result_PrevGrade))
        return;
    const int32_t before = store.GetInfo(Key::PvP_Result_PrevGrade).ValueOr<int32_t>(0);
    const int32_t after = store.GetInfo(Key::PvP_Result_CurrentGrade).ValueOr<int32_t>(0);
    if (before == after)
        return;
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp_window::GradeResult));
    _showResultPopup = true;
}

void UIPvPWindow::OnQuickResultHidden()
{
    CheckGradeChange();
    if (!_userData || !_userData->PvPData())
        return;
    const auto& enemies = _userData->PvPData()->Enemies;
    if (std::any_of(enemies.begin(), enemies.end(), [](const auto& enemy) { return enemy && enemy->IsEnable(); }))
        return;
    // Every opponent is fought: the reply brings the next set.
    PostNow(*this, std::make_shared<Network::Packet_ArenaUser>());
}

void UIPvPWindow::OnSweepReply(const engine::Payload& data)
{
    _sweepPending = false;
    const auto packet = data.As<Network::Packet_Base>();
    if (!packet || !pvp_rules::SweepCarriesResult(*packet, _userData ? _userData->PvPData().get() : nullptr))
    {
        // The ticket is spent and nothing shows what the sweep did: the player is told, the
        // empty result screen goes, and the arena comes again from the server.
        TakeDownSweepResult();
        ui::ReportResultlessReply(*this, "UIPvPWindow sweep", {std::make_shared<Network::Packet_ArenaUser>()});
        return;
    }
    UIStateInfoManager::Instance().SetInfo(Key::PvP_Quick, 0);
    SendMessageImmediate(MessageID::Call_InputEvent_Lock);
    auto info = std::make_shared<Msg_PvPBattleQuickGameResultInfo>();
    info->UserData = _userData;
    info->PvPData = _userData ? _userData->PvPData() : nullptr;
    info->DiffScore = info->PvPData ? info->PvPData->Rating - _pvpScore : 0;
    SendMessage(MessageID::Event_PvPBattle_QuickGameResult_Info, engine::Payload(info));
}

void UIPvPWindow::OnSweepFailed()
{
    if (!_sweepPending)
        return;
    _sweepPending = false;
    TakeDownSweepResult();
}

void UIPvPWindow::TakeDownSweepResult()
{
    // The win screen went up before the request: a battle that never ran shows no result.
    if (_topWindow == pvp_window::QuickResult)
        SendMessageImmediate(MessageID::Call_UI_Pop);
    SendMessageImmediate(MessageID::Call_InputEvent_Unlock);
}

// The standing panel ----------------------------------------------------------------------------

void UIPvPInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
    kit::Show(Window, false);
}

void UIPvPInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
}

void UIPvPInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
}

void UIPvPInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (_userData)
        kit::Show(Window, true);
}

void UIPvPInfoTeam::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Window, false);
}

void UIPvPInfoTeam::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (MessageID id : {MessageID::Response_Net_Packet, MessageID::Event_TextManager_ChangedLanguage,
                         MessageID::Response_BattlePvP_DateInfo, MessageID::Event_BattlePvP_UpdateRemainingMin})
        AddListener(id);
}

void UIPvPInfoTeam::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Response_Net_Packet:
        if (pvp_ui::PacketIdOf(data) == Network::PacketID::ArenaUser && !DateInfo)
            SendMessage(MessageID::Request_BattlePvP_DateInfo);
        if (pvp_ui::IsReplyOf(data, {Network::PacketID::ArenaUser, Network::PacketID::ArenaTeams,
                           Network::PacketID::ArenaBattleQuick}))
            Refresh();
        break;
    case MessageID::Event_TextManager_ChangedLanguage:
        Refresh();
        break;
    case MessageID::Response_BattlePvP_DateInfo:
        if (auto info = data.As<Msg_BattlePvPDateInfo>())
            DateInfo = info;
        ShowRemainTime();
        break;
    case MessageID::Event_BattlePvP_UpdateRemainingMin:
        ShowRemainTime();
        break;
    default:
        break;
    }
}

void UIPvPInfoTeam::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (_userData)
        kit::Show(Window, true);
    Refresh();
}

void UIPvPInfoTeam::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    Refresh();
}

float UIPvPInfoTeam::BarValue(int32_t rating, int32_t floor, int32_t target)
{
    // The top grade has no next floor: its target is its own, and its bar shows full.
    if (target == floor)
        return 1.0f;
    return static_cast<float>(rating - floor) / static_cast<float>(target - floor);
}

void UIPvPInfoTeam::Refresh()
{
    if (!_userData || !_userData->PvPData())
        return;
    const Data_PvP& pvp = *_userData->PvPData();
    kit::SetText(Rank, rank_text::RankText(pvp.Rank));
    kit::SetText(Power, GameUtil::ToPowerText(pvp.AttackTeam ? pvp.AttackTeam->Power() : 0));
    const auto row = pvp_rules::GradeRow(pvp.Grade);
    if (!row)
        return;
    kit::SetText(RankGrade, TextManager::Instance().GetText(row->rank_name));
    pvp_ui::SetIcon(RankGradeIcon, row->rank_resource);
    const auto next = pvp_rules::GradeRow(pvp.Grade + 1);
    const int32_t target = next ? next->need_pp : row->need_pp;
    kit::SetText(PvPPoint, std::to_string(pvp.PvPRating) + " / " + std::to_string(target));
    if (auto* bar = PointBar.Get())
        bar->SetValue(BarValue(pvp.PvPRating, row->need_pp, target));
    _myRewards = pvp_rules::Rewards(*row);
    for (size_t i = 0; i < MyRewards.size(); ++i)
    {
        UICommonRewardSlot* slot = MyRewards[i].Get();
        if (slot == nullptr)
            continue;
        const bool shown = i < _myRewards.size();
        if (slot->GameObject().ActiveSelf() != shown)
            slot->GameObject().SetActive(shown);
        if (shown)
            slot->Set(_myRewards[i].Type, _myRewards[i].Id, _myRewards[i].Count, false, false);
    }
    ShowRemainTime();
}

void UIPvPInfoTeam::ShowRemainTime()
{
    // Before the first date record there is no season end to count down to: the text waits.
    if (DateInfo)
    {
        kit::SetText(RemainTime, pvp_ui::SeasonUntil(DateInfo->SeasonEndDate));
    }
    if (_userData && _userData->PvPSeasonInfo())
        kit::Show(SeasonEndButton, _userData->PvPSeasonInfo()->IsMaintenance());
}

void UIPvPInfoTeam::OnClickImpl()
{
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp_window::RankingReward));
    SendMessage(MessageID::Call_Message_Delay,
                std::make_shared<Msg_DeliveryData>(
                    MessageID::Event_PvP_Click_SeasonReward,
                    engine::Payload(std::make_shared<std::vector<RewardItem>>(_myRewards))));
}

// The team summary ------------------------------------------------------------------------------

void UIPvP_TeamInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
}

void UIPvP_TeamInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_Net_Packet &&
        pvp_ui::IsReplyOf(data, {Network::PacketID::ArenaUser, Network::PacketID::ArenaTeams, Network::PacketID::ArenaBattleQuick}))
        Take(_userData);
}

void UIPvP_TeamInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = userData;
    Take(userData);
}

void UIPvP_TeamInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = userData;
    Take(userData);
}

void UIPvP_TeamInfo::Take(const std::shared_ptr<Data_User>& userData)
{
    if (userData && userData->PvPData())
        _pvpData = userData->PvPData();
    Redraw();
}

namespace
{

void DrawTeam(const std::shared_ptr<Data_Team_Valkyrie>& team, const std::vector<engine::Ref<UICommonCharacterSlot>>& slots,
              const engine::Ref<engine::ui::Text>& power)
{
    kit::SetText(power, GameUtil::ToPowerText(team ? team->Power() : 0));
    const auto leader = team ? team->Leader() : nullptr;
    for (size_t i = 0; i < slots.size(); ++i)
    {
        UICommonCharacterSlot* slot = slots[i].Get();
        if (slot == nullptr)
            continue;
        const auto valkyrie = team ? std::dynamic_pointer_cast<Data_Character_Valkyrie>(
                                         team->GetCharacterDataByIndex(static_cast<int32_t>(i)))
                                   : nullptr;
        if (!valkyrie)
        {
            slot->SetBlank();
            continue;
        }
        const Data_Character_Valkyrie& v = *valkyrie;
        // The mark follows this team's own leader only.
        slot->Set(v.Level, static_cast<int>(v.Grade()), v.Awaken, v.Rebirth, v.ResourceKey().value_or(""), v.Skin,
                  leader && leader->ID() == v.ID(), 0);
    }
}

} // namespace

void UIPvP_TeamInfo::Redraw()
{
    if (!_pvpData)
        return;
    DrawTeam(_pvpData->AttackTeam, AttackTeam, AttactTeamPower);
    DrawTeam(_pvpData->DefenseTeam, DefenseTeam, DefenseTeamPower);
}

// The opponent refresh --------------------------------------------------------------------------

void UIPvP_Button_ReflashButton::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Disable, false);
}

void UIPvP_Button_ReflashButton::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
}

void UIPvP_Button_ReflashButton::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
}

void UIPvP_Button_ReflashButton::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateCost();
}

void UIPvP_Button_ReflashButton::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateCost();
}

void UIPvP_Button_ReflashButton::UpdateCost()
{
    if (!_userData)
        return;
    _cost = GameUtil::GetPvPListRefleshCost(_userData->DailyArenaEnemyRefresh());
    const bool free = _cost < 1;
    kit::Show(Free, free);
    kit::Show(Gold, !free);
    if (!free)
        kit::SetText(GoldValue, GameUtil::ToGoldText(_cost));
}

void UIPvP_Button_ReflashButton::OnClickImpl()
{
    if (pvp_ui::IsShown(Disable) || !_userData)
        return;
    if (_cost > 0 && _userData->Gold() < _cost)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackGold);
        return;
    }
    SendMessage(MessageID::Request_Net_Packet, engine::Payload(std::make_shared<Network::Packet_ArenaEnemies>()));
    kit::Show(Disable, true);
    StartRoutine([](engine::Ref<UIPvP_Button_ReflashButton> self) -> engine::Routine {
        co_await engine::WaitRealSeconds(DisableSeconds);
        if (self)
            kit::Show(self->Disable, false);
    }(engine::Ref<UIPvP_Button_ReflashButton>(this)));
}

// The buttons -----------------------------------------------------------------------------------

void UIPvP_Button_TeamSetting::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_PvP_TeamSettingUI);
}

void UIPvP_Button_TeamSetting::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Tutorial_PvP_TeamSettingUI)
        OnClickImpl();
}

void UIPvP_Button_TeamSetting::OnClickImpl()
{
    if (!_userData || !_userData->PvPData())
        return;
    UIStateInfoManager::Instance().SetInfo(Key::TeamUI_PvP_Data, engine::Payload(_userData->PvPData()));
    SendMessage(MessageID::Call_UI_Push, std::string(pvp_window::TeamEditor));
}

void UIPvP_Button_Ranking::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_PvP_RankingUI);
}

void UIPvP_Button_Ranking::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Tutorial_PvP_RankingUI)
        OnClickImpl();
}

void UIPvP_Button_Ranking::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::Ranking));
    AfterPush(*this, MessageID::Event_PvP_RankingWindow_Set,
              _userData ? engine::Payload(_userData->PvPData()) : engine::Payload());
}

void UIPvP_Button_History::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::History));
    AfterPush(*this, MessageID::Event_PvP_SetHistory);
}

void UIPvP_Button_PvPShop::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::Shop));
    AfterPush(*this, MessageID::Event_Shop_Popup_Set_Type, UIShopTradeType::Arena);
}

void UIPvP_Button_SeasonBuff::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::SeasonBuff));
}

void UIPvP_Button_WeeklyRewardInfo::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::WeeklyCompensation));
}

void UIPvP_Button_SeasonEnd::OnClickImpl()
{
    pvp_rules::ShowSeasonEnd(*this);
}

// The grade reward board ------------------------------------------------------------------------

namespace
{

UIListBase::DataList GradeRows()
{
    UIListBase::DataList rows;
    for (const auto& row : Table_Manager::Instance().GetDataList<Table_Pvp_reward>())
        if (row)
            rows.emplace_back(row);
    return rows;
}

} // namespace

void UIPvP_WeeklyReward_List::AwakeImpl()
{
    UIListVertical::AwakeImpl();
    CreateSlots(GradeRows());
}

void UIPvP_WeeklyReward_List::CreateSlots(DataList list)
{
    Reset();
    Set(SlotStart_X, SlotStart_Y, SlotSpace_X, SlotSpace_Y, ListLine, std::move(list));
}

void UIPvP_WeeklyReward_List_Item::UpdateInfo()
{
    const auto row = _data.As<const Table_Pvp_reward>();
    if (!row)
        return;
    pvp_ui::SetGradeIcon(Image_Icon, row->index);
    std::string name = GameUtil::PvPGradeToText(row->index);
    std::replace(name.begin(), name.end(), '-', ' ');
    kit::SetText(TMP_Name, std::move(name));
    // Entries 1 and 2 of the row as they stand: a type of 0 leaves its slot hidden.
    const UIPvPInfoTeam::RewardItem entries[] = {{row->reward_type_1, row->reward_id_1, row->reward_count_1},
                                                 {row->reward_type_2, row->reward_id_2, row->reward_count_2}};
    const engine::Ref<UICommonRewardSlot>* slots[] = {&Slot1, &Slot2};
    for (size_t i = 0; i < 2; ++i)
        if (UICommonRewardSlot* slot = slots[i]->Get())
        {
            const bool shown = entries[i].Type != 0;
            slot->GameObject().SetActive(shown);
            if (shown)
                slot->Set(entries[i].Type, entries[i].Id, entries[i].Count, false, false);
        }
}
