#pragma once
// Test support for the arena lobby: heroines 1 to 3, grades 0 to 2, one running season, the
// common widgets and the lobby's templates, and a player with both arena teams and three
// opponents, the lobby opened on them.

#include <memory>
#include <string>
#include <vector>

#include "core/testing/BusRecorder.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Data_PvP.h"
#include "model/Data_PvPEnemy.h"
#include "model/Data_Team_Valkyrie.h"
#include "model/Data_User.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ArenaTables.h"
#include "model/testing/ModelTables.h"
#include "net/ArenaUserInfo.h"
#include "net/Packet_ArenaBattleQuick.h"
#include "net/Packet_ArenaEnemies.h"
#include "net/Packet_ArenaUser.h"
#include "pvp/BattlePvPSeasonChecker.h"
#include "pvp/PvPTemplates.h"
#include "pvp/UIPvPLobby.h"
#include "tables/Table_Pvp_info.h"
#include "tables/Table_Pvp_reward.h"
#include "ui/UICommonTemplates.h"
#include "ui/testing/UIFrameworkTest.h"

namespace pvp_testing
{

using namespace std::chrono_literals;

/// An opponent record: `power` on its one team led by heroine `leader`.
inline Network::PVPEnemyInfo Opponent(std::string id, int32_t power, std::string guild = "Guild", int32_t leader = 1,
                                      int32_t battleResult = 0)
{
    Network::PVPEnemyInfo enemy;
    enemy.user_id = id;
    enemy.name = "<b>" + id + "</b>";
    enemy.guild_name = std::move(guild);
    enemy.level = 30;
    enemy.grade = 1;
    enemy.rating = 1250;
    enemy.battle_result = battleResult;
    Network::BattleTeamInfo team;
    team.formation_id = 1;
    team.formation_level = 1;
    team.leader_hero_id = leader;
    Network::BattleHeroInfo hero;
    hero.hero_id = leader;
    hero.level = 10;
    team.battle_heroes.push_back(hero);
    team.attack_power = power;
    enemy.battle_teams.push_back(team);
    return enemy;
}

/// Grades 0 (from 0), 1 (from 1000) and 2 (from 1300); grade 1 rewards three entries, the
/// second of type 0. One season runs from 1 June to 1 July; now is 10 June, noon.
template <class Base> class PvPLobbyTestOf : public Base
{
protected:
    using M = MessageID;
    using Key = UIStateInfoManager::Key;

    PvPLobbyTestOf()
    {
        Base::UseTexts({{"KO", "arena_1vs1_ui_season_until\t{0}d {1}h {2}m\nrank_1\tSilver\nrank_0\tBronze\n"
                         "rank_2\tGold\nui_pvp_grade_1\tBronze\nui_pvp_grade_2\tSilver\n"}});
        engine::Time::SetLocalOffset(0s);
        engine::Time::SetUtcClock([this] { return now; });
        model_testing::SetArenaTables(tables);
        tables.Set<Table_Pvp_reward>(
            "index,rank_resource,rank_name,need_pp,reward_type_1,reward_id_1,reward_count_1,reward_type_2,"
            "reward_id_2,reward_count_2,reward_type_3,reward_id_3,reward_count_3\n"
            "0,icon_grade_0,rank_0,0,2,0,100,0,0,0,0,0,0\n"
            "1,icon_grade_1,rank_1,1000,2,0,200,0,0,0,1,0,30\n"
            "2,icon_grade_2,rank_2,1300,2,0,300,1,0,50,0,0,0\n");
        tables.Set<Table_Pvp_info>("rb_id,rb_startdate,rb_enddate\n1,2026-06-01T00:00:00Z,2026-07-01T00:00:00Z\n");
        tables.Load();
        RegisterCommonWidgetTemplates();
        RegisterPvPTemplates();
        arena = std::make_shared<Network::ArenaUserInfo>();
        arena->rating = 1150;
        arena->grade = 1;
        arena->rank = 12;
        arena->attack_team = std::make_shared<Network::TeamInfo>(model_testing::TeamRecord(1, {1, 2, 0, 0}, 1));
        arena->defense_team = std::make_shared<Network::TeamInfo>(model_testing::TeamRecord(1, {2, 1, 0, 0}, 2));
        recorder = Base::Record({M::Request_Net_Packet, M::Call_UI_Push_Popup, M::Call_UI_Push, M::Call_UI_Pop,
                           M::Call_UI_MessageAfterPush, M::Call_Popup_ShowDialog_LackGold,
                           M::Call_Popup_ShowDialog_LackPvPTicket, M::Call_Popup_ShowDialog_OK, M::Call_InputEvent_Lock,
                           M::Call_InputEvent_Unlock, M::Event_PvPBattle_QuickGameResult_Info,
                           M::Event_PvP_Click_Sweep, M::Event_PvP_Click_Fight, M::Call_Popup_ShowDialog_Error});
    }
    ~PvPLobbyTestOf() override
    {
        auto& store = UIStateInfoManager::Instance();
        for (Key key : {Key::PvP_Result_PrevGrade, Key::PvP_Result_CurrentGrade, Key::PvP_Quick, Key::TeamUI_PvP_Data})
            store.Remove(key);
    }

    /// Builds the player from `arena` (with `enemies` when given) and opens the lobby.
    void Open(std::vector<Network::PVPEnemyInfo> enemies = {})
    {
        arena->enemies = std::move(enemies);
        player = model_testing::ArenaPlayer();
        player->SetPvPInfo(arena);
        this->user->User = player;
        lobby = engine::Templates::Instantiate("UI/UIPvP_01", Parent());
        ASSERT_NE(lobby, nullptr);
        recorder->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(player));
        recorder->SendMessageImmediate(M::Event_UI_Show, std::string(pvp_window::Lobby));
        this->RunFrames(3);
    }
    /// The server's reply of kind P, after the model took `update`.
    template <class P> void Reply(std::shared_ptr<P> packet = std::make_shared<P>())
    {
        if (update)
            player->SetPvPInfo(update);
        recorder->SendMessage(M::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
        this->RunFrames(2);
    }
    void Send(M id, engine::Payload data = {})
    {
        recorder->SendMessage(id, std::move(data));
        this->RunFrames(2);
    }
    /// The first object named by the path's first name below `root` (the lobby by default),
    /// then the rest of the path below it.
    static engine::GameObject* FindPath(engine::GameObject* root, const std::string& path)
    {
        const size_t slash = path.find('/');
        engine::GameObject* first = root->FindInChildren(path.substr(0, slash));
        if (first == nullptr || slash == std::string::npos)
            return first;
        return first->Find(path.substr(slash + 1));
    }
    engine::GameObject* Find(const std::string& path) const { return FindPath(lobby, path); }
    bool Shown(const std::string& name) const
    {
        const engine::GameObject* o = Find(name);
        return o != nullptr && o->ActiveInHierarchy();
    }
    void Press(const std::string& name)
    {
        engine::GameObject* o = Find(name);
        ASSERT_NE(o, nullptr) << name;
        auto* button = o->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().Invoke();
        this->RunFrames(2);
    }
    template <class C> C* Part(const std::string& name) const
    {
        engine::GameObject* o = Find(name);
        return o ? o->GetComponent<C>() : nullptr;
    }
    std::string TextOf(const std::string& path) const
    {
        const engine::GameObject* o = Find(path);
        const auto* text = o ? o->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        return text ? text->GetText() : std::string();
    }
    /// The requests sent, by packet id.
    std::vector<Network::PacketID> Requests() const
    {
        std::vector<Network::PacketID> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto packet = m.data.As<Network::Packet_Base>())
                    out.push_back(packet->PacketID);
        return out;
    }
    /// The names pushed (screens and popups) so far.
    std::vector<std::string> Pushed() const
    {
        std::vector<std::string> out;
        for (const auto& m : recorder->Messages())
            if (m.id == M::Call_UI_Push_Popup || m.id == M::Call_UI_Push)
                out.push_back(m.data.ValueOr<std::string>({}));
        return out;
    }

    /// Where the lobby is opened.
    virtual engine::GameObject* Parent() { return this->canvasObject; }

    std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2026) / 6 / 10) + 12h;
    model_testing::FixtureTables tables;
    std::shared_ptr<Network::ArenaUserInfo> arena;
    /// The arena record the next reply applies; none leaves the model as it is.
    std::shared_ptr<Network::ArenaUserInfo> update;
    std::shared_ptr<Data_User> player;
    engine::GameObject* lobby = nullptr;
    BusRecorder* recorder = nullptr;
};

using PvPLobbyTest = PvPLobbyTestOf<ui_testing::UIFrameworkTest>;

} // namespace pvp_testing
