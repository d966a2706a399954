#pragma once
// The group arena's win and loss screens after a 3v3 match, their lobby and revenge buttons,
// the round marks and team panels, the round banner in the battle, the grade-change popup
// with its best-grade diamonds and the weekly settlement popup.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_PvP3vs3;
class Data_PvPEnemy;
class UICommonRewardSlot;
class UICommonTeamInfo;
namespace Network
{
class Packet_Base;
class Packet_GroupArenaBattleComplete;
}
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

namespace pvp3_result
{
/// `custom` of the completion: the kept round records as a JSON array in round order; the
/// writer's absent value without a list.
std::string StatisticsJson();
/// "<ui_score> : 1200 (+15)" on a win, "<ui_score> : 1180 (-8)" on a loss; empty
/// parentheses without a change.
std::string ScoreText(int32_t rating, std::optional<int32_t> incRating, bool win);
} // namespace pvp3_result

/// What the win and the loss screen share: one completion of the match from the kept round
/// state, the score line from its reply, the event mark and the big text that steps aside
/// for popups. A completion that fails shows the window all the same, so that the lobby
/// button leads on: the match's token is spent and nothing is resent.
class UIPvP3vs3BattleResultBase : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::GameObject> StatisticsButton;
    engine::Ref<engine::GameObject> BottomInfo;
    engine::Ref<engine::ui::Text> Score;
    engine::Ref<engine::GameObject> EventIcon;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::shared_ptr<Network::Packet_GroupArenaBattleComplete>& Completion() const { return _completion; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnDestroyImpl() override;

    virtual bool IsWin() const = 0;
    virtual engine::GameObject* BigText() const = 0;

private:
    void OnResultInfo(const engine::Payload& data);
    void OnEvents(const engine::Payload& data);
    void ShowCompletion(bool replied);

    engine::Vector3 _winTextPos{};
    std::shared_ptr<Network::Packet_GroupArenaBattleComplete> _completion;
    bool _shown = false;
};

class UIPvP3vs3BattleResultSuccess : public UIPvP3vs3BattleResultBase
{
public:
    engine::Ref<engine::GameObject> WinText;

protected:
    bool IsWin() const override { return true; }
    engine::GameObject* BigText() const override { return WinText.Get(); }
};

class UIPvP3vs3BattleResultFailure : public UIPvP3vs3BattleResultBase
{
public:
    engine::Ref<engine::GameObject> FailText;

protected:
    bool IsWin() const override { return false; }
    engine::GameObject* BigText() const override { return FailText.Get(); }
};

/// The round marks of the result: won or lost per round, rounds not fought lost.
class UIPvP3vs3BattleResultTeamInfo : public MessageListener
{
public:
    std::vector<engine::Ref<engine::GameObject>> Wins;
    std::vector<engine::Ref<engine::GameObject>> Loses;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// One side's teams on the result (`UIType` 0 the player's, 1 the opponent's).
class UIPvP3vs3BattleTeamInfo : public UIBase
{
public:
    int32_t UIType = 0;
    engine::Ref<engine::ui::Text> UserName;
    engine::Ref<engine::ui::Text> TeamPowerValue;
    std::vector<engine::Ref<UICommonTeamInfo>> TeamInfos;
    std::vector<engine::Ref<engine::ui::Text>> TeamPowers;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<Data_PvP3vs3> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _enemyData;
};

/// The banner of the rounds already fought, in the battle: shown for a 3v3 round only.
class UIPvP3vs3BattleWinInfo : public MessageListener
{
public:
    engine::Ref<engine::GameObject> Window;
    std::vector<engine::Ref<engine::GameObject>> AllyWins;
    std::vector<engine::Ref<engine::GameObject>> EnemyWins;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

class UIPvP3vs3BattleResult_Button_GotoLobby : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// Revenge on the opponent just fought, for diamonds and a 3v3 ticket: a yes/no dialog, then
/// the server's approval, then a new match behind the curtain. An opponent missing from the
/// refreshed list is told to the player and input unlocked.
class UIPvP3vs3BattleResult_Button_Revenge : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Text> Cost;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// The yes of the dialog.
    void Confirm();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    std::shared_ptr<Data_PvP3vs3> _pvpData;
    std::shared_ptr<Data_PvPEnemy> _targetEnemy;
    std::string _enemyUserID;
    std::shared_ptr<Network::Packet_Base> _request;
    bool _loading = false;
};

/// The grade change, with the diamonds of a new best grade when the last completion paid them.
class UIPvP3vs3BattleResultInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Image> PvPRankGradeIcon1;
    engine::Ref<engine::ui::Image> PvPRankGradeIcon2;
    engine::Ref<engine::ui::Text> PvPRankGradeName;
    engine::Ref<engine::GameObject> GradeUp;
    engine::Ref<engine::GameObject> GradeDown;
    engine::Ref<engine::GameObject> GradeReward;
    engine::Ref<engine::GameObject> GradeUpInfo;
    engine::Ref<UICommonRewardSlot> GradeItem;

protected:
    void Start() override;
};

/// Closes the grade popup; both grade keys become 0 so that it does not open again.
class UIPvP3vs3BattleResultInfo_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The weekly settlement: the week's grade, rank and rating; opening it claims the reward, and
/// the cells show what the server granted.
class UIPvP3vs3BattleResultWeekly : public UIBase
{
public:
    engine::Ref<engine::ui::Image> PvPRankGradeIcon1;
    engine::Ref<engine::ui::Image> PvPRankGradeIcon2;
    engine::Ref<engine::ui::Text> PvPRankGradeName;
    engine::Ref<engine::ui::Text> Ranking;
    engine::Ref<engine::ui::Text> Score;
    engine::Ref<engine::GameObject> Rewards;
    engine::Ref<engine::GameObject> RewardObject;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    std::shared_ptr<Data_PvP3vs3> _pvpData;
    std::shared_ptr<Network::Packet_Base> _claim;
};
