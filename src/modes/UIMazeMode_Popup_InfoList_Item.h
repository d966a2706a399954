#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

namespace engine::ui
{
class Text;
} // namespace engine::ui

/// One run of floors sharing a reward: "01~02", its rewards, and the mark of the run the
/// player is on.
class UIMazeMode_Popup_InfoList_Item : public UIListItemBase
{
public:
    struct BasicItemInfo
    {
        int32_t startFloor = 0;
        int32_t endFloor = 0;
        int32_t rewardTableID = 0;
        std::shared_ptr<Data_User> user;
    };

    engine::Ref<engine::ui::Text> TMP_Floor;
    engine::Ref<engine::GameObject> RewardParent, Current;

    static std::string FloorText(int32_t startFloor, int32_t endFloor);

protected:
    void UpdateInfo() override;
};
