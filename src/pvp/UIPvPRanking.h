#pragma once
// The arena rankings "UIPvP_Ranking" of both arenas with the player's own standing, and the
// 1v1 season reward popup "UIPvP_RankingReward" with the grade ladder.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "pvp/UIPvPLobby.h"
#include "pvp/UIPvP_Ranking_ListItemInfo.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"

class Data_PvP;
class Data_PvP3vs3;
class Msg_BattlePvPDateInfo;
class Table_Pvp_reward;
class UICommonRewardSlot;
class UIProgressBarBase;
namespace Network
{
struct GroupArenaRankerInfo;
}

/// The ranking rows, rebuilt whole from every ranking reply and sorted by rank.
class UIPvP_Ranking_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 422.5f;
    static constexpr float SlotStart_Y = -55.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 121.0f;
    static constexpr int ListLine = 1;

    /// The row records of a reply in rank order; `group` takes every team, else the first.
    static std::vector<std::shared_ptr<UIPvP_Ranking_ListItem::Info>>
    Rows(const std::vector<Network::GroupArenaRankerInfo>& rankers, bool group);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
};

/// The player's own standing in the arena the screen was opened for.
class UIPvP_Ranking_RankInfo : public UIBase
{
public:
    engine::Ref<engine::GameObject> Window;
    engine::Ref<engine::ui::Text> SeasonalPeriod;
    engine::Ref<engine::ui::Text> Ranking;
    engine::Ref<engine::ui::Text> BestRanking;
    engine::Ref<engine::ui::Text> Guild;
    std::vector<engine::Ref<engine::GameObject>> RankBacks;
    engine::Ref<UIPvPUserInfo> PvPUserInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    std::shared_ptr<Data_PvP> _pvp;
    std::shared_ptr<Data_PvP3vs3> _pvp3vs3;
};

class UIPvP_Ranking_Button_Close : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};

/// The season reward popup: own grade, points toward the next grade, own rewards and the time
/// left in the season.
class UIPvP_Ranking_PopupInfo : public UIBase
{
public:
    engine::Ref<engine::ui::Image> MyRankIcon;
    engine::Ref<engine::ui::Text> MyRankText;
    engine::Ref<engine::ui::Text> MyPoint;
    engine::Ref<UIProgressBarBase> PointBar;
    std::vector<engine::Ref<UICommonRewardSlot>> MyRewards;
    engine::Ref<engine::ui::Text> RemainTime;
    std::shared_ptr<Msg_BattlePvPDateInfo> DateInfo;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ShowGrade();
    void ShowRemainTime();
};

/// The grade ladder, highest grade first, built once.
class UIPvP_Ranking_PopupInfo_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 499.0f;
    static constexpr float SlotStart_Y = -65.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 120.0f;
    static constexpr int ListLine = 1;

protected:
    void Start() override;
};

/// One grade: icon, name, threshold explanation and its rewards.
class UIPvP_Ranking_PopupInfo_ListItem : public UIListItemBase
{
public:
    using RewardItem = UIPvPInfoTeam::RewardItem;

    engine::Ref<engine::ui::Image> RankIcon;
    engine::Ref<engine::ui::Text> GradeText;
    engine::Ref<engine::ui::Text> Explain;
    std::vector<engine::Ref<UICommonRewardSlot>> RewardSlots;
    std::shared_ptr<const Table_Pvp_reward> RewardData;

    void UpdateInfo() override;
};

namespace pvp_rows
{
/// The slots shown with the rewards in order while there is one for them; the rest hidden.
void FillRewards(const std::vector<engine::Ref<UICommonRewardSlot>>& slots,
                 const std::vector<UIPvPInfoTeam::RewardItem>& rewards);
} // namespace pvp_rows
