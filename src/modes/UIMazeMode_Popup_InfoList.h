#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/UIListVertical.h"
#include "modes/UIMazeMode_Popup_InfoList_Item.h"

/// The floor reward popup "UIMaze_Info".
class UIMazeMode_Popup_InfoList : public UIListVertical
{
public:
    using RunList = std::vector<UIMazeMode_Popup_InfoList_Item::BasicItemInfo>;

    /// The longest runs of consecutive floors with the same reward, the last one included.
    static RunList Runs();

    void SetUserData(std::shared_ptr<Data_User> userData) override;
};
