#include "pvp/UIReadyPvP3vs3TeamInfo.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvP3vs3Lobby.h"
#include "pvp/UIReadyPvP3vs3Parts.h"
#include "pvp/UIReadyPvPParts.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Manager.h"
#include "team/UITeamWindow.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"

using ID = MessageID;

using pvp_ready_parts::ReadySet;
using pvp3_ready_parts::At;

namespace
{

using Packet = Network::PacketID;

void ShowPortrait(const engine::Ref<engine::ui::Image>& image, const std::string& key, int32_t skin, bool wanted)
{
    engine::ui::Image* portrait = image.Get();
    if (portrait == nullptr)
        return;
    const bool found = wanted && ui_sprite::Apply(*portrait, ResourceLoad::GetCharacterPotraitImage(key, skin));
    portrait->GameObject().SetActive(found);
}

} // namespace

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
