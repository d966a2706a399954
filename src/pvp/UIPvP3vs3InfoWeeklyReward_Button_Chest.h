#pragma once

#include <cstdint>

#include "engine/Ref.h"
#include "ui/UIButtonBase.h"
#include "ui/UIWobble.h"

namespace engine::ui
{
class Image;
class Text;
}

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
