/*
 * Shows the player's raid standing from two kept pieces, the raid record and the user data, and
 * draws nothing until both are there. One message brings a new record, sometimes with user data,
 * and redraws; the other only redraws from what is kept. SetUserData stores the user data and
 * shows or hides the window, but leaves the drawing to the next message. Drawing can also write to
 * the save, because looking up the raid team stores a fallback choice.
 */
#include "guild/UIGuildCooperTeamInfo.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <fmt/format.h>

#include "core/Msg_Send_GuildRaidInfo.h"
#include "core/SaveManager.h"
#include "game/GameUtil.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/Helpers.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "resources/ResourceLoad.h"
#include "ui/RankText.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"
#include "guild/UIGuild_CooperativeParts.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_Formation.h"

using guild_raid::ID;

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
        // The record's raid data replaces the kept one even when it is null, in which case SetInfo
        // returns early and the panel keeps its last drawing. User data is replaced only when the
        // message brings some.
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
    // A null argument keeps the earlier user data, so the window is hidden only while none has
    // been received.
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
        // The stored index is checked against the user's teams on each call, since the save can
        // name a team the user does not have.
        if (user.GetTeamByIndex(stored))
            return stored;
        engine::Log::Warning(
            fmt::format("the stored raid team {} names no team; the last played team {} takes its place",
                        stored, user.LastPlayedTeamIndex()));
    }
    // Nothing is saved here, so a later call tries again once a team has been played.
    if (!user.LastPlayedTeam())
        return -1;
    // With 3 stored but naming no team and team 1 last played, 1 is saved and returned, and the
    // next call finds it by the stored path.
    SaveManager::SetInt(SaveKey::GuildRaidTeam, user.LastPlayedTeamIndex());
    return user.LastPlayedTeamIndex();
}

void UIGuildCooperTeamInfo::SetInfo()
{
    if (!_raidInfo || !_userData)
        return;
    const Data_GuildRaid& raid = *_raidInfo;
    const std::string userID = Data_User::UserId();
    // The rank is the place in the member list, so it relies on that list's order: a match at i =
    // 2 gives rank 3. A user who is not in the list keeps 0.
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
    // On empty, non-numeric or overflowing text from_chars leaves its target untouched, so the
    // points stay 0.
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
        // All four slots are written on every draw, so heroines of an earlier team do not linger:
        // a team of two fills slots 0 and 1 and blanks 2 and 3.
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
    // An image's position in BuffsImage is also its buff's index in the raid data.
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
