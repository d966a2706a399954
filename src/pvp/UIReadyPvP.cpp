#include "pvp/UIReadyPvP.h"

#include "records/Msg_BattleStageReady.h"
#include "core/Msg_DeliveryData.h"
#include "core/Msg_PvPBattleLoading.h"
#include "core/Msg_ReadyPvP_Set.h"
#include "core/SceneName.h"
#include "core/Type_ValkyrieGrade.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "model/UIStateInfoManager.h"
#include "net/Packet_ArenaBattle.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIPvPLobby.h"
#include "resources/ResourceLoad.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

using ID = MessageID;

namespace
{

using Packet = Network::PacketID;

} // namespace

namespace pvp_ready
{

std::shared_ptr<Data_Team_Enemy> EnemyTeam(const Data_PvPEnemy& enemy)
{
    const auto team = enemy.MainTeam();
    if (!team)
        return nullptr;
    return std::make_shared<Data_Team_Enemy>(
        team->LeaderID, team->FormationID, team->FormationLevel,
        std::make_shared<const Data_Team_Heroine::ValkyrieList>(team->Valkyries), team->Power);
}

std::shared_ptr<Data_Character_Valkyrie> EnemyLeader(const Data_PvPEnemy& enemy)
{
    const auto team = enemy.MainTeam();
    if (!team)
        return nullptr;
    for (const auto& heroine : team->Valkyries)
        if (heroine && heroine->ID() == team->LeaderID)
            return heroine;
    return nullptr;
}

bool AllyFirst(const Data_PvP* pvp, const Data_PvPEnemy* enemy)
{
    const int32_t ally = pvp && pvp->AttackTeam ? pvp->AttackTeam->Power() : 0;
    const auto team = enemy ? enemy->MainTeam() : nullptr;
    return ally >= (team ? team->Power : 0);
}

void OpenCurtain(MessageListener& sender, const std::shared_ptr<Data_User>& user, const std::shared_ptr<Data_PvP>& pvp,
                 const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    auto info = std::make_shared<Msg_PvPBattleLoading>();
    info->PvP3vs3 = false;
    info->UserData = user;
    info->UserGrade = pvp ? pvp->Grade : 0;
    info->Ally = pvp ? pvp->AttackTeam : nullptr;
    info->EnemyUser = enemy;
    info->Enemy = enemy ? EnemyTeam(*enemy) : nullptr;
    sender.SendMessage(ID::Call_UI_Push, std::string(pvp_window::Loading));
    sender.SendMessage(ID::Call_UI_MessageAfterPush,
                       std::make_shared<Msg_DeliveryData>(ID::Event_PvPBattle_LoadingInfo, engine::Payload(info)));
}

void StartBattle(MessageListener& sender, const std::shared_ptr<Data_User>& user, const std::shared_ptr<Data_PvP>& pvp,
                 const std::shared_ptr<Data_PvPEnemy>& enemy)
{
    auto ready = std::make_shared<Msg_BattlePvPReady>();
    ready->EnemyUserID = enemy ? enemy->UserID : std::string();
    ready->MapName = "Map_Arena";
    ready->PvPData = pvp;
    ready->UserData = user;
    ready->AllyUserName = user ? user->UserName() : std::string();
    ready->EnemyUserName = enemy ? enemy->Name : std::string();
    ready->AllyTeamData = pvp ? pvp->AttackTeam : nullptr;
    ready->EnemyTeamData = enemy ? EnemyTeam(*enemy) : nullptr;
    ready->PvP3vs3 = false;
    if (ready->AllyTeamData)
        ready->AllyTeamData->PlayPvPReady();
    if (ready->EnemyTeamData)
        ready->EnemyTeamData->PlayPvPReady();
    sender.SendMessage(ID::Call_Scene_MesssageAfterLoad,
                       engine::Payload(std::make_shared<Msg_DeliveryData>(ID::Call_Battle_LoadingStart,
                                                                          engine::Payload(std::move(ready)))));
    sender.SendMessage(ID::Call_Scene_Load, engine::Payload(SceneName::BattlePvPScene));
}

} // namespace pvp_ready

namespace
{

/// Both records of the panel's opening, when the payload carries them.
std::shared_ptr<Msg_ReadyPvP_Set> ReadySet(const engine::Payload& data)
{
    return data.As<Msg_ReadyPvP_Set>();
}

void FillSlots(UICommonTeamInfo* info, const Data_Team_Heroine::ValkyrieList& heroines, int32_t leaderID)
{
    if (info != nullptr)
        pvp_ui::FillTeamSlots(*info, heroines, leaderID);
}

} // namespace

