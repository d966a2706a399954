#include "pvp/UIPvP3vs3Lobby.h"

#include <algorithm>

#include "core/Msg_DeliveryData.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_GroupArenaEnemies.h"
#include "net/Packet_GroupArenaTeams.h"
#include "net/Packet_GroupArenaUser.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPLobby.h"
#include "resources/ResourceLoad.h"
#include "team/UITeamWindow.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "ui/NavigationTabs.h"
#include "ui/RankText.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace
{

using Key = UIStateInfoManager::Key;
using Packet = Network::PacketID;

constexpr size_t TeamCount = 3;
constexpr size_t SlotCount = 4;

void PostNow(MessageListener& sender, std::shared_ptr<Network::Packet_Base> packet)
{
    sender.SendMessageImmediate(MessageID::Request_Net_Packet, engine::Payload(std::move(packet)));
}

void AfterPush(MessageListener& sender, MessageID message, engine::Payload data = {})
{
    sender.SendMessageImmediate(MessageID::Call_UI_MessageAfterPush,
                                std::make_shared<Msg_DeliveryData>(message, std::move(data)));
}

std::shared_ptr<Data_PvP3vs3> PvPOf(const std::shared_ptr<Data_User>& user)
{
    return user ? user->PvP3vs3Data() : nullptr;
}

} // namespace

// Rules ---------------------------------------------------------------------------------------

namespace pvp3vs3_rules
{

std::vector<std::vector<int32_t>> FirstVisitTeams(const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& valkyries)
{
    std::vector<std::shared_ptr<Data_Character_Valkyrie>> owned;
    for (const auto& valkyrie : valkyries)
        if (valkyrie && valkyrie->IsEnable())
            owned.push_back(valkyrie);
    // Equal powers go by id, so the same heroines always make the same teams.
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) {
        return a->Power != b->Power ? a->Power > b->Power : a->ID() < b->ID();
    });
    std::vector<std::vector<int32_t>> teams(TeamCount, std::vector<int32_t>(SlotCount, 0));
    for (size_t place = 0; place < owned.size() && place < TeamCount * SlotCount; ++place)
        teams[place % TeamCount][place / TeamCount] = owned[place]->ID();
    return teams;
}

void ShowFormation(UICommonTeamInfo& info, int32_t formationID, int32_t level)
{
    if (Table_Manager::Instance().GetData<Table_Formation_Info>(formationID))
    {
        info.SetFormationInfo(formationID, level);
        return;
    }
    if (engine::ui::Image* icon = info.FormationIcon.Get())
        icon->GameObject().SetActive(false);
    if (engine::ui::Text* text = info.FormationLevel.Get())
        text->SetText(std::string());
}

} // namespace pvp3vs3_rules

// The window ----------------------------------------------------------------------------------

void UIPvP3vs3Window::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (MessageID id : {MessageID::Response_Net_Packet, MessageID::Response_Net_Error, MessageID::Event_UI_Hide})
        AddListener(id);
}

void UIPvP3vs3Window::Start()
{
    UIBase::Start();
    CheckGradeChange();
    PostNow(*this, std::make_shared<Network::Packet_GroupArenaUser>());
}

void UIPvP3vs3Window::CheckGradeChange()
{
    const auto& store = UIStateInfoManager::Instance();
    if (_showResultPopup || !store.ContainsKey(Key::PvP3vs3_Result_PrevGrade))
        return;
    const int32_t before = store.GetInfo(Key::PvP3vs3_Result_PrevGrade).ValueOr<int32_t>(0);
    const int32_t after = store.GetInfo(Key::PvP3vs3_Result_CurrentGrade).ValueOr<int32_t>(0);
    if (before == after)
        return;
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp3vs3_window::GradeResult));
    _showResultPopup = true;
}

void UIPvP3vs3Window::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    // The model may reach the screen before its first frame: the grade change goes first.
    CheckGradeChange();
    const auto pvp = PvPOf(_userData);
    if (_showResultPopup || !pvp || !pvp->IsEnablePvPWeeklyGradeReward)
        return;
    SendMessageImmediate(MessageID::Call_UI_Push_Popup, std::string(pvp3vs3_window::WeeklyResult));
    AfterPush(*this, MessageID::Call_PvP3vs3_SetWeeklyResultInfo, engine::Payload(pvp));
}

void UIPvP3vs3Window::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (_updatedPvPData && UIStateInfoManager::Instance().ContainsKey(Key::PvP3vs3_Set))
        SetFirstVisitTeams();
}

void UIPvP3vs3Window::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case MessageID::Event_UI_Hide:
        if (data.ValueOr<std::string>({}) == pvp3vs3_window::GradeResult)
            _showResultPopup = false;
        break;
    case MessageID::Response_Net_Packet:
        if (pvp_ui::PacketIdOf(data) == Packet::GroupArenaUser)
        {
            SendMessage(MessageID::Event_PvP3vs3_Click_InfoTap, UIPvP3vs3InfoTap::Tap::Team);
            _updatedPvPData = true;
        }
        break;
    default:
        break;
    }
}

