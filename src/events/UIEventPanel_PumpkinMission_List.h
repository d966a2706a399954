#pragma once
// The event mission panel's list of mission chains in claim order.

#include <memory>
#include <vector>

#include "core/Msg_EventMissionInfo.h"
#include "events/UIEventPanel_PumpkinMission_List_Item.h"
#include "ui/UIListVertical.h"

/// The missions in claim order, rebuilt from every answer and change notice of the tracker.
class UIEventPanel_PumpkinMission_List : public UIListVertical
{
public:
    using Info = UIEventPanel_PumpkinMission_List_Item::Info;

    /// Unclaimed before claimed; then reached before under way before no progress at all;
    /// then the one nearer its target (progress ÷ target, compared without dividing); then
    /// `Index`. Stable.
    static void Sort(std::vector<std::shared_ptr<Info>>& infos);
    /// The slot records of a summary, sorted.
    static std::vector<std::shared_ptr<Info>> Records(const Msg_EventMissionInfo& missions);

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    /// Stores the model and asks the tracker for the missions at once.
    void Set(std::shared_ptr<Data_User> userData);
    void CreateSlots(const std::vector<std::shared_ptr<Info>>& infos);
    void SetUserData(std::shared_ptr<Data_User> /*userData*/) override {}

    const std::vector<std::shared_ptr<Info>>& Infos() const { return _infos; }

protected:
    void AddMessageListener() override;

private:
    std::vector<std::shared_ptr<Info>> _infos;
};
