/*
 * Uses one class for the four menu buttons, told apart by Type instead of by subclasses.
 */
#pragma once

#include "modes/UIMazeMode_PlacementList.h"

/// A button of the edit menu.
class UIMazeMode_TeamEdit_Button : public UIButtonBase
{
public:
    enum class Kind
    {
        End,
        Release,
        Detail,
        Change,
    };
    Kind Type = Kind::End;
    engine::Ref<UIMazeMode_PlacementList> List;

protected:
    void OnClickImpl() override;
};