void UIPvP3vs3Window::SetFirstVisitTeams()
{
    // Taken first, so that the set-up runs once whatever follows.
    UIStateInfoManager::Instance().Remove(Key::PvP3vs3_Set);
    if (!_userData)
        return;
    const auto places = pvp3vs3_rules::FirstVisitTeams(_userData->Valkyries());
    auto attack = std::make_shared<Network::Packet_GroupArenaTeams>("attack");
    auto defense = std::make_shared<Network::Packet_GroupArenaTeams>("defense");
    std::vector<int32_t> taken;
    for (size_t i = 0; i < places.size(); ++i)
    {
        // The leader stands in slot 0; an empty team has none. Each team takes the player's
        // first formation no team before it took (the first when she owns too few), so that
        // its heroines stand apart.
        const auto formation = UITeamWindow::DefaultFormation(*_userData, taken);
        if (formation)
            taken.push_back(formation->ID());
        const Data_Team_Valkyrie team(static_cast<int32_t>(i), std::string(), places[i][0], formation, places[i]);
        const auto info = UITeamWindow::CreateTeamInfo(team);
        attack->RequestData()->teams.push_back(*info);
        defense->RequestData()->teams.push_back(*info);
    }
    PostNow(*this, attack);
    PostNow(*this, defense);
}

// The tabs ------------------------------------------------------------------------------------

void UIPvP3vs3InfoTap::Start()
{
    UIBase::Start();
    // Hidden when it starts (not at creation), so that the widgets in it wake and listen; a
    // tab chosen before the first frame stays as chosen.
    if (!_chosen)
        kit::Show(Window, false);
}

void UIPvP3vs3InfoTap::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Event_PvP3vs3_Click_InfoTap);
}

void UIPvP3vs3InfoTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Event_PvP3vs3_Click_InfoTap)
        if (const auto* tap = data.As<Tap>())
        {
            _chosen = true;
            kit::Show(Window, *tap == TapType);
        }
}

void UIPvP3vs3_Button_InfoTap::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Event_PvP3vs3_Click_InfoTap);
}

void UIPvP3vs3_Button_InfoTap::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID != MessageID::Event_PvP3vs3_Click_InfoTap)
        return;
    if (const auto* tap = data.As<UIPvP3vs3InfoTap::Tap>())
    {
        kit::Show(On, *tap == TapType);
        kit::Show(Off, *tap != TapType);
    }
}

void UIPvP3vs3_Button_InfoTap::OnClickImpl()
{
    SendMessage(MessageID::Event_PvP3vs3_Click_InfoTap, TapType);
}

void UIPvP3vs3Info::Start()
{
    UIBase::Start();
    if (!IsSetUserData())
        kit::Show(Window, false);
}

void UIPvP3vs3Info::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    kit::Show(Window, true);
}

// The player's card ---------------------------------------------------------------------------

void UIPvP3vs3InfoTeam::Start()
{
    UIBase::Start();
    if (!_replied)
        kit::Show(Window, false);
}

void UIPvP3vs3InfoTeam::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(MessageID::Response_Net_Packet);
    AddListener(MessageID::Event_TextManager_ChangedLanguage);
}

void UIPvP3vs3InfoTeam::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Response_Net_Packet && pvp_ui::PacketIdOf(data) == Packet::GroupArenaUser)
    {
        _replied = true;
        kit::Show(Window, true);
        Redraw();
    }
    else if (msgID == MessageID::Event_TextManager_ChangedLanguage)
        Redraw();
}

void UIPvP3vs3InfoTeam::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
}

void UIPvP3vs3InfoTeam::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    Redraw();
}

void UIPvP3vs3InfoTeam::Redraw()
{
    const auto pvp = PvPOf(_userData);
    if (!pvp)
        return;
    pvp_ui::SetGradeIcon(RankGradeIcon, pvp->Grade);
    kit::SetText(Rank, rank_text::RankText(pvp->Rank));
    kit::SetText(Power, GameUtil::ToPowerText(pvp->AttackTeamPower()));
    kit::SetText(PvPPoint, GameUtil::ToPvPRatingText(pvp->Rating));
    pvp_ui::SetPlainLabel(UserName, _userData->UserName());
    if (engine::ui::Image* portrait = Portrait.Get())
    {
        const bool found = ui_sprite::Apply(*portrait, ResourceLoad::GetCharacterPotraitImage(
                                                           _userData->ProfileValkyrieImageKey(),
                                                           _userData->ProfileValkyrieSkin()));
        portrait->GameObject().SetActive(found);
    }
    for (size_t i = 0; i < TeamInfos.size() && i < pvp->AttackTeams.size(); ++i)
    {
        UICommonTeamInfo* info = TeamInfos[i].Get();
        const auto& team = pvp->AttackTeams[i];
        if (info == nullptr || !team)
            continue;
        pvp3vs3_rules::ShowFormation(*info, team->Formation ? team->Formation->ID() : 0,
                                     team->Formation ? team->Formation->Level : 0);
        const auto leader = team->Leader();
        for (int slot = 0; slot < static_cast<int>(SlotCount); ++slot)
        {
            const auto valkyrie = std::dynamic_pointer_cast<Data_Character_Valkyrie>(team->GetCharacterDataByIndex(slot));
            if (!valkyrie)
            {
                info->SetBlank(slot);
                continue;
            }
            const Data_Character_Valkyrie& v = *valkyrie;
            info->Set(slot, v.Level, static_cast<int>(v.Grade()), v.Awaken, v.Rebirth, v.ResourceKey().value_or(""),
                      v.Skin, leader && leader->ID() == v.ID(), 0);
        }
    }
}

