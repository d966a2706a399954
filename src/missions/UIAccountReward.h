#pragma once
// The account level reward track and its package goods: the event window's tab 104 panel
// "UIEventPanel_AccountReward" and the profile's popup "UIAccountReward".

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "events/UIEventPanelBase.h"
#include "ui/UIBase.h"
#include "ui/UIButtonBase.h"

class Table_Account_reward;
class Table_Package_account_reward;
class Table_Shop;

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

class UIAccountReward_Button_UnacquiredPoint;

/// One node of the track: a level with its free reward, its package reward or both. The free
/// reward is claimed in table order, one at a time; the package reward once a held unlock
/// item covers its level.
class UIAccountReward_Reward : public MessageListener
{
public:
    /// The unlock item of the first package; the other two follow it.
    static constexpr int32_t _levelCharmID = 10000;

    struct RewardInfo
    {
        int32_t RewardLevel = 0;
        std::shared_ptr<const Table_Account_reward> TableReward;
        std::shared_ptr<const Table_Package_account_reward> TablePackageReward;
    };

    engine::Ref<engine::ui::Text> Text_rewardLevel;
    engine::Ref<engine::GameObject> NormalReward;
    engine::Ref<engine::ui::Text> Text_rewardCount;
    engine::Ref<engine::ui::Image> Image_rewardIcon;
    engine::Ref<engine::ui::Button> Reward;
    engine::Ref<engine::GameObject> PackageReward;
    engine::Ref<engine::ui::Text> Text_PackageCount;
    engine::Ref<engine::ui::Image> Image_PackageIcon;
    engine::Ref<engine::ui::Button> Button_PackageReward;
    engine::Ref<engine::GameObject> RewardFX;
    engine::Ref<engine::GameObject> SpRewardFX;
    engine::Ref<engine::GameObject> GetBadge;
    engine::Ref<engine::GameObject> PackageGetBadge;
    /// The first entry is the dim tint of a reward out of reach.
    std::vector<engine::Color> EnableColor;
    bool IsGetLevel = false;

    void SetRewardData(const RewardInfo& info, std::shared_ptr<Data_User> userData);
    /// The level of the node's free row; 0 without one.
    int32_t GetRewardLevel() const;
    bool HasFreeReward() const { return _rewardData.TableReward != nullptr; }
    const RewardInfo& Info() const { return _rewardData; }
    void GetReward();
    void OnClickPackageReward();

protected:
    void AwakeImpl() override;

private:
    void AcquirableCheck();
    RewardInfo _rewardData;
    std::shared_ptr<Data_User> _userData;
};

/// The track: one node per level with a reward, placed `IntervalReward` apart on the filled
/// bar, whose width shows the levels reached. It rebuilds itself on the claim replies.
class UIAccountReward_ProgressBar : public UIBase
{
public:
    float IntervalReward = 160.0f;
    std::string PrefebReward;
    /// The filled bar, also the nodes' parent.
    engine::Ref<engine::ui::RectTransform> ProgressbarFront;
    engine::Ref<engine::ui::ScrollRect> ProgressScrollView;
    engine::Ref<UIAccountReward_Button_UnacquiredPoint> BtnUnacquire;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateUserData(std::shared_ptr<Data_User> /*userData*/) override {}
    void SetRewardList(std::shared_ptr<Data_User> userData);
    void SetRewardData(std::shared_ptr<Data_User> userData);
    void SetUpScrollPos() {}
    const std::vector<engine::Ref<UIAccountReward_Reward>>& Nodes() const { return _nodes; }
    /// The track's entries in order: the free rows, then the package rows merged by level.
    static std::vector<UIAccountReward_Reward::RewardInfo> BuildEntries();

protected:
    void AddMessageListener() override;

private:
    std::vector<engine::Ref<UIAccountReward_Reward>> _nodes;
};

/// Scrolls the track so the end of the filled bar is in view.
class UIAccountReward_Button_ProgressPoint : public UIButtonBase
{
public:
    engine::Ref<engine::ui::ScrollRect> ScrollView;
    engine::Ref<engine::ui::RectTransform> ProgressbarFront;

    /// Tweens the scroll content to x (overshooting ease-out), unless a scroll is running.
    void ScrollTo(float x);
    bool IsMoving() const { return _isMoving; }

protected:
    void OnClickImpl() override;
    bool _isMoving = false;
    engine::tween::Tween _move;
};

/// Scrolls the track to the next free reward to take.
class UIAccountReward_Button_UnacquiredPoint : public UIAccountReward_Button_ProgressPoint
{
public:
    /// The nodes to search, each with a free row, and the model they were drawn from.
    void SetListReward(std::vector<engine::Ref<UIAccountReward_Reward>> nodes, std::shared_ptr<Data_User> userData);
    void MoveUnacquiredPoint(bool force, std::shared_ptr<Data_User> userData);

protected:
    void OnClickImpl() override;

private:
    std::vector<engine::Ref<UIAccountReward_Reward>> _listReward;
};

/// One package: its name, explanation, price and icon, and the buy button. It opens the
/// purchase result for a completed purchase of one of the three packages.
class UIAccountReward_GoodsInfo : public MessageListener
{
public:
    engine::Ref<engine::ui::Text> TMP_Name;
    engine::Ref<engine::ui::Text> TMP_Explain;
    engine::Ref<engine::ui::Text> TMP_Cost;
    engine::Ref<engine::ui::Image> Image_Icon;
    engine::Ref<engine::ui::Button> Button_Buy;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetGoodsInfo(std::shared_ptr<const Table_Shop> info);
    const std::shared_ptr<const Table_Shop>& ShownGoods() const { return _info; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    std::shared_ptr<const Table_Shop> _info;
};

/// The packages still to buy, one at a time, with arrows when there are several.
class UIAccountReward_GoodsList : public UIBase
{
public:
    static constexpr int32_t _firstShopID = 1000;

    engine::Ref<UIAccountReward_GoodsInfo> GoodsInfo;
    engine::Ref<engine::GameObject> AllBuy;
    engine::Ref<engine::GameObject> Pre;
    engine::Ref<engine::GameObject> Next;
    engine::Ref<engine::ui::Button> Button_Pre;
    engine::Ref<engine::ui::Button> Button_Next;

    void UpdateUserData(std::shared_ptr<Data_User> userData) override;
    void SetUserInfo(std::shared_ptr<Data_User> userData);
    void SetGoodsList();
    void OnClickNext();
    void OnClickPre();
    const std::vector<std::shared_ptr<const Table_Shop>>& Offered() const { return _goodsList; }

protected:
    void AwakeImpl() override;

private:
    void ShowCurrent();
    int32_t _curIndex = 0;
    std::vector<std::shared_ptr<const Table_Shop>> _goodsList;
};

/// The event window's account level panel: the track, the account level and the packages.
class UIEventPanel_LevelReward : public UIEventPanelBase
{
public:
    engine::Ref<UIAccountReward_ProgressBar> ProgressBar;
    engine::Ref<engine::ui::Text> TMP_Level;
    engine::Ref<UIAccountReward_GoodsList> GoodsList;

    void SetUserDataPanel(std::shared_ptr<Data_User> userData) override;
};

/// Registers the panel "UI/SubUI/EventUI/UIEventPanel_AccountReward", the popup
/// "UI/UIAccountReward" and the node "UI/CommonUI/UIAccountReward_Reward".
void RegisterAccountRewardTemplates();
