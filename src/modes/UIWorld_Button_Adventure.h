/*
 * Declares a button whose tap asks for the adventure tab to show.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/UIButtonBase.h"

class UIWorld_Button_Adventure : public UIButtonBase
{
protected:
    void OnClickImpl() override;
};
