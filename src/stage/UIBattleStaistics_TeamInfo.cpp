/*
 * Fills a side's header, choosing a heading for a nameless team and padding small power figures.
 */
#include "stage/UIBattleStaistics_TeamInfo.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/GameUtil.h"
#include "game/TextManager.h"
#include "ui/kit/Helpers.h"

namespace
{

// This heading is a fixed literal, while the allies' one is a key looked up through TextManager.
constexpr const char* NamelessSide = "ENEMY";
constexpr const char* NamelessAllyKey = "ui_ally";

} // namespace

std::string UIBattleStaistics_TeamInfo::PowerText(int32_t power)
{
    std::string text = GameUtil::NumberToText(power);
    // Only 0 to 999 are padded, so 7 reads "0,007"; negative figures and those from 1000 up keep
    // the NumberToText form.
    if (power >= 0 && power < 1000)
        text = "0," + fmt::format("{:03}", power);
    return text;
}

void UIBattleStaistics_TeamInfo::SetTeamInfo(const StaisticsTeam& team, bool win, bool ally)
{
    kit::Show(Win, win);
    kit::Show(Lose, !win);
    if (Name)
    {
        // Other players' names are shown as they are, never read as markup.
        Name->SetRichText(false);
        // A stored name wins; only a nameless team gets a heading, chosen by `ally`.
        Name->SetText(!team.Name.empty() ? team.Name
                      : ally            ? TextManager::Instance().GetText(NamelessAllyKey)
                                        : std::string(NamelessSide));
    }
    if (GuildName)
    {
        GuildName->SetRichText(false);
        // An empty guild name has no substitute and clears the text.
        GuildName->SetText(team.GuildName);
    }
    kit::SetText(Power, PowerText(team.Power));
}
