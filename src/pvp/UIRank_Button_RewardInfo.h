#pragma once

#include <cstdint>
#include <vector>

#include "ui/UIButtonBase.h"

/// The overview of every reward the listed grades can give.
class UIRank_Button_RewardInfo : public UIButtonBase
{
public:
    std::vector<int32_t> Grades;

protected:
    void OnClickImpl() override;
};
