/*
 * Draws one team of a ranker from the TeamInfo passed to Set: texts first, then the leader's
 * portrait, then the member slots and the formation. It keeps no copy of the data, so showing
 * another team takes another call.
 */
#include "pvp/UIPvP3vs3_Ranking_EnemyTeamInfo.h"

#include <fmt/format.h>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "model/Data_Character_Valkyrie.h"
#include "model/Data_PvPEnemy.h"
#include "pvp/UIPvP3vs3OpponentsParts.h"
#include "resources/ResourceLoad.h"
#include "ui/kit/Helpers.h"
#include "ui/UICommonTeamInfo.h"

using pvp3_opponents_parts::ShowPicture;

void UIPvP3vs3_Ranking_EnemyTeamInfo::Set(int32_t number, const UIPvP_Ranking_ListItem::Info::TeamInfo& team)
{
    kit::SetText(Number, GameUtil::ToNumberText(number));
    std::string label = TextManager::Instance().GetText("ui_team_number");
    try
    {
        // The pattern comes from the text table, so it is checked at run time. A pattern like
        // "Team {0}" with number 2 gives "Team 2"; if formatting throws, label is not assigned and
        // the raw text is shown.
        label = fmt::format(fmt::runtime(label), number);
    }
    catch (const fmt::format_error&)
    {
    }
    kit::SetText(TeamNumber, label);
    kit::SetText(Power, GameUtil::ToPowerText(team.TeamPower));
    std::shared_ptr<UIPvP_Ranking_ListItem::Info::CharacterInfo> leader;
    // Null members are skipped, and the first one marked as leader wins.
    for (const auto& member : team.CharacterInfos)
        if (member && member->Leader)
        {
            leader = member;
            break;
        }
    // Without a leader the image is hidden, so no earlier portrait remains.
    if (leader)
        ShowPicture(UserImage, ResourceLoad::GetCharacterPotraitImage(leader->ResourceKey, leader->Skin));
    else if (engine::ui::Image* image = UserImage.Get())
        image->GameObject().SetActive(false);
    if (UICommonTeamInfo* info = CommonTeamInfo.Get())
    {
        // Runs over the slots, not the members, so slots past the end of the list are blanked too:
        // with five slots and three members, slots 3 and 4 go blank.
        for (size_t k = 0; k < info->InfoSlots.size(); ++k)
        {
            const auto member = k < team.CharacterInfos.size() ? team.CharacterInfos[k] : nullptr;
            if (!member)
            {
                info->SetBlank(static_cast<int>(k));
                continue;
            }
            info->Set(static_cast<int>(k), member->Level, member->Grade, member->Awaken, member->Rebirth,
                      member->ResourceKey, member->Skin, member->Leader, member->Upgrade);
        }
        info->SetFormationInfo(team.FormationImage, team.FormationLevel);
    }
}
