/*
 * Puts a player, an arena record and small tables under the arena's windows, so that tests drive
 * them through messages and button clicks alone. The constructor fills tables and settings, and a
 * test may then change `group` or the player builder before it calls `OpenLobby` or `OpenEditor`.
 * Later changes to `group` reach the window through `Reply`, which hands the record to the player
 * and then sends the messages. What the windows send comes back through `recorder3`, which `Sent`
 * and `Pushed` filter and which a test clears between steps.
 */
#pragma once
// Test support for the group arena: the team editor's fixture (six heroines, their powers,
// formations 1 and 2 owned) with the arena's templates, small reward tables, a group arena
// record with three attack and three defence teams, and the lobby opened on it.

#include <memory>
#include <string>
#include <vector>

#include "game/GameDefine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "model/Data_PvP3vs3.h"
#include "model/Data_PvPEnemy.h"
#include "model/UIStateInfoManager.h"
#include "model/testing/ArenaTables.h"
#include "net/GroupArenaUserInfo.h"
#include "net/Packet_GroupArenaUser.h"
#include "pvp/PvPTemplates.h"
#include "tables/Table_Package_reward.h"
#include "tables/Table_Pvp_TtT_reward.h"
#include "tables/Table_Pvp_TtT_reward_daily.h"
#include "tables/Table_Pvp_TtT_reward_week.h"
#include "team/TeamFixture.h"

