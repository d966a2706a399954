#include "pvp/UIReadyPvPTeamInfo.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Skill_Valkyrie.h"
#include "model/Data_Team_Enemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIReadyPvP.h"
#include "pvp/UIReadyPvPParts.h"
#include "resources/ResourceLoad.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"

using ID = MessageID;

using pvp_ready_parts::ReadySet;

namespace
{

using Packet = Network::PacketID;

void FillSlots(UICommonTeamInfo* info, const Data_Team_Heroine::ValkyrieList& heroines, int32_t leaderID)
{
    if (info != nullptr)
        pvp_ui::FillTeamSlots(*info, heroines, leaderID);
}

} // namespace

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
