#pragma once
// The group arena's opponents in three places: the lobby's opponent slots with their fight
// buttons and cards, the team editor's panel of the opponent's team that the edited attack
// team meets, and the ranker popup with a ranked player's three teams.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "pvp/UIPvP_Ranking_ListItemInfo.h"
#include "ui/UIButtonBase.h"

class Data_PvP3vs3;
class Data_PvPEnemy;
class UICommonTeamInfo;
class UIPvPUserInfo;
class UIPvP3vs3UserInfo;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// The opponent's card inside a lobby slot; its guild, rating and guild group widgets may be
/// absent.
class UIPvP3vs3UserInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> GuildName;
    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<engine::ui::Text> Rating;
    engine::Ref<engine::GameObject> GuildNameGroup;

    void Set(const std::string& name, const std::string& guildname, int32_t level, int32_t power, int32_t grade,
             int32_t rating);

protected:
    void AwakeImpl() override;
};

/// One opponent position of the lobby (`Index` into the opponent list). It hides past the
/// list, draws the opponent's emblem, illustration and card, and opens the ready panel when
/// its fight button asks.
class UIPvP3vs3EnemySlot : public UIBase
{
public:
    static constexpr float IllustFade = 0.1f;

    int32_t Index = 0;
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Image> Illust;
    engine::Ref<engine::GameObject> FightButton;
    engine::Ref<UIPvP3vs3UserInfo> PvPUserInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    /// The opponent of this position; none past the list.
    std::shared_ptr<Data_PvPEnemy> Enemy() const;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<Data_PvP3vs3> _pvpData;
};

/// A slot's fight button: covered while its opponent is fought; refuses while the attack
/// teams are not ready.
class UIPvP3vs3EnemySlot_Button_Fight : public UIButtonBase
{
public:
    engine::Ref<UIPvP3vs3EnemySlot> Slot;
    engine::Ref<engine::GameObject> Disable;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void UpdateDisable();

    std::shared_ptr<Data_PvP3vs3> _pvpData;
};

/// The team editor's panel of the opponent's team at the edited attack team's index; hidden
/// without an opponent and while the defence teams are edited.
class UIPvP3vs3TeamEnemyInfo : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<UICommonTeamInfo> TeamInfo;
    engine::Ref<engine::ui::Text> TeamPower;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<Data_PvPEnemy> _enemyData;
    int32_t _currentTeamType = 0;
    int32_t _currentTeamSlot = 0;
};

/// One of a ranker's teams: its number, power, leader portrait, members and formation.
class UIPvP3vs3_Ranking_EnemyTeamInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Text> Number;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> TeamNumber;
    engine::Ref<engine::ui::Image> UserImage;
    engine::Ref<UICommonTeamInfo> CommonTeamInfo;

    void Set(int32_t number, const UIPvP_Ranking_ListItem::Info::TeamInfo& team);
};

/// The ranker popup "UIPvP3vs3_Ranking_EnemyTeam": the rank with its medal back, the player
/// card and the three teams.
class UIPvP3vs3_Ranking_EnemyRankInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> Ranking;
    std::vector<engine::Ref<engine::GameObject>> RankBacks;
    engine::Ref<UIPvPUserInfo> PvPUserInfo;
    std::vector<engine::Ref<UIPvP3vs3_Ranking_EnemyTeamInfo>> TeamInfos;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Show(const UIPvP_Ranking_ListItem::Info& info);
};

class UIPvP3vs3_Ranking_Enemy_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