namespace pvp3vs3_testing
{

/// An opponent of three teams; team k (from 0) holds heroines `first + k` and `first + k + 1`
/// led by the first, with power 1000 × (k + 1).
inline Network::PVPEnemyInfo Opponent(std::string id, int32_t first = 1, int32_t battleResult = 0)
{
    // The id serves as the display name too. With `first` = 4 the teams are {4, 5}, {5, 6} and {6,
    // 7} with powers 1000, 2000 and 3000, so neighbouring teams share a heroine and cannot be told
    // apart by a single id.
    Network::PVPEnemyInfo enemy;
    enemy.user_id = id;
    enemy.name = id;
    enemy.level = 30;
    enemy.grade = 12;
    enemy.rating = 1200;
    enemy.battle_result = battleResult;
    for (int32_t k = 0; k < 3; ++k)
    {
        Network::BattleTeamInfo team;
        team.formation_id = 1;
        team.formation_level = 1;
        team.leader_hero_id = first + k;
        for (int32_t hero : {first + k, first + k + 1})
        {
            Network::BattleHeroInfo info;
            info.hero_id = hero;
            info.level = 10;
            team.battle_heroes.push_back(info);
        }
        team.attack_power = 1000 * (k + 1);
        enemy.battle_teams.push_back(team);
    }
    return enemy;
}

/// Daily steps at 1, 3 and 5 matches; chests at 5, 10 and 20 wins (packages 701 with two
/// rows, 702 with one, 703 without rows); settlement grades 35 and 34.
template <class Base> class GroupArenaTestOf : public team_testing::TeamTestOf<Base>
{
protected:
    using M = MessageID;
    using Key = UIStateInfoManager::Key;

    // The saved gold price must be read before it is overwritten, and the tables are set before
    // they are loaded.
    GroupArenaTestOf()
    {
        Base::UseTexts({{"KO", "ui_attack_team_number\tAttack {0}\nui_defence_team_number\t\n"
                               "ui_reward_check_notice\tEarlier first\nui_pvp_guide_notice\tNot ready\n"
                               "ui_upper_class\tTop\nui_rank_first\tFirst place\nui_team_number\tTeam {0}\n"
                               "ui_pvp_grade_7\tGrandmaster\nui_pvp_grade_8\tLegend\n"}});
        this->tables.template Set<Table_Pvp_TtT_reward_daily>(
            "index,pvp_play_count,daily_reward_type1,daily_reward_id_1,daily_reward_count1\n"
            "1,1,2,0,100\n2,3,2,0,200\n3,5,2,0,300\n");
        // This call loads the tables at once, but the package and settlement rows are set after
        // it, hence the further load below.
        SetWeekTable("index,pvp_point,week_reward_id\n1,5,701\n2,10,702\n3,20,703\n");
        this->tables.template Set<Table_Package_reward>("id,reward_type,reward_id,reward_count\n"
                                                        "701,2,0,100\n701,1,0,5\n702,2,0,200\n");
        this->tables.template Set<Table_Pvp_TtT_reward>(
            "index,min_per,week_reward_type_1,week_reward_id_1,week_reward_count_1\n35,1,2,0,1000\n34,5,2,0,500\n");
        this->tables.Load();
        RegisterPvPTemplates();
        // The setting lives in a singleton that outlasts the test, so the old value is kept here
        // for the destructor to put back.
        matchingGold = GameDefine::Instance().ServerSetting.arena_matching_gold;
        GameDefine::Instance().ServerSetting.arena_matching_gold = 100;
        group = std::make_shared<Network::GroupArenaUserInfo>();
        group->rating = 1200;
        group->rank = 4;
        group->grade = 20;
        // Two filled teams and one empty one. A hero id of 0 marks an empty place, and each of the
        // six heroines stands in one team only.
        group->attack_teams = {model_testing::TeamRecord(1, {1, 2, 0, 0}, 1), model_testing::TeamRecord(2, {3, 4, 5, 6}, 3),
                               model_testing::TeamRecord(0, {0, 0, 0, 0}, 0)};
        // The list is copied, so a test that wants a player without teams has to clear both lists.
        group->defense_teams = group->attack_teams;
        // `Sent`, `Pushed` and the counts in the tests read what this recorder holds. A test that
        // looks for another message needs its id added here, or the search finds nothing.
        recorder3 = Base::Record({M::Request_Net_Packet, M::Call_UI_Push_Popup, M::Call_UI_Push,
                                  M::Call_UI_MessageAfterPush, M::Call_Popup_ShowDialog_LackGold,
                                  M::Call_Popup_ShowDialog_OK, M::Call_Popup_ShowToast, M::Call_Popup_ShowDialog_Reward,
                                  M::Event_PvP3vs3_Click_Fight, M::Event_PvP3vs3Team_Changed_TeamSlotButton,
                                  M::Event_PvP3vs3Team_SelectedTeamSlot, M::Event_PvP3vs3Team_SelectedTeamSubSlot,
                                  M::Call_Tutorial_Next});
    }
    // The store is a singleton as well; entries left in it would be seen by the next test's lobby.
    ~GroupArenaTestOf() override
    {
        auto& store = UIStateInfoManager::Instance();
        for (Key key : {Key::PvP3vs3_Set, Key::PvP3vs3_Result_PrevGrade, Key::PvP3vs3_Result_CurrentGrade})
            store.Remove(key);
        GameDefine::Instance().ServerSetting.arena_matching_gold = matchingGold;
    }

    // Replaces the weekly rows and loads them straight away, so a test can call it with its own
    // thresholds and needs no load of its own.
    void SetWeekTable(const char* rows)
    {
        this->tables.template Set<Table_Pvp_TtT_reward_week>(rows);
        this->tables.Load();
    }

    /// Builds the player with `group` and opens the lobby on it.
    void OpenLobby()
    {
        // The builder is read here, so changes to it have to come before this call.
        this->player = this->builder.Build();
        // The null check lets a test own fewer than six heroines. Heroine 3, for example, gets 300
        // and 30.
        for (int id = 1; id <= 6; ++id)
            if (auto v = this->player->GetValkyrie(id))
                model_testing::PlayerBuilder::Stats(*v, 100 * id, 10 * id);
        this->player->SetPvP3vs3Info(group);
        this->user->User = this->player;
        lobby = engine::Templates::Instantiate("UI/UIPvP3vs3", this->Parent());
        // A fatal assertion leaves only this helper, not the test that called it; the caller would
        // go on with a null `lobby`.
        ASSERT_NE(lobby, nullptr);
        // The player goes out before the show event, so the lobby has been sent its data when it
        // is told to show. Messages recorded from here on are kept, which lets a test read the
        // popups pushed during opening.
        recorder3->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(this->player));
        recorder3->SendMessageImmediate(M::Event_UI_Show, std::string("UIPvP3vs3"));
        this->RunFrames(3);
    }
    /// Builds the player with `group` and opens the team editor in its 3v3 mode on it.
    void OpenEditor()
    {
        this->player = this->builder.Build();
        for (int id = 1; id <= 6; ++id)
            if (auto v = this->player->GetValkyrie(id))
                model_testing::PlayerBuilder::Stats(*v, 100 * id, 10 * id);
        this->player->SetPvP3vs3Info(group);
        // The entry is stored before the editor is instantiated, so it is there from the editor's
        // first step. The lobby's team setting button leaves the same entry.
        UIStateInfoManager::Instance().SetInfo(Key::TeamUI_PvP3vs3_Data, engine::Payload(this->player->PvP3vs3Data()));
        this->user->User = this->player;
        this->editor = engine::Templates::Instantiate("UI/UITeam_Main", this->Parent());
        ASSERT_NE(this->editor, nullptr);
        recorder3->SendMessageImmediate(M::Event_Info_UserData, engine::Payload(this->player));
        recorder3->SendMessageImmediate(M::Event_UI_Showed, std::string("UITeam_Main"));
        this->RunFrames(4);
        // Unlike `OpenLobby`, this drops what was recorded during opening, so a test counts only
        // its own steps.
        recorder3->Clear();
    }
    /// The reply of kind P after the model took `group`, then the model's broadcast.
    template <class P> void Reply(std::shared_ptr<P> packet = std::make_shared<P>())
    {
        // The record is set first, so that whoever handles the reply already reads the new state
        // from the player. Needs a player, hence a window opened before.
        this->player->SetPvP3vs3Info(group);
        // The pointer is converted to the base type before wrapping, so the payload has one type
        // for every P, the same one `Sent` asks for.
        recorder3->SendMessage(M::Response_Net_Packet, engine::Payload(std::shared_ptr<Network::Packet_Base>(packet)));
        this->RunFrames(1);
        Broadcast();
    }
    // Sends the player's data without a reply, which lets a test tell what waits for the server
    // from what any update sets off.
    void Broadcast()
    {
        recorder3->SendMessage(M::Event_InfoUpdate_UserData, engine::Payload(this->player));
        this->RunFrames(2);
    }
    // Takes the first part of the path with `FindInChildren` and the rest relative to that object.
    // "Buttons/A/Free" looks up "Buttons", then "A/Free" under it; a path without a slash is
    // looked up whole. `root` must not be null.
    engine::GameObject* In(engine::GameObject* root, const std::string& path) const
    {
        const size_t slash = path.find('/');
        engine::GameObject* first = root->FindInChildren(path.substr(0, slash));
        if (first == nullptr || slash == std::string::npos)
            return first;
        return first->Find(path.substr(slash + 1));
    }
    // A missing object reads as not shown, so a false result does not tell a hidden object from a
    // mistyped path.
    bool ShownIn(engine::GameObject* root, const std::string& path) const
    {
        const engine::GameObject* o = In(root, path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    template <class C> C* PartIn(engine::GameObject* root, const std::string& path) const
    {
        engine::GameObject* o = In(root, path);
        return o ? o->GetComponent<C>() : nullptr;
    }
    // Gives an empty string both for a missing object and for one without a text.
    std::string TextIn(engine::GameObject* root, const std::string& path) const
    {
        const engine::GameObject* o = In(root, path);
        const auto* text = o ? o->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
        return text ? text->GetText() : std::string();
    }
    // Invokes the button's handler directly, with no look at whether the object is visible, and
    // runs two frames, which count in tests that measure time.
    void Click(engine::GameObject* root, const std::string& path)
    {
        engine::GameObject* o = In(root, path);
        ASSERT_NE(o, nullptr) << path;
        auto* button = o->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->OnClick().Invoke();
        this->RunFrames(2);
    }
    /// The centre of an object on the screen, in pixels.
    static engine::Vector2 Centre(engine::GameObject& o)
    {
        // A rectangle at x 100 with width 40 has its centre at x 120.
        const auto rect = engine::ui::RectTransform::Of(o).ScreenRect();
        return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    }
    // Lists packets in the order they were recorded since the last clear, and skips a request
    // whose payload is not a packet.
    std::vector<std::shared_ptr<Network::Packet_Base>> Sent() const
    {
        std::vector<std::shared_ptr<Network::Packet_Base>> out;
        for (const auto& m : recorder3->Messages())
            if (m.id == M::Request_Net_Packet)
                if (auto packet = m.data.As<Network::Packet_Base>())
                    out.push_back(packet);
        return out;
    }
    std::vector<std::string> Pushed() const
    {
        std::vector<std::string> out;
        // Windows and popups share one list in order of pushing. A push without a string payload
        // still adds an empty entry, so the length stays the number of pushes.
        for (const auto& m : recorder3->Messages())
            if (m.id == M::Call_UI_Push_Popup || m.id == M::Call_UI_Push)
                out.push_back(m.data.ValueOr<std::string>({}));
        return out;
    }

    // Shared with the player once set, and edited by tests between replies.
    std::shared_ptr<Network::GroupArenaUserInfo> group;
    // Null until `OpenLobby`; a test that destroys the lobby must open another before using it
    // again.
    engine::GameObject* lobby = nullptr;
    decltype(Network::ServerSetting::arena_matching_gold) matchingGold{};
    BusRecorder* recorder3 = nullptr;
};

using GroupArenaTest = GroupArenaTestOf<ui_testing::UIFrameworkTest>;

} // namespace pvp3vs3_testing
