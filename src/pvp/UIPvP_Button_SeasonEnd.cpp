/*
 * A click hands this button to the shared ShowSeasonEnd rule.
 */
#include "pvp/UIPvP_Button_SeasonEnd.h"

#include "pvp/UIPvPLobby.h"

void UIPvP_Button_SeasonEnd::OnClickImpl()
{
    pvp_rules::ShowSeasonEnd(*this);
}
