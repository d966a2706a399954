// World searches, the maze, stages, towers and buildings. Stage and tower starts issue a
// random play token that their completion must bring back.

#include <algorithm>
#include <ctime>
#include <random>
#include <string>

#include "RouteAreas.h"
#include "RouteSupport.h"
#include "StandinContent.h"
#include "StandinServer.h"
#include "core/ID_Currency.h"
#include "tables/Table_Building_exp.h"
#include "tables/Table_Manager.h"
#include "tables/Table_Shop.h"
#include "tables/Table_Maze_season_reward.h"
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
// Diamonds that finish a running world search at once, per started minute left.
constexpr int32_t SearchCashPerMinute = 1;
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

/// A stage's stamina price under the first running stamina event, as the client reckons it:
/// the price less the event's percent, rounded up. Event times are compared as UTC texts.
int32_t StageEnergy(const AccountCall& call, int32_t price)
{
    const std::string now = UtcNow("%Y-%m-%dT%H:%M:%S");
    const json& events = call.content.GameEvents();
    if (!events.contains("game_events") || !events["game_events"].is_array())
        return price;
    for (const json& event : events["game_events"])
    {
        if (!event.is_object() || IntOf(event, "type") != StaminaEventType)
            continue;
        const std::string from = event.value("from", std::string()).substr(0, 19);
        const std::string until = event.value("until", std::string()).substr(0, 19);
        if (from <= now && now < until)
        {
            // ceil(price - price * value / 100) is price less the whole part of the discount.
            const int64_t off = static_cast<int64_t>(price) * IntOf(event, "value");
            return static_cast<int32_t>(price - off / 100);
        }
    }
    return price;
}

/// Today's play cap of the event world from the game contents; 0 is no limit.
int32_t EventStageCap(const AccountCall& call)
{
    const json& contents = call.content.GameContents();
    if (!contents.contains("event_stage") || !contents["event_stage"].is_object())
        return 0;
    return IntOf(contents["event_stage"], "limit_count");
}

json& StageRecord(AccountCall& call, int32_t stageId)
{
    json& stages = call.account.List("stages");
    for (json& stage : stages)
        if (IntOf(stage, "stage_id") == stageId)
            return stage;
    stages.push_back({{"stage_id", stageId}, {"play", 0}, {"victory", 0}, {"token", ""}});
    return stages.back();
}

// A won stage: its gold, experience and drops, the first-clear reward on the first victory.
json WinStage(AccountCall& call, const Table_Stage& row, int32_t teamIndex, bool sweep)
{
    json& stage = StageRecord(call, row.id);
    const bool first = IntOf(stage, "victory") == 0;
    stage["victory"] = IntOf(stage, "victory") + 1;
    call.account.Grant(ID_Currency::Gold, 0, row.gold);
    json rewards = GrantGroup(call, row.reward_table_id, false);
    if (first && !sweep)
        for (json& reward : GrantGroup(call, row.first_reward_table_id, true))
            rewards.push_back(std::move(reward));
    for (json& coin : DropBingoCoins(call, "stage_normal"))
        rewards.push_back(std::move(coin));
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
                      {"building_counts", json::array({0, 0, 0, 0})}, {"eta", 0}, {"search_hero_ids", json::array()}});
    return &worlds.back();
}

