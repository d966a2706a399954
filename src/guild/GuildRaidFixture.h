#pragma once
// Test support for the guild raid screens: a season of four raid stages (the first paid with
// guild coins, the others with tickets), the raid model the lobby socket would keep, its
// keeper on the bus, and the record the raid entry hands over.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/MessageListener.h"
#include "core/Msg_Send_GuildRaidInfo.h"
#include "guild/GuildFixture.h"
#include "model/Data_GuildRaid.h"
#include "model/Data_User.h"
#include "net/RecordJson.h"
#include "net/TeamInfo.h"
#include "net/UserInfo.h"
#include "tables/Table_Character.h"
#include "tables/Table_Enemy.h"
#include "tables/Table_Guild_buff_info.h"
#include "tables/Table_Guild_raid_guild_reward.h"
#include "tables/Table_Guild_raid_info.h"
#include "tables/Table_Guild_raid_season_info.h"
#include "tables/Table_Stage_enemy_placement.h"

namespace guild_testing
{

/// Answers Get_GuildRiad_Data with `Raid`, at once, as the lobby socket client does, and
/// Get_Info_UserData with `User` as the user-state controller does.
class RaidKeeper : public MessageListener
{
public:
    std::shared_ptr<Data_GuildRaid> Raid;
    std::shared_ptr<Data_User> User;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override
    {
        MessageListener::OnMessage(msgID, sender, data);
        if (msgID == MessageID::Get_GuildRiad_Data)
            data.Invoke<std::shared_ptr<Data_GuildRaid>>(Raid);
        else if (msgID == MessageID::Get_Info_UserData)
            data.Invoke<std::shared_ptr<Data_User>>(User);
    }

protected:
    void AddMessageListener() override
    {
        MessageListener::AddMessageListener();
        AddListener(MessageID::Get_GuildRiad_Data);
        AddListener(MessageID::Get_Info_UserData);
    }
};

inline Network::GuildRaidUser RaidMember(std::string id, int32_t point, int32_t plays = 0,
                                         int32_t paidPlays = 0)
{
    Network::GuildRaidUser member;
    member._id = std::move(id);
    member.point = std::to_string(point);
    member.play_count = std::to_string(plays);
    member.limited_stage_play_count = std::to_string(paidPlays);
    return member;
}

/// Gives `player` the pack's first three heroines (level 30) in the first of three teams, in
/// formation 1, as a raid member's screens show them; false when the login record was not read.
inline bool SeatRaidTeam(Data_User& player)
{
    // The pack's first three heroines in the first of three teams, in formation 1.
    Network::UserInfo login;
    if (!Network::ReadRecordJson(
            nlohmann::json{{"level", 40},
                           {"formations", {{{"formation_id", 1}, {"level", 1}, {"exp", 0}}}},
                           {"teams",
                            {{{"name", "Team 1"},
                              {"formation_id", 1},
                              {"hero_ids", {1001, 1002, 1003, 0}},
                              {"leader_hero_id", 1001}},
                             {{"name", "Team 2"},
                              {"formation_id", 1},
                              {"hero_ids", {0, 0, 0, 0}},
                              {"leader_hero_id", 0}},
                             {{"name", "Team 3"},
                              {"formation_id", 1},
                              {"hero_ids", {0, 0, 0, 0}},
                              {"leader_hero_id", 0}}}}},
            login, "test login"))
        return false;
    player.SetLoginData(login);
    std::vector<Network::HeroInfo> heroes;
    for (int32_t id = 1001; id <= 1003; ++id)
    {
        Network::HeroInfo hero;
        hero.hero_id = id;
        hero.level = 30;
        heroes.push_back(hero);
    }
    player.SetValkyrieInfos(heroes, false);
    return true;
}

/// Season 1 (running in every test's clock) with the raid stages of `raidRows` (the columns
/// stage_id,id,condition_count,name,description,clear_pt,recommand_id,enter_item_id,
/// enter_guild_coin,enemy_palcement_id), the boss of placement 40, heroines 1001 and 1002.
template <class Base> class GuildRaidTestOf : public GuildTestOf<Base>
{
protected:
    static constexpr const char* FourStages = "1,1,0,raid_name_1,raid_expl_1,40,1001#1002,0,300,40\n"
                                              "2,1,1000,raid_name_2,raid_expl_2,50,1002,10005,0,40\n"
                                              "3,1,5000,raid_name_3,raid_expl_3,60,1001,10006,0,40\n"
                                              "4,1,20000,raid_name_4,raid_expl_4,1200,1001#1002,10006,0,40\n";

    GuildRaidTestOf()
    {
        // The raid's texts read as their keys, but for the formats the raid screens fill.
        std::string texts = "ui_guildraid_limit_stage\tneeds {0}\nui_date\t{0}.{1}.{2}\n"
                            "ui_guildraid_cost_enter\tpay {0}?\nui_guildraid_guildcoin_limit_num\t{0}/{1}\n"
                            "ui_guildraid_ticket_donate_point\t+{0}P\nui_battleable_count\t{0}/{1}\n";
        for (const char* key :
             {"ui_guildraid_season_limit_msg", "ui_guildraid_off_season_msg", "guildraid_repairing",
              "ui_guildraid_limit_cost", "ui_guildraid_guildcoin_limit", "ui_information", "ui_ok",
              "ui_cancel", "ui_game_error", "raid_name_1", "raid_name_2", "raid_name_3", "raid_name_4",
              "raid_expl_1", "raid_expl_2", "raid_expl_3", "raid_expl_4", "ui_guild_free"})
            texts += std::string(key) + "\t" + key + "\n";
        ResourceLoad::SetDataBundle(
            std::make_shared<game_testing::MemoryBundle>(std::map<std::string, std::string, std::less<>>{
                {std::string(TextManager::TableName) + "KO", texts}}));
        TextManager::Instance().Init_AssetBundle();
        this->tables.template Set<Table_Enemy>("id,hp,image_key\n3,900,dragon\n");
        this->tables.template Set<Table_Stage_enemy_placement>(
            "stage_id,wave,enemy_id,boss_check,enemy_formation_info\n40,1,3,1,1.1\n");
        this->tables.template Set<Table_Character>("id,grade\n1001,3\n1002,4\n");
        this->tables.template Set<Table_Guild_raid_season_info>(
            "id,season_name,start_date,end_date\n1,raid_season_1,2020-01-01 00:00:00,2040-01-01 00:00:00\n");
        this->tables.template Set<Table_Guild_raid_guild_reward>("id,season_id,target_pt\n1,1,30000\n");
        this->tables.template Set<Table_Guild_buff_info>(
            "season_id,buff_id,buff_lv,buff_resource,buff_meteor\n"
            "1,1,1,buff1_lv1,10\n1,1,2,buff1_lv2,20\n"
            "1,2,1,buff2_lv1,10\n");
        SetStages(FourStages);
        // Three saved teams, the second one played last.
        Network::UserInfo login;
        login.level = 40;
        for (int i = 0; i < 3; ++i)
        {
            Network::TeamInfo team;
            team.name = "Team " + std::to_string(i + 1);
            login.teams.push_back(team);
        }
        this->player->SetLoginData(login);
        this->player->SetLastPlayedTeamIndex(1);
        SaveManager::DeleteKey(SaveManager::Key::GuildRaidTeam);
        keeper = engine::GameObject::Create("RaidKeeper")->AddComponent<RaidKeeper>();
        raid = std::make_shared<Data_GuildRaid>();
        keeper->Raid = raid;
        keeper->User = this->player;
    }

    void SetStages(const std::string& rows)
    {
        this->tables.template Set<Table_Guild_raid_info>("stage_id,id,condition_count,name,description,clear_"
                                                         "pt,recommand_id,enter_item_id,enter_guild_coin,"
                                                         "enemy_palcement_id\n" +
                                                         rows);
        this->tables.Load();
    }

    /// The guild's raid of season 1 with `points` and `members`.
    void SetRaid(int32_t points, std::vector<Network::GuildRaidUser> members,
                 std::vector<int32_t> buffs = {0, 0})
    {
        raid->Set(1, points, std::move(members), std::move(buffs));
    }

    std::shared_ptr<Msg_Send_GuildRaidInfo> Record() const
    {
        auto record = std::make_shared<Msg_Send_GuildRaidInfo>();
        record->Guild_Raid_Data = raid;
        record->UserData = this->player;
        return record;
    }

    std::shared_ptr<Data_GuildRaid> raid;
    RaidKeeper* keeper = nullptr;
};

using GuildRaidTest = GuildRaidTestOf<ui_testing::UIFrameworkTest>;

} // namespace guild_testing
