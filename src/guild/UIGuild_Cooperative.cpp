#include "guild/UIGuild_Cooperative.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/ID_Currency.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "core/SaveManager.h"
#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "guild/UIGuild_Ready.h"
#include "ui/kit/Helpers.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_Stage_GuildRaid.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/GameUtil_Rules.h"
#include "model/ModelTime.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_Manager.h"
#include "ui/RankText.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonRewardSlot.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"

namespace
{

using ID = MessageID;

std::shared_ptr<Data_GuildRaid> RaidOf(const engine::Payload& data)
{
    const auto record = data.As<Msg_Send_GuildRaidInfo>();
    return record ? record->Guild_Raid_Data : nullptr;
}

int32_t StageCount(const std::shared_ptr<Data_GuildRaid>& raid)
{
    return raid ? static_cast<int32_t>(raid->RaidInfo.size()) : 0;
}

/// The carousel index a Call_RaidStageInfo_Index carries, when it names a stage; an index
/// outside the stages is left, with a warning.
bool StageIndexOf(const engine::Payload& data, const std::shared_ptr<Data_GuildRaid>& raid, const char* who,
                  int32_t& index)
{
    const int32_t* value = data.As<int32_t>();
    if (value == nullptr)
        return false;
    if (*value < 0 || *value >= StageCount(raid))
    {
        engine::Log::Warning(fmt::format("{}: stage index {} is outside the season's {} stages; ignored", who,
                                         *value, StageCount(raid)));
        return false;
    }
    index = *value;
    return true;
}

/// "ui_date" with the year, month and day of `date`.
std::string DateText(std::chrono::system_clock::time_point date)
{
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(date)};
    return kit::Format("ui_date", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                               static_cast<unsigned>(day.day()));
}

} // namespace

namespace guild_raid
{

int32_t MoveLeft(int32_t index, int32_t count)
{
    if (count < 1)
        return 0;
    return index < 1 ? count - 1 : index - 1;
}

int32_t MoveRight(int32_t index, int32_t count)
{
    if (count < 1)
        return 0;
    return index < count - 1 ? index + 1 : 0;
}

} // namespace guild_raid

// A boss portrait ---------------------------------------------------------------------------------

void UIGuildRaid_BossPortrait::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
}

void UIGuildRaid_BossPortrait::SetStage(const Data_GuildRaid& raid, int32_t index)
{
    const auto stages = raid.Stages();
    if (index < 0 || static_cast<size_t>(index) >= stages.size() ||
        static_cast<size_t>(index) >= raid.RaidInfo.size())
    {
        // More portraits than the season has stages: the extra ones are not shown.
        GameObject().SetActive(false);
        return;
    }
    GameObject().SetActive(true);
    const Data_Stage_GuildRaid& stage = *stages[static_cast<size_t>(index)];
    const Table_Guild_raid_info& row = *raid.RaidInfo[static_cast<size_t>(index)];
    if (BossPortraitImage)
        ui_sprite::Apply(*BossPortraitImage, ResourceLoad::GetCharacterPotraitImage(stage.Boss_Resource, 0));
    if (Ticket_Icon)
        Ticket_Icon->Set(guild_raid::PaidWithGuildCoin(row) ? ID_Currency::GuildCoin : ID_Currency::Item,
                         row.enter_item_id, 0, false, false);
    _locked = raid.GuildRaid_Point < row.condition_count;
    kit::Show(Lock, _locked);
    SetButtonEnable(_locked);
    clear_condition = row.condition_count;
}

void UIGuildRaid_BossPortrait::OnClickImpl()
{
    if (!_locked)
        return;
    SendMessage(ID::Call_Popup_ShowToast, kit::Format("ui_guildraid_limit_stage", clear_condition));
}

// The stage panel ---------------------------------------------------------------------------------

void UIGuild_Coope_Info::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_GuildCooperative_Call_GuildData, ID::Event_Net_UpdateGuildRaidData,
                  ID::Event_Call_RaidStageInfo_Left, ID::Event_Call_RaidStageInfo_Right,
                  ID::Call_RaidStageInfo_Index})
        AddListener(id);
}

