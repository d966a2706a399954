#pragma once
// The 1v1 arena's win and loss screens (battle and sweep forms), their OK and revenge
// buttons, the grade-change popup and the weekly settlement popup.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/UIButtonBase.h"

class Data_PvP;
class Data_PvPEnemy;
class UICommonBattleResultCharacterInfos;
class UICommonRewardSlot;
class UIProgressBarBase;
namespace Network
{
class Packet_Base;
class Packet_ArenaBattleComplete;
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

/// The player's line of a result: portrait, level, exp, grade and rating with its change.
class UIPvPBattleResultUserInfo : public engine::Component
{
public:
    engine::Ref<engine::ui::Image> MainImage;
    engine::Ref<engine::ui::Text> UserLevel;
    engine::Ref<engine::ui::Text> AddedExp;
    engine::Ref<UIProgressBarBase> ExpBar;
    engine::Ref<engine::ui::Image> RankGradeIcon;
    engine::Ref<engine::ui::Text> RankGradeName;
    engine::Ref<engine::ui::Text> RankScore;

    void Set(const std::string& resourceKey, int32_t skin, int32_t level, int32_t acquiredExp, int32_t rankScore,
             int32_t acquireScore, int32_t rankGrade, float expRate);
    /// "1,520 (+12)", "1,500 (-8)", "1,500 (0)".
    static std::string RatingText(int32_t rankScore, int32_t acquireScore);
};

/// What the win and the loss screen share: the completion of a battle (result record, then
/// the statistics text, then one completion request) and the showing of its reply, the
/// event mark and the big text that steps aside for popups. A completion that fails shows
/// the window with OK and no rating change: the token is spent and nothing is resent.
class UIPvPBattleResultBase : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<UICommonBattleResultCharacterInfos> BattleResultCharacterInfos;
    engine::Ref<UIPvPBattleResultUserInfo> BattleResultUserInfo;
    engine::Ref<engine::GameObject> OkButton;
    engine::Ref<engine::GameObject> EventIcon;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The completion request posted; none before the statistics text arrived.
    const std::shared_ptr<Network::Packet_ArenaBattleComplete>& Completion() const { return _completion; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void Start() override;
    void OnDestroyImpl() override;

    virtual bool IsWin() const = 0;
    virtual engine::GameObject* BigText() const = 0;
    /// The popups the big text steps aside for.
    virtual bool MovesAsideFor(const std::string& window) const;
    /// Shown with the window after a battle's reply (the statistics button).
    virtual void ShowBattleExtras() {}
    void DrawHeroines(int32_t acquiredExp);
    void DrawPlayer(int32_t acquiredExp, int32_t acquireScore);

    std::shared_ptr<Data_PvP> _pvpData;
    int32_t _playSecond = 0;

private:
    void OnResultInfo(const engine::Payload& data);
    void OnStatistics(const engine::Payload& data);
    void OnEvents(const engine::Payload& data);
    void ShowCompletion(int32_t incRating);
    void ShowCompletionNow();

    engine::Vector3 _textPos{};
    bool _resultReceived = false;
    std::shared_ptr<Network::Packet_ArenaBattleComplete> _completion;
    bool _shown = false;
    bool _started = false;
    int32_t _incRating = 0;
};

class UIPvPBattleResultSuccess : public UIPvPBattleResultBase
{
public:
    engine::Ref<engine::GameObject> WinText;
    engine::Ref<engine::GameObject> StatisticsButton;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void Start() override;
    bool IsWin() const override { return true; }
    engine::GameObject* BigText() const override { return WinText.Get(); }
    bool MovesAsideFor(const std::string& window) const override;
    void ShowBattleExtras() override;

private:
    void OnQuickResult(const engine::Payload& data);
};

class UIPvPBattleResultFailure : public UIPvPBattleResultBase
{
public:
    engine::Ref<engine::GameObject> LoseText;

protected:
    bool IsWin() const override { return false; }
    engine::GameObject* BigText() const override { return LoseText.Get(); }
};

/// OK: after a battle the lobby scene, after a sweep the screen closes. It answers the first
/// click only.
class UIPvPBattleResult_Button_Ok : public UIButtonBase
{
public:
    enum class TypeGame
    {
        NormalGame = 0,
        QuickGame = 1,
    };

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    TypeGame GameType() const { return _gameType; }

protected:
    void AddMessageListener() override;
    void OnFirstClickImpl() override;

private:
    TypeGame _gameType = TypeGame::NormalGame;
};

/// Revenge on the opponent just fought, for diamonds and a ticket: a yes/no dialog, then the
/// server's approval, then the curtain and the battle. The opponent must still be in the
/// refreshed list; otherwise the player is told and input unlocked.
class UIPvPBattleResult_Button_Revenge : public UIButtonBase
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
    std::shared_ptr<Data_PvP> _pvpData;
    std::string _enemyUserID;
    std::shared_ptr<Data_PvPEnemy> _targetEnemy;
    std::shared_ptr<Network::Packet_Base> _request;
    bool _loading = false;
};

/// The grade change: the new grade, up or down.
class UIPvPBattleResultInfo : public UIBase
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

/// Closes the grade popup and clears the hand-over so that it does not open again.
class UIPvPBattleResultInfo_Button_Close : public UIButtonBase
{
public:
    /// What the close does to the hand-over keys: the sweep mark goes, both grades become 0.
    static void ClearGradeKeys();

protected:
    void OnClickImpl() override;
};

/// The weekly settlement: the past season's grade, ranks, ratings and rewards; opening it
/// claims the reward.
class UIPvPBattleResultWeekly : public UIBase
{
public:
    engine::Ref<engine::ui::Image> PvPRankGradeIcon1;
    engine::Ref<engine::ui::Image> PvPRankGradeIcon2;
    engine::Ref<engine::ui::Text> PvPRankGradeName;
    engine::Ref<engine::ui::Text> BeforeRanking;
    engine::Ref<engine::ui::Text> Ranking;
    engine::Ref<engine::ui::Text> BeforeScore;
    engine::Ref<engine::ui::Text> Score;
    std::vector<engine::Ref<UICommonRewardSlot>> RewardSlots;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;

private:
    void Show(const std::shared_ptr<Data_PvP>& pvp);

    std::shared_ptr<Data_PvP> _pvpData;
};

class UIPvPBattleResultWeekly_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