// The opponent refresh ------------------------------------------------------------------------

void UIPvP3vs3_Button_ReflashButton::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
    kit::Show(Free, true);
    kit::Show(Gold, false);
    kit::Show(Disable, false);
}

void UIPvP3vs3_Button_ReflashButton::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateCost();
}

void UIPvP3vs3_Button_ReflashButton::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    UpdateCost();
}

void UIPvP3vs3_Button_ReflashButton::UpdateCost()
{
    const auto pvp = PvPOf(_userData);
    if (!pvp)
        return;
    _cost = GameUtil::GetPvPListRefleshCost(pvp->DailyEnemyRefreshCount);
    const bool free = _cost < 1;
    kit::Show(Free, free);
    kit::Show(Gold, !free);
    if (!free)
        kit::SetText(GoldValue, GameUtil::ToGoldText(_cost));
}

void UIPvP3vs3_Button_ReflashButton::OnClickImpl()
{
    if (pvp_ui::IsShown(Disable) || !_userData)
        return;
    if (_cost > 0 && _userData->Gold() < _cost)
    {
        SendMessageImmediate(MessageID::Call_Popup_ShowDialog_LackGold);
        return;
    }
    SendMessage(MessageID::Request_Net_Packet,
                engine::Payload(std::shared_ptr<Network::Packet_Base>(std::make_shared<Network::Packet_GroupArenaEnemies>())));
    kit::Show(Disable, true);
    StartRoutine([](engine::Ref<UIPvP3vs3_Button_ReflashButton> self) -> engine::Routine {
        co_await engine::WaitRealSeconds(Delay);
        if (self)
            kit::Show(self->Disable, false);
    }(engine::Ref<UIPvP3vs3_Button_ReflashButton>(this)));
}

// The buttons ---------------------------------------------------------------------------------

void UIPvP3vs3_Button_History::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::History));
    AfterPush(*this, MessageID::Event_PvP3vs3_SetHistory);
}

void UIPvP3vs3_Button_Ranking::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_PvP_RankingUI);
}

void UIPvP3vs3_Button_Ranking::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Tutorial_PvP_RankingUI)
        OnClickImpl();
}

void UIPvP3vs3_Button_Ranking::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::Ranking));
    AfterPush(*this, MessageID::Event_PvP3vs3_RankingWindow_Set, engine::Payload(PvPOf(_userData)));
}

void UIPvP3vs3_Button_Shop::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp_window::Shop));
    AfterPush(*this, MessageID::Event_Shop_Popup_Set_Type, UIShopTradeType::Arena_33);
}

void UIPvP3vs3_Button_TeamSetting::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(MessageID::Call_Tutorial_PvP_TeamSettingUI);
    AddListener(MessageID::Call_Tutorial_ToPvP3vs3Team);
}

void UIPvP3vs3_Button_TeamSetting::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == MessageID::Call_Tutorial_PvP_TeamSettingUI)
        OnClickImpl();
    else if (msgID == MessageID::Call_Tutorial_ToPvP3vs3Team)
    {
        OnClickImpl();
        // No opponent: the editor's opponent panel stays hidden.
        AfterPush(*this, MessageID::Event_PvP3vs3Team_EnemyTeamInfo);
    }
}

void UIPvP3vs3_Button_TeamSetting::OnClickImpl()
{
    const auto pvp = PvPOf(_userData);
    if (!pvp)
        return;
    UIStateInfoManager::Instance().SetInfo(Key::TeamUI_PvP3vs3_Data, engine::Payload(pvp));
    SendMessage(MessageID::Call_UI_Push, std::string(pvp_window::TeamEditor));
}

void UIPvP3vs3_Button_WeeklyRewardInfo::OnClickImpl()
{
    SendMessage(MessageID::Call_UI_Push_Popup, std::string(pvp3vs3_window::WeeklyCompensation));
}
