#include "pvp/UIReadyPvP3vs3.h"

#include <algorithm>
#include <cmath>

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_PvPBattleLoading.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "core/SceneName.h"
#include "game/GameDefine.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/TutorialDataManager.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_GroupArenaBattleStart.h"
#include "net/Packet_GroupArenaTeams.h"
#include "net/Packet_GroupArenaUser.h"
#include "pvp/PvPRowDrag.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvPLobby.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Tutorial.h"
#include "team/UITeamWindow.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

namespace
{

using Packet = Network::PacketID;
using Key = UIStateInfoManager::Key;
using RowRef = engine::Ref<UIReadyPvP3vs3TeamSlot>;
using ObjectRef = engine::Ref<engine::GameObject>;

constexpr Key RoundKeys[] = {Key::PvP3vs3_Result_1, Key::PvP3vs3_Result_2, Key::PvP3vs3_Result_3,
                             Key::PvP3vs3_PlayTime, Key::PvP3vs3_Staistics};

std::shared_ptr<Msg_ReadyPvP_Set> ReadySet(const engine::Payload& data)
{
    return data.As<Msg_ReadyPvP_Set>();
}

template <typename T> std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, size_t index)
{
    return index < list.size() ? list[index] : nullptr;
}

void ShowPortrait(const engine::Ref<engine::ui::Image>& image, const std::string& key, int32_t skin, bool wanted)
{
    engine::ui::Image* portrait = image.Get();
    if (portrait == nullptr)
        return;
    const bool found = wanted && ui_sprite::Apply(*portrait, ResourceLoad::GetCharacterPotraitImage(key, skin));
    portrait->GameObject().SetActive(found);
}


} // namespace

namespace pvp3_ready
{

std::shared_ptr<Data_Team_Enemy> EnemyTeam(const Data_PvPEnemy& enemy, size_t index)
{
    const auto team = At(enemy.Teams(), index);
    if (!team)
        return nullptr;
    return std::make_shared<Data_Team_Enemy>(
        team->LeaderID, team->FormationID, team->FormationLevel,
        std::make_shared<const Data_Team_Heroine::ValkyrieList>(team->Valkyries), team->Power);
}

bool AllyFirst(const Data_PvP3vs3* pvp, const Data_PvPEnemy* enemy)
{
    return (pvp ? pvp->AttackTeamPower() : 0) >= (enemy ? enemy->Power() : 0);
}

bool RoundOffence(const Data_PvP3vs3& pvp, const Data_PvPEnemy& enemy, size_t index)
{
    const auto ally = At(pvp.AttackTeams, index);
    const auto opponent = At(enemy.Teams(), index);
    return (ally ? ally->Power() : 0) >= (opponent ? opponent->Power : 0);
}

void ResetRounds()
{
    auto& store = UIStateInfoManager::Instance();
    store.SetInfo(Key::PvP3vs3_Play, engine::Payload(int32_t{0}));
    for (Key key : RoundKeys)
        store.Remove(key);
}

std::shared_ptr<Msg_PvPBattleLoading> LoadingInfo(const std::shared_ptr<Data_User>& user,
                                                  const std::shared_ptr<Data_PvP3vs3>& pvp,
                                                  const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    auto info = std::make_shared<Msg_PvPBattleLoading>();
    info->PvP3vs3 = true;
    info->UserData = user;
    info->UserGrade = user && user->PvP3vs3Data() ? user->PvP3vs3Data()->Grade : (pvp ? pvp->Grade : 0);
    info->Ally = pvp ? At(pvp->AttackTeams, 0) : nullptr;
    info->EnemyUser = enemy;
    info->Enemy = enemy ? EnemyTeam(*enemy, 0) : nullptr;
    return info;
}

std::shared_ptr<Msg_BattlePvPReady> BattleReady(const std::shared_ptr<Data_User>& user,
                                                const std::shared_ptr<Data_PvP3vs3>& pvp,
                                                const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    auto ready = std::make_shared<Msg_BattlePvPReady>();
    ready->EnemyUserID = enemy ? enemy->UserID : std::string();
    ready->MapName = "Map_Arena";
    ready->UserData = user;
    ready->AllyUserName = user ? user->UserName() : std::string();
    ready->EnemyUserName = enemy ? enemy->Name : std::string();
    ready->PvP3vs3 = true;
    ready->PvP3vs3EnemyData = enemy;
    ready->PvP3vs3Data = pvp;
    if (pvp)
        ready->PvP3vs3AllyTeams = pvp->AttackTeams;
    if (enemy)
        for (size_t i = 0; i < enemy->Teams().size(); ++i)
            ready->PvP3vs3EnemyTeams.push_back(EnemyTeam(*enemy, i));
    for (const auto& team : ready->PvP3vs3AllyTeams)
        if (team)
            team->PlayPvP3vs3Ready();
    for (const auto& team : ready->PvP3vs3EnemyTeams)
        if (team)
            team->PlayPvP3vs3Ready();
    return ready;
}

void OpenCurtain(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                 const std::shared_ptr<Data_PvP3vs3>& pvp, const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    ResetRounds();
    sender.SendMessage(ID::Call_UI_Push, std::string(pvp_window::Loading));
    sender.SendMessage(ID::Call_UI_MessageAfterPush,
                       std::make_shared<Msg_DeliveryData>(ID::Event_PvPBattle_LoadingInfo,
                                                          engine::Payload(LoadingInfo(user, pvp, enemy))));
}

void StartBattle(MessageListener& sender, const std::shared_ptr<Data_User>& user,
                 const std::shared_ptr<Data_PvP3vs3>& pvp, const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    sender.SendMessage(ID::Call_Scene_MesssageAfterLoad,
                       engine::Payload(std::make_shared<Msg_DeliveryData>(
                           ID::Call_Battle_LoadingStart, engine::Payload(BattleReady(user, pvp, enemy)))));
    sender.SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::BattlePvPScene));
}

} // namespace pvp3_ready

