/*
 * Turns plain IDs and levels into team data and draws an opponent's row from it. MemberOf and
 * TeamOf look up pictures and grades in the tables, and the caller puts the members into the
 * team's CharacterInfos. Draw then picks the 1v1 or 3v3 layout by the number of teams and fills
 * the user card, portrait, slots and formation.
 */
#include "pvp/PvPTeamRows.h"

#include "game/GameUtil.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "pvp/PvPWidgets.h"
#include "pvp/UIPvPUserInfo.h"
#include "resources/ResourceLoad.h"
#include "tables/Table_Character.h"
#include "tables/Table_Formation_Info.h"
#include "tables/Table_Manager.h"
#include "ui/UICommonCharacterSlot.h"
#include "ui/UICommonTeamInfo.h"
#include "ui/UISprite.h"
#include "ui/kit/Helpers.h"

namespace pvp_rows
{

// Returns null for hero ID 0, which DrawMembers shows as a blank slot. A hero without a table row
// still gives a member, with its levels set but the picture key and grade left at their defaults.
std::shared_ptr<CharacterInfo> MemberOf(int32_t heroID, int32_t skin, int32_t level, int32_t star, int32_t awake,
                                        int32_t upgrade, int32_t leaderID)
{
    if (heroID == 0)
        return nullptr;
    auto member = std::make_shared<CharacterInfo>();
    if (const auto row = Table_Manager::Instance().GetData<Table_Character>(heroID))
    {
        member->ResourceKey = row->image_key;
        member->Grade = row->grade;
    }
    member->Skin = skin;
    member->Level = level;
    member->Awaken = awake;
    member->Rebirth = star;
    member->Upgrade = upgrade;
    member->Leader = heroID == leaderID;
    return member;
}

// Leaves CharacterInfos empty for the caller to fill. An unknown formation leaves the image name
// unset but still keeps the level.
TeamInfo TeamOf(int32_t formationID, int32_t formationLevel, int32_t leaderID, int32_t power)
{
    TeamInfo info;
    info.TeamPower = power;
    info.TeamLeaderID = leaderID;
    if (const auto row = Table_Manager::Instance().GetData<Table_Formation_Info>(formationID))
        info.FormationImage = row->image_file;
    info.FormationLevel = formationLevel;
    return info;
}

namespace
{

void DrawPortrait(const engine::Ref<engine::ui::Image>& image, const Profile& profile, std::string& shownKey)
{
    engine::ui::Image* i = image.Get();
    if (i == nullptr)
        return;
    // A recycled slot that shows this opponent already keeps its picture.
    const std::string key = profile.UserResourceKey + "#" + std::to_string(profile.UserSkin);
    // The key joins picture and skin, so "hero#1" and "hero#2" count as different portraits. The
    // caller must keep shownKey together with its slot between draws.
    if (shownKey == key)
        return;
    // Hidden while the sprite is replaced, and shown again only if one was found, so a reused slot
    // does not show the previous opponent's face.
    i->GameObject().SetActive(false);
    const bool found = ui_sprite::Apply(*i, ResourceLoad::GetCharacterPotraitImage(profile.UserResourceKey, profile.UserSkin));
    i->GameObject().SetActive(found);
    // Recorded even when no picture was found, so the lookup is not repeated until the slot gets
    // another key.
    shownKey = key;
}

void DrawMembers(UICommonTeamInfo& info, const TeamInfo* team)
{
    for (size_t k = 0; k < info.InfoSlots.size(); ++k)
    {
        // Slots past the end of the member list become blank like empty places: with five slots
        // and three members, the last two are cleared. A null team clears them all.
        const auto member = team != nullptr && k < team->CharacterInfos.size() ? team->CharacterInfos[k] : nullptr;
        if (!member)
            info.SetBlank(static_cast<int>(k));
        else
            info.Set(static_cast<int>(k), member->Level, member->Grade, member->Awaken, member->Rebirth,
                     member->ResourceKey, member->Skin, member->Leader, member->Upgrade);
    }
    info.SetFormationInfo(team != nullptr ? team->FormationImage : std::string(), team != nullptr ? team->FormationLevel : 0);
}

} // namespace

void Draw(const RowParts& parts, const Profile& profile, const std::vector<TeamInfo>& teams, std::string& shownKey)
{
    // No teams at all also counts as single, which gives blank slots and a power of 0.
    const bool single = teams.size() <= 1;
    // A reused row may still show the other layout, so both are hidden before the right one
    // appears.
    kit::Show(parts.PvP1vs1, false);
    kit::Show(parts.PvP3vs3, false);
    kit::Show(single ? parts.PvP1vs1 : parts.PvP3vs3, true);
    // The card shows the sum over the teams: powers of 100, 200 and 300 read 600.
    int32_t power = 0;
    for (const TeamInfo& team : teams)
        power += team.TeamPower;
    if (UIPvPUserInfo* card = parts.Card.Get())
        card->Set(profile.UserName, profile.GuildName, profile.UserLevel, power, profile.UserGrade, profile.UserRating);
    DrawPortrait(parts.UserImage, profile, shownKey);
    if (single)
    {
        if (UICommonTeamInfo* info = parts.CommonTeamInfo.Get())
            DrawMembers(*info, teams.empty() ? nullptr : &teams.front());
        return;
    }
    // In the 3v3 layout a slot stands for a whole team and shows its leader, the first member
    // marked as such. A team without a marked leader, or a slot without a team, is drawn blank.
    for (size_t i = 0; i < parts.PvP3vs3InfoSlots.size(); ++i)
    {
        UICommonCharacterSlot* slot = parts.PvP3vs3InfoSlots[i].Get();
        if (slot == nullptr)
            continue;
        std::shared_ptr<CharacterInfo> leader;
        if (i < teams.size())
            for (const auto& member : teams[i].CharacterInfos)
                if (member && member->Leader)
                {
                    leader = member;
                    break;
                }
        if (leader)
            slot->Set(leader->Grade, leader->ResourceKey, leader->Skin, leader->Upgrade);
        else
            slot->SetBlank();
    }
    // The group row shows the first team's formation alone; front() is valid because this point is
    // reached with at least two teams.
    if (UICommonTeamInfo* info = parts.CommonTeamInfo.Get())
        info->SetFormationInfo(teams.front().FormationImage, teams.front().FormationLevel);
}

} // namespace pvp_rows
