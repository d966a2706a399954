/*
 * Draws one member of the raid ranking from the record the list hands over. UpdateUserData lets
 * the base class take the data first and then redraws through UpdateInfo, which reads `_data`;
 * without a record of the expected type the row keeps its former look.
 */
#include "guild/UIGuild_Raid_UserRanking.h"

#include "game/GameUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildRules.h"
#include "ui/kit/Helpers.h"
#include "model/Data_User.h"
#include "model/ModelMath.h"
#include "resources/ResourceLoad.h"
#include "ui/UISprite.h"

void UIGuild_Raid_UserRanking::UpdateUserData(std::shared_ptr<Data_User> userData)
{
    UIListItemBase::UpdateUserData(std::move(userData));
    UpdateInfo();
}

void UIGuild_Raid_UserRanking::UpdateInfo()
{
    _infoData = _data.As<UIGuild_RankInfo>();
    if (!_infoData)
        return;
    const Network::GuildRaidUser& member = _infoData->User_RankInfo;
    // A member's name keeps to its one line, cut with "…" when it is wider.
    kit::SetOneLine(Name, member.name);
    kit::SetText(Level, std::to_string(member.level));
    // Points arrive as text; text that does not parse, such as an empty one, shows as 0.
    const auto points = ModelMath::ParseInt(member.point);
    kit::SetText(Guild_Point, GameUtil::ToNumberText(points ? *points : 0));
    if (Portrait)
        guild_rules::ShowPortrait(*Portrait, member.profile_hero_id, member.profile_hero_skin_id);
    engine::ui::Image* medal = Rank.Get();
    if (medal == nullptr)
        return;
    // Rank counts from 1 and the pictures from 0, so rank 3 needs a third picture; otherwise the
    // medal is hidden.
    const bool shown = _infoData->Rank >= 1 && _infoData->Rank <= 3 &&
                       static_cast<size_t>(_infoData->Rank) <= RankImage.size();
    medal->GameObject().SetActive(shown);
    if (shown)
        ui_sprite::Apply(*medal, ResourceLoad::GetIcon(RankImage[static_cast<size_t>(_infoData->Rank - 1)]));
}
