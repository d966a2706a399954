#pragma once
// The 3v3 group arena lobby "UIPvP3vs3": its window with the first-visit team set-up, the two
// information tabs, the player's card, the opponent refresh and the lobby's buttons.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_Character_Valkyrie;
class Data_PvP3vs3;
class UICommonTeamInfo;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

/// The group arena's screens and popups by name.
namespace pvp3vs3_window
{
constexpr const char* Lobby = "UIPvP3vs3";
constexpr const char* GradeResult = "UIPvP3vs3BattleResult_Info";
constexpr const char* WeeklyResult = "UIPvP3vs3BattleResult_Weekly";
constexpr const char* WeeklyCompensation = "UIPvP3vs3_WeeklyCompensation";
constexpr const char* RankerTeams = "UIPvP3vs3_Ranking_EnemyTeam";
constexpr const char* Ready = "UIReadyPvP3vs3";
constexpr const char* RewardInfo = "UIRewardInfo";
} // namespace pvp3vs3_window

namespace pvp3vs3_rules
{
/// The twelve places of the three first-visit teams: the owned heroines by power, highest
/// first (ties by id), dealt slot by slot over the teams (slot 0 of teams 1, 2, 3, then
/// slot 1, ...); places left over are 0. Entry [team][slot].
std::vector<std::vector<int32_t>> FirstVisitTeams(const std::vector<std::shared_ptr<Data_Character_Valkyrie>>& valkyries);

/// The formation `formationID` at `level` on a team panel; without a formation row the icon
/// is hidden and the level left empty (a team may stand without a formation).
void ShowFormation(UICommonTeamInfo& info, int32_t formationID, int32_t level);
} // namespace pvp3vs3_rules

/// The root of "UIPvP3vs3". At its start it offers the grade change a match left and asks for
/// the arena state; the first model brings the weekly settlement popup (unless the grade
/// popup is up); the state reply selects the team tab. While the navigation layer's
/// first-visit key is stored, the first broadcast after that reply fills and saves the six
/// teams.
class UIPvP3vs3Window : public UIBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    bool ShowResultPopup() const { return _showResultPopup; }
    bool UpdatedPvPData() const { return _updatedPvPData; }

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void CheckGradeChange();
    void SetFirstVisitTeams();

    bool _showResultPopup = false;
    bool _updatedPvPData = false;
};

/// One tab's panel: hidden at its start, shown exactly while its tab is chosen.
class UIPvP3vs3InfoTap : public UIBase
{
public:
    enum class Tap
    {
        Team = 0,
        Achievement = 1,
    };

    Tap TapType = Tap::Team;
    engine::Ref<engine::GameObject> Window;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    bool _chosen = false;
};

/// One tab's button: `On` while its tab is chosen, `Off` otherwise.
class UIPvP3vs3_Button_InfoTap : public UIButtonBase
{
public:
    UIPvP3vs3InfoTap::Tap TapType = UIPvP3vs3InfoTap::Tap::Team;
    engine::Ref<engine::GameObject> On;
    engine::Ref<engine::GameObject> Off;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// The information area, shown once the model arrives.
class UIPvP3vs3Info : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;

    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void Start() override;
};

/// The player's card: grade emblem, rank, power, rating, portrait, name and the three attack
/// teams; shown on the first state reply.
class UIPvP3vs3InfoTeam : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> Rank;
    engine::Ref<engine::ui::Text> Power;
    engine::Ref<engine::ui::Text> PvPPoint;
    engine::Ref<engine::ui::Text> UserName;
    std::vector<engine::Ref<UICommonTeamInfo>> TeamInfos;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;
    void Start() override;

private:
    void Redraw();

    bool _replied = false;
};

/// The opponent refresh: free while the day's lists are fewer than two, then the matching
/// gold times the lists past the first; held off for `Delay` real seconds after a request.
class UIPvP3vs3_Button_ReflashButton : public UIButtonBase
{
public:
    static constexpr float Delay = 2.0f;

    engine::Ref<engine::GameObject> Free;
    engine::Ref<engine::GameObject> Gold;
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::ui::Text> GoldValue;

    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

    int32_t Cost() const { return _cost; }

protected:
    void AwakeImpl() override;
    void OnClickImpl() override;

private:
    void UpdateCost();

    int32_t _cost = 0;
};

class UIPvP3vs3_Button_History : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

class UIPvP3vs3_Button_Ranking : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

/// Opens the exchange popup on the group arena coin's exchange.
class UIPvP3vs3_Button_Shop : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Hands the group arena model to the team editor and opens it in its 3v3 mode; the
/// tutorial's team message also tells the editor there is no opponent.
class UIPvP3vs3_Button_TeamSetting : public UIButtonBase
{
public:
    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
};

class UIPvP3vs3_Button_WeeklyRewardInfo : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