// The round colours --------------------------------------------------------------------------------

void UIReadyPvP3vs3::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_PvP3vs3_Ready_SetPvPData);
}

void UIReadyPvP3vs3::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_PvP3vs3_Ready_SetPvPData)
        if (const auto set = ReadySet(data))
        {
            _allyData = set->AllyData_3vs3;
            _enemyData = set->EnemyData;
            Redraw();
        }
}

void UIReadyPvP3vs3::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    Redraw();
}

void UIReadyPvP3vs3::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    Redraw();
}

void UIReadyPvP3vs3::Redraw()
{
    if (!_allyData || !_enemyData)
        return;
    for (size_t i = 0; i < NumberBackImages.size(); ++i)
        if (engine::ui::Image* image = NumberBackImages[i].Get())
            image->SetColor(pvp3_ready::RoundOffence(*_allyData, *_enemyData, i) ? OffenceColor : DeffenseColor);
}

// The first strike ---------------------------------------------------------------------------------

void UIReadyPvP3vs3FirstAttack::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (const auto* text = TeamPower.Get())
        _oriFontSize = text->FontSize();
}

void UIReadyPvP3vs3FirstAttack::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_PvP3vs3_Ready_SetPvPData);
    AddListener(ID::Response_Net_Packet);
}

void UIReadyPvP3vs3FirstAttack::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_PvP3vs3_Ready_SetPvPData)
    {
        if (const auto set = ReadySet(data))
        {
            _allyData = set->AllyData_3vs3;
            _enemyData = set->EnemyData;
            Redraw();
        }
    }
    else if (msgID == ID::Response_Net_Packet && pvp_ui::IsReplyOf(data, {Packet::GroupArenaTeams}))
        Redraw();
}

void UIReadyPvP3vs3FirstAttack::Redraw()
{
    if (!_allyData || !_enemyData)
        return;
    const bool allyFirst = pvp3_ready::AllyFirst(_allyData.get(), _enemyData.get());
    const bool first = UIType == 0 ? allyFirst : !allyFirst;
    pvp_ui::ShowFirstStrike(AttackOrder, Portrait, TeamPower, first,
                            UIType == 0 ? _allyData->AttackTeamPower() : _enemyData->Power(), _oriFontSize, AddFontSize);
}

