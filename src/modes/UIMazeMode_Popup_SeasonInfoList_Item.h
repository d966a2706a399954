#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIListItemBase.h"

namespace engine::ui
{
class Image;
class Text;
} // namespace engine::ui
class Data_Maze;
struct Msg_RewardInfo;

/// One season grade: icon, name, condition, diamonds, box and its claim state.
class UIMazeMode_Popup_SeasonInfoList_Item : public UIListItemBase
{
public:
    struct ItemInfo
    {
        int32_t TableIdx = 0;
        std::shared_ptr<Data_User> data_User;
    };
    enum class State
    {
        Claimed,
        Claimable,
        NotYet,
    };

    engine::Ref<engine::ui::Image> GradeIcon, Box;
    engine::Ref<engine::ui::Text> Name, Condition;
    engine::Ref<engine::GameObject> Complete, Receive, Shortcut, DiamondParent;
    engine::Ref<UIButtonBase> ClaimButton;

    static State StateOf(const Data_Maze& maze, int32_t tableIdx);
    /// The box's rows, each distinct reward once, in table order.
    static std::shared_ptr<Msg_RewardInfo> Preview(int32_t rewardGroup);
    void OnClickBox();
    void OnClickClaim();
    State CurrentState() const { return _state; }

protected:
    void UpdateInfo() override;

private:
    State _state = State::NotYet;
};
