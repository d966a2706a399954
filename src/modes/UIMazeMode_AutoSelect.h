/*
 * Declares a button that supplies its own click action through OnClickImpl.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "ui/UIButtonBase.h"

class UIMazeMode_AutoSelect : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