void UIGuild_Coope_Info::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_GuildCooperative_Call_GuildData:
        // The raid's first-entry guidance on the player's first visit.
        GameUtil_Rules::CheckAndGoTutorial(6);
        _RaidData = RaidOf(data);
        _curIndex = 0;
        SetStageInfo();
        SetPortraits();
        SendMessage(ID::Request_GuildRaid_DateInfo);
        SendMessage(ID::Call_GuildRaid_EnableAutoMaintenanceCheck, true);
        break;
    case ID::Event_Net_UpdateGuildRaidData:
        SetPortraits();
        break;
    case ID::Event_Call_RaidStageInfo_Left:
        _curIndex = guild_raid::MoveLeft(_curIndex, StageCount(_RaidData));
        SetStageInfo();
        break;
    case ID::Event_Call_RaidStageInfo_Right:
        _curIndex = guild_raid::MoveRight(_curIndex, StageCount(_RaidData));
        SetStageInfo();
        break;
    case ID::Call_RaidStageInfo_Index:
        if (StageIndexOf(data, _RaidData, "UIGuild_Coope_Info", _curIndex))
        {
            SetStageInfo();
            SetPortraits();
        }
        break;
    default:
        break;
    }
}

void UIGuild_Coope_Info::SetStageInfo()
{
    if (!_RaidData || _curIndex < 0 || _curIndex >= StageCount(_RaidData))
        return;
    const Table_Guild_raid_info& row = *_RaidData->RaidInfo[static_cast<size_t>(_curIndex)];
    kit::SetText(SeasonName, guild_rules::Text(row.name));
    kit::SetText(StageName, guild_rules::Text(row.name));
    kit::SetText(SeasonDetail, guild_rules::Text(row.description));
    const auto& season = _RaidData->SeasonInfo;
    if (!season || (season->start_date.empty() && season->end_date.empty()))
        return;
    if (const auto end = ModelTime::ParseToDeviceLocal(season->end_date, ModelTime::Zoneless::Universal))
        kit::SetText(SeasonPeriod, DateText(*end));
}

void UIGuild_Coope_Info::SetPortraits()
{
    if (!_RaidData)
        return;
    for (size_t k = 0; k < PortraitBend.size(); ++k)
        if (UIGuildRaid_BossPortrait* portrait = PortraitBend[k].Get())
            portrait->SetStage(*_RaidData, static_cast<int32_t>(k));
}

// The carousel arrows -----------------------------------------------------------------------------

void UIGuildRaid_Button_StageLeft::OnClickImpl()
{
    if (Stage_ButtonType == Button_Type::Left)
        SendMessage(ID::Event_Call_RaidStageInfo_Left);
    else if (Stage_ButtonType == Button_Type::Right)
        SendMessage(ID::Event_Call_RaidStageInfo_Right);
}

// The recommended heroines ------------------------------------------------------------------------

void UIGuild_CopRecomValkyrie::AddMessageListener()
{
    UIBase::AddMessageListener();
    for (ID id : {ID::Event_GuildCooperative_Call_GuildData, ID::Event_Call_RaidStageInfo_Left,
                  ID::Event_Call_RaidStageInfo_Right, ID::Call_RaidStageInfo_Index})
        AddListener(id);
}

void UIGuild_CopRecomValkyrie::OnMessage(MessageID msgID, MessageListener* sender,
                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    switch (msgID)
    {
    case ID::Event_GuildCooperative_Call_GuildData:
        _raidData = RaidOf(data);
        SetRecommand();
        break;
    case ID::Event_Call_RaidStageInfo_Left:
        _curIndex = guild_raid::MoveLeft(_curIndex, StageCount(_raidData));
        SetRecommand();
        break;
    case ID::Event_Call_RaidStageInfo_Right:
        _curIndex = guild_raid::MoveRight(_curIndex, StageCount(_raidData));
        SetRecommand();
        break;
    case ID::Call_RaidStageInfo_Index:
        if (StageIndexOf(data, _raidData, "UIGuild_CopRecomValkyrie", _curIndex))
            SetRecommand();
        break;
    default:
        break;
    }
}