// The side ----------------------------------------------------------------------------------------

void UIReadyPvPTeamInfo::AwakeImpl()
{
    UIBase::AwakeImpl();
}

void UIReadyPvPTeamInfo::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_ReadyPvP_SetPvPData);
    AddListener(ID::Response_Net_Packet);
}

void UIReadyPvPTeamInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    _userData = std::move(userData);
    if (UIType == 0)
        Redraw();
}

void UIReadyPvPTeamInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_ReadyPvP_SetPvPData)
    {
        if (const auto set = ReadySet(data))
        {
            _pvpData = set->AllyData;
            _enemyData = set->EnemyData;
            Redraw();
        }
    }
    else if (msgID == ID::Response_Net_Packet && pvp_ui::IsReplyOf(data, {Packet::ArenaTeams}))
        Redraw();
}

void UIReadyPvPTeamInfo::Redraw()
{
    if (UIType == 0)
        DrawPlayer();
    else
        DrawEnemy();
}

void UIReadyPvPTeamInfo::DrawLeader(const std::shared_ptr<Data_Character_Valkyrie>& leader)
{
    if (engine::ui::Image* portrait = Portrait.Get())
    {
        // No leader, or no picture of her, hides the portrait.
        const bool found = leader && ui_sprite::Apply(*portrait, ResourceLoad::GetCharacterPotraitImage(
                                                                     leader->ResourceKey().value_or(std::string()),
                                                                     leader->Skin));
        portrait->GameObject().SetActive(found);
    }
    kit::SetText(LeaderSkillDisableText,
                     pvp_ui::Format("ui_awken_limit_leaderskill",
                                    GameUtil_Rules::GetAwakeFromEnableAbility(Type_OpenAbility_Awake::LeaderSkill), 0, 0));
    // Without a leader, or before her awakening opens it, the leader skill shows as unavailable.
    const bool enabled = leader && leader->IsEnableAbility(Type_OpenAbility_Awake::LeaderSkill);
    kit::Show(LeaderSkillDisable, !enabled);
    kit::Show(LeaderSkillEnable, enabled);
    if (enabled && leader->LeaderSkill)
    {
        kit::SetText(LeaderSkillName, leader->LeaderSkill->Name().value_or(std::string()));
        kit::SetText(LeaderSkill, leader->LeaderSkill->Explication().value_or(std::string()));
    }
}

void UIReadyPvPTeamInfo::DrawPlayer()
{
    if (!_userData || !_pvpData)
        return;
    pvp_ui::SetGradeIcon(RankGradeIcon, _pvpData->Grade);
    kit::SetText(UserName, _userData->UserName());
    kit::SetText(GuildName, _userData->GuildName());
    const auto& team = _pvpData->AttackTeam;
    // The colour tag stays open: the toolkit colours to the end of the text.
    kit::SetText(TeamPowerValue, "<size=20>" + TextManager::Instance().GetText("ui_total_power") +
                                         "</size> <color=#E86D77>" + GameUtil::ToPowerText(team ? team->Power() : 0));
    if (!team)
        return;
    DrawLeader(team->Leader());
    if (team->Formation)
    {
        kit::SetText(FormationSkillName, team->Formation->Name());
        kit::SetText(FormationSkill, team->Formation->Information());
    }
    FillSlots(TeamInfo.Get(), team->Valkyries(), team->LeaderID());
    // A team without a formation shows no formation icon rather than an empty box.
    if (auto* info = TeamInfo.Get())
        pvp3vs3_rules::ShowFormation(*info, team->Formation ? team->Formation->ID() : 0,
                                     team->Formation ? team->Formation->Level : 0);
}

void UIReadyPvPTeamInfo::DrawEnemy()
{
    if (!_enemyData)
        return;
    pvp_ui::SetGradeIcon(RankGradeIcon, _enemyData->Grade);
    pvp_ui::SetPlainLabel(UserName, _enemyData->Name);
    pvp_ui::SetPlainLabel(GuildName, _enemyData->GuildName);
    const auto team = _enemyData->MainTeam();
    kit::SetText(TeamPowerValue, " <color=#E86D77>" + GameUtil::ToPowerText(team ? team->Power : 0) +
                                         "  </color><size=20>" + TextManager::Instance().GetText("ui_total_power") +
                                         "</size>");
    DrawLeader(pvp_ready::EnemyLeader(*_enemyData));
    if (!team)
        return;
    if (const auto battleTeam = pvp_ready::EnemyTeam(*_enemyData); battleTeam && battleTeam->Formation)
    {
        kit::SetText(FormationSkillName, battleTeam->Formation->Name());
        kit::SetText(FormationSkill, battleTeam->Formation->Information());
    }
    FillSlots(TeamInfo.Get(), team->Valkyries, team->LeaderID);
    if (auto* info = TeamInfo.Get())
        info->SetFormationInfo(team->FormationID, team->FormationLevel);
}

