/*
 * Passes one table through the areas in turn; where equally specific patterns of two areas match a
 * call, the area registered later answers.
 */
#include "RouteAreas.h"
#include "RouteTable.h"

namespace standin
{

void RegisterRoutes(RouteTable& table)
{
    RegisterAccountRoutes(table);
    RegisterHeroRoutes(table);
    RegisterProgressRoutes(table);
    RegisterAdventureRoutes(table);
    RegisterMissionRoutes(table);
    RegisterResearchRoutes(table);
    RegisterGuildRoutes(table);
    RegisterArenaRoutes(table);
    RegisterShopRoutes(table);
    RegisterGachaRoutes(table);
    RegisterEventRoutes(table);
}

} // namespace standin
