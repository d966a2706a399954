/*
 * Fits the general season warning to the guild raid by giving its base the raid's messages, text
 * key and stage type, and by reading the minutes from the raid's own date record.
 */
#include "battle/view/panels/UIBattleGuildRaidTimeInfo.h"

#include "battle/view/panels/UIBattleModePanelParts.h"
#include "core/Msg_GuildRaidDateInfo.h"
#include "model/Data_Stage.h"

using ID = MessageID;

UIBattleGuildRaidTimeInfo::UIBattleGuildRaidTimeInfo()
    : UIBattleStageSeasonTimeInfo(ID::Response_GuildRaid_DateInfo, ID::Event_GuildRaid_UpdateRemainingMin,
                                  ID::Request_GuildRaid_DateInfo, "areaoftower_ui_season_end",
                                  static_cast<int32_t>(Type_Stage::GuildRaid))
{
}

std::optional<int32_t> UIBattleGuildRaidTimeInfo::ResponseMinutes(const engine::Payload& data) const
{
    return SeasonMinutes<Msg_GuildRaidDateInfo>(data);
}