// Seconds left of the world's running search, written into its record.
int32_t UpdateEta(AccountCall& call, json& world)
{
    const json& ends = call.account.Document().value("world_search_ends", json::object());
    const int64_t end = ends.value(std::to_string(IntOf(world, "world_id")), int64_t{0});
    const int64_t left = std::max<int64_t>(0, end - Now());
    world["eta"] = static_cast<int32_t>(left);
    return static_cast<int32_t>(left);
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
    reply["rewards"] = json::array({call.account.Grant(ID_Currency::Gold, 0, row ? row->building_mine_reward : 0)});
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
            call.account.Int("level") < row->local_enter_level || UpdateEta(call, *world) > 0 ||
            !(*world)["search_hero_ids"].empty() ||
            IntOf(activity, "daily_world_count") >= call.Setting("world_daily_limit"))
            return Fail(ErrorCode::kWrongDataId);
        for (const json& id : heroes)
            if (!id.is_number_integer() || call.account.Hero(id.get<int32_t>()) == nullptr)
                return Fail(ErrorCode::kWrongDataId);
        (*world)["search_hero_ids"] = heroes;
        call.account.Document()["world_search_ends"][std::to_string(call.ids[0])] =
            Now() + row->local_search_time;
        UpdateEta(call, *world);
        activity["daily_world_count"] = IntOf(activity, "daily_world_count") + 1;
        return Ok(json{{"world", *world}, {"activity", activity}});
    });
    AddAccountRoute(table, "POST", "/game/worlds/{}/complete", [](AccountCall& call) {
        json* world = World(call, call.ids[0]);
        const auto row = Tables().GetData<Table_World>(call.ids[0]);
        if (world == nullptr || !row || (*world)["search_hero_ids"].empty())
            return Fail(ErrorCode::kWrongDataId);
        if (const int32_t left = UpdateEta(call, *world); left > 0)
        {
            if (!call.Arg<bool>("use_cash", false))
                return Fail(ErrorCode::kWrongDataId);
            if (const ErrorCode paid = call.account.Pay("cash", (left + 59) / 60 * SearchCashPerMinute);
                paid != ErrorCode::kSuccess)
                return Fail(paid);
        }
        (*world)["search_hero_ids"] = json::array();
        (*world)["eta"] = 0;
        (*world)["progress"] = IntOf(*world, "progress") + 1;
        call.account.Document()["world_search_ends"].erase(std::to_string(call.ids[0]));
        json rewards = json::array();
        for (const auto& [type, id, count] : {std::tuple{row->search_reward1, row->search_reward1_id, row->search_reward1_count},
                                              std::tuple{row->search_reward2, row->search_reward2_id, row->search_reward2_count},
                                              std::tuple{row->search_reward3, row->search_reward3_id, row->search_reward3_count}})
            if (type != 0)
                rewards.push_back(call.account.Grant(type, id, count));
        return call.Rewarded(json{{"tutorial_perks", 0}, {"world", *world}, {"buildings", call.account.User()["buildings"]},
                                  {"rewards", rewards},
                                  {"search_result", {{"progress", (*world)["progress"]},
                                                     {"building_counts", (*world)["building_counts"]},
                                                     {"box_rarity", 1}}}});
    });
    AddAccountRoute(table, "POST", "/game/worlds/{}/reward", [](AccountCall& call) {
        json* world = World(call, call.ids[0]);
        const auto row = Tables().GetData<Table_World>(call.ids[0]);
        if (world == nullptr || !row || IntOf(*world, "progress") <= IntOf(*world, "progress_reward"))
            return Fail(ErrorCode::kWrongDataId);
        (*world)["progress_reward"] = (*world)["progress"];
        json reward = call.account.Grant(row->basic_reward, row->basic_reward_id, row->basic_reward_count);
        return call.Rewarded(json{{"world", *world}, {"reward", reward}});
    });

    AddAccountRoute(table, "POST", "/dungeon/start", [](AccountCall& call) {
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
    });
    AddAccountRoute(table, "POST", "/dungeon/complete", [](AccountCall& call) {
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
    });
    AddAccountRoute(table, "POST", "/dungeon/buff-reset", [](AccountCall& call) {
        if (const ErrorCode paid = call.account.Pay("cash", call.Setting("dungeon_buff_reset_cash"));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        Dungeon(call)["buffs"] = json::array();
        return Ok(json{{"cash", call.account.Int("cash")}});
    });
    AddAccountRoute(table, "POST", "/dungeon/ticket", [](AccountCall& call) {
        if (const ErrorCode paid = call.account.Pay("cash", call.Setting("dungeon_ticket_cash"));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        json& dungeon = Dungeon(call);
        dungeon["ticket"] = IntOf(dungeon, "ticket") + MazeTicketsPerTrade;
        return Ok(json{{"dungeon", dungeon}, {"cash", call.account.Int("cash")}});
    });
    AddAccountRoute(table, "POST", "/dungeon/reset", [](AccountCall& call) {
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
    });
    AddAccountRoute(table, "POST", "/dungeon/rewards/{}", [](AccountCall& call) {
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
    });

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
        if (!row || TeamHeroes(call, team).empty())
            return Fail(ErrorCode::kWrongDataId);
        const bool eventWorld = row->world_id == EventWorldId;
        const int32_t cap = eventWorld ? EventStageCap(call) : 0;
        if (cap != 0 && call.account.Int("daily_play_event_stage") >= cap)
            return Fail(ErrorCode::kWrongDataId);
        if (const ErrorCode paid = call.account.Pay("heart", StageEnergy(call, row->need_energy));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        if (eventWorld)
            call.account.SetInt("daily_play_event_stage", call.account.Int("daily_play_event_stage") + 1);
        call.account.SetInt("team_index", team);
        PlayTokens(call)["stage_team"] = team;
        json stage = StageRecord(call, row->id);
        stage["play"] = IntOf(stage, "play") + 1;
        StageRecord(call, row->id) = stage;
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
        json reply = {{"stage", StageRecord(call, row->id)}, {"stage_result", result}};
        PutProgress(call, reply);
        return call.Rewarded(std::move(reply));
    });
    AddAccountRoute(table, "POST", "/stage/v1/{}/quick", [](AccountCall& call) {
        const auto row = Tables().GetData<Table_Stage>(call.ids[0]);
        const int32_t team = call.Arg<int32_t>("team_index", 0);
        if (!row || IntOf(StageRecord(call, call.ids[0]), "victory") == 0)
            return Fail(ErrorCode::kWrongDataId);
        if (const ErrorCode paid =
                call.account.PayItems(json::array({{{"item_id", ClearTicketItem}, {"quantity", 1}}}));
            paid != ErrorCode::kSuccess)
            return Fail(paid);
        if (const ErrorCode paid = call.account.Pay("heart", row->need_energy); paid != ErrorCode::kSuccess)
            return Fail(paid);
        json result = WinStage(call, *row, team, true);
        json reply = {{"stage", StageRecord(call, row->id)}, {"stage_result", result}};
        PutProgress(call, reply);
        return call.Rewarded(std::move(reply));
    });

    AddAccountRoute(table, "POST", "/tower/towers/{}", [](AccountCall& call) {
        json& unlocked = call.account.User()["tower_unlocked_ids"];
        if (!Tables().GetData<Table_Stage_tower>(call.ids[0]) || Contains(unlocked, call.ids[0]))
            return Fail(ErrorCode::kWrongDataId);
        if (static_cast<int32_t>(unlocked.size()) >= call.Setting("tower_unlock_free"))
            if (const ErrorCode paid = call.account.Pay("pcash", call.Setting("tower_unlock_pcash"));
                paid != ErrorCode::kSuccess)
                return Fail(paid);
        unlocked.push_back(call.ids[0]);
        return Ok(json{{"pcash", call.account.Int("pcash")}, {"tower_unlocked_ids", unlocked}});
    });
    AddAccountRoute(table, "POST", "/tower/stages/{}", [](AccountCall& call) {
        const auto floor = TowerFloor(call.ids[0]);
        const int32_t team = call.Arg<int32_t>("team_index", -1);
        if (!floor || !Contains(call.account.User()["tower_unlocked_ids"], floor->first->st_floor) ||
            floor->second > IntOf(TowerLevel(call, floor->first->st_floor), "level") + 1 || TeamHeroes(call, team).empty())
            return Fail(ErrorCode::kWrongDataId);
        if (const ErrorCode paid = call.account.Pay("heart", floor->first->st_stemina); paid != ErrorCode::kSuccess)
            return Fail(paid);
        PlayTokens(call)["tower_team"] = team;
        return Ok(json{{"token", IssueToken(call, "tower", call.ids[0])}});
    });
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
        if (Contains(activity["building_rewards"], call.ids[0]))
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