// The side cards -----------------------------------------------------------------------------------

void UIReadyPvP3vs3TeamInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_PvP3vs3_Ready_SetPvPData);
    AddListener(ID::Response_Net_Packet);
}

void UIReadyPvP3vs3TeamInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_PvP3vs3_Ready_SetPvPData)
    {
        if (const auto set = ReadySet(data))
        {
            _pvpData = set->AllyData_3vs3;
            _enemyData = set->EnemyData;
            Redraw();
        }
    }
    else if (msgID == ID::Response_Net_Packet && pvp_ui::IsReplyOf(data, {Packet::GroupArenaTeams}))
        Redraw();
}

void UIReadyPvP3vs3TeamInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (UIType == 0)
        Redraw();
}

void UIReadyPvP3vs3TeamInfo::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (UIType == 0)
        Redraw();
}

void UIReadyPvP3vs3TeamInfo::Redraw()
{
    if (UIType == 0)
        DrawPlayer();
    else
        DrawEnemy();
}

void UIReadyPvP3vs3TeamInfo::DrawPlayer()
{
    if (!_userData || !_pvpData)
        return;
    pvp_ui::SetGradeIcon(RankGradeIcon, _pvpData->Grade);
    kit::SetText(UserName, _userData->UserName());
    kit::SetText(GuildName, _userData->GuildName());
    // The colour tag stays open: the toolkit colours to the end of the text.
    kit::SetText(TeamPowerValue, "<size=20>" + TextManager::Instance().GetText("ui_total_power") +
                                         "</size> <color=#E86D77>" + GameUtil::ToPowerText(_pvpData->AttackTeamPower()));
    const bool known = Table_Manager::Instance().GetData<Table_Character>(_userData->ProfileValkyrieID()) != nullptr;
    ShowPortrait(Portrait, _userData->ProfileValkyrieImageKey(), _userData->ProfileValkyrieSkin(), known);
    for (size_t i = 0; i < TeamInfos.size(); ++i)
    {
        const auto team = At(_pvpData->AttackTeams, i);
        if (i < TeamPowers.size())
            kit::SetText(TeamPowers[i], GameUtil::ToPowerText(team ? team->Power() : 0));
        UICommonTeamInfo* info = TeamInfos[i].Get();
        if (info == nullptr || !team)
            continue;
        pvp_ui::FillTeamSlots(*info, team->Valkyries(), team->LeaderID());
        // A team may stand without a formation: its icon is hidden then.
        pvp3vs3_rules::ShowFormation(*info, team->Formation ? team->Formation->ID() : 0,
                                     team->Formation ? team->Formation->Level : 0);
    }
}

void UIReadyPvP3vs3TeamInfo::DrawEnemy()
{
    if (!_enemyData)
        return;
    pvp_ui::SetGradeIcon(RankGradeIcon, _enemyData->Grade);
    pvp_ui::SetPlainLabel(UserName, _enemyData->Name);
    pvp_ui::SetPlainLabel(GuildName, _enemyData->GuildName);
    kit::SetText(TeamPowerValue, " <color=#E86D77>" + GameUtil::ToPowerText(_enemyData->Power()) +
                                         "  </color><size=20>" + TextManager::Instance().GetText("ui_total_power") +
                                         "</size>");
    const std::string key = _enemyData->ProfileResourceKey();
    ShowPortrait(Portrait, key, _enemyData->ProfileSkin(), !key.empty());
    for (size_t i = 0; i < TeamInfos.size(); ++i)
    {
        const auto team = At(_enemyData->Teams(), i);
        if (i < TeamPowers.size())
            kit::SetText(TeamPowers[i], GameUtil::ToPowerText(team ? team->Power : 0));
        UICommonTeamInfo* info = TeamInfos[i].Get();
        if (info == nullptr || !team)
            continue;
        pvp_ui::FillTeamSlots(*info, team->Valkyries, team->LeaderID);
        pvp3vs3_rules::ShowFormation(*info, team->FormationID, team->FormationLevel);
    }
}

// The team rows ------------------------------------------------------------------------------------

