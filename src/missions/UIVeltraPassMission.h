#pragma once
// The Daily and Weekly tabs of the season-pass window: one design over the daily or the weekly
// mission table, told apart by a PeriodMissionTab.

#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "missions/UIAchievementPeriodMission_List.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListVertical.h"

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
