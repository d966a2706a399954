#pragma once
// Two components of the raid lobby: the player's raid points against the season's personal
// reward thresholds, one reward box per threshold (a claimable box wobbles and claims its
// reward, any other shows what it holds), and the ranking of the members who have scored.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"
#include "ui/UIListVertical.h"
#include "ui/UIWobble.h"
#include "net/GuildInfo.h"

class Data_GuildRaid;
class Table_Guild_raid_reward;
class UIProgressBarBase;

namespace Network
{
class Packet_Base;
}
namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui

/// One reward box of the point bar: the box picture (its "_open" form once claimed), a
/// wobble while it can be claimed, the claim on a tap, and otherwise the preview of its row.
class UIGuildRaid_RewardBarList : public UIButtonBase
{
public:
    engine::Ref<engine::ui::Image> BoxImage;
    int32_t target_pt = 0;
    float Ani_Duration = 0.5f;
    float Ani_Degree = 5.0f;

    /// Shows `row`'s box: claimed, or claimable, or neither.
    void Set(std::shared_ptr<const Table_Guild_raid_reward> row, bool claimed, bool claimable);
    /// Claimable: the box swings (from the start again when it already did); not claimable:
    /// it stops where it is.
    void SetRewardAble(bool able);

    bool IsRewardAble() const { return _isRewardAble; }
    bool IsComplete() const { return _isComplete; }
    bool IsRequest() const { return _isRequest; }
    bool IsWobbling() const;
    /// The box picture's name shown.
    const std::string& BoxName() const { return _boxName; }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

protected:
    void AddMessageListener() override;
    void OnClickImpl() override;
    void OnDestroyImpl() override;

private:
    void StopWobble();

    bool _isRequest = false;
    bool _isRewardAble = false;
    bool _isComplete = false;
    std::shared_ptr<const Table_Guild_raid_reward> _rewardInfo;
    std::shared_ptr<Network::Packet_Base> _request;
    UIWobble _wobble;
    std::string _boxName;
};

/// The personal point bar: passed thresholds fill it in equal parts, one box per personal
/// reward row, and the points against the highest threshold.
class UIGuild_PT_Progress : public UIBase
{
public:
    /// The panel's template, which the raid lobby places.
    static constexpr const char* PanelTemplate = "UI/CommonUI/UIGuild_PT_Progress";

    engine::Ref<UIProgressBarBase> Point_Progress;
    engine::Ref<engine::ui::Text> CheckCount;
    std::vector<engine::Ref<UIGuildRaid_RewardBarList>> BoxObject;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    /// The fill shown last, 0 to 1.
    float Fill() const { return _fill; }
    /// The passed thresholds counted for the fill.
    int32_t PassedCount() const { return _passed; }

protected:
    void AddMessageListener() override;

private:
    void Draw();

    int32_t _maxPoint = 0;
    std::shared_ptr<Data_GuildRaid> _raidData;
    float _fill = 0.0f;
    int32_t _passed = 0;
};

/// One ranking row: portrait, name, level, points and the medal of the first three.
class UIGuild_Raid_UserRanking : public UIListItemBase
{
public:
    static constexpr const char* SlotTemplate = "UI/CommonUI/UIGuild_Raid_UserRanking";

    struct UIGuild_RankInfo
    {
        Network::GuildRaidUser User_RankInfo;
        int32_t Rank = 0;
    };

    engine::Ref<engine::ui::Text> Level;
    engine::Ref<engine::ui::Image> Portrait;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::ui::Text> Guild_Point;
    engine::Ref<engine::ui::Image> Rank;
    /// The medal pictures, first place first.
    std::vector<std::string> RankImage;

    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateInfo() override;

private:
    std::shared_ptr<UIGuild_RankInfo> _infoData;
};

/// The member ranking: the raid members above 0 points, highest first, one row each.
class UIGuild_PointList : public UIListVertical
{
public:
    static constexpr const char* PanelTemplate = "UI/CommonUI/UIGuild_PointList";
    static constexpr float SlotStart_X = 218.0f;
    static constexpr float SlotStart_Y = -50.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 97.0f;
    static constexpr int ListLine = 1;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;

    const std::vector<std::shared_ptr<UIGuild_Raid_UserRanking::UIGuild_RankInfo>>& Ranking() const
    {
        return _listInfo;
    }

protected:
    void AddMessageListener() override;

private:
    void Rebuild();

    std::shared_ptr<Data_GuildRaid> _raidData;
    std::vector<std::shared_ptr<UIGuild_Raid_UserRanking::UIGuild_RankInfo>> _listInfo;
};