void UIGuild_CopRecomValkyrie::SetRecommand()
{
    if (!_raidData || _curIndex < 0 || _curIndex >= StageCount(_raidData))
        return;
    const Table_Guild_raid_info& row = *_raidData->RaidInfo[static_cast<size_t>(_curIndex)];
    const std::string_view ids = row.recommand_id;
    size_t slot = 0;
    size_t start = 0;
    while (start <= ids.size() && !ids.empty())
    {
        const size_t end = std::min(ids.find('#', start), ids.size());
        const std::string_view part = ids.substr(start, end - start);
        start = end + 1;
        if (slot >= RecommandSlot.size())
        {
            engine::Log::Warning(
                fmt::format("raid stage {}: more recommended heroines \"{}\" than the lobby's {} slots",
                            row.stage_id, row.recommand_id, RecommandSlot.size()));
            break;
        }
        UICommonCharacterSlot* cell = RecommandSlot[slot++].Get();
        int32_t id = 0;
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        const auto character = error == std::errc() && rest == part.data() + part.size()
                                   ? Table_Manager::Instance().GetData<Table_Character>(id)
                                   : nullptr;
        if (!character)
        {
            // Not a heroine id, or one without a heroine row: the slot stays blank.
            engine::Log::Warning(
                fmt::format("raid stage {}: recommended heroine \"{}\" is not a heroine; left blank",
                            row.stage_id, part));
            if (cell != nullptr)
                cell->SetBlank();
            continue;
        }
        if (cell != nullptr)
            cell->Set(character->grade, GameUtil::GetCharacter_ResourceKey(id), 0, 0);
    }
}

// The raid team panel -----------------------------------------------------------------------------

void UIGuildCooperTeamInfo::AwakeImpl()
{
    UIButtonBase::AwakeImpl();
}

void UIGuildCooperTeamInfo::AddMessageListener()
{
    UIButtonBase::AddMessageListener();
    AddListener(ID::Event_GuildCooperative_Call_GuildData);
    AddListener(ID::Event_Net_UpdateGuildRaidData);
}

void UIGuildCooperTeamInfo::OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data)
{
    UIButtonBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_GuildCooperative_Call_GuildData)
    {
        const auto record = data.As<Msg_Send_GuildRaidInfo>();
        if (!record)
            return;
        _raidInfo = record->Guild_Raid_Data;
        if (record->UserData)
            _userData = record->UserData;
        kit::Show(Window, _userData != nullptr);
        SetInfo();
    }
    else if (msgID == ID::Event_Net_UpdateGuildRaidData)
        SetInfo();
}

void UIGuildCooperTeamInfo::SetUserData(std::shared_ptr<Data_User> userData)
{
    if (userData)
        _userData = std::move(userData);
    kit::Show(Window, _userData != nullptr);
}

void UIGuildCooperTeamInfo::UpdateUserData(std::shared_ptr<Data_User> /*userData*/) {}

int32_t UIGuildCooperTeamInfo::RaidTeamIndex(const Data_User& user)
{
    using SaveKey = SaveManager::Key;
    if (SaveManager::HasKey(SaveKey::GuildRaidTeam))
    {
        const int32_t stored = SaveManager::GetInt(SaveKey::GuildRaidTeam, 0);
        if (user.GetTeamByIndex(stored))
            return stored;
        engine::Log::Warning(
            fmt::format("the stored raid team {} names no team; the last played team {} takes its place",
                        stored, user.LastPlayedTeamIndex()));
    }
    if (!user.LastPlayedTeam())
        return -1;
    SaveManager::SetInt(SaveKey::GuildRaidTeam, user.LastPlayedTeamIndex());
    return user.LastPlayedTeamIndex();
}

