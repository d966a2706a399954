#pragma once
// The Daily and Weekly tabs of the season-pass window: one design over the daily or the weekly
// mission table, told apart by a PeriodMissionTab.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Type_Navigation.h"
#include "engine/Payload.h"
#include "engine/Ref.h"
#include "missions/UIAchievementEntryBase.h"
#include "missions/UIAchievementPeriodMission_List.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListVertical.h"

/// One mission row: its gauge, reward, season points and the claim, shortcut or taken look.
/// A click claims through the list on screen or goes where the mission's kind is counted.
class UIVeltraPassAchievement_Item : public UIAchievementEntryBase
{
public:
    /// One row; travels as a std::shared_ptr<Info>.
    struct Info : engine::PayloadObject
    {
        int32_t ID = 0;
        int32_t AchievementType = 0;
        std::string Name;
        std::string Explanation;
        int32_t CurGage = 0;
        int32_t MaxGage = 0;
        int32_t RewardCurrencyID = 0;
        int32_t RewardID = 0;
        int32_t RewardCount = 0;
        int32_t StageID = 0;
        int32_t Trophy = 0;
        int32_t Point = 0;
        bool Complete = false; // reached, reward waiting
        bool Finish = false;   // reward taken
        std::shared_ptr<Data_User> UserData;
    };

    engine::Ref<engine::ui::Text> RewardPoint;

    void UpdateInfo() override;
    const std::shared_ptr<Info>& CurrentInfo() const { return _info; }

    /// The shortcut of the season-pass missions: the kinds 1 to 22 only.
    static std::optional<Type_Navigation> ShortcutTarget(int32_t achievementType);

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<Info> _info;
};

/// A mission list of the season-pass window. Rebuilt whole on SetUserData, on a language
/// change and on its own claim replies (after their reward dialog); other broadcasts leave it.
/// Only the list on screen turns a row's click into a claim.
class UIVeltraPassMission_List : public UIListVertical
{
public:
    static constexpr float SlotStart_X = 600.0f;
    static constexpr float SlotStart_Y = -65.0f;
    static constexpr float SlotSpace_X = 0.0f;
    static constexpr float SlotSpace_Y = 110.0f;
    static constexpr int ListLine = 1;

    /// `hiddenListens`: the list still rebuilds (and shows the dialog) while its tab is hidden.
    UIVeltraPassMission_List(const PeriodMissionTab& tab, bool hiddenListens)
        : _tab(tab), _hiddenListens(hiddenListens)
    {
    }

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void CreateList();

    /// The rows of `tab`'s table for `user`, in the order shown.
    static DataList BuildRows(const PeriodMissionTab& tab, const std::shared_ptr<Data_User>& user);

protected:
    void AddMessageListener() override;

private:
    const PeriodMissionTab& _tab;
    bool _hiddenListens;
};

class UIVeltraPassDaily_List : public UIVeltraPassMission_List
{
public:
    UIVeltraPassDaily_List() : UIVeltraPassMission_List(PeriodMissionTab::Daily, true) {}
};

class UIVeltraPassWeekly_List : public UIVeltraPassMission_List
{
public:
    UIVeltraPassWeekly_List() : UIVeltraPassMission_List(PeriodMissionTab::Weekly, false) {}
};

/// Claims every claimable mission of its table. Dimmed (`Disable`) from creation until a
/// mission not yet taken has a progress record at its target; recomputed on SetUserData and on
/// its table's claim replies. Records are searched, never created.
class UIVeltraPassMission_Button_ReceiveAll : public UIButtonBase
{
public:
    engine::Ref<engine::GameObject> Disable;

    explicit UIVeltraPassMission_Button_ReceiveAll(const PeriodMissionTab& tab) : _tab(tab) {}

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> userData) override;
    void UpdateButtonState();

protected:
    void AwakeImpl() override;
    void AddMessageListener() override;
    void OnClickImpl() override;

private:
    const PeriodMissionTab& _tab;
};

class UIVeltraPassDaily_Button_ReceiveAll : public UIVeltraPassMission_Button_ReceiveAll
{
public:
    UIVeltraPassDaily_Button_ReceiveAll() : UIVeltraPassMission_Button_ReceiveAll(PeriodMissionTab::Daily) {}
};

class UIVeltraPassWeekly_Button_ReceiveAll : public UIVeltraPassMission_Button_ReceiveAll
{
public:
    UIVeltraPassWeekly_Button_ReceiveAll() : UIVeltraPassMission_Button_ReceiveAll(PeriodMissionTab::Weekly)
    {
    }
};