void UIReadyPvP3vs3TeamSlot::OnPointerDown()
{
    SendMessageImmediate(ID::Event_PvP3vs3_Press_TeamSlot,
                         engine::Payload(std::make_shared<ObjectRef>(&GameObject())));
}

void UIReadyPvP3vs3TeamSlotController::AwakeImpl()
{
    UIBase::AwakeImpl();
    _buttonPos = {{0.0f, 105.0f}, {0.0f, 0.0f}, {0.0f, -105.0f}};
    _currentButtons = AllySlots;
    _checkButtons = AllySlots;
}

void UIReadyPvP3vs3TeamSlotController::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_PvP3vs3_Press_TeamSlot, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Call_Tutorial_PvP3vs3Drag2})
        AddListener(id);
}

void UIReadyPvP3vs3TeamSlotController::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_PvP3vs3_Press_TeamSlot:
        if (const auto object = data.As<ObjectRef>(); object && object->Get())
            Press(object->Get()->GetComponent<UIReadyPvP3vs3TeamSlot>());
        break;
    case ID::Call_Tutorial_PvP3vs3Drag2:
        if (!AllySlots.empty())
            Press(AllySlots.front().Get());
        break;
    case ID::Response_Net_Packet:
    case ID::Response_Net_Error:
    {
        if (!_save || data.As<Network::Packet_Base>() != _save)
            break;
        _save = nullptr;
        SendMessageImmediate(ID::Call_InputEvent_Unlock);
        if (msgID == ID::Response_Net_Error)
        {
            // The model was reordered before the server agreed: its own order comes back at
            // once, so that the next start plays what the server holds.
            SendMessageImmediate(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(
                                                             std::make_shared<Network::Packet_GroupArenaUser>())));
        }
        auto& tutorials = TutorialDataManager::Instance();
        const auto step = tutorials.IsTutorialPlay ? tutorials.CurrentTutorial : nullptr;
        if (step && step->touch_event_key == "3v3pvp_drag2")
            SendMessage(ID::Call_Tutorial_Next);
        break;
    }
    default: break;
    }
}

void UIReadyPvP3vs3TeamSlotController::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    PlaceRows();
    _checkButtons = _currentButtons;
}

void UIReadyPvP3vs3TeamSlotController::Press(UIReadyPvP3vs3TeamSlot* row)
{
    if (row == nullptr)
        return;
    _checkButtons = AllySlots;
    _currentButtons = AllySlots;
    const auto found =
        std::find_if(_checkButtons.begin(), _checkButtons.end(), [row](const RowRef& r) { return r.Get() == row; });
    if (found == _checkButtons.end())
        return;
    _currentMoveButton = row;
    _originIndex = _currentIndex = static_cast<int32_t>(found - _checkButtons.begin());
    _moveCheck = true;
    _moving = false;
    _moveCheckTime = 0.0f;
    row->GameObject().SetAsLastSibling();
}

void UIReadyPvP3vs3TeamSlotController::Update()
{
    UIBase::Update();
    if (!_currentMoveButton)
        return;
    if (!engine::Input::PointerHeld())
    {
        Release();
        return;
    }
    if (_moving)
        Follow();
    if (_moveCheck)
    {
        _moveCheckTime += engine::Time::UnscaledDeltaTime();
        if (_moveCheckTime > MoveDelay)
        {
            _moveCheck = false;
            _moving = true;
            _prePosition = engine::Input::PointerPosition();
        }
    }
}

void UIReadyPvP3vs3TeamSlotController::Release()
{
    const int32_t origin = _originIndex;
    const int32_t current = _currentIndex;
    _moveCheck = false;
    _moving = false;
    _originIndex = -1;
    _currentIndex = -1;
    _currentMoveButton = {};
    if (origin == current)
    {
        PlaceRows();
        for (const auto& row : _currentButtons)
            if (row)
                row->GameObject().SetAsLastSibling();
        _checkButtons = _currentButtons;
        return;
    }
    const auto pvp = _userData ? _userData->PvP3vs3Data() : nullptr;
    if (!pvp)
    {
        PlaceRows();
        return;
    }
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    pvp->ChangeAttackTeamPosition(origin, current);
    Save();
}