// The first strike --------------------------------------------------------------------------------

void UIReadyPvPFirstAttack::AwakeImpl()
{
    UIBase::AwakeImpl();
    if (const auto* text = TeamPower.Get())
        _oriFontSize = text->FontSize();
}

void UIReadyPvPFirstAttack::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Call_ReadyPvP_SetPvPData);
    AddListener(ID::Response_Net_Packet);
}

void UIReadyPvPFirstAttack::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_ReadyPvP_SetPvPData)
    {
        if (const auto set = ReadySet(data))
        {
            _allyData = set->AllyData;
            _enemyData = set->EnemyData;
            Redraw();
        }
    }
    else if (msgID == ID::Response_Net_Packet && pvp_ui::IsReplyOf(data, {Packet::ArenaTeams}))
        Redraw();
}

void UIReadyPvPFirstAttack::Redraw()
{
    if (!_allyData || !_enemyData)
        return;
    const bool allyFirst = pvp_ready::AllyFirst(_allyData.get(), _enemyData.get());
    const bool first = UIType == 0 ? allyFirst : !allyFirst;
    const auto team = _enemyData->MainTeam();
    const int32_t power = UIType == 0 ? (_allyData->AttackTeam ? _allyData->AttackTeam->Power() : 0)
                                      : (team ? team->Power : 0);
    pvp_ui::ShowFirstStrike(AttackOrder, Portrait, TeamPower, first, power, _oriFontSize, AddFontSize);
}

// The buttons -------------------------------------------------------------------------------------

void UIReadyPvP_Button_BattleStart::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    for (ID id : {ID::Call_ReadyPvP_SetPvPData, ID::Response_Net_Packet, ID::Response_Net_Error,
                  ID::Event_PvPBattle_LoadingReady})
        AddListener(id);
}

void UIReadyPvP_Button_BattleStart::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Call_ReadyPvP_SetPvPData:
        if (const auto set = ReadySet(data))
        {
            _pvpData = set->AllyData;
            _enemyData = set->EnemyData;
        }
        break;
    case ID::Response_Net_Packet:
        if (!_requested || !pvp_ui::IsReplyOf(data, {Packet::ArenaBattle}))
            break;
        _requested = false;
        _loading = true;
        pvp_ready::OpenCurtain(*this, _userData, _pvpData, _enemyData);
        break;
    case ID::Response_Net_Error:
        if (_requested && pvp_ui::IsReplyOf(data, {Packet::ArenaBattle}))
        {
            _requested = false;
            SendMessageImmediate(ID::Call_InputEvent_Unlock);
        }
        break;
    case ID::Event_PvPBattle_LoadingReady:
        // Only the curtain this panel opened starts its battle.
        if (!std::exchange(_loading, false))
            break;
        pvp_ready::StartBattle(*this, _userData, _pvpData, _enemyData);
        break;
    default: break;
    }
}

void UIReadyPvP_Button_BattleStart::OnClickImpl()
{
    if (!_userData || !_enemyData || _requested || _loading)
        return;
    if (_userData->PvPTicket() < 1)
    {
        SendMessageImmediate(ID::Call_Popup_ShowDialog_LackPvPTicket);
        return;
    }
    SendMessageImmediate(ID::Call_InputEvent_Lock);
    auto packet = std::make_shared<Network::Packet_ArenaBattle>();
    packet->RequestData()->enemy_id = _enemyData->UserID;
    _requested = true;
    SendMessage(ID::Request_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
}

void UIReadyPvP_Button_Close::OnClickImpl()
{
    SendMessage(ID::Call_UI_Pop);
}

void UIReadyPvP_Button_TeamSetting::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Call_ReadyPvP_SetPvPData);
}

void UIReadyPvP_Button_TeamSetting::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Call_ReadyPvP_SetPvPData)
        if (const auto set = ReadySet(data))
            _pvpData = set->AllyData;
}

void UIReadyPvP_Button_TeamSetting::OnClickImpl()
{
    if (!_pvpData)
        return;
    UIStateInfoManager::Instance().SetInfo(UIStateInfoManager::Key::TeamUI_PvP_Data, engine::Payload(_pvpData));
    SendMessage(ID::Call_UI_Push, std::string(pvp_window::TeamEditor));
}
