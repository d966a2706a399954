#pragma once
// The areas of calls the stand-in answers, one Routes<Area>.cpp each; RegisterRoutes adds
// them all.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace standin
{

class RouteTable;
struct AccountCall;

/// Settings, events, contents, notices, sign-in, login, logout and the daily check.
void RegisterAccountRoutes(RouteTable& table);
/// Heroines, formations and the player's profile.
void RegisterHeroRoutes(RouteTable& table);
/// Attendance, goals, level rewards, the season pass, tutorials, teams, stories,
/// subscriptions, rewarded videos and the developer grant.
void RegisterProgressRoutes(RouteTable& table);
/// World searches, the maze, stages, towers and buildings.
void RegisterAdventureRoutes(RouteTable& table);
/// Achievements, missions, the mailbox and the vault.
void RegisterMissionRoutes(RouteTable& table);
/// Heroine production, the token grinder, rune research and items.
void RegisterResearchRoutes(RouteTable& table);
/// The lobby token, attendance, donations and the guild raid.
void RegisterGuildRoutes(RouteTable& table);
/// Both arenas: state, opponents, teams, fights, tickets and rewards.
void RegisterArenaRoutes(RouteTable& table);
/// The shops and the diamond exchanges.
void RegisterShopRoutes(RouteTable& table);
/// The summon banners and the point summon.
void RegisterGachaRoutes(RouteTable& table);
/// The bingo board, the rankings and the race.
void RegisterEventRoutes(RouteTable& table);
/// The bingo coins a won `content` ("stage_normal", ...) drops while the bingo-coin period of
/// the game contents runs, granted; empty outside it.
nlohmann::json DropBingoCoins(AccountCall& call, const char* content);
/// The store completed the purchase of `productId`: its shop row's goods go to the account's
/// vault as one entry, or are granted at once for a row with `instant_get`; the purchase is
/// counted against the row's limit. What went wrong, when it could not be delivered.
std::optional<std::string> DeliverStoreProduct(class StandinAccount& account, const std::string& productId);
/// A new day ("%Y-%m-%d" texts) on the stand-in's clock: the shop purchases counted per day
/// are forgotten, those per week when a new week (from Monday) began, those per month when a
/// new month did.
void ResetShopLimits(class StandinAccount& account, const std::string& lastDay, const std::string& today);

} // namespace standin
