#pragma once
// The group arena's rewards on its lobby: the daily play steps, the weekly chests on the wins
// bar, and the weekly settlement table by grade.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/UIButtonBase.h"
#include "ui/UIWobble.h"
#include "pvp/UIPvPLobby.h"

class Data_PvP3vs3;
class UICommonRewardSlot;
class UIProgressBarBase;
class UIPvP3vs3InfoDailyRewardSlot_Button_Acquire;
namespace engine
{
class GameObject;
}
namespace engine::ui
{
class Image;
class Text;
}

namespace pvp3vs3_rules
{
/// The x of a chest at `point` on a bar `barWidth` wide whose end is `max` wins, the chest
/// icon's half width added; the left end of the bar (where a chest of 0 stands) when `max`
/// is not above 0.
float ChestX(float barWidth, int32_t point, int32_t max);
/// Whether the step `index` of the table `indices` (in table order) may be claimed after the
/// one claimed last: the first row, a step that is not in the table, or the row right after
/// the last claimed one.
bool InOrder(const std::vector<int32_t>& indices, int32_t index, int32_t claimed);
} // namespace pvp3vs3_rules

/// One daily step: matches needed, its three rewards and the step number.
class UIPvP3vs3InfoDailyRewardSlot : public engine::Component
{
public:
    engine::Ref<engine::ui::Text> ChallengeNumber;
    std::vector<engine::Ref<UICommonRewardSlot>> ItemSlots;
    int32_t Index = 0;
};

/// A step's claim button: `Acquired` once claimed, else `Enable` when today's matches reach
/// it, else `Disable`.
class UIPvP3vs3InfoDailyRewardSlot_Button_Acquire : public UIButtonBase
{
public:
    engine::Ref<UIPvP3vs3InfoDailyRewardSlot> Slot;
    engine::Ref<engine::GameObject> Enable;
    engine::Ref<engine::GameObject> Disable;
    engine::Ref<engine::GameObject> Acquired;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    void Redraw();
};

/// The daily steps: fills its step panels from the table, shows today's matches against the
/// last step and sends the claims in order.
class UIPvP3vs3InfoDailyReward : public UIBase
{
public:
    engine::Ref<engine::ui::Text> CheckCount;
    std::vector<engine::Ref<UIPvP3vs3InfoDailyRewardSlot>> RewardSlots;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void ShowCount();

    bool _claiming = false;
};

/// One weekly chest: its wins, and a wobble while it can be claimed; a claimed chest is gone.
class UIPvP3vs3InfoWeeklyReward_Button_Chest : public UIButtonBase
{
public:
    float Ani_Duration = 0.5f;
    float Ani_Degree = 5.0f;
    engine::Ref<engine::ui::Image> ChestImage;
    engine::Ref<engine::ui::Text> Score;

    void Set(int32_t index, int32_t point, bool reached, bool claimed);

    int32_t ChestIndex() const { return _index; }
    bool Available() const { return _available; }

protected:
    void OnClickImpl() override;
    void OnDestroyImpl() override;

private:
    void StopWobble();

    int32_t _index = 0;
    bool _available = false;
    UIWobble _wobble;
};

/// The weekly chests along the wins bar, the wins against the last chest, and the claims in
/// order. An empty week table, or one whose chests all stand at 0 wins, hides the bar and the
/// chests: there is no scale to place them on.
class UIPvP3vs3InfoWeeklyReward : public UIBase
{
public:
    static constexpr float RewardIconHarfWidth = 18.0f;

    engine::Ref<engine::GameObject> Window;
    std::vector<engine::Ref<UIPvP3vs3InfoWeeklyReward_Button_Chest>> Chests;
    engine::Ref<engine::ui::Text> PvPPoint;
    engine::Ref<UIProgressBarBase> PvPPointBar;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;

    float BarWidth() const { return _barWidth; }

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;

private:
    void Redraw();

    float _barWidth = 0.0f;
    bool _claiming = false;
};

/// The settlement table: every grade row of the group arena in table order, laid out as the
/// 1v1 arena's grade board.
class UIPvP3vs3_WeeklyReward_List : public UIPvP_WeeklyReward_List
{
protected:
    void AwakeImpl() override;
};

/// One grade of the settlement, with the 1v1 board row's parts: emblem, name, the share of
/// players it takes (the first place for the top grade) and its two rewards.
class UIPvP3vs3_WeeklyReward_List_Item : public UIPvP_WeeklyReward_List_Item
{
public:
    static constexpr int32_t TopGrade = 35;

    void UpdateInfo() override;
};