void UIGuildCooperTeamInfo::SetInfo()
{
    if (!_raidInfo || !_userData)
        return;
    const Data_GuildRaid& raid = *_raidInfo;
    const std::string userID = Data_User::UserId();
    int32_t rank = 0;
    for (size_t i = 0; i < raid.GuildRaid_members.size(); ++i)
        if (raid.GuildRaid_members[i]._id == userID)
        {
            rank = static_cast<int32_t>(i) + 1;
            break;
        }
    kit::SetText(Rank, rank_text::RankText(rank));
    int32_t points = 0;
    const std::string pointText = raid.GetPointToUserID(userID);
    std::from_chars(pointText.data(), pointText.data() + pointText.size(), points);
    kit::SetText(CooperPoint, GameUtil::ToPvPRatingText(points));

    const int32_t teamIndex = RaidTeamIndex(*_userData);
    const auto team = teamIndex >= 0 ? _userData->GetTeamByIndex(teamIndex) : nullptr;
    kit::SetText(Power, GameUtil::ToPowerText(team ? team->Power() : 0));
    if (UICommonTeamInfo* info = TeamInfo.Get())
    {
        if (team && team->Formation)
            info->SetFormationInfo(team->Formation->IconName(), team->Formation->Level);
        const auto heroines = team ? team->Valkyries() : Data_Team_Valkyrie::ValkyrieList{};
        const auto leader = team ? team->Leader() : nullptr;
        for (int slot = 0; slot < 4; ++slot)
        {
            const auto heroine =
                static_cast<size_t>(slot) < heroines.size() ? heroines[static_cast<size_t>(slot)] : nullptr;
            if (!heroine)
            {
                info->SetBlank(slot);
                continue;
            }
            info->Set(slot, heroine->Level, static_cast<int>(heroine->Grade()), heroine->Awaken,
                      heroine->Rebirth, heroine->ResourceKey().value_or(std::string()), heroine->Skin,
                      leader && leader->Name() == heroine->Name(), 0);
        }
    }
    for (size_t b = 0; b < BuffsImage.size(); ++b)
    {
        engine::ui::Image* image = BuffsImage[b].Get();
        if (image == nullptr)
            continue;
        // A level-0 buff shows its level-1 icon; a buff the season's buff table does not know
        // has no icon and is not shown.
        const std::string icon =
            b < raid.GuildRaid_buff_exps.size()
                ? raid.GetImageTobuff(static_cast<int32_t>(b),
                                      std::max(raid.GetBuffLevelToExp(static_cast<int32_t>(b)), 1))
                : std::string();
        image->SetEnabled(!icon.empty());
        if (!icon.empty())
            ui_sprite::Apply(*image, ResourceLoad::GetIcon(icon));
    }
}

void UIGuildCooperTeamInfo::OnClickImpl()
{
    SendMessage(ID::Call_UI_Push_Popup, std::string(BuffOverviewName));
}

// The guild point bar -----------------------------------------------------------------------------

float UIGuild_Cooper_RewardBar::BarValue(int32_t points, int32_t top)
{
    if (top <= 0)
        return 1.0f;
    return std::min(static_cast<float>(points) / static_cast<float>(top), 1.0f);
}

void UIGuild_Cooper_RewardBar::AddMessageListener()
{
    UIBase::AddMessageListener();
    AddListener(ID::Event_GuildCooperative_Call_GuildData);
    AddListener(ID::Event_Net_UpdateGuildRaidData);
}

void UIGuild_Cooper_RewardBar::OnMessage(MessageID msgID, MessageListener* sender,
                                         const engine::Payload& data)
{
    UIBase::OnMessage(msgID, sender, data);
    if (msgID == ID::Event_GuildCooperative_Call_GuildData)
    {
        _raidData = RaidOf(data);
        SetInfo();
    }
    else if (msgID == ID::Event_Net_UpdateGuildRaidData)
        SetInfo();
}

void UIGuild_Cooper_RewardBar::SetInfo()
{
    if (!_raidData)
        return;
    const int32_t count = StageCount(_raidData);
    const int32_t points = _raidData->GuildRaid_Point;
    const int32_t top = count > 0 ? _raidData->StageClearPoint(count) : 0;
    const int32_t mid = count > 1 ? _raidData->StageClearPoint(count - 1) : 0;
    if (top <= 0)
        engine::Log::Warning("the raid's last stage opens at 0 points; the guild point bar shows full");
    _value = BarValue(points, top);
    if (Point_Progress)
        Point_Progress->SetAnchors({0, 0}, {_value, 1});
    kit::Show(Arrow, _value != 0.0f);
    kit::SetText(CheckCount, std::to_string(points) + "/" + std::to_string(top));
    kit::SetText(Check1, GameUtil::NumberToText(mid));
    kit::SetText(Check2, GameUtil::NumberToText(top));
}
