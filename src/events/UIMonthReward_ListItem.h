#pragma once

#include <cstdint>
#include <memory>

#include "engine/Payload.h"
#include "engine/Ref.h"
#include "ui/UIListItemBase.h"

class Table_Attendance;
class UICommonRewardSlot;
namespace engine
{
class GameObject;
namespace ui
{
class Image;
class Text;
} // namespace ui
} // namespace engine

/// One day of the monthly attendance: a recycled list item that is itself the day's button.
class UIMonthReward_ListItem : public UIListItemBase
{
public:
    /// One day; travels as a std::shared_ptr<AttendanceInfo>.
    struct AttendanceInfo : engine::PayloadObject
    {
        std::shared_ptr<const Table_Attendance> TableAttendance;
        bool IsAttendanceAvail = false;
        int32_t AttendanceDay = 0;
    };

    engine::Ref<engine::ui::Image> Background;
    engine::Color EndDayBackColor{0.45f, 0.3f, 0.5f, 1.0f};
    engine::Ref<engine::ui::Text> Day;
    engine::Ref<UICommonRewardSlot> RewardSlot;
    engine::Ref<engine::ui::Text> RewardCount;
    engine::Ref<engine::GameObject> Complete;
    engine::Ref<engine::GameObject> AbleProd;

    void UpdateInfo() override;
    bool IsOffered() const;

protected:
    void OnClickImpl() override;

private:
    std::shared_ptr<AttendanceInfo> _info;
};
