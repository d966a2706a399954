// World searches, the maze, stages, towers and buildings. Stage and tower starts issue a
// random play token that their completion must bring back.

#include <algorithm>
#include <ctime>
#include <random>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinLobby.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "core/ID_Currency.h"
#include "game/GameFormula.h"
#include "tables/Table_Box_item.h"
#include "tables/Table_Building_exp.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Maze_season_reward.h"
#include "tables/Table_Guild_request_info.h"
#include "tables/Table_Stage.h"
#include "tables/Table_Stage_maze.h"
#include "tables/Table_Stage_reward.h"
#include "tables/Table_Stage_tower.h"
#include "tables/Table_Stage_tower_list.h"
#include "tables/Table_World.h"

namespace standin
{

using Network::ErrorCode;
using nlohmann::json;

namespace
{

// The shop row of the maze revival potion: the revival takes the good it sells.
constexpr int32_t RevivalPotionShopID = 3306;
// Maze tickets one ticket trade gives.
constexpr int32_t MazeTicketsPerTrade = 2;
// The clear ticket the stage sweep takes (the client's sweep ticket item).
constexpr int32_t ClearTicketItem = 2001;
// Stamina a rewarded video gives on the stage screen.
constexpr int32_t VideoStageHeart = 10;
// World progress (in percent, up to 100) one completed search adds.
constexpr int32_t SearchProgressGain = 35;
// Building points one completed search gives per building of the world's row.
constexpr int32_t BuildingPointsPerCount = 50;
// The world progress at which attainment chests 1, 2 and 3 open.
constexpr int32_t ChestThresholds[] = {30, 70, 100};
// The key item of the key building's reward.
constexpr int32_t KeyItem = 9000;
// Reward chances of the stage reward table are given in ten-thousandths.
constexpr int32_t ChanceScale = 10000;

// A draw from the server's seeded random, so that a run with --seed drops the same rewards.
int32_t Chance(std::mt19937& random)
{
    return std::uniform_int_distribution<int32_t>(0, ChanceScale - 1)(random);
}

// Grants the rows of a stage reward group: rows at full chance always, the others by their chance.
json GrantGroup(AccountCall& call, int32_t group, bool everyRow)
{
    json rewards = json::array();
    if (group == 0)
        return rewards;
    for (const auto& row : Tables().GetDataList<Table_Stage_reward>())
        if (row->id == group &&
            (everyRow || row->reward_percent >= ChanceScale || Chance(call.state.Random()) < row->reward_percent))
            rewards.push_back(call.account.Grant(row->reward_type, row->reward_id, row->reward_count));
    return rewards;
}

json& PlayTokens(AccountCall& call)
{
    json& play = call.account.Document()["play"];
    if (!play.is_object())
        play = json::object();
    return play;
}

// The stages of the scripted tutorial battles.
constexpr int32_t TutorialStage1 = 90000;
constexpr int32_t TutorialStage2 = 90001;

// Issues the play token of a start (`kind` "stage" or "tower") for `id`.
std::string IssueToken(AccountCall& call, const char* kind, int32_t id)
{
    const std::string token = RandomHex(16);
    json& play = PlayTokens(call);
    play[std::string(kind) + "_token"] = token;
    play[std::string(kind) + "_id"] = id;
    return token;
}

// Whether the completion carries the token of the last start of `id`; the token is used up.
bool TakeToken(AccountCall& call, const char* kind, int32_t id)
{
    json& play = PlayTokens(call);
    const std::string stored = play.value(std::string(kind) + "_token", "");
    const std::string sent = call.Arg<std::string>("token", "");
    if (stored.empty() || sent != stored || IntOf(play, (std::string(kind) + "_id").c_str()) != id)
        return false;
    play.erase(std::string(kind) + "_token");
    play.erase(std::string(kind) + "_id");
    return true;
}

// The battle team's heroines of team `index`; empty when there is no such team.
std::vector<int32_t> TeamHeroes(AccountCall& call, int32_t index)
{
    std::vector<int32_t> heroes;
    const json& teams = call.account.User()["teams"];
    if (!teams.is_array() || index < 0 || static_cast<size_t>(index) >= teams.size())
        return heroes;
    for (const json& id : teams[static_cast<size_t>(index)].value("hero_ids", json::array()))
        if (id.is_number_integer() && id.get<int32_t>() > 0)
            heroes.push_back(id.get<int32_t>());
    return heroes;
}

// The experience of a won battle for the account, the team's heroines and its formation.
struct BattleGain
{
    int32_t userExp = 0;
    int32_t heroExp = 0;
    int32_t formationExp = 0;
};

bool ApplyGain(AccountCall& call, int32_t teamIndex, const BattleGain& gain)
{
    const bool levelUp = call.account.AddUserExp(gain.userExp);
    for (const int32_t heroId : TeamHeroes(call, teamIndex))
        if (json* hero = call.account.Hero(heroId); hero != nullptr && IntOf(*hero, "level") > 0)
        {
            StandinAccount::AddHeroExp(*hero, gain.heroExp);
            call.account.Touch(heroId);
        }
    const json& teams = call.account.User()["teams"];
    if (teams.is_array() && teamIndex >= 0 && static_cast<size_t>(teamIndex) < teams.size())
        call.account.AddFormationExp(IntOf(teams[static_cast<size_t>(teamIndex)], "formation_id"), gain.formationExp);
    return levelUp;
}

// The account members a battle result replies with.
void PutProgress(AccountCall& call, json& reply)
{
    const json& user = call.account.User();
    for (const char* member : {"level", "exp", "max_heart", "astron_pass", "astron_progress", "point", "daily_point",
                               "daily_play_guild_stage", "daily_play_event_stage", "formations", "research_heroes"})
        if (user.contains(member))
            reply[member] = user[member];
}

constexpr int32_t EventWorldId = 100;
constexpr int32_t StaminaEventType = 1; // Type_GameEvent::HeartReduce
constexpr int32_t TowerEventType = 5;   // Type_GameEvent::HeartReduceTower
constexpr int32_t AstronStageType = 6;  // Type_Stage::Astron
// The astron gauge is kept in ten-thousandths; the setting `astron_increase_progress` is what
// a won astron stage adds, in percent.
constexpr int32_t AstronProgressPerPercent = 100;

/// `price` under the running event of `type`, by the client's own price rule: the price less
/// the event's percent, rounded up in single precision. The stage cost takes the first running event of its kind, the
/// tower floor the last. Event times are compared as UTC texts.
int32_t EventEnergy(const AccountCall& call, int32_t price, int32_t type, bool lastWins)
{
    const std::string now = UtcNow("%Y-%m-%dT%H:%M:%S");
    const json& events = call.content.GameEvents();
    if (!events.contains("game_events") || !events["game_events"].is_array())
        return price;
    int32_t cost = price;
    for (const json& event : events["game_events"])
    {
        if (!event.is_object() || IntOf(event, "type") != type)
            continue;
        const std::string from = event.value("from", std::string()).substr(0, 19);
        const std::string until = event.value("until", std::string()).substr(0, 19);
        // Both ends belong to the window, as the client reads it.
        if (from <= now && now <= until)
        {
            cost = GameFormula::DiscountedPrice(price, IntOf(event, "value"));
            if (!lastWins)
                return cost;
        }
    }
    return cost;
}

int32_t StageEnergy(const AccountCall& call, int32_t price)
{
    return EventEnergy(call, price, StaminaEventType, false);
}

/// Today's play cap of the event world from the game contents; 0 is no limit.
int32_t EventStageCap(const AccountCall& call)
{
    const json contents = call.GameContents();
    if (!contents.contains("event_stage") || !contents["event_stage"].is_object())
        return 0;
    return IntOf(contents["event_stage"], "limit_count");
}

// The lock of the client's stage lists: a stage of a world's three difficulties or of the
// daily dungeon whose previous stage (id - 1, same world and kind) exists stays locked until
// that stage or this one is won. Stages of no world (the first-play tutorial's battles) are in
// no list and lock nothing.
bool StageLocked(AccountCall& call, const Table_Stage& row)
{
    constexpr int32_t Beginner = 2, Veteran = 4; // Type_Stage: the listed difficulties
    const bool listed = (row.world_id > 0 && row.stage_type >= Beginner && row.stage_type <= Veteran) ||
                        row.stage_type == AstronStageType;
    if (!listed)
        return false;
    const auto previous = Tables().GetData<Table_Stage>(row.id - 1);
    if (!previous || previous->world_id != row.world_id || previous->stage_type != row.stage_type)
        return false;
    return !StageWon(call, previous->id) && !StageWon(call, row.id);
}

// A won stage: its gold, experience and drops, the first-clear reward on the first victory.
json WinStage(AccountCall& call, const Table_Stage& row, int32_t teamIndex, bool sweep)
{
    json& stage = StageRecord(call.account, row.id);
    const bool first = IntOf(stage, "victory") == 0;
    stage["victory"] = IntOf(stage, "victory") + 1;
    call.account.Grant(ID_Currency::Gold, 0, row.gold);
    json rewards = GrantGroup(call, row.reward_table_id, false);
    if (first && !sweep)
        for (json& reward : GrantGroup(call, row.first_reward_table_id, true))
            rewards.push_back(std::move(reward));
    for (json& coin : DropBingoCoins(call, "stage_normal"))
        rewards.push_back(std::move(coin));
    if (row.stage_type == AstronStageType)
        call.account.SetInt("astron_progress", call.account.Int("astron_progress") +
                                                   call.Setting("astron_increase_progress") * AstronProgressPerPercent);
    const bool levelUp = ApplyGain(call, teamIndex,
                                   {row.basic_reward_user_exp, row.basic_reward_character_exp, row.basic_reward_formation_exp});
    return json{{"gold", row.gold}, {"user_exp", row.basic_reward_user_exp}, {"hero_exp", row.basic_reward_character_exp},
                {"formation_exp", row.basic_reward_formation_exp}, {"rewards", rewards}, {"is_level_up", levelUp},
                {"extra_gold", 0}, {"extra_hero_exp", 0}};
}

json* World(AccountCall& call, int32_t worldId)
{
    if (!Tables().GetData<Table_World>(worldId))
        return nullptr;
    json& worlds = call.account.User()["worlds"];
    for (json& world : worlds)
        if (IntOf(world, "world_id") == worldId)
            return &world;
    worlds.push_back({{"world_id", worldId}, {"progress", 0}, {"progress_reward", 0},
                      {"building_counts", json::array({0, 0, 0, 0})}, {"eta", -1}, {"search_hero_ids", json::array()}});
    return &worlds.back();
}

// Seconds left of the world's search, written into its record: -1 without a search, 0 once
// its time is over and it waits to be completed.
int32_t UpdateEta(AccountCall& call, json& world)
{
    const json& ends = call.account.Document().value("world_search_ends", json::object());
    const std::string key = std::to_string(IntOf(world, "world_id"));
    if (!ends.contains(key))
    {
        world["eta"] = -1;
        return -1;
    }
    const int64_t left = std::max<int64_t>(0, ends.value(key, int64_t{0}) - Now());
    world["eta"] = static_cast<int32_t>(left);
    return static_cast<int32_t>(left);
}

// Whether heroine `id` is on a search of any world.
bool OnSearch(AccountCall& call, int32_t id)
{
    const json& worlds = call.account.User()["worlds"];
    if (!worlds.is_array())
        return false;
    for (const json& world : worlds)
        if (Contains(world.value("search_hero_ids", json::array()), id))
            return true;
    return false;
}

// Adds a search's points to the buildings the world's row feeds; each building rises a level
// whenever its experience reaches the level's maximum (a maximum of 0 is the last level).
json AddBuildingPoints(AccountCall& call, const Table_World& row)
{
    const int32_t counts[] = {row.mine_count, row.key_count, row.factory_count, row.energy_count};
    json points = json::array();
    json& buildings = call.account.User()["buildings"];
    for (size_t i = 0; i < 4; ++i)
    {
        const int32_t gain = counts[i] * BuildingPointsPerCount;
        points.push_back(gain);
        if (gain == 0 || !buildings.is_array() || i >= buildings.size())
            continue;
        json& building = buildings[i];
        int32_t level = std::max(1, IntOf(building, "level"));
        int32_t exp = IntOf(building, "exp") + gain;
        for (auto next = Tables().GetData<Table_Building_exp>(level);
             next && next->building_exp_maximum > 0 && exp >= next->building_exp_maximum;
             next = Tables().GetData<Table_Building_exp>(level))
        {
            exp -= next->building_exp_maximum;
            ++level;
        }
        building["level"] = level;
        building["exp"] = exp;
    }
    return points;
}

// A box rarity from 1 to the number of box rows, from the server's seeded random.
int32_t BoxRarity(AccountCall& call)
{
    const int32_t boxes = std::max<int32_t>(1, static_cast<int32_t>(Tables().GetDataList<Table_Box_item>().size()));
    return std::uniform_int_distribution<int32_t>(1, boxes)(call.state.Random());
}

json& Dungeon(AccountCall& call)
{
    json& dungeon = call.account.User()["dungeon"];
    if (!dungeon.is_object())
        dungeon = {{"level", 0}, {"ticket", 0}, {"dead_hero_ids", json::array()}, {"buffs", json::array()},
                   {"reward_ids", json::array()}};
    return dungeon;
}

// The floor of tower stage `id`: its row and its number in its tower; none when unknown.
std::optional<std::pair<std::shared_ptr<const Table_Stage_tower_list>, int32_t>> TowerFloor(int32_t id)
{
    std::shared_ptr<const Table_Stage_tower_list> floor;
    for (const auto& row : Tables().GetDataList<Table_Stage_tower_list>())
        if (row->id == id)
            floor = row;
    if (!floor)
        return std::nullopt;
    int32_t number = 0;
    for (const auto& row : Tables().GetDataList<Table_Stage_tower_list>())
    {
        if (row->st_floor == floor->st_floor)
            ++number;
        if (row == floor)
            break;
    }
    return std::pair{floor, number};
}

json& TowerLevel(AccountCall& call, int32_t towerId)
{
    json& levels = call.account.User()["tower_levels"];
    for (json& entry : levels)
        if (IntOf(entry, "tower_id") == towerId)
            return entry;
    levels.push_back({{"tower_id", towerId}, {"level", 0}});
    return levels.back();
}

StandinReply BuildingRewardOf(AccountCall& call, int32_t slot, json reply)
{
    const json& buildings = call.account.User()["buildings"];
    if (!buildings.is_array() || slot < 0 || static_cast<size_t>(slot) >= buildings.size())
        return Fail(ErrorCode::kWrongDataId);
    const auto row = Tables().GetData<Table_Building_exp>(IntOf(buildings[static_cast<size_t>(slot)], "level"));
    // Each building pays its own column of its level's row: gold, keys, stamina or cores.
    json rewards = json::array();
    if (row)
        switch (slot)
        {
        case 0: rewards.push_back(call.account.Grant(ID_Currency::Gold, 0, row->building_mine_reward)); break;
        case 1: rewards.push_back(call.account.Grant(ID_Currency::Item, KeyItem, row->building_key_reward)); break;
        case 2: rewards.push_back(call.account.Grant(ID_Currency::Item, row->building_core_reward, row->building_core_count)); break;
        default: rewards.push_back(call.account.Grant(ID_Currency::Heart, 0, row->building_energy_reward)); break;
        }
    reply["rewards"] = rewards;
    return call.Rewarded(std::move(reply));
}

} // namespace

void RegisterAdventureRoutes(RouteTable& table)
{
    AddAccountRoute(table, "POST", "/game/worlds/{}", [](AccountCall& call) {
        json* world = World(call, call.ids[0]);
        const auto row = Tables().GetData<Table_World>(call.ids[0]);
        const json heroes = call.Arg<json>("hero_ids", json::array());
        json& activity = call.account.User()["activity"];
        if (world == nullptr || !row || !heroes.is_array() || heroes.empty() ||
            call.account.Int("level") < row->local_enter_level || UpdateEta(call, *world) >= 0 ||
            !(*world)["search_hero_ids"].empty() ||
            IntOf(activity, "daily_world_count") >= call.Setting("world_daily_limit"))
            return Fail(ErrorCode::kWrongDataId);
        json party = json::array();
        for (const json& id : heroes)
        {
            // Owned heroines, each once, none already on a search.
            if (!id.is_number_integer() || call.account.Hero(id.get<int32_t>()) == nullptr ||
                IntOf(*call.account.Hero(id.get<int32_t>()), "level") <= 0 || Contains(party, id.get<int32_t>()) ||
                OnSearch(call, id.get<int32_t>()))
                return Fail(ErrorCode::kWrongDataId);
            party.push_back(id.get<int32_t>());
        }
        (*world)["search_hero_ids"] = party;
        // The search length is in minutes.
        call.account.Document()["world_search_ends"][std::to_string(call.ids[0])] =
            Now() + int64_t{row->local_search_time} * 60;
        UpdateEta(call, *world);
        activity["daily_world_count"] = IntOf(activity, "daily_world_count") + 1;
        return Ok(json{{"world", *world}, {"activity", activity}});
    });
    AddAccountRoute(table, "POST", "/game/worlds/{}/complete", [](AccountCall& call) {
        json* world = World(call, call.ids[0]);
        const auto row = Tables().GetData<Table_World>(call.ids[0]);
        if (world == nullptr || !row || (*world)["search_hero_ids"].empty() || UpdateEta(call, *world) < 0)
            return Fail(ErrorCode::kWrongDataId);
        if (const int32_t left = UpdateEta(call, *world); left > 0)
        {
            // Early only for diamonds, at the client's instant-completion price.
            if (!call.Arg<bool>("use_cash", false))
                return Fail(ErrorCode::kWrongDataId);
            if (const ErrorCode paid = call.account.Pay("cash", GameFormula::GetImmediatelyCompleteDiaValue(left));
                paid != ErrorCode::kSuccess)
                return Fail(paid);
        }
        (*world)["search_hero_ids"] = json::array();
        (*world)["eta"] = -1;
        (*world)["progress"] = std::min(100, IntOf(*world, "progress") + SearchProgressGain);
        call.account.Document()["world_search_ends"].erase(std::to_string(call.ids[0]));
        const json points = AddBuildingPoints(call, *row);
        json counts = (*world)["building_counts"];
        for (size_t i = 0; i < 4 && counts.is_array() && i < counts.size(); ++i)
            counts[i] = (counts[i].is_number_integer() ? counts[i].get<int32_t>() : 0) + points[i].get<int32_t>();
        (*world)["building_counts"] = counts;
        json rewards = json::array({call.account.Grant(row->basic_reward, row->basic_reward_id, row->basic_reward_count)});
        return call.Rewarded(json{{"tutorial_perks", 0}, {"world", *world}, {"buildings", call.account.User()["buildings"]},
                                  {"rewards", rewards},
                                  {"search_result", {{"progress", (*world)["progress"]},
                                                     {"building_counts", points},
                                                     {"box_rarity", BoxRarity(call)}}}});
    });
    AddAccountRoute(table, "POST", "/game/worlds/{}/reward", [](AccountCall& call) {
        json* world = World(call, call.ids[0]);
        const auto row = Tables().GetData<Table_World>(call.ids[0]);
        // The chests open in turn, each once its threshold of progress is reached.
        const int32_t taken = world == nullptr ? 0 : IntOf(*world, "progress_reward");
        if (world == nullptr || !row || taken >= 3 || IntOf(*world, "progress") < ChestThresholds[taken])
            return Fail(ErrorCode::kWrongDataId);
        (*world)["progress_reward"] = taken + 1;
        const std::tuple<int32_t, int32_t, int32_t> chests[] = {
            {row->search_reward1, row->search_reward1_id, row->search_reward1_count},
            {row->search_reward2, row->search_reward2_id, row->search_reward2_count},
            {row->search_reward3, row->search_reward3_id, row->search_reward3_count}};
        const auto& [type, id, count] = chests[taken];
        json reward = call.account.Grant(type, id, count);
        return call.Rewarded(json{{"world", *world}, {"reward", reward}});
    });

    AddAccountRoute(table, "POST", "/dungeon/start", WhenOpen(Type_Contents::Maze, [](AccountCall& call) {
        json& dungeon = Dungeon(call);
        const json heroes = call.Arg<json>("hero_ids", json::array());
        // A team needs one placed heroine; empty slots come as 0.
        if (!heroes.is_array() ||
            std::none_of(heroes.begin(), heroes.end(), [](const json& id) { return id.is_number_integer() && id.get<int64_t>() > 0; }))
            return Fail(ErrorCode::kWrongDataId);
        if (IntOf(dungeon, "ticket") <= 0)
            return Fail(ErrorCode::kNotEnoughItem);
        // The floor to play is the one after the cleared ones; its hearts go with the
        // running stamina discount, as the lobby's start button reckons them.
        const auto floors = Tables().GetDataList<Table_Stage_maze>();
        const auto level = static_cast<size_t>(std::max(IntOf(dungeon, "level"), 0));
        if (level >= floors.size())
            return Fail(ErrorCode::kWrongDataId);
        if (const ErrorCode paid = call.account.Pay("heart", StageEnergy(call, floors[level]->need_energy));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        dungeon["ticket"] = IntOf(dungeon, "ticket") - 1;
        const std::string token = RandomHex(16);
        PlayTokens(call)["dungeon_token"] = token;
        return Ok(json{{"dungeon_token", token}, {"heart", call.account.Int("heart")},
                       {"heart_next_regen_seconds", call.account.Int("heart_next_regen_seconds")}});
    }));
    AddAccountRoute(table, "POST", "/dungeon/complete", WhenOpen(Type_Contents::Maze, [](AccountCall& call) {
        json& play = PlayTokens(call);
        const std::string stored = play.value("dungeon_token", "");
        if (stored.empty() || call.Arg<std::string>("token", "") != stored)
            return Fail(ErrorCode::kWrongDataId);
        play.erase("dungeon_token");
        json& dungeon = Dungeon(call);
        json rewards = json::array();
        if (call.Arg<int32_t>("star", 0) > 0)
        {
            dungeon["level"] = IntOf(dungeon, "level") + 1;
            dungeon["dead_hero_ids"] = IntegerList(call.Arg<json>("dead_hero_ids", json::array()));
            json buffs = json::array();
            for (const json& buff : call.Arg<json>("buffs", json::array()))
                buffs.push_back({{"buff_type", IntOf(buff, "buff_type")}, {"count", IntOf(buff, "count")}});
            dungeon["buffs"] = buffs;
            call.account.SetInt("point", call.account.Int("point") + 1);
            call.account.SetInt("daily_point", call.account.Int("daily_point") + 1);
        }
        return call.Rewarded(json{{"dungeon", dungeon}, {"max_heart", call.account.Int("max_heart")},
                                  {"point", call.account.Int("point")}, {"daily_point", call.account.Int("daily_point")},
                                  {"rewards", rewards}});
    }));
    AddAccountRoute(table, "POST", "/dungeon/buff-reset", WhenOpen(Type_Contents::Maze, [](AccountCall& call) {
        if (const ErrorCode paid = call.account.Pay("cash", call.Setting("dungeon_buff_reset_cash"));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        Dungeon(call)["buffs"] = json::array();
        return Ok(json{{"cash", call.account.Int("cash")}});
    }));
    AddAccountRoute(table, "POST", "/dungeon/ticket", WhenOpen(Type_Contents::Maze, [](AccountCall& call) {
        if (const ErrorCode paid = call.account.Pay("cash", call.Setting("dungeon_ticket_cash"));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        json& dungeon = Dungeon(call);
        dungeon["ticket"] = IntOf(dungeon, "ticket") + MazeTicketsPerTrade;
        return Ok(json{{"dungeon", dungeon}, {"cash", call.account.Int("cash")}});
    }));
    AddAccountRoute(table, "POST", "/dungeon/reset", WhenOpen(Type_Contents::Maze, [](AccountCall& call) {
        const auto potion = Tables().GetData<Table_Shop>(RevivalPotionShopID);
        if (!potion)
            return Fail(ErrorCode::kWrongDataId);
        if (const ErrorCode paid =
                call.account.PayItems(json::array({{{"item_id", potion->goods1_id}, {"quantity", 1}}}));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        json& dungeon = Dungeon(call);
        dungeon["dead_hero_ids"] = json::array();
        return Ok(json{{"dungeon", dungeon}, {"items", call.account.User()["items"]}});
    }));
    AddAccountRoute(table, "POST", "/dungeon/rewards/{}", WhenOpen(Type_Contents::Maze, [](AccountCall& call) {
        json& dungeon = Dungeon(call);
        const auto row = Tables().GetData<Table_Maze_season_reward>(call.ids[0]);
        if (!row || IntOf(dungeon, "level") < row->clear_stage || Contains(dungeon["reward_ids"], row->id))
            return Fail(ErrorCode::kWrongDataId);
        dungeon["reward_ids"].push_back(row->id);
        // A grade pays its diamonds and the contents of its box.
        json rewards = json::array({call.account.Grant(ID_Currency::Diamond, 0, row->reward_cash_value)});
        for (json& reward : GrantGroup(call, row->reward_id, true))
            rewards.push_back(std::move(reward));
        return call.Rewarded(json{{"dungeon", dungeon}, {"rewards", rewards}});
    }));

    AddAccountRoute(table, "GET", "/stage/v1", [](AccountCall& call) { return Ok(json{{"stages", call.account.List("stages")}}); });
    AddAccountRoute(table, "POST", "/stage/v1/free", [](AccountCall& call) {
        if (call.account.Int("ads_heart") <= 0)
            return Fail(ErrorCode::kWrongDataId);
        call.account.SetInt("ads_heart", call.account.Int("ads_heart") - 1);
        json rewards = json::array({call.account.Grant(ID_Currency::Heart, 0, VideoStageHeart)});
        return call.Rewarded(json{{"rewards", rewards}, {"ads_heart", call.account.Int("ads_heart")},
                                  {"ads_heart_next_regen_seconds", call.account.Int("ads_heart_next_regen_seconds")}});
    });
    AddAccountRoute(table, "POST", "/stage/v1/{}", [](AccountCall& call) {
        const auto row = Tables().GetData<Table_Stage>(call.ids[0]);
        const int32_t team = call.Arg<int32_t>("team_index", -1);
        if (!row || TeamHeroes(call, team).empty() || StageLocked(call, *row))
            return Fail(ErrorCode::kWrongDataId);
        // A guild request stage: open from its guild level, free up to the day's free plays,
        // then paid in guild coins; it costs no stamina.
        const auto request = FirstRow<Table_Guild_request_info>([&](const auto& r) { return r.stage_id == row->id; });
        if (request)
        {
            const json* guild = LobbyGuildOf(call.state, call.account.Document().value("user_id", std::string()));
            if (guild == nullptr || LobbyGuildLevel(*guild) < request->open_guild_lv)
                return Fail(ErrorCode::kWrongDataId);
            const int32_t plays = call.account.Int("daily_play_guild_stage");
            if (plays >= call.Setting("guild_stage_free_play"))
                if (const ErrorCode paid = call.account.Pay("guild_coin", request->cost_guild_coin);
                    paid != ErrorCode::kSuccess)
                    return Fail(paid);
            call.account.SetInt("daily_play_guild_stage", plays + 1);
        }
        const bool eventWorld = row->world_id == EventWorldId;
        const int32_t cap = eventWorld ? EventStageCap(call) : 0;
        if (cap != 0 && call.account.Int("daily_play_event_stage") >= cap)
            return Fail(ErrorCode::kWrongDataId);
        const bool astron = row->stage_type == AstronStageType;
        if (astron && call.account.Int("astron_pass") < 1)
            return Fail(ErrorCode::kWrongDataId);
        if (const ErrorCode paid = call.account.Pay("heart", request ? 0 : StageEnergy(call, row->need_energy));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        if (astron)
            call.account.SetInt("astron_pass", call.account.Int("astron_pass") - 1);
        if (eventWorld)
            call.account.SetInt("daily_play_event_stage", call.account.Int("daily_play_event_stage") + 1);
        call.account.SetInt("team_index", team);
        PlayTokens(call)["stage_team"] = team;
        json stage = StageRecord(call.account, row->id);
        stage["play"] = IntOf(stage, "play") + 1;
        StageRecord(call.account, row->id) = stage;
        stage["token"] = IssueToken(call, "stage", row->id);
        return Ok(json{{"heart", call.account.Int("heart")},
                       {"heart_next_regen_seconds", call.account.Int("heart_next_regen_seconds")},
                       {"team_index", team},
                       {"stage", stage}});
    });
    AddAccountRoute(table, "POST", "/stage/v1/{}/complete", [](AccountCall& call) {
        const auto row = Tables().GetData<Table_Stage>(call.ids[0]);
        const int32_t team = IntOf(PlayTokens(call), "stage_team");
        // The first two tutorial battles are scripted in the client and never start here:
        // their completions come without a token.
        const bool scripted = row && (row->id == TutorialStage1 || row->id == TutorialStage2);
        if (!row || (!scripted && !TakeToken(call, "stage", row->id)))
            return Fail(ErrorCode::kWrongDataId);
        json result = {{"gold", 0}, {"user_exp", 0}, {"hero_exp", 0}, {"formation_exp", 0}, {"rewards", json::array()},
                       {"is_level_up", false}, {"extra_gold", 0}, {"extra_hero_exp", 0}};
        if (call.Arg<int32_t>("star", 0) > 0)
            result = WinStage(call, *row, team, false);
        json reply = {{"stage", StageRecord(call.account, row->id)}, {"stage_result", result}};
        if (FirstRow<Table_Guild_request_info>([&](const auto& r) { return r.stage_id == row->id; }))
            reply["daily_play_guild_stage"] = call.account.Int("daily_play_guild_stage");
        PutProgress(call, reply);
        return call.Rewarded(std::move(reply));
    });
    AddAccountRoute(table, "POST", "/stage/v1/{}/quick", [](AccountCall& call) {
        const auto row = Tables().GetData<Table_Stage>(call.ids[0]);
        const int32_t team = call.Arg<int32_t>("team_index", 0);
        if (!row || IntOf(StageRecord(call.account, call.ids[0]), "victory") == 0)
            return Fail(ErrorCode::kWrongDataId);
        // A sweep of an astron stage takes a daily entry like a start.
        const bool astron = row->stage_type == AstronStageType;
        if (astron && call.account.Int("astron_pass") < 1)
            return Fail(ErrorCode::kWrongDataId);
        if (const ErrorCode paid =
                call.account.PayItems(json::array({{{"item_id", ClearTicketItem}, {"quantity", 1}}}));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        // A sweep run costs the stamina a start costs, under the same event.
        if (const ErrorCode paid = call.account.Pay("heart", StageEnergy(call, row->need_energy));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        if (astron)
            call.account.SetInt("astron_pass", call.account.Int("astron_pass") - 1);
        json result = WinStage(call, *row, team, true);
        json reply = {{"stage", StageRecord(call.account, row->id)}, {"stage_result", result}};
        PutProgress(call, reply);
        return call.Rewarded(std::move(reply));
    });

    AddAccountRoute(table, "POST", "/tower/towers/{}", WhenOpen(Type_Contents::New_Tower, [](AccountCall& call) {
        json& unlocked = call.account.User()["tower_unlocked_ids"];
        if (!Tables().GetData<Table_Stage_tower>(call.ids[0]) || Contains(unlocked, call.ids[0]))
            return Fail(ErrorCode::kWrongDataId);
        if (static_cast<int32_t>(unlocked.size()) >= call.Setting("tower_unlock_free"))
            if (const ErrorCode paid = call.account.Pay("pcash", call.Setting("tower_unlock_pcash"));
                paid != ErrorCode::kSuccess)
                return Fail(paid);
        unlocked.push_back(call.ids[0]);
        return Ok(json{{"pcash", call.account.Int("pcash")}, {"tower_unlocked_ids", unlocked}});
    }));
    AddAccountRoute(table, "POST", "/tower/stages/{}", WhenOpen(Type_Contents::New_Tower, [](AccountCall& call) {
        const auto floor = TowerFloor(call.ids[0]);
        const int32_t team = call.Arg<int32_t>("team_index", -1);
        // Only the tower's current floor, the first one not cleared, can be fought.
        if (!floor || !Contains(call.account.User()["tower_unlocked_ids"], floor->first->st_floor) ||
            floor->second != IntOf(TowerLevel(call, floor->first->st_floor), "level") + 1 || TeamHeroes(call, team).empty())
            return Fail(ErrorCode::kWrongDataId);
        const int32_t hearts = EventEnergy(call, floor->first->st_stemina, TowerEventType, true);
        if (const ErrorCode paid = call.account.Pay("heart", hearts); paid != ErrorCode::kSuccess)
            return Fail(paid);
        PlayTokens(call)["tower_team"] = team;
        return Ok(json{{"token", IssueToken(call, "tower", call.ids[0])}});
    }));
    AddAccountRoute(table, "POST", "/tower/stages/{}/complete", [](AccountCall& call) {
        const auto floor = TowerFloor(call.ids[0]);
        if (!floor || !TakeToken(call, "tower", call.ids[0]))
            return Fail(ErrorCode::kWrongDataId);
        const Table_Stage_tower_list& row = *floor->first;
        json result = {{"user_exp", 0}, {"hero_exp", 0}, {"formation_exp", 0}, {"extra_hero_exp", 0}, {"is_level_up", false}};
        json rewards = json::array();
        if (call.Arg<int32_t>("star", 0) > 0)
        {
            json& level = TowerLevel(call, row.st_floor);
            level["level"] = std::max(IntOf(level, "level"), floor->second);
            rewards = GrantGroup(call, row.reward_id, false);
            const bool levelUp =
                ApplyGain(call, IntOf(PlayTokens(call), "tower_team"), {row.reward_account, row.reward_tavrin, row.reward_formation});
            result = {{"user_exp", row.reward_account}, {"hero_exp", row.reward_tavrin},
                      {"formation_exp", row.reward_formation}, {"extra_hero_exp", 0}, {"is_level_up", levelUp}};
        }
        json reply = {{"rewards", rewards}, {"tower_result", result}, {"tower_levels", call.account.User()["tower_levels"]}};
        PutProgress(call, reply);
        return call.Rewarded(std::move(reply));
    });

    AddAccountRoute(table, "POST", "/buildings/{}", [](AccountCall& call) {
        json& activity = call.account.User()["activity"];
        const json& buildings = call.account.User()["buildings"];
        // An unknown building is refused before anything is marked taken.
        if (!buildings.is_array() || call.ids[0] < 0 || static_cast<size_t>(call.ids[0]) >= buildings.size() ||
            Contains(activity["building_rewards"], call.ids[0]))
            return Fail(ErrorCode::kWrongDataId);
        activity["building_rewards"].push_back(call.ids[0]);
        return BuildingRewardOf(call, call.ids[0], json{{"activity", activity}});
    });
    AddAccountRoute(table, "POST", "/buildings/{}/free", [](AccountCall& call) {
        json& taken = call.account.User()["ads_reward_ids"];
        if (call.ids[0] < 0 || call.ids[0] > 3 || Contains(taken, call.ids[0]))
            return Fail(ErrorCode::kWrongDataId);
        taken.push_back(call.ids[0]);
        return BuildingRewardOf(call, call.ids[0], json{{"ads_reward_ids", taken}});
    });
}

} // namespace standin
