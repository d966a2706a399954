#pragma once

#include "modes/UIMazeMode_Extras.h"

/// The grade reached this season and its name; opens the grade popup.
class UIMazeMode_SeasonButton : public UIMazeMode_PopupButton
{
public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Title;

    UIMazeMode_SeasonButton() { Popup = "UIMaze_SeasonInfo"; }
    /// The row position of the grade reached with `currentLevel` - 1 floors cleared.
    static size_t GradeReached(int32_t currentLevel);
    void SetUserData(std::shared_ptr<Data_User> userData) override;
};