void UIReadyPvP3vs3TeamSlotController::Save()
{
    const auto pvp = _userData ? _userData->PvP3vs3Data() : nullptr;
    auto packet = std::make_shared<Network::Packet_GroupArenaTeams>("attack");
    if (pvp)
        for (const auto& team : pvp->AttackTeams)
            if (team)
                packet->RequestData()->teams.push_back(*UITeamWindow::CreateTeamInfo(*team));
    _save = packet;
    SendMessageImmediate(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}

void UIReadyPvP3vs3TeamSlotController::Follow()
{
    pvp_drag::Follow(_checkButtons, _currentIndex, _prePosition, MinPosY, MaxPosY, CheckChanageSpace, _buttonPos);
}

void UIReadyPvP3vs3TeamSlotController::PlaceRows()
{
    for (size_t k = 0; k < AllySlots.size() && k < _buttonPos.size(); ++k)
        if (auto* row = AllySlots[k].Get())
            pvp_drag::SetPos(*row, _buttonPos[k]);
    _currentButtons = AllySlots;
}

// The buttons --------------------------------------------------------------------------------------

void UIReadyPvP3vs3_Button_BattleStart::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (ID id : {ID::Call_PvP3vs3_Ready_SetPvPData, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Event_PvPBattle_LoadingReady})
        AddListener(id);
}

void UIReadyPvP3vs3_Button_BattleStart::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_PvP3vs3_Ready_SetPvPData:
        if (const auto set = ReadySet(data))
        {
            _pvpData = set->AllyData_3vs3;
            _enemyData = set->EnemyData;
        }
        break;
    case ID::Response_Net_Packet:
        if (!_request || data.As<Network::Packet_Base>() != _request)
            break;
        _request = nullptr;
        _loading = true;
        pvp3_ready::OpenCurtain(*this, _userData, _pvpData, _enemyData);
        break;
    case ID::Response_Net_Error:
        if (_request && data.As<Network::Packet_Base>() == _request)
        {
            _request = nullptr;
            _start = false;
            SendMessageImmediate(ID::Call_InputEvent_Unlock);
        }
        break;
    case ID::Event_PvPBattle_LoadingReady:
        // Only the curtain this panel opened starts its match.
        if (std::exchange(_loading, false))
            pvp3_ready::StartBattle(*this, _userData, _pvpData, _enemyData);
        break;
    default: break;
    }
}

void UIReadyPvP3vs3_Button_BattleStart::OnClickImpl()
{
    if (_start || !_userData || !_enemyData)
        return;
    if (_userData->PvP3vs3Ticket() < 1)
    {
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackPvP3vs3Ticket);
        return;
    }
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    auto packet = std::make_shared<Network::Packet_GroupArenaBattleStart>();
    packet->RequestData()->enemy_id = _enemyData->UserID;
    _request = packet;
    _start = true;
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}

void UIReadyPvP3vs3_Button_TeamSetting::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Call_PvP3vs3_Ready_SetPvPData);
}

void UIReadyPvP3vs3_Button_TeamSetting::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_PvP3vs3_Ready_SetPvPData)
        if (const auto set = ReadySet(data))
        {
            _pvpData = set->AllyData_3vs3;
            _enemyData = set->EnemyData;
        }
}

void UIReadyPvP3vs3_Button_TeamSetting::OnClickImpl()
{
    if (!_pvpData)
        return;
    UIStateInfoManager::Instance().SetInfo(Key::TeamUI_PvP3vs3_Data, engine::Payload(_pvpData));
    SendMessage(ID::Call_UI_Push, std::string(pvp_window::TeamEditor));
    SendMessage(ID::Call_UI_MessageAfterPush, std::make_shared<Msg_DeliveryData>(ID::Event_PvP3vs3Team_EnemyTeamInfo,
                                                                                 engine::Payload(_enemyData)));
}

void UIReadyPvP3vs3_Button_Close::OnClickImpl()
{
    SendMessage(ID::Call_UI_Pop);
}
