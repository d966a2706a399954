#pragma once

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "missions/UIAccountReward_Button_ProgressPoint.h"

class UIAccountReward_Reward;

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
