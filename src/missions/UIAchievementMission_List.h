#pragma once
// The stage-mission tab's list.

#include <memory>
#include <vector>

#include "missions/UIAchievementMission_ListItem.h"
#include "ui/UIListVertical.h"

/// The missions of the stages reached, newest first. The walk over the mission table stops at
/// the first listed mission of a stage never cleared; a world above the account level is
/// passed over. A claim reply updates the entries in place, keeping their order.
class UIAchievementMission_List : public UIListVertical
{
public:
    using Info = UIAchievementMission_ListItem::Info;

    void OnMessage(MessageID msgID, MessageListener* sender, const engine::Payload& data) override;
    void SetUserData(std::shared_ptr<Data_User> /*userData*/) override {}

    /// The entries of the walk for `user`, by id descending.
    static std::vector<std::shared_ptr<Info>> BuildEntries(const std::shared_ptr<Data_User>& user);
    const std::vector<std::shared_ptr<Info>>& MissionInfos() const { return _missionInfos; }

protected:
    void AddMessageListener() override;

private:
    void Rebuild();
    void UpdateInPlace();

    std::vector<std::shared_ptr<Info>> _missionInfos;
};
